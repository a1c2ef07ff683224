// The Legend page in a sheet: it shows the legend as loaded and stores it back unchanged (a font
// size its combo lacks included), the user's choices reach the legend and the settings, the one
// check box turns both reverse flags, a new colour map alone leaves Apply off, and a refused
// edit stores nothing.

#include "dialogs/ui/DisplayLegendPmt.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "DisplayPageHarness.h"
#include "PageControls.h"
#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "render/ColorLegend.h"
#include "render/Scene.h"

namespace {

// CheckedRadios() walks this list from front to back, so the lists the tests expect must keep this
// order, whatever order the radios were clicked in.
const QStringList kRadios{"Horizontal", "Vertical", "Contour", "Shading",
                          "No Box",     "Plain",    "Filled"};

// One Legend page hosted in a plain sheet over the scene's legend.
struct LegendSheet {
  // The page is built before the sheet because the members are declared in that order. The sheet
  // gets a bare pointer; the page stays owned by this struct.
  explicit LegendSheet(CColorLegend* legend)
      : page(std::make_unique<CDisplayLegendPmt>(legend)),
        sheet(std::make_unique<CPropertySheet>("Display Options")) {
    sheet->AddPage(page.get());
  }
  // The sheet holds a pointer to the page, so it has to go first. Reverse member order would give
  // the same result, which is why page must stay declared above sheet.
  ~LegendSheet() { sheet.reset(); }

  // The callers mostly use the result at once without a null check, so the name has to match a
  // control of type T on the page exactly, spelling and spaces included.
  template <typename T>
  T* Control(const QString& name) const {
    return FindControl<T>(page.get(), name);
  }
  // Comparing the whole list also proves which radios are off: {"Horizontal", "Shading", "No Box"}
  // fails if "Vertical", "Contour", "Plain" or "Filled" is checked as well.
  QStringList CheckedRadios() const {
    QStringList checked;
    for (const QString& name : kRadios)
      if (Control<QRadioButton>(name)->isChecked()) checked << name;
    return checked;
  }

  std::unique_ptr<CDisplayLegendPmt> page;
  std::unique_ptr<CPropertySheet> sheet;
};

}  // namespace

// Qt Test runs init() and cleanup() around each test function and each data row, so no legend or
// setting carries over. A test prepares the legend first and builds a LegendSheet afterwards,
// because the page works on the values it has loaded. It then drives the controls, calls
// SaveSettings() and reads the legend through its getters.
class DisplayLegendPmtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CPageTestPlatform> m_platform;
  // The settings are reached through two steps: (*m_settings) gives the scope, and its arrow
  // operator gives the settings fields.
  std::unique_ptr<CSettingsScope> m_settings;
  std::unique_ptr<CScene> m_scene;
  // Borrowed from m_scene: valid from init() until cleanup() destroys the scene.
  CColorLegend* m_legend = nullptr;

  // A legend far from the page's initial values, its two reverse flags apart, and a font size
  // (set on the General page) that the Legend's combo does not hold.
  void GiveTheLegendUnusualValues() {
    // The setters stand in the same order as the getters in ExpectTheUnusualValues(), which tell
    // what each one sets here: the 1 given to SetTextColorOrOrientation() is read back by
    // GetOrientation() and shows as "Horizontal".
    m_legend->SetHeightOrScale(123.5);
    m_legend->SetDigitsOrNumber(5);
    m_legend->SetBoxWidth(47.25);
    m_legend->SetBoxColor(0x123456);
    m_legend->SetTextColorOrOrientation(1);
    m_legend->SetNodeIndexOrLegendMode(1);
    m_legend->SetBoxStyleOrFontDirty(0);
    // Labels 1 and ramp 0 differ on purpose: a store that copied the check box into both flags
    // without a click would turn the ramp to 1 and be caught.
    m_legend->SetAscendingLabels(1);
    m_legend->SetReverseOrBoxStyle(0);
    m_legend->SetColorMapOrFontType(0);
    // Legend and settings get the same 26, since the page takes its font size from the settings
    // and writes it to both.
    m_legend->SetFontSize(26);
    (*m_settings)->titleFontSize = 26;
  }

  // Every value of the legend somewhere else, to see which ones a store writes.
  void Scramble() {
    // Each value has to differ from its counterpart in GiveTheLegendUnusualValues(). A field left
    // equal would pass the later comparison even if the page did not store it.
    m_legend->SetHeightOrScale(1.0);
    m_legend->SetDigitsOrNumber(0);
    m_legend->SetBoxWidth(1.0);
    m_legend->SetBoxColor(0);
    m_legend->SetTextColorOrOrientation(0);
    m_legend->SetNodeIndexOrLegendMode(0);
    m_legend->SetBoxStyleOrFontDirty(2);
    m_legend->SetAscendingLabels(0);
    m_legend->SetReverseOrBoxStyle(1);
    m_legend->SetColorMapOrFontType(1);
    m_legend->SetFontSize(8);
    (*m_settings)->titleFontSize = 8;
  }

  void ExpectTheUnusualValues() {
    // A failing QCOMPARE returns from this helper and not from the test that called it. The test
    // is still marked as failed, but its remaining lines run.
    QCOMPARE(m_legend->GetBoxHeight(), 123.5);
    QCOMPARE(m_legend->GetDigits(), 5);
    QCOMPARE(m_legend->GetBoxWidth(), 47.25);
    QCOMPARE(m_legend->GetBoxColor(), 0x123456);
    QCOMPARE(m_legend->GetOrientation(), 1);
    QCOMPARE(m_legend->GetFillMode(), 1);
    QCOMPARE(m_legend->GetBoxStyle(), 0);
    QCOMPARE(m_legend->GetAscendingLabels(), 1);
    QCOMPARE(m_legend->GetReverse(), 0);
    QCOMPARE(m_legend->GetColorMapType(), 0);
    QCOMPARE(m_legend->GetFontSize(), 26);
    QCOMPARE((*m_settings)->titleFontSize, 26);
  }

 private slots:
  // Built in the order platform, settings, scene, and taken down by cleanup() in the reverse
  // order.
  void init() {
    m_platform = std::make_unique<CPageTestPlatform>();
    m_settings = std::make_unique<CSettingsScope>();
    m_scene = std::make_unique<CScene>();
    m_scene->Initialize(nullptr, SettingsWindow());
    m_legend = m_scene->GetColorLegend();
  }

  void cleanup() {
    m_scene.reset();
    m_settings.reset();
    // The check needs a living platform, so it stands before the reset. It comes after the scene
    // and settings are gone, so their teardown has already run by then.
    m_platform->VerifyNothingUnexpected();
    m_platform.reset();
  }

  void showsTheLegendAndStoresItBackUnchanged() {
    GiveTheLegendUnusualValues();
    LegendSheet host(m_legend);
    QVERIFY(ShowAndActivate(*host.sheet));
    // Orientation 1, fill mode 1 and box style 0 give these three, one from each group of radios.
    QCOMPARE(host.CheckedRadios(), QStringList({"Horizontal", "Shading", "No Box"}));
    // 0x123456 has no named entry. "Custom" does not say which colour it is, so the page must keep
    // the number itself to store it again.
    QCOMPARE(host.Control<QComboBox>("Filled Color")->currentText(), QString("Custom"));
    QCOMPARE(host.Control<QLineEdit>("Width (pixel)")->text(), QString("47.25"));
    QCOMPARE(host.Control<QLineEdit>("Height (pixel)")->text(), QString("123.5"));
    QCOMPARE(host.Control<QLineEdit>("Precision (siginificant Digits)")->text(), QString("5"));
    auto* fontSize = host.Control<QComboBox>("Font Size");
    QCOMPARE(fontSize->count(), 9);
    QCOMPARE(fontSize->itemText(8), QString("24"));
    // The nine entries end at 24, so 26 selects nothing. The 26 stored below can therefore not
    // come from the combo; a store that read the combo would lose it.
    QCOMPARE(fontSize->currentIndex(), -1);
    auto* colourMap = host.Control<QComboBox>("Color Map");
    QCOMPARE(colourMap->count(), 2);
    QCOMPARE(colourMap->currentText(), QString("Gray Color Map"));
    QCOMPARE(colourMap->itemText(1), QString("Blue to Red Color Map"));
    // The flags are apart here (labels 1, ramp 0), and the check box follows the labels.
    QVERIFY(host.Control<QCheckBox>("Reverse min and max order")->isChecked());
    // Filling the controls on load must not count as a change by the user.
    QVERIFY(!host.sheet->ApplyButton()->isEnabled());

    // The page has loaded already, so whatever is right after SaveSettings() was written by the
    // page. The reverse flags, for instance, go from 0 and 1 back to 1 and 0.
    Scramble();
    QVERIFY(host.page->SaveSettings());
    ExpectTheUnusualValues();
  }

  void boxStyleNoRadioStandsForShowsNoneAndSurvives() {
    m_legend->SetBoxStyleOrFontDirty(3);
    LegendSheet host(m_legend);
    QVERIFY(ShowAndActivate(*host.sheet));
    QVERIFY(!host.Control<QRadioButton>("No Box")->isChecked());
    QVERIFY(!host.Control<QRadioButton>("Plain")->isChecked());
    QVERIFY(!host.Control<QRadioButton>("Filled")->isChecked());
    QVERIFY(host.page->SaveSettings());
    // With no radio checked there is nothing to derive a style from, so the 3 has to survive as a
    // value. A store that counted on a checked radio would replace it.
    QCOMPARE(m_legend->GetBoxStyle(), 3);
  }

  void choicesInTheControlsReachTheLegendAndTheSettings() {
    // The width is overwritten below and the height is left alone, so the 200.0 at the end shows
    // that an untouched edit keeps its value.
    m_legend->SetBoxWidth(80.0);
    m_legend->SetHeightOrScale(200.0);
    LegendSheet host(m_legend);
    QVERIFY(ShowAndActivate(*host.sheet));
    ClickButton(host.Control<QRadioButton>("Horizontal"));
    ClickButton(host.Control<QRadioButton>("Shading"));
    ClickButton(host.Control<QRadioButton>("No Box"));
    // Each click changes its own group only: picking "No Box" last must not clear "Horizontal" or
    // "Shading".
    QCOMPARE(host.CheckedRadios(), QStringList({"Horizontal", "Shading", "No Box"}));
    QVERIFY(PickEntry(host.Control<QComboBox>("Filled Color"), "Bright Cyan"));
    QVERIFY(PickEntry(host.Control<QComboBox>("Font Size"), "20"));
    QVERIFY(PickEntry(host.Control<QComboBox>("Color Map"), "Gray Color Map"));
    auto* width = host.Control<QLineEdit>("Width (pixel)");
    // Without the selection the typed text would be added to the 80 already in the edit instead of
    // replacing it.
    width->selectAll();
    QTest::keyClicks(width, "72.5");
    auto* digits = host.Control<QLineEdit>("Precision (siginificant Digits)");
    digits->selectAll();
    QTest::keyClicks(digits, "1");
    // Nothing reaches the legend before the page is stored.
    QCOMPARE(m_legend->GetBoxWidth(), 80.0);
    QCOMPARE(m_legend->GetOrientation(), 0);

    QVERIFY(host.page->SaveSettings());
    QCOMPARE(m_legend->GetOrientation(), 1);
    QCOMPARE(m_legend->GetFillMode(), 1);
    QCOMPARE(m_legend->GetBoxStyle(), 0);
    // Colours are held as 0xBBGGRR, so bright cyan is blue ff, green ff, red 00.
    QCOMPARE(m_legend->GetBoxColor(), 0xffff00);
    QCOMPARE(m_legend->GetBoxWidth(), 72.5);
    QCOMPARE(m_legend->GetBoxHeight(), 200.0);
    QCOMPARE(m_legend->GetDigits(), 1);
    QCOMPARE(m_legend->GetFontSize(), 20);
    QCOMPARE((*m_settings)->titleFontSize, 20);
    QCOMPARE(m_legend->GetColorMapType(), 0);
    // A successful store clears the page's modified flag, and Apply goes off with it.
    QVERIFY(!host.page->IsModified());
    QVERIFY(!host.sheet->ApplyButton()->isEnabled());
  }

  void reverseCheckBoxSetsAndClearsBothFlags() {
    LegendSheet host(m_legend);
    QVERIFY(ShowAndActivate(*host.sheet));
    auto* reverse = host.Control<QCheckBox>("Reverse min and max order");
    QVERIFY(!reverse->isChecked());

    ClickButton(reverse);
    QVERIFY(reverse->isChecked());
    QVERIFY(host.page->SaveSettings());
    QCOMPARE(m_legend->GetAscendingLabels(), 1);
    QCOMPARE(m_legend->GetReverse(), 1);

    // The same page is used again after a store, so the flags must follow the second click from 1
    // and 1 to 0 and 0.
    ClickButton(reverse);
    QVERIFY(!reverse->isChecked());
    QVERIFY(host.page->SaveSettings());
    QCOMPARE(m_legend->GetAscendingLabels(), 0);
    QCOMPARE(m_legend->GetReverse(), 0);
  }

  void reverseCheckBoxBringsTheFlagsTogetherFromTheLabelsFlag() {
    // The ramp reversed, the labels not: the check box follows the labels and the click gives
    // the ramp the same new value.
    m_legend->SetAscendingLabels(0);
    m_legend->SetReverseOrBoxStyle(1);
    LegendSheet host(m_legend);
    QVERIFY(ShowAndActivate(*host.sheet));
    auto* reverse = host.Control<QCheckBox>("Reverse min and max order");
    QVERIFY(!reverse->isChecked());
    ClickButton(reverse);
    QVERIFY(host.page->SaveSettings());
    // The labels go from 0 to 1 and the ramp is given 1, which it had. Flipping each flag on its
    // own would have left them apart again, at 1 and 0.
    QCOMPARE(m_legend->GetAscendingLabels(), 1);
    QCOMPARE(m_legend->GetReverse(), 1);
  }

  void controlsThatEnableApply_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("enables");
    QTest::newRow("orientation radio") << "Horizontal" << true;
    QTest::newRow("fill radio") << "Shading" << true;
    QTest::newRow("box radio") << "No Box" << true;
    QTest::newRow("fill colour") << "Filled Color" << true;
    QTest::newRow("font size") << "Font Size" << true;
    QTest::newRow("reverse") << "Reverse min and max order" << true;
    QTest::newRow("height edit") << "Height (pixel)" << true;
    QTest::newRow("digits edit") << "Precision (siginificant Digits)" << true;
    // The one row that expects false. The choice is still stored, as
    // newColourMapAloneIsStoredWithoutEnablingApply() checks.
    QTest::newRow("colour map") << "Color Map" << false;
  }

  void controlsThatEnableApply() {
    QFETCH(QString, control);
    QFETCH(bool, enables);
    LegendSheet host(m_legend);
    QVERIFY(ShowAndActivate(*host.sheet));
    QVERIFY(!host.sheet->ApplyButton()->isEnabled());
    // Looked up as a plain QWidget because the rows name combos, edits, radios and a check box;
    // the casts below decide how each is changed. A combo on entry 0 moves to entry 1, any other
    // to entry 0. The radio rows rely on a new legend showing "Vertical", "Contour" and a box.
    QWidget* widget = FindControl<QWidget>(host.page.get(), control);
    QVERIFY(widget);
    // Each control is changed to a value other than the one it shows.
    if (auto* combo = qobject_cast<QComboBox*>(widget))
      QVERIFY(PickEntry(combo, combo->itemText(combo->currentIndex() == 0 ? 1 : 0)));
    else if (auto* edit = qobject_cast<QLineEdit*>(widget))
      QTest::keyClicks(edit, "1");
    else
      ClickButton(qobject_cast<QAbstractButton*>(widget));
    // The page's own flag and the sheet's button are compared separately, since the second depends
    // on the page telling the sheet.
    QCOMPARE(host.page->IsModified(), enables);
    QCOMPARE(host.sheet->ApplyButton()->isEnabled(), enables);
  }

  void newColourMapAloneIsStoredWithoutEnablingApply() {
    LegendSheet host(m_legend);
    QVERIFY(ShowAndActivate(*host.sheet));
    QVERIFY(PickEntry(host.Control<QComboBox>("Color Map"), "Gray Color Map"));
    QVERIFY(!host.sheet->ApplyButton()->isEnabled());
    QVERIFY(host.page->SaveSettings());
    QCOMPARE(m_legend->GetColorMapType(), 0);
  }

  void refusedEditShowsTheMessageAndStoresNothing_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("width") << "Width (pixel)"
                           << "wide"
                           << "Please enter a number.";
    // The text ends in the letter O, so it begins like a number but is not one as a whole.
    QTest::newRow("height") << "Height (pixel)"
                            << "12O"
                            << "Please enter a number.";
    // 2.5 is a valid number, yet the precision takes whole numbers, hence the other message.
    QTest::newRow("digits") << "Precision (siginificant Digits)"
                            << "2.5"
                            << "Please enter an integer.";
  }

  void refusedEditShowsTheMessageAndStoresNothing() {
    QFETCH(QString, edit);
    QFETCH(QString, text);
    QFETCH(QString, message);
    GiveTheLegendUnusualValues();
    LegendSheet host(m_legend);
    QVERIFY(ShowAndActivate(*host.sheet));
    // The legend holds orientation 1, so this leaves a pending change. ExpectTheUnusualValues()
    // would see a 0 if the page stored its radios before checking the edits.
    ClickButton(host.Control<QRadioButton>("Vertical"));
    // A good value in another edit is not taken either.
    const QString other = edit == "Width (pixel)" ? "Height (pixel)" : "Width (pixel)";
    host.Control<QLineEdit>(other)->setText("99");
    auto* refused = host.Control<QLineEdit>(edit);
    refused->setText(text);
    // Focus is moved away from the edit first; otherwise the later focus check would pass without
    // the page having moved it back.
    host.sheet->OkButton()->setFocus();

    (*m_platform)->ExpectNotice();
    QVERIFY(!host.page->SaveSettings());
    QCOMPARE((*m_platform)->Messages().size(), std::size_t{1});
    const MessageRecord& shown = (*m_platform)->Messages()[0];
    CompareRefusal(shown, message);
    QCOMPARE(QApplication::focusWidget(), refused);
    // The refused page keeps its pending changes, so the user can correct the edit and store
    // again.
    QVERIFY(host.page->IsModified());
    ExpectTheUnusualValues();
  }

  void pageNeverShownStoresWhatItLoads() {
    // The settings' one font size belongs to the legend as well, so storing the unseen page
    // gives the legend the size set elsewhere.
    m_legend->SetFontSize(12);
    (*m_settings)->titleFontSize = 18;
    m_legend->SetBoxWidth(47.25);
    LegendSheet host(m_legend);
    // Adding a page to a sheet does not build its controls, so this store has to work from the
    // loaded values alone.
    QVERIFY(host.page->SaveSettings());
    QVERIFY(!host.page->IsInitialised());
    QCOMPARE(m_legend->GetFontSize(), 18);
    QCOMPARE(m_legend->GetBoxWidth(), 47.25);
  }

  void pageWithoutALegendShowsTheInitialValuesAndStoresNothing() {
    (*m_settings)->titleFontSize = 22;
    LegendSheet host(nullptr);
    QVERIFY(ShowAndActivate(*host.sheet));
    QCOMPARE(host.Control<QLineEdit>("Height (pixel)")->text(), QString("150"));
    QCOMPARE(host.Control<QLineEdit>("Width (pixel)")->text(), QString("60"));
    // The settings say 22, but without a legend the page stays at its own preset of 16.
    QCOMPARE(host.Control<QComboBox>("Font Size")->currentText(), QString("16"));
    QCOMPARE(host.Control<QComboBox>("Filled Color")->currentText(), QString("White"));
    QCOMPARE(host.CheckedRadios(), QStringList({"Vertical", "Contour", "Plain"}));
    QVERIFY(PickEntry(host.Control<QComboBox>("Font Size"), "10"));
    // Having no legend is not an error: the store reports success, and the picked 10 does not
    // reach the settings, which keep 22.
    QVERIFY(host.page->SaveSettings());
    QCOMPARE((*m_settings)->titleFontSize, 22);
  }
};

QOVA_QTEST_MAIN(DisplayLegendPmtTest)
#include "DisplayLegendPmtTest.moc"
