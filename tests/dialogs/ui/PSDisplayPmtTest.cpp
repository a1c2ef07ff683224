// The display options sheet over a scene with a mesh layer: the tabs and the page shown first,
// Apply storing the page at hand and telling the owner, OK storing every page in the order they
// are made, Cancel after Apply, and refused edits that keep the sheet on their page.

#include "dialogs/ui/PSDisplayPmt.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "DisplayPageHarness.h"
#include "DisplayPageScene.h"
#include "PageControls.h"
#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "dialogs/DisplayOptionsOwner.h"
#include "dialogs/ui/DisplayLight.h"
#include "dialogs/ui/DisplayPage.h"
#include "dialogs/ui/DisplayTexturePmt.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/ModelMode.h"
#include "view/DisplayOptionsFollowUp.h"

namespace {

// Stands in for the view: hears of each Apply and does what the view does after one.
class CRecordingOwner : public IDisplayOptionsOwner {
 public:
  explicit CRecordingOwner(CScene& scene) : m_scene(scene) {}

  int OnDisplayOptionsApplied(int id, int unused) override {
    applied.push_back({id, unused});
    AfterDisplayOptionsApplied(m_scene, cases, *g_pGlobalSettings);
    return 0;
  }
  int OnRedrawRequest(int, int) override {
    ++redraws;
    return 0;
  }

  std::vector<std::pair<int, int>> applied;
  int redraws = 0;
  CCaseDataList cases;

 private:
  CScene& m_scene;
};

QString TabText(const CPropertySheet& sheet) {
  const auto* tabs = sheet.findChild<QTabWidget*>();
  return tabs ? tabs->tabText(tabs->currentIndex()) : QString();
}

}  // namespace

class PSDisplayPmtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CPageTestPlatform> m_platform;
  std::unique_ptr<CDisplayPageScene> m_fixture;
  std::unique_ptr<CRecordingOwner> m_owner;
  std::unique_ptr<CPSDisplayPmt> m_sheet;

  CScene& Scene() { return m_fixture->scene; }
  CPlotLayer& Layer() { return *m_fixture->layer; }
  CGlobalSettings& Settings() { return *m_fixture->settings; }

  bool Open(int startPage, int modelMode = NumberOf(ModelMode::TwoD)) {
    m_sheet = std::make_unique<CPSDisplayPmt>("Display Options", startPage, &Scene(), modelMode,
                                              m_owner.get());
    return ShowAndActivate(*m_sheet);
  }
  QWidget* Page(int page) { return m_sheet->PageInOrder(page); }
  void Apply() { QTest::mouseClick(m_sheet->ApplyButton(), Qt::LeftButton); }
  void Ok() { QTest::mouseClick(m_sheet->OkButton(), Qt::LeftButton); }
  void Cancel() { QTest::mouseClick(m_sheet->CancelButton(), Qt::LeftButton); }
  bool ShowPage(int page) {
    return m_sheet->SetActivePage(m_sheet->PageInOrder(page)) &&
           m_sheet->GetActivePage() == m_sheet->PageInOrder(page);
  }

 private slots:
  void init() {
    m_platform = std::make_unique<CPageTestPlatform>();
    m_fixture = std::make_unique<CDisplayPageScene>();
    m_owner = std::make_unique<CRecordingOwner>(Scene());
  }

  void cleanup() {
    m_sheet.reset();
    m_owner.reset();
    m_fixture.reset();
    m_platform->VerifyNothingUnexpected();
    m_platform.reset();
  }

  void theSheetShowsSixTabsCaptionedAsNamed() {
    QVERIFY(Open(CPSDisplayPmt::kGeneralPage));
    QCOMPARE(m_sheet->windowTitle(), QString("Display Options"));
    const auto* tabs = m_sheet->findChild<QTabWidget*>();
    QVERIFY(tabs);
    QStringList names;
    for (int i = 0; i < tabs->count(); ++i) names << tabs->tabText(i);
    QCOMPARE(names, (QStringList{"General", "Mesh and Boundary", "Contour", "Vector", "Legend",
                                 "3D Rotation"}));
    // The two pages made and never shown.
    QVERIFY(m_sheet->TexturePage() && m_sheet->LightPage());
    QCOMPARE(m_sheet->TexturePage()->Caption(), QString("Textures"));
    QCOMPARE(m_sheet->LightPage()->Caption(), QString("Light"));
    QCOMPARE(m_sheet->GetPageIndex(m_sheet->TexturePage()), -1);
    QCOMPARE(m_sheet->GetPageIndex(m_sheet->LightPage()), -1);
  }

  // The page shown first is chosen in the order the pages are made, not in tab order.
  void theStartPageCountsInTheOrderThePagesAreMade_data() {
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("tab");
    QTest::newRow("0") << 0 << "General";
    QTest::newRow("1") << 1 << "Contour";
    QTest::newRow("2") << 2 << "Mesh and Boundary";
    QTest::newRow("3") << 3 << "Vector";
    QTest::newRow("4") << 4 << "Legend";
    QTest::newRow("5") << 5 << "3D Rotation";
    QTest::newRow("6") << 6 << "General";
    QTest::newRow("7") << 7 << "General";
    QTest::newRow("-1") << -1 << "General";
  }
  void theStartPageCountsInTheOrderThePagesAreMade() {
    QFETCH(int, start);
    QFETCH(QString, tab);
    QVERIFY(Open(start));
    QCOMPARE(TabText(*m_sheet), tab);
  }

  // OK shows the pages never opened, each reading its target, and stores them all: what none of
  // them could show (a 2.5 width, a colour of no name, a font the Legend list lacks) survives.
  void okAfterOnlyTheFirstPageStoresAllSixAsTheyRead() {
    Layer().Style().meshLineWidth = 2.5f;
    Layer().Style().meshLineColour = 0x123456;
    Layer().Style().meshColourMode = 0;
    Settings().titleFontSize = 26;
    Scene().SetRotationX(30.0);
    const PlotLayerStyle before = Layer().GetStyle();
    QVERIFY(Open(CPSDisplayPmt::kGeneralPage));
    for (int page = 1; page < CPSDisplayPmt::kPageCount; ++page)
      QVERIFY(!m_sheet->PageInOrder(page)->IsInitialised());

    Ok();
    QCOMPARE(m_sheet->result(), int(QDialog::Accepted));
    for (int page = 0; page < CPSDisplayPmt::kPageCount; ++page) {
      QVERIFY(m_sheet->PageInOrder(page)->IsInitialised());
      QVERIFY(!m_sheet->PageInOrder(page)->IsModified());
    }
    QCOMPARE(Layer().GetStyle().meshLineWidth, 2.5f);
    QCOMPARE(Layer().GetStyle().meshLineColour, 0x123456);
    QCOMPARE(Layer().GetStyle().boundaryLineWidth, before.boundaryLineWidth);
    QCOMPARE(Layer().GetStyle().headLength, before.headLength);
    QCOMPARE(Settings().titleFontSize, 26);
    QVERIFY(m_owner->applied.empty());
  }

  // Both pages write the settings' one font size; the Legend page is stored later and wins.
  void theLegendPagesFontSizeWinsOverTheGeneralPages() {
    QVERIFY(Open(CPSDisplayPmt::kGeneralPage));
    QVERIFY(
        PickEntry(FindControl<QComboBox>(Page(CPSDisplayPmt::kGeneralPage), "Font Size"), "20"));
    QVERIFY(ShowPage(CPSDisplayPmt::kLegendPage));
    QVERIFY(PickEntry(FindControl<QComboBox>(Page(CPSDisplayPmt::kLegendPage), "Font Size"), "12"));
    Ok();
    QCOMPARE(m_sheet->result(), int(QDialog::Accepted));
    QCOMPARE(Settings().titleFontSize, 12);
  }

  // Outside the plan-view flow model Apply leaves the Vector page unstored, and the owner still
  // copies the range and gives the legend the layer's levels; in model mode 0 it is stored.
  void applyOnTheVectorPageStoresItOnlyInThePlanViewFlowModel_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("storedStep");
    QTest::newRow("3D model") << NumberOf(ModelMode::ThreeD) << 1;
    QTest::newRow("plan view flow") << NumberOf(ModelMode::TwoD) << 7;
  }
  void applyOnTheVectorPageStoresItOnlyInThePlanViewFlowModel() {
    QFETCH(int, mode);
    QFETCH(int, storedStep);
    Layer().Style().contourLevels = 9;
    Scene().GetColorLegend()->SetLevelCount(4);
    QVERIFY(Open(CPSDisplayPmt::kVectorPage, mode));
    TypeInto(FindControl<QLineEdit>(Page(CPSDisplayPmt::kVectorPage), "Skipped I Lines"), "7");
    Apply();
    QCOMPARE(Layer().GetStyle().iStep, storedStep);
    QCOMPARE(m_owner->applied.size(), std::size_t{1});
    QCOMPARE(m_owner->applied[0], (std::pair<int, int>{12321, 0}));
    QCOMPARE(Scene().GetColorLegend()->GetLevelCount(), 9);
    QCOMPARE(TabText(*m_sheet), QString("Vector"));
  }

  // What Apply stored stays after Cancel; what was changed after it does not.
  void cancelAfterApplyKeepsWhatApplyStored() {
    Settings().showAxes = 0;
    Layer().Style().meshLines = 1;
    QVERIFY(Open(CPSDisplayPmt::kGeneralPage));
    QWidget* general = Page(CPSDisplayPmt::kGeneralPage);
    ClickButton(FindControl<QCheckBox>(general, "Axes"));
    QVERIFY(m_sheet->ApplyButton()->isEnabled());
    Apply();
    QCOMPARE(Settings().showAxes, 1);
    QVERIFY(!m_sheet->ApplyButton()->isEnabled());
    ClickButton(FindControl<QCheckBox>(general, "Mesh"));
    Cancel();
    QCOMPARE(m_sheet->result(), int(QDialog::Rejected));
    QCOMPARE(Settings().showAxes, 1);
    QCOMPARE(Layer().GetStyle().meshLines, 1);
  }

  // A refused edit on Apply: the framework's message, the focus in the edit, the sheet on its
  // page, nothing stored and the owner not told.
  void aRefusedEditOnApplyKeepsTheSheetOnItsPage_data() {
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("tab");
    QTest::newRow("transparency") << int(CPSDisplayPmt::kGeneralPage) << "Color Transparency"
                                  << "1.5"
                                  << "Please enter a number between 0 and 1."
                                  << "General";
    QTest::newRow("broken step 1") << int(CPSDisplayPmt::kVectorPage) << "Broken Step"
                                   << "1"
                                   << "Please enter an integer between 2 and 100."
                                   << "Vector";
    QTest::newRow("broken step 101") << int(CPSDisplayPmt::kVectorPage) << "Broken Step"
                                     << "101"
                                     << "Please enter an integer between 2 and 100."
                                     << "Vector";
  }
  void aRefusedEditOnApplyKeepsTheSheetOnItsPage() {
    QFETCH(int, page);
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    QFETCH(QString, tab);
    const PlotLayerStyle before = Layer().GetStyle();
    QVERIFY(Open(page));
    auto* field = FindControl<QLineEdit>(Page(page), edit);
    QVERIFY(field);
    // Typing in the transparency alone leaves Apply disabled: a switch is changed first.
    if (page == CPSDisplayPmt::kGeneralPage)
      ClickButton(FindControl<QCheckBox>(Page(page), "Axes"));
    TypeInto(field, typed);
    m_sheet->OkButton()->setFocus();
    (*m_platform)->ExpectNotice();
    Apply();
    QCOMPARE((*m_platform)->Messages().size(), std::size_t{1});
    const MessageRecord& shown = (*m_platform)->Messages()[0];
    CompareRefusal(shown, message);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
    QCOMPARE(TabText(*m_sheet), tab);
    QVERIFY(m_owner->applied.empty());
    QCOMPARE(Layer().GetStyle().alpha, before.alpha);

    // OK refuses the same way and the sheet stays open.
    (*m_platform)->ExpectNotice();
    Ok();
    QVERIFY(m_sheet->isVisible());
    QCOMPARE(TabText(*m_sheet), tab);
  }
};

QOVA_QTEST_MAIN(PSDisplayPmtTest)
#include "PSDisplayPmtTest.moc"
