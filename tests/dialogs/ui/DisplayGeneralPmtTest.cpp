// The General page on a real sheet: the check boxes, the transparency edit and the font combo
// show the scene, clicks and picks reach their own targets only when the page is stored, the
// dry-area box and typing in the edit leave Apply alone, and a transparency outside 0 to 1 is
// refused with nothing stored.

#include "dialogs/ui/DisplayGeneralPmt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "DisplayPageHarness.h"
#include "DisplayPageScene.h"
#include "PageControls.h"
#include "QtTestMain.h"
#include "ScriptedPlatform.h"

namespace {

// The switches as the page names them, with the check boxes' trailing blanks left out.
QString NameOf(GeneralControl control) {
  return QString::fromLatin1(GeneralControlOf(control).label).trimmed();
}

// What the scene holds now, read the way the page reads it when it opens.
CDisplayGeneralValues Stored(CScene& scene) {
  CDisplayGeneralValues values;
  values.Load(scene);
  return values;
}

// Every switch of the scene set to `on`, the rest as given.
void SetAllSwitches(CScene& scene, int on) {
  CDisplayGeneralValues values = Stored(scene);
  for (const GeneralControlInfo& info : GeneralControls())
    if (int* flag = values.Flag(info.control)) *flag = on;
  values.Store(scene);
}

}  // namespace

class DisplayGeneralPmtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CPageTestPlatform> m_platform;
  std::unique_ptr<CDisplayPageScene> m_fixture;
  std::unique_ptr<CPropertySheet> m_sheet;
  std::unique_ptr<CDisplayGeneralPmt> m_page;

  CScene& Scene() { return m_fixture->scene; }
  CPlotLayer& Layer() { return *m_fixture->layer; }

  // Opens the page on the sheet, built from what the scene holds now.
  void Open(CScene* scene) {
    m_page = std::make_unique<CDisplayGeneralPmt>(scene);
    m_sheet = std::make_unique<CPropertySheet>("Display Options");
    m_sheet->AddPage(m_page.get());
    QVERIFY(ShowAndActivate(*m_sheet));
    QVERIFY(m_page->IsInitialised());
  }

  QCheckBox* Box(GeneralControl control) {
    return FindControl<QCheckBox>(m_page.get(), NameOf(control));
  }
  QLineEdit* TransparencyEdit() {
    return FindControl<QLineEdit>(m_page.get(), "Color Transparency");
  }
  QComboBox* FontSizeCombo() { return FindControl<QComboBox>(m_page.get(), "Font Size"); }

  void TypeTransparency(const QString& text) {
    QLineEdit* edit = TransparencyEdit();
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

 private slots:
  void init() {
    m_platform = std::make_unique<CPageTestPlatform>();
    m_fixture = std::make_unique<CDisplayPageScene>();
    m_fixture->settings->titleFontSize = 14;
  }

  void cleanup() {
    m_sheet.reset();
    m_page.reset();
    m_fixture.reset();
    m_platform->VerifyNothingUnexpected();
    m_platform.reset();
  }

  void pageShowsTheSceneAndStoresItBackUnchanged() {
    // Every other switch on, so a box wired to its neighbour's flag shows and stores wrongly.
    CDisplayGeneralValues loaded = Stored(Scene());
    int on = 0;
    for (const GeneralControlInfo& info : GeneralControls())
      if (int* flag = loaded.Flag(info.control)) *flag = (on++) % 2;
    loaded.transparency = 0.35f;
    loaded.fontSize = 26;
    loaded.Store(Scene());

    Open(&Scene());
    QCOMPARE(m_sheet->findChild<QTabWidget*>()->tabText(0), QString("General"));
    for (const GeneralControlInfo& info : GeneralControls()) {
      const int* flag = loaded.Flag(info.control);
      if (!flag) continue;
      QCheckBox* box = Box(info.control);
      QVERIFY2(box, qPrintable(NameOf(info.control)));
      QCOMPARE(box->text(), QString::fromLatin1(info.label));
      QVERIFY2(box->isChecked() == (*flag != 0), qPrintable(NameOf(info.control)));
    }
    QCOMPARE(TransparencyEdit()->text(), QString("0.35"));
    QCOMPARE(FontSizeCombo()->count(), 11);
    QCOMPARE(FontSizeCombo()->currentText(), QString("26"));
    QVERIFY(!m_sheet->ApplyButton()->isEnabled());

    // The scene changes behind the open page; storing it puts back what the page showed.
    SetAllSwitches(Scene(), 1);
    Layer().Style().alpha = 0.9f;
    m_fixture->settings->titleFontSize = 8;
    QVERIFY(m_page->SaveSettings());
    CDisplayGeneralValues stored = Stored(Scene());
    for (const GeneralControlInfo& info : GeneralControls())
      if (const int* flag = loaded.Flag(info.control))
        QVERIFY2(*stored.Flag(info.control) == *flag, qPrintable(NameOf(info.control)));
    QCOMPARE(Layer().GetStyle().alpha, 0.35f);
    QCOMPARE(m_fixture->settings->titleFontSize, 26);
  }

  void eachCheckBoxReachesItsOwnTargetOnlyWhenStored_data() {
    QTest::addColumn<int>("control");
    QTest::addColumn<bool>("enablesApply");
    for (const GeneralControlInfo& info : GeneralControls()) {
      if (info.control == GeneralControl::kTransparency ||
          info.control == GeneralControl::kFontSize)
        continue;
      QTest::newRow(qPrintable(NameOf(info.control)))
          << static_cast<int>(info.control)
          << (info.control != GeneralControl::kTransparentDryArea);
    }
  }

  void eachCheckBoxReachesItsOwnTargetOnlyWhenStored() {
    QFETCH(int, control);
    QFETCH(bool, enablesApply);
    const auto clicked = static_cast<GeneralControl>(control);
    SetAllSwitches(Scene(), 0);
    Open(&Scene());
    QCheckBox* box = Box(clicked);
    QVERIFY(box);
    QVERIFY(!box->isChecked());

    ClickButton(box);
    QVERIFY(box->isChecked());
    QCOMPARE(m_sheet->ApplyButton()->isEnabled(), enablesApply);
    QCOMPARE(m_page->IsModified(), enablesApply);
    CDisplayGeneralValues before = Stored(Scene());
    QCOMPARE(*before.Flag(clicked), 0);

    QVERIFY(m_page->SaveSettings());
    QVERIFY(!m_sheet->ApplyButton()->isEnabled());
    CDisplayGeneralValues after = Stored(Scene());
    for (const GeneralControlInfo& info : GeneralControls())
      if (const int* flag = after.Flag(info.control))
        QVERIFY2(*flag == (info.control == clicked ? 1 : 0), qPrintable(NameOf(info.control)));

    // Clicked again, the box clears what it set.
    ClickButton(box);
    QVERIFY(m_page->SaveSettings());
    QCOMPARE(*Stored(Scene()).Flag(clicked), 0);
  }

  void typedTransparencyIsReadOnlyWhenStoredAndLeavesApplyAlone() {
    Layer().Style().alpha = 1.0f;
    Open(&Scene());
    QCOMPARE(TransparencyEdit()->text(), QString("1"));
    TypeTransparency("0.25");
    QVERIFY(!m_sheet->ApplyButton()->isEnabled());
    QVERIFY(!m_page->IsModified());
    QCOMPARE(Layer().GetStyle().alpha, 1.0f);

    QVERIFY(m_page->SaveSettings());
    QCOMPARE(Layer().GetStyle().alpha, 0.25f);
    QVERIFY((*m_platform)->Messages().empty());
  }

  void transparencyOutsideZeroToOneIsRefusedAndNothingIsStored_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::newRow("above one") << "1.5"
                               << "Please enter a number between 0 and 1.";
    QTest::newRow("below zero") << "-0.1"
                                << "Please enter a number between 0 and 1.";
    QTest::newRow("not a number") << "half"
                                  << "Please enter a number.";
  }

  void transparencyOutsideZeroToOneIsRefusedAndNothingIsStored() {
    QFETCH(QString, typed);
    QFETCH(QString, message);
    SetAllSwitches(Scene(), 0);
    Layer().Style().alpha = 0.6f;
    Open(&Scene());
    // Changes waiting to be stored: a switch and the font size.
    ClickButton(Box(GeneralControl::kMesh));
    QVERIFY(PickEntry(FontSizeCombo(), 0));
    TypeTransparency(typed);
    m_sheet->OkButton()->setFocus();

    (*m_platform)->ExpectNotice();
    QVERIFY(!m_page->SaveSettings());
    QCOMPARE((*m_platform)->Messages().size(), std::size_t{1});
    const MessageRecord& shown = (*m_platform)->Messages()[0];
    CompareRefusal(shown, message);
    QCOMPARE(QApplication::focusWidget(), TransparencyEdit());
    QCOMPARE(TransparencyEdit()->text(), typed);

    QCOMPARE(Layer().GetStyle().alpha, 0.6f);
    QCOMPARE(Layer().GetStyle().meshLines, 0);
    QCOMPARE(m_fixture->settings->titleFontSize, 14);
    QVERIFY(m_sheet->ApplyButton()->isEnabled());

    // Put right, the same changes are stored together.
    TypeTransparency("0.5");
    QVERIFY(m_page->SaveSettings());
    QCOMPARE(Layer().GetStyle().alpha, 0.5f);
    QCOMPARE(Layer().GetStyle().meshLines, 1);
    QCOMPARE(m_fixture->settings->titleFontSize, 8);
  }

  void fontSizeNoEntryHoldsSurvivesUntilAnotherIsPicked() {
    // 15 opens on "14", the entry (15 - 8) / 2; only a pick replaces the stored size.
    m_fixture->settings->titleFontSize = 15;
    Open(&Scene());
    QCOMPARE(FontSizeCombo()->currentText(), QString("14"));
    QVERIFY(m_page->SaveSettings());
    QCOMPARE(m_fixture->settings->titleFontSize, 15);

    QVERIFY(PickEntry(FontSizeCombo(), 6));
    QCOMPARE(FontSizeCombo()->currentText(), QString("20"));
    QVERIFY(m_sheet->ApplyButton()->isEnabled());
    QCOMPARE(m_fixture->settings->titleFontSize, 15);
    QVERIFY(m_page->SaveSettings());
    QCOMPARE(m_fixture->settings->titleFontSize, 20);
  }

  void pageNeverShownStoresWhatTheSceneHolds() {
    // Unlike the values of an unopened page: the mesh and the light off, no title, another alpha.
    SetAllSwitches(Scene(), 0);
    Layer().Style().alpha = 0.4f;
    m_fixture->settings->titleFontSize = 20;
    CDisplayGeneralPmt page(&Scene());
    QVERIFY(page.SaveSettings());
    QVERIFY(!page.IsInitialised());
    CDisplayGeneralValues stored = Stored(Scene());
    for (const GeneralControlInfo& info : GeneralControls())
      if (const int* flag = stored.Flag(info.control))
        QVERIFY2(*flag == 0, qPrintable(NameOf(info.control)));
    QCOMPARE(Layer().GetStyle().alpha, 0.4f);
    QCOMPARE(m_fixture->settings->titleFontSize, 20);
  }

  void withoutASceneThePageShowsItsDefaultsAndStoresNothing() {
    Open(nullptr);
    QVERIFY(Box(GeneralControl::kMesh)->isChecked());
    QVERIFY(Box(GeneralControl::kEnableLight)->isChecked());
    QVERIFY(!Box(GeneralControl::kVelocityField)->isChecked());
    QVERIFY(!Box(GeneralControl::kAxes)->isChecked());
    QCOMPARE(TransparencyEdit()->text(), QString("1"));
    QCOMPARE(FontSizeCombo()->currentText(), QString("14"));
    ClickButton(Box(GeneralControl::kAxes));
    QVERIFY(m_page->SaveSettings());
    QCOMPARE(m_fixture->settings->showAxes, 0);
  }
};

QOVA_QTEST_MAIN(DisplayGeneralPmtTest)
#include "DisplayGeneralPmtTest.moc"
