// The two bars with live controls: their controls in the catalogue's order and captions, slider
// moves that reach the view through the number field only when the user made them, and radio
// buttons that only the view checks.

#include "app/ControlToolBar.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QWidgetAction>
#include <QtTest>
#include <map>
#include <memory>

#include "QtTestMain.h"
#include "app/CommandActions.h"
#include "view/CommandCatalogue.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"

namespace {

// Both bars, as the frame has them, over a router that counts what reaches the view and what
// the number fields held at that moment.
struct Bars {
  // Declared first and so destroyed last: the actions built over the router are gone before it is.
  CCommandRouter router;
  QWidget window;
  std::unique_ptr<CCommandActions> actions;
  // The bars are children of the window, which deletes them; they must not be deleted here.
  CControlToolBar* section = nullptr;
  CControlToolBar* plane = nullptr;
  std::map<int, int> calls;
  std::map<int, QString> fieldText;

  // Without handlers the router stays empty, which is how the last test gets controls that start
  // disabled. With them, the registrations come before the actions and bars are made, so the bars
  // find their commands handled from the start.
  explicit Bars(bool withHandlers = true) {
    if (withHandlers)
      for (int id :
           {kDataTypeCombo, kSelectICrossSection, kSelectJCrossSection, kSelectKCrossSection,
            kSectionNumber, kPlaneCombo, kPlaneIJ, kPlaneKI, kPlaneJK, kPlaneNumber})
        router.Register(id, [this, id] {
          // The field is read inside the handler and not after the test's action, so the stored
          // text shows whether the number was already in place when the command arrived.
          ++calls[id];
          if (id == kSectionNumber) fieldText[id] = g_editSectionNumber->text();
          if (id == kPlaneNumber) fieldText[id] = g_editPlaneNumber->text();
        });
    actions = std::make_unique<CCommandActions>(router, &window);
    section = new CControlToolBar(CControlToolBar::kCrossSectionLayout, *actions, &window);
    plane = new CControlToolBar(CControlToolBar::kPlaneLayout, *actions, &window);
    // The second bar is moved below the first so that neither covers the other and both can take
    // mouse clicks.
    plane->move(0, 60);
    window.resize(900, 120);
    window.show();
  }
  // Summing over every id lets a test notice a stray command as well as the one it expects.
  int Total() const {
    int total = 0;
    for (const auto& [id, count] : calls) total += count;
    return total;
  }
};

QString FromView(std::string_view text) {
  // A string_view need not end in a null character, so its length is passed along.
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

class ControlToolBarTest : public QObject {
  Q_OBJECT

 private slots:
  void startsWithAnEmptyNumberFieldAndTheSliderAtOne() {
    Bars bars;
    QVERIFY(QTest::qWaitForWindowExposed(&bars.window));
    for (QSlider* slider : {g_sliderSection.data(), g_sliderPlane.data()}) {
      QVERIFY(slider);
      QCOMPARE(slider->value(), 1);
    }
    QCOMPARE(g_editSectionNumber->text(), QString());
    QCOMPARE(g_editPlaneNumber->text(), QString());
    QCOMPARE(g_editPlaneName->text(), QString());
    for (QLineEdit* field :
         {g_editSectionNumber.data(), g_editPlaneNumber.data(), g_editPlaneName.data()}) {
      QVERIFY(field->isReadOnly());
      QCOMPARE(field->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    }
    // Building and showing the bars must not send any command to the view.
    QCOMPARE(bars.Total(), 0);
  }

  void controlsStandInTheCatalogueOrderWithTheirCaptions() {
    Bars bars;
    for (CControlToolBar* bar : {bars.section, bars.plane}) {
      const int resource = bar == bars.plane ? CommandCatalogue::kPlotControlToolbar
                                             : CommandCatalogue::kCrossSectionToolbar;
      const ToolbarLayout* layout = CommandCatalogue::FindToolbar(resource);
      QCOMPARE(bar->objectName(), QString::number(layout->barId));
      std::vector<int> controls;
      for (const ToolbarItem& item : layout->items)
        if (item.kind == ToolbarItemKind::Control) controls.push_back(item.id);
      std::vector<int> shown;
      int lastRight = -1;
      // Ordinary toolbar buttons have a widget too, so only actions that are QWidgetAction count
      // as controls. The object name of each control is its command id, which is what the order is
      // compared by.
      for (QAction* action : bar->actions())
        if (QWidget* control = bar->widgetForAction(action);
            control && qobject_cast<QWidgetAction*>(action)) {
          shown.push_back(control->objectName().toInt());
          QVERIFY(control->x() >= lastRight);  // left to right, none over another
          lastRight = control->x() + control->width();
          const CommandInfo* info = CommandCatalogue::Find(shown.back());
          if (auto* radio = qobject_cast<CPlainRadioButton*>(control))
            QCOMPARE(radio->text(), FromView(info->caption));
        }
      QCOMPARE(shown, controls);
    }
    QCOMPARE(g_btnSectionK->text(), QString("MCS"));
    // The trailing space belongs to the caption, and the comparison is exact.
    QCOMPARE(g_btnPlaneJK->text(), QString("JK "));
  }

  void userSliderMoveWritesItsNumberAndReachesTheViewOnce_data() {
    QTest::addColumn<int>("layout");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("number");
    // The slider starts at 1, so the numbers show its steps and ends: one step right gives 2, a
    // page up adds 10 and gives 11, and the Home and End keys reach the limits 0 and 100.
    for (int layout : {0, 1}) {
      const char* name = layout ? "plane" : "section";
      QTest::addRow("%s, one step right", name) << layout << int(Qt::Key_Right) << "2";
      QTest::addRow("%s, to the end", name) << layout << int(Qt::Key_End) << "100";
      QTest::addRow("%s, a page up", name) << layout << int(Qt::Key_PageUp) << "11";
      QTest::addRow("%s, to the start", name) << layout << int(Qt::Key_Home) << "0";
    }
  }

  void userSliderMoveWritesItsNumberAndReachesTheViewOnce() {
    // Layout 0 is the section bar and 1 the plane bar; the lines below choose the matching slider,
    // field and command id.
    QFETCH(int, layout);
    QFETCH(int, key);
    QFETCH(QString, number);
    Bars bars;
    QSlider* slider = layout ? g_sliderPlane.data() : g_sliderSection.data();
    QLineEdit* field = layout ? g_editPlaneNumber.data() : g_editSectionNumber.data();
    const int fieldId = layout ? kPlaneNumber : kSectionNumber;
    CControlToolBar* moved = layout ? bars.plane : bars.section;
    CControlToolBar* other = layout ? bars.section : bars.plane;
    QTest::keyClick(slider, static_cast<Qt::Key>(key));
    QCOMPARE(field->text(), number);
    QCOMPARE(moved->m_nSliderPos, number.toInt());
    // Each bar keeps its own position, so the bar that was not touched stays at 1.
    QCOMPARE(other->m_nSliderPos, 1);
    QCOMPARE(bars.calls[fieldId], 1);
    QCOMPARE(bars.fieldText[fieldId], number);  // the field was written before the view heard
    // The single call must be the only one: the slider sends its number field's command and
    // nothing besides.
    QCOMPARE(bars.Total(), 1);
  }

  void draggingTheSliderWritesEachPositionItPasses() {
    Bars bars;
    QVERIFY(QTest::qWaitForWindowExposed(&bars.window));
    QSlider* slider = g_sliderPlane.data();
    // With the slider held down, each setSliderPosition counts as a drag by the user. Positions 4
    // and 7 give two calls, and letting go adds no third.
    slider->setSliderDown(true);
    for (int position : {4, 7}) slider->setSliderPosition(position);
    slider->setSliderDown(false);
    QCOMPARE(g_editPlaneNumber->text(), QString("7"));
    QCOMPARE(bars.calls[kPlaneNumber], 2);
    QCOMPARE(bars.section->m_nSliderPos, 1);
  }

  void programmaticSliderMoveTellsNobody() {
    Bars bars;
    // A QSlider emits valueChanged for moves made by code too, so the bar has to tell these apart
    // from the user's moves.
    g_sliderSection->setValue(5);
    g_sliderPlane->setValue(9);
    // This is how code places the slider: set m_nSliderPos, then let SetSliderPos carry it to the
    // control. The number field does not follow and stays empty.
    bars.section->m_nSliderPos = 30;
    bars.section->SetSliderPos();
    QCOMPARE(g_sliderSection->value(), 30);
    QCOMPARE(g_editSectionNumber->text(), QString());
    QCOMPARE(g_editPlaneNumber->text(), QString());
    QCOMPARE(bars.Total(), 0);
  }

  void radioButtonsNeverCheckThemselves() {
    Bars bars;
    QVERIFY(QTest::qWaitForWindowExposed(&bars.window));
    const std::pair<CPlainRadioButton*, int> buttons[] = {
        {g_btnSectionI, kSelectICrossSection},
        {g_btnSectionJ, kSelectJCrossSection},
        {g_btnSectionK, kSelectKCrossSection},
        {g_btnPlaneIJ, kPlaneIJ},
        {g_btnPlaneKI, kPlaneKI},
        {g_btnPlaneJK, kPlaneJK},
    };
    for (auto [button, id] : buttons) {
      QVERIFY(button);
      QTest::mouseClick(button, Qt::LeftButton);
      // A plain QRadioButton would check itself on a click; here the click only sends the command.
      QVERIFY2(!button->isChecked(), qPrintable(button->text()));
      QCOMPARE(bars.calls[id], 1);
      // Checked by the view, a click leaves it checked; the view unchecks it, not the group.
      button->setChecked(true);
      QTest::mouseClick(button, Qt::LeftButton);
      QVERIFY(button->isChecked());
      QCOMPARE(bars.calls[id], 2);
    }
    g_btnSectionJ->setChecked(false);
    QVERIFY(!g_btnSectionJ->isChecked());
    QVERIFY(g_btnSectionI->isChecked());
  }

  void listReportsTheUsersChoiceOnly() {
    Bars bars;
    QVERIFY(QTest::qWaitForWindowExposed(&bars.window));
    g_comboDataType->addItems({"Bed Elevation", "Water Depth"});
    // Filling the list and choosing an entry from code must stay silent; the key press below moves
    // from entry 1 to 0 and counts as the user's choice.
    g_comboDataType->setCurrentIndex(1);
    QCOMPARE(bars.calls[kDataTypeCombo], 0);
    g_comboDataType->setFocus();
    QTest::keyClick(g_comboDataType, Qt::Key_Up);
    QCOMPARE(g_comboDataType->currentIndex(), 0);
    QCOMPARE(bars.calls[kDataTypeCombo], 1);
    QCOMPARE(bars.Total(), 1);
  }

  void controlsWaitForTheirHandlers() {
    Bars bars(false);
    for (QWidget* control :
         {static_cast<QWidget*>(g_comboPlane.data()), static_cast<QWidget*>(g_btnPlaneIJ.data()),
          static_cast<QWidget*>(g_sliderPlane.data())}) {
      QVERIFY(!control->isEnabled());
      QVERIFY(control->statusTip().endsWith(" (not available yet)"));
    }
    // The slider serves the number field: it comes alive with the field's handler.
    bars.router.Register(kPlaneNumber, [] {});
    // The controls are refreshed after the handler is registered, so the slider picks up its new
    // state and its tip loses the "not available yet" ending.
    bars.plane->UpdateControls();
    QVERIFY(g_sliderPlane->isEnabled());
    QCOMPARE(g_sliderPlane->statusTip(), QString("Plane Number"));
    // The list has its own command, still without a handler, so it stays disabled while the slider
    // beside it works.
    QVERIFY(!g_comboPlane->isEnabled());
  }
};

QOVA_QTEST_MAIN(ControlToolBarTest)

#include "ControlToolBarTest.moc"
