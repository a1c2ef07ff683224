// The parameter sheet over a case folder on disk, with its real pages: the tabs of each mode and
// the page shown first, Apply and OK writing the mode's files, OK's refusal at a page, the
// wind file writer's own refusal, and files that cannot be written.

#include "dialogs/ui/PSSetParameters.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTableWidget>
#include <QtTest>
#include <cmath>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "FreshParameterFiles.h"
#include "PageControls.h"
#include "PageTestPlatform.h"
#include "QtTestMain.h"
#include "TempFolder.h"
#include "dialogs/ui/ParameterPage.h"
#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"
#include "model/Field.h"
#include "model/GlobalSettings.h"
#include "model/Variable.h"

namespace {

namespace fs = std::filesystem;

// A macro and not a function, so that a failed QCOMPARE returns from the test itself and reports
// the test's own line. The braces give std::size_t, since QCOMPARE wants the same type on both
// sides. It reads m_platform, so it works only inside members of the test class.
#define ASSERT_MESSAGE_COUNT(n) QCOMPARE((*m_platform)->Messages().size(), std::size_t{n})

// A sheet without a tab widget gives an empty list, because the loop tests the pointer before it
// asks for the count. The comparison in the test then fails instead of the program crashing.
QStringList TabTexts(const CPropertySheet& sheet) {
  QStringList texts;
  const auto* tabs = sheet.findChild<QTabWidget*>();
  for (int i = 0; tabs && i < tabs->count(); ++i) texts << tabs->tabText(i);
  return texts;
}

QString CurrentTab(const CPropertySheet& sheet) {
  const auto* tabs = sheet.findChild<QTabWidget*>();
  return tabs ? tabs->tabText(tabs->currentIndex()) : QString();
}

}  // namespace

// Each test runs between init and cleanup with its own folder, settings, platform and record, and
// opens the sheet itself through Open. The helpers that look into the sheet use m_sheet unchecked,
// so Open has to come first.
class PSSetParametersTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CTempFolder> m_folder;
  // Reached by the code under test through g_pGlobalSettings, which init points here and cleanup
  // clears before this object goes.
  std::unique_ptr<CGlobalSettings> m_settings;
  std::unique_ptr<CPageTestPlatform> m_platform;
  // The sheet gets this as a raw pointer, so the record must outlive the sheet. Tests set it up
  // before Open and read it afterwards to see what the pages stored.
  std::unique_ptr<CModelParameterSet> m_record;
  std::unique_ptr<CPSSetParameters> m_sheet;

  // The name joins the last part of projectBasePath, "river", with the case name "Case-1" that
  // Open gives the sheet. All three have to agree, or the tests look in a folder the sheet does
  // not write to.
  std::string CaseFolder() const { return m_folder->File("river_Case-1"); }
  // The extension comes with its dot: ".sgp" gives river_Case-1/river.sgp under the temporary
  // folder.
  std::string CaseFile(const std::string& extension) const {
    return CaseFolder() + "/river" + extension;
  }
  // Collects extensions and not whole names, so a test can compare the set of written files in one
  // step. The iterator throws when the case folder does not exist, so this cannot be called after
  // the folder has been removed.
  std::set<std::string> WrittenFiles() const {
    std::set<std::string> files;
    for (const auto& entry : fs::directory_iterator(CaseFolder()))
      files.insert(entry.path().extension().string());
    return files;
  }
  // The modes used here are 0 for flow, 1 for sediment, 2 for water quality, 3 for the chemical
  // sheet, 4 for cohesive sediment and 5 for 3D flow. The sheet is shown and activated before it
  // is returned, so its first page is already built and the focus checks have an active window to
  // work in.
  CPSSetParameters& Open(int mode, int startPage = 0) {
    m_sheet = std::make_unique<CPSSetParameters>("Set Flow Parameters (Case-1)", "Case-1", &mode,
                                                 m_record.get(), nullptr, startPage);
    ShowAndActivate(*m_sheet);
    return *m_sheet;
  }
  // Searches the whole sheet by object name and gives the first match. A page that has not been
  // shown has no controls yet, so show its tab first. Where pages share an id, as on the chemical
  // sheet, search from the page instead. The warning names the missing id before a null pointer is
  // used.
  template <typename T>
  T* Control(const char* id) const {
    T* control = m_sheet->findChild<T*>(id);
    if (!control) qWarning("no control %s", id);
    return control;
  }
  // Gives false both when no tab has the title and when the change was refused. A page with an
  // unreadable edit keeps the sheet where it is, so the current tab is read back after
  // setCurrentIndex.
  bool ShowTab(const QString& title) {
    auto* tabs = m_sheet->findChild<QTabWidget*>();
    for (int i = 0; i < tabs->count(); ++i)
      if (tabs->tabText(i) == title) {
        tabs->setCurrentIndex(i);
        return CurrentTab(*m_sheet) == title;
      }
    return false;
  }

 private slots:
  // The global pointer is set before the record and the sheet are made, so whatever they read
  // through it belongs to this test. The case folder starts empty, which lets WrittenFiles stand
  // for exactly what the test wrote.
  void init() {
    m_folder = std::make_unique<CTempFolder>();
    m_settings = std::make_unique<CGlobalSettings>();
    g_pGlobalSettings = m_settings.get();
    m_settings->projectBasePath = m_folder->File("river");
    m_settings->levelCount = 11;
    m_settings->AllocateVerticalLevels(11);
    fs::create_directory(CaseFolder());
    m_platform = std::make_unique<CPageTestPlatform>();
    m_record = std::make_unique<CModelParameterSet>();
    m_record->caseName = "river";
  }
  // The order matters. The sheet goes first, while the record, platform and settings it works with
  // still exist. The platform is checked after that, so a message shown while the sheet closes
  // counts too. The global pointer is cleared before the settings it points to are freed.
  void cleanup() {
    m_sheet.reset();
    m_platform->VerifyNothingUnexpected();
    m_platform.reset();
    m_record.reset();
    g_pGlobalSettings = nullptr;
    m_settings.reset();
    m_folder.reset();
  }

  void eachFlowModeOpensOnItsFirstTab_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("startPage");
    QTest::addColumn<QStringList>("tabs");
    const QStringList flow = {"Simulation Parameters", "Bed Roughness", "Wind", "Advanced"};
    const QStringList threeD = {"Simulation Parameters", "3D Parameters", "Wind", "Advanced"};
    QTest::newRow("flow") << 0 << 0 << flow;
    // Start page 2 would be the Wind tab if it were followed; the expected tab is still the first
    // one, so flow mode does not follow the start page.
    QTest::newRow("flow, start page 2") << 0 << 2 << flow;
    QTest::newRow("3D flow") << 5 << 0 << threeD;
  }
  void eachFlowModeOpensOnItsFirstTab() {
    QFETCH(int, mode);
    QFETCH(int, startPage);
    QFETCH(QStringList, tabs);
    CPSSetParameters& sheet = Open(mode, startPage);
    QCOMPARE(sheet.windowTitle(), QString("Set Flow Parameters (Case-1)"));
    QCOMPARE(TabTexts(sheet), tabs);
    QCOMPARE(CurrentTab(sheet), QString("Simulation Parameters"));
    QVERIFY(!sheet.ApplyButton()->isEnabled());
    // Only the page on show is built. The general page already exists, since it can be asked, but
    // its controls wait for its first showing.
    QVERIFY(sheet.Page(ParameterPageId::kSimulation)->IsInitialised());
    QVERIFY(!sheet.Page(ParameterPageId::kGeneral)->IsInitialised());
  }

  void theSedimentSheetMakesTheBankErosionPageButNeverShowsIt() {
    CPSSetParameters& sheet = Open(1);
    QCOMPARE(TabTexts(sheet),
             QStringList({"Sediment Size Classes", "Sediment Transport", "Sediment",
                          "Bed Roughness", "Bed Samples", "Boundary Condition File"}));
    // A QPointer turns null when its object is deleted. The page sits in no tab, so the check
    // after the reset shows that the sheet deletes this page as well and does not leak it.
    QPointer<CParameterPage> bank = sheet.Page(ParameterPageId::kBankErosion);
    QVERIFY(bank);
    QCOMPARE(sheet.GetPageIndex(bank), -1);
    // A page that does not belong to the mode is not made at all, and Page gives null for it.
    QVERIFY(!sheet.Page(ParameterPageId::kSimulation));
    m_sheet.reset();
    QVERIFY(!bank);
  }

  void theWaterQualitySheetOpensOnItsOptionsAndTheConstantsOfferApply() {
    CPSSetParameters& sheet = Open(2);
    QCOMPARE(TabTexts(sheet),
             QStringList({"Simulation Options", "Constants", "Initial Concentration",
                          "Climate and Temperature", "Profiles", "Diffusivity"}));
    QCOMPARE(CurrentTab(sheet), QString("Simulation Options"));
    QVERIFY(!sheet.ApplyButton()->isEnabled());
    // Nothing is typed here: showing the constants page is enough to make Apply available, unlike
    // the options page before it.
    QVERIFY(ShowTab("Constants"));
    QVERIFY(sheet.ApplyButton()->isEnabled());
  }

  void applyOnTheSizeClassesRebuildsTheBedSamplesWithTheNewColumns() {
    m_record->SetSizeClassCount(1);
    m_record->SetSizeClassDiameter(0, 0.0001);
    CPSSetParameters& sheet = Open(1);
    // The samples page is shown once so that it is built with the single class of the record.
    // Apply then has to rebuild an existing grid, which is the harder case than building it for
    // the first time.
    QVERIFY(ShowTab("Bed Samples"));
    QVERIFY(ShowTab("Sediment Size Classes"));
    // The larger diameter is added first and the smaller one last, with 0.0001 already there. The
    // expected order 5e-05, 0.0001, 0.002 therefore shows that classes are sorted by size and not
    // kept in the order of entry.
    for (const char* diameter : {"0.002", "0.00005"}) {
      TypeInto(Control<QLineEdit>("1213"), diameter);
      QTest::mouseClick(Control<QAbstractButton>("1214"), Qt::LeftButton);
    }
    QVERIFY(sheet.ApplyButton()->isEnabled());
    sheet.ApplyButton()->click();
    QCOMPARE(CurrentTab(sheet), QString("Sediment Size Classes"));
    auto* grid = m_sheet->findChild<QTableWidget*>("1164");
    QVERIFY(grid);
    // Two leading columns and one for each of the three classes make five. The diameters stand in
    // row 1 from column 2 on.
    QCOMPARE(grid->columnCount(), 5);
    QStringList headers;
    for (int column = 2; column < grid->columnCount(); ++column)
      headers << grid->item(1, column)->text();
    QCOMPARE(headers, QStringList({"(5e-05)", "(0.0001)", "(0.002)"}));
    QCOMPARE(CTempFolder::Read(CaseFile(".sgp")),
             std::string("3\r\n5e-05\r\n0.0001\r\n0.002\r\n3\t0.05\r\n"));
  }

  // Values read from the files into edits the user cannot change are no reason to refuse OK:
  // the sheet closes and writes them back as they were.
  void theSedimentSheetSavesOutOfRangeValuesItShowsDisabled() {
    m_record->SetSizeClassCount(1);
    m_record->SetSizeClassDiameter(0, 0.0001);
    m_record->schmidtNumber = 2e10;
    m_record->bedRockOption = 0;
    m_record->rockErosionCoefficient = 2e15;
    CPSSetParameters& sheet = Open(1);
    // Visiting both pages builds their edits and loads the large values into them. Leaving a page
    // also stores it, so the values have to get through the page changes as well as through OK.
    QVERIFY(ShowTab("Sediment Transport"));
    QVERIFY(ShowTab("Sediment"));
    QVERIFY(ShowTab("Sediment Transport"));
    sheet.OkButton()->click();
    ASSERT_MESSAGE_COUNT(0);
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    // A fresh record reads the files back, so the comparison tests what is on disk and not what
    // the first record still holds in memory.
    CModelParameterSet reread;
    reread.caseFolder = CaseFolder();
    reread.caseName = "river";
    reread.ReadSedimentParameters();
    QCOMPARE(reread.schmidtNumber, 2e10);
    QCOMPARE(reread.rockErosionCoefficient, 2e15);
  }

  // Changing the cohesive classes or layers and pressing OK writes a sample file laid out by the
  // counts the size-group file gives, whether or not the samples page was shown: each value stays
  // with its class and layer, and a new class or layer takes a new sample's values.
  void cohesiveOkWritesTheSamplesByTheNewClassesAndLayers_data() {
    QTest::addColumn<bool>("addClass");
    QTest::addColumn<QString>("layers");
    QTest::addColumn<bool>("samplesShown");
    QTest::newRow("class added, samples never shown") << true << "2" << false;
    QTest::newRow("class added after the samples were shown") << true << "2" << true;
    QTest::newRow("layer added") << false << "3" << false;
    QTest::newRow("layer added after the samples were shown") << false << "3" << true;
  }
  // Both files are written and read into the record before the sheet opens, so the pages start
  // from two classes and two layers. The result is then read back into a second record and
  // compared component by component.
  void cohesiveOkWritesTheSamplesByTheNewClassesAndLayers() {
    QFETCH(bool, addClass);
    QFETCH(QString, layers);
    QFETCH(bool, samplesShown);
    m_folder->Write("river_Case-1/river.cs_sgp", "2\r\n1e-05\r\n2e-05\r\n");
    // Two layers of one sample; bed fractions by layer, then class.
    m_folder->Write("river_Case-1/river.cs_sample",
                    "2\r\n1\r\n1\r\n0.5\r\n100\t0.25\t0.75\t\r\n"
                    "1200\t0.3\t0.6\t0.4\t\r\n1\t0.1\r\n"
                    "1300\t0.4\t0.2\t0.8\t\r\n2\t0.2\r\n");
    m_record->caseFolder = CaseFolder();
    m_record->ReadCohesiveFiles();
    QCOMPARE(m_record->cohesiveSizeClassCount, 2);
    CPSSetParameters& sheet = Open(4);
    // Showing the samples and going back builds that page with the old counts. The rows without
    // this step leave the page unbuilt, so OK has to fit the samples to the new counts without its
    // controls.
    if (samplesShown) {
      QVERIFY(ShowTab("Cohesive Bed Samples"));
      QVERIFY(ShowTab("Sediment Size Classes"));
    }
    if (addClass) {
      // 0.00003 is larger than both existing diameters, 1e-05 and 2e-05, so it becomes class 2 and
      // the old classes keep the indexes 0 and 1 that the expected tables rely on.
      TypeInto(Control<QLineEdit>("1213"), "0.00003");
      QTest::mouseClick(Control<QAbstractButton>("1214"), Qt::LeftButton);
    }
    TypeInto(Control<QLineEdit>("1622"), layers);
    sheet.OkButton()->click();
    ASSERT_MESSAGE_COUNT(0);
    QCOMPARE(sheet.result(), int(QDialog::Accepted));

    CModelParameterSet reread;
    reread.caseFolder = CaseFolder();
    reread.caseName = "river";
    reread.ReadCohesiveFiles();
    const int classes = addClass ? 3 : 2, layerCount = layers.toInt();
    QCOMPARE(reread.cohesiveSizeClassCount, classes);
    QCOMPARE(reread.cohesiveBedLayerCount, layerCount);
    QCOMPARE(reread.cohesiveSampleCount, 1);
    QVERIFY(reread.cohesiveCurves);
    CDataSet& curves = *reread.cohesiveCurves;
    // A missing field, a missing component or an empty one gives -1. None of the expected values
    // is negative, so the comparison fails with its class or layer named, where using the null
    // pointer would crash.
    const auto value = [&curves](const char* field, int component) {
      CField* found = curves.GetField(field);
      CVariable* one = found ? found->GetComponent(component) : nullptr;
      return one && !one->GetValues().empty() ? one->GetValue(0) : -1.0;
    };
    // The file keeps six significant digits.
    const auto near = [](double shown, double expected) {
      // One third comes back as 0.333333, about 3.3e-7 away from the computed share, and the limit
      // of 1e-6 lets that pass.
      return std::abs(shown - expected) < 1e-6;
    };
    // A new sample spreads its fractions evenly: 1/3 with three classes, 0.5 with two. The third
    // entry of each table is read only when a class was added.
    const double share = 1.0 / classes;
    const std::vector<double> suspended = {0.25, 0.75, share};
    for (int k = 0; k < classes; ++k)
      QVERIFY2(near(value("SUS_FRACTION", k), suspended[static_cast<std::size_t>(k)]),
               qPrintable(QString("class %1").arg(k)));
    // One row for each layer, one column for each class. With a layer added there are two classes,
    // so the new third layer is expected as 0.5 and 0.5 with a dry density of 0.
    const std::vector<std::vector<double>> bed = {
        {0.6, 0.4, share}, {0.2, 0.8, share}, {share, share, share}};
    const std::vector<double> density = {1200.0, 1300.0, 0.0};
    for (int l = 0; l < layerCount; ++l) {
      QVERIFY(near(value("DRY_DENSITY", l), density[static_cast<std::size_t>(l)]));
      // The components run through the classes of one layer before the next layer starts. With
      // three classes, layer 1 class 0 is component 1 * 3 + 0 = 3; with two classes it is
      // component 2. Values kept at their old component numbers would therefore land in the wrong
      // layer.
      for (int k = 0; k < classes; ++k)
        QVERIFY2(near(value("BED_FRACTION", l * classes + k),
                      bed[static_cast<std::size_t>(l)][static_cast<std::size_t>(k)]),
                 qPrintable(QString("layer %1 class %2").arg(l).arg(k)));
    }
  }

  void flowApplyOnAFreshSetWritesEveryBaseFile() {
    CPSSetParameters& sheet = Open(0);
    // 100 is the value the record already holds, so typing it marks the page as modified without
    // changing what is written. The files can then be compared with the bytes of a fresh set.
    TypeInto(Control<QLineEdit>("1122"), "100");
    QVERIFY(sheet.ApplyButton()->isEnabled());
    sheet.ApplyButton()->click();
    QVERIFY(!sheet.ApplyButton()->isEnabled());
    std::set<std::string> expected;
    for (const auto& [extension, bytes] : kFreshFiles) {
      expected.insert(extension);
      QCOMPARE(CTempFolder::Read(CaseFile(extension)), bytes);
    }
    // The loop proves that each expected file has the right bytes; this comparison proves that no
    // other file was written beside them.
    QCOMPARE(WrittenFiles(), expected);
    QCOMPARE(CurrentTab(sheet), QString("Simulation Parameters"));
    QVERIFY(sheet.isVisible());
  }

  void flowOkWritesTheFlowAndWindFilesOnly() {
    CPSSetParameters& sheet = Open(0);
    // Nothing was edited, yet OK writes its files. It writes only the two of this mode, where
    // Apply on the same sheet writes the whole base set.
    sheet.OkButton()->click();
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    QCOMPARE(WrittenFiles(), (std::set<std::string>{".flw_pmt", ".wind"}));
    QCOMPARE(CTempFolder::Read(CaseFile(".flw_pmt")), kFreshFiles.at(".flw_pmt"));
  }

  void threeDOkWritesTheFlowAnd3DFiles() {
    CPSSetParameters& sheet = Open(5);
    sheet.OkButton()->click();
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    // The 3D file takes the place of the wind file that plain flow mode writes. The level count
    // must come through OK as init set it.
    QCOMPARE(WrittenFiles(), (std::set<std::string>{".flw_pmt", ".pmt3d"}));
    QCOMPARE(m_settings->levelCount, 11);
  }

  void okRefusedAtTheTimeStepKeepsTheSheetAndWritesNothing() {
    CPSSetParameters& sheet = Open(0);
    QVERIFY(ShowTab("Advanced"));
    // This edit is valid and is stored when the tab changes, before the bad time step is typed.
    // The record therefore has the new gravity even though OK is refused later.
    TypeInto(Control<QLineEdit>("1120"), "9.7");
    QVERIFY(ShowTab("Simulation Parameters"));
    TypeInto(Control<QLineEdit>("1123"), "0");
    (*m_platform)->ExpectNotice();
    sheet.OkButton()->click();
    ASSERT_MESSAGE_COUNT(1);
    CompareRefusal((*m_platform)->Messages()[0], "The time step must be greater than 0.",
                   "QOVA_GUI-Time Step");
    QVERIFY(sheet.isVisible());
    QCOMPARE(CurrentTab(sheet), QString("Simulation Parameters"));
    // The refused page leaves the record's time step at 0.01, while the page left earlier has
    // already stored its value. No file is written, so the disk still has neither.
    QCOMPARE(m_record->gravity, 9.7);
    QCOMPARE(m_record->timeStep, 0.01);
    QVERIFY(WrittenFiles().empty());

    // Apply stores nothing of the page but still writes the files from the record.
    (*m_platform)->ExpectNotice();
    sheet.ApplyButton()->click();
    ASSERT_MESSAGE_COUNT(2);
    QVERIFY(WrittenFiles().count(".flw_pmt"));
    // The time step in the file is 0.01 from the record and not the 0 still standing in the edit.
    // Gravity appears as the 9.7 stored earlier.
    QVERIFY(CTempFolder::Read(CaseFile(".flw_pmt")).find("100\t0.01\t") != std::string::npos);
    QVERIFY(CTempFolder::Read(CaseFile(".ph_pmt")).find("9.70000000") != std::string::npos);
  }

  // A time half typed is not refused while it is typed, but Apply, OK and another tab each
  // read it back with the framework's message and stay where the user is.
  void aHalfTypedTimeIsRefusedByApplyOkAndThePageChange_data() {
    QTest::addColumn<QString>("leftBy");
    QTest::newRow("Apply") << "Apply";
    QTest::newRow("OK") << "OK";
    QTest::newRow("tab") << "tab";
  }
  void aHalfTypedTimeIsRefusedByApplyOkAndThePageChange() {
    QFETCH(QString, leftBy);
    CPSSetParameters& sheet = Open(0);
    auto* time = Control<QLineEdit>("1122");
    // "2e-" can still become a number such as 2e-5, so it is accepted while typing, but as it
    // stands it cannot be converted.
    TypeInto(time, "2e-");
    ASSERT_MESSAGE_COUNT(0);
    (*m_platform)->ExpectNotice();
    if (leftBy == "Apply")
      QTest::mouseClick(sheet.ApplyButton(), Qt::LeftButton);
    else if (leftBy == "OK")
      QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    else
      sheet.findChild<QTabWidget*>()->setCurrentIndex(1);
    ASSERT_MESSAGE_COUNT(1);
    CompareRefusal((*m_platform)->Messages()[0], "Please enter a number.");
    // Work queued by the click or the tab change runs here. Counting again afterwards catches a
    // second message for the same edit that would only appear later.
    RunDeferredWork();
    ASSERT_MESSAGE_COUNT(1);
    QVERIFY(sheet.isVisible());
    QCOMPARE(CurrentTab(sheet), QString("Simulation Parameters"));
    // The focus is back in the refused edit, so the user can go on typing there, whichever of the
    // three ways was tried.
    QCOMPARE(QApplication::focusWidget(), time);
    QVERIFY(WrittenFiles().empty());
    QCOMPARE(m_record->simulationTime, 100.0);
  }

  void aWindTypeThatNeedsWindDrivenFlowLeavesTheWindFileAlone() {
    // An existing file with known bytes is needed here: without it, a wind file left alone could
    // not be told from one overwritten.
    const std::string oldWind = m_folder->Write("river_Case-1/river.wind", "0\r\n");
    CPSSetParameters& sheet = Open(0);
    QVERIFY(PickEntry(Control<QComboBox>("1342"), "Parabolic Eddy Viscosity Model"));
    QVERIFY(ShowTab("Wind"));
    QVERIFY(PickEntry(Control<QComboBox>("1330"), 1));
    (*m_platform)->ExpectNotice();
    sheet.OkButton()->click();
    ASSERT_MESSAGE_COUNT(1);
    QCOMPARE((*m_platform)->Messages()[0].caption, std::string("QOVA_GUI-Wind Error"));
    // Unlike a file that cannot be saved, this refusal does not keep the sheet open. The message
    // is shown, the flow file is written and the sheet closes as accepted.
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    QCOMPARE(CTempFolder::Read(oldWind), std::string("0\r\n"));
    QVERIFY(CTempFolder::Read(CaseFile(".flw_pmt")).find("\t1\t0\t0\r\n") != std::string::npos);
  }

  void theChemicalSheetStoresWhatIsTypedWithoutApplyAndOkWritesItsFiveFiles() {
    // Starts at 1 so that the 3 typed below is a real change, seen both in the settings and in the
    // bed file.
    m_settings->chemBedLayerCount = 1;
    CPSSetParameters& sheet = Open(3);
    QCOMPARE(TabTexts(sheet),
             QStringList({"Options", "Dispersion", "Parameters", "Initial Conditions"}));
    QCOMPARE(CurrentTab(sheet), QString("Options"));
    // The pages share control ids: each edit is looked for on its own page.
    QVERIFY(ShowTab("Parameters"));
    TypeInto(sheet.Page(ParameterPageId::kChPmt)->findChild<QLineEdit*>("1328"), "150");
    QVERIFY(ShowTab("Initial Conditions"));
    TypeInto(sheet.Page(ParameterPageId::kChIni)->findChild<QLineEdit*>("1329"), "3");
    // Neither edit makes Apply available; OK stores them all the same.
    QVERIFY(!sheet.ApplyButton()->isEnabled());
    sheet.OkButton()->click();
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    QCOMPARE(m_settings->chemBedLayerCount, 3);
    QCOMPARE(WrittenFiles(),
             (std::set<std::string>{".ch_opt", ".ch_dif", ".ch_pmt", ".ch_ini", ".ch_bed"}));
    // The typed 150 is the eighth line. The 3 typed as the layer count is the second number in the
    // bed file checked next.
    QCOMPARE(CTempFolder::Read(CaseFile(".ch_pmt")),
             std::string("1e-05\r\n1e-05\r\n1e-07\r\n10\r\n0.4\r\n1e-07\r\n1e-05\r\n150\r\n"
                         "1e-05\r\n10\r\n"));
    QCOMPARE(CTempFolder::Read(CaseFile(".ch_bed")), std::string("1\t3\r\n0.01\r\n0\r\n"));
    QCOMPARE(CTempFolder::Read(CaseFile(".ch_dif")), std::string("1\r\n1\r\n0.1\r\n0\r\n"));
  }

  void aMissingCaseFolderIsReportedAndOkStaysOpen() {
    // fs::remove deletes a folder only when it is empty, so this has to come before anything is
    // written to it.
    fs::remove(CaseFolder());
    CPSSetParameters& sheet = Open(0);
    (*m_platform)->ExpectNotice();
    sheet.OkButton()->click();
    // One message for the first file that fails, although this mode also writes a wind file: the
    // save ends there instead of reporting each file.
    ASSERT_MESSAGE_COUNT(1);
    const MessageRecord& shown = (*m_platform)->Messages()[0];
    QCOMPARE(shown.caption, std::string("QOVA_GUI-File Save Error"));
    QVERIFY(shown.text.find(CaseFile(".flw_pmt")) != std::string::npos);
    // A result of 0 is also what a cancelled dialog has, so the visible sheet is what proves that
    // it was not closed.
    QVERIFY(sheet.isVisible());
    QCOMPARE(sheet.result(), 0);
  }

  // Apply on the options rebuilds the initial concentrations for the constituents of the new
  // run; CBOD and DO keep what was typed for them, and ammonia joins at 0.
  void applyOnTheOptionsRebuildsTheInitialConcentrationsForTheNewRun() {
    // Sets up a run with two constituents by hand. The roles are derived after the level is set,
    // because they follow from it.
    m_record->wqDoLevel = 1;
    m_record->DeriveConstituentRoles();
    m_record->wqUsedConstituentCount = 2;
    CPSSetParameters& sheet = Open(kWaterQualityMode);
    CParameterPage* concentrations = sheet.Page(ParameterPageId::kWqIC);
    QVERIFY(ShowTab("Initial Concentration"));
    // Looks the edit up anew at each call and only on this page, so no pointer is kept across an
    // Apply that rebuilds the page.
    auto edit = [concentrations](const char* id) {
      return concentrations->findChild<QLineEdit*>(id);
    };
    QVERIFY(!edit("1275")->isEnabled());
    TypeInto(edit("1279"), "5");
    TypeInto(edit("1280"), "8");
    sheet.ApplyButton()->click();
    // The first number is the count of constituents and the last line holds their values. After
    // the change of run the count goes from 2 to 3, and the last line from 5, 8 to 0, 5, 8, with
    // the new value in front.
    QCOMPARE(CTempFolder::Read(CaseFile(".wq_ini")), std::string("2\r\n1\r\n0\r\n5\t8\t\r\n"));

    QVERIFY(ShowTab("Simulation Options"));
    QVERIFY(PickEntry(Control<QComboBox>("1253"), "Modified Streeter-Phelps"));
    sheet.ApplyButton()->click();
    QCOMPARE(CurrentTab(sheet), QString("Simulation Options"));
    QVERIFY(edit("1275")->isEnabled());
    QCOMPARE(edit("1275")->text(), QString("0"));
    QCOMPARE(edit("1279")->text(), QString("5"));
    QCOMPARE(edit("1280")->text(), QString("8"));
    QCOMPARE(CTempFolder::Read(CaseFile(".wq_ini")), std::string("3\r\n1\r\n0\r\n0\t5\t8\t\r\n"));
    QCOMPARE(CTempFolder::Read(CaseFile(".wq_opt")), std::string("1\r\n2\t2\t1\r\n1\t1\t1\r\n0"));
  }

  // OK stores every page, shown or not, and writes the eight files; a fresh case's forcing
  // curves that nothing needs yet are left at their heads without a message.
  void waterQualityOkWritesTheEightFiles() {
    CPSSetParameters& sheet = Open(kWaterQualityMode);
    sheet.OkButton()->click();
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    QCOMPARE(WrittenFiles(),
             (std::set<std::string>{".wq_opt", ".wq_pmt", ".wq_ini", ".wq_temp", ".wq_cli",
                                    ".wq_profile", ".wq_dif", ".wq_ss"}));
    // The initial concentration page was never shown, yet its file is written, with the two
    // constituents of the fresh record at 0.
    QCOMPARE(CTempFolder::Read(CaseFile(".wq_ini")), std::string("2\r\n1\r\n0\r\n0\t0\t\r\n"));
  }

  void waterQualityApplyStoresTheForcingPageShownAndWritesItsFile() {
    CPSSetParameters& sheet = Open(kWaterQualityMode);
    for (const char* title :
         {"Initial Concentration", "Climate and Temperature", "Profiles", "Diffusivity"})
      QVERIFY2(TabTexts(sheet).contains(title), title);
    QVERIFY(ShowTab("Diffusivity"));
    QVERIFY(PickEntry(Control<QComboBox>("1297"), "Holly's Transformation"));
    TypeInto(Control<QLineEdit>("1298"), "2.5");
    sheet.ApplyButton()->click();
    // The method and the ratio are stored in the record by Apply alone, with the sheet still open,
    // and they form the first two lines of the file.
    QCOMPARE(m_record->wqDispersionMethod, 1);
    QCOMPARE(m_record->wqDispersionRatio, 2.5);
    QCOMPARE(CTempFolder::Read(CaseFile(".wq_dif")), std::string("1\r\n2.5\r\n1\r\n0\r\n"));
    QVERIFY(!sheet.ApplyButton()->isEnabled());
  }
};

// The moc include that follows is needed because the Q_OBJECT class is defined in a source file
// and not in a header.
QOVA_QTEST_MAIN(PSSetParametersTest)
#include "PSSetParametersTest.moc"
