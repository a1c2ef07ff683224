// The water-quality Simulation Options page on a real sheet: its lists as spelt with the record's
// codes, the cycle enabling its own lists, the picks that mark the page and the frame count that
// does not, and the store over a case folder on disk: the warning before a change that may not
// suit the case's results, No showing the page as it was opened, and the cases that never ask.

#include "dialogs/ui/WQDLGOption.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"
#include "TempFolder.h"

namespace {

QStringList EntriesOf(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

// Trims the label from the option tables for the lookup by name; the page test compares the label
// text untrimmed.
QString NameOf(const WqOptionControl& control) { return QString(control.label).trimmed(); }

// What the option file holds: the cycle; the DO level, SOD and reaeration; the kinetics model,
// eutrophication and diffusive flux options; the frame count.
std::string OptionFile(int cycle, int level, int reaeration, int kinetics, int option, int frames) {
  // SOD is fixed at 1 and the diffusive flux option at 0. OptionFile(2, 1, 2, 0, 1, 8) gives the
  // lines "2", "1 1 2", "0 1 0" and "8", with tabs between the numbers and no line end after the
  // last.
  return std::to_string(cycle) + "\r\n" + std::to_string(level) + "\t1\t" +
         std::to_string(reaeration) + "\r\n" + std::to_string(kinetics) + "\t" +
         std::to_string(option) + "\t0\r\n" + std::to_string(frames);
}

// The record's fields the page may write.
struct StoredOptions {
  int cycle, level, sod, reaeration, kinetics, option, diffusive, used, frames;
  ConstituentArray roles, levels;

  // The values are matched to the members by position. Nearly all are plain integers, so an
  // exchanged pair would compile unnoticed; keep this order equal to the declarations above.
  static StoredOptions Of(const CModelParameterSet& r) {
    return {r.wqSimulationCycle,     r.wqDoLevel,
            r.wqSodOption,           r.wqReaerationOption,
            r.wqKineticsModel,       r.wqEutrophicationOption,
            r.wqDiffusiveFluxOption, r.wqUsedConstituentCount,
            r.wqFlowFrameCount,      r.wqConstituentRole,
            r.wqConstituentLevel};
  }
  // The default comparison covers each member, so a field added to the struct takes part once Of
  // fills it.
  bool operator==(const StoredOptions&) const = default;
};

}  // namespace

// The store weighs two numbers: the constituents used by the choices on the page and the count in
// the settings. Whether it asks depends on these, on the count being known and on which result
// files lie in the case folder.
class WQDLGOptionTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  std::unique_ptr<CTempFolder> m_folder;
  CWQDLGOption* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }
  // After a read this count covers the constituents with role 1 and leaves out those with role 2.
  // For phytoplankton only, with roles 2, 2, 2, 1, it is 1 while the used count is 4. It is
  // returned by reference so that a test can set it.
  int& Simulated() { return m_harness->settings.wqConstituentCount; }
  CScriptedPlatform& Platform() { return *m_harness->platform; }

  void Open() {
    m_page = m_harness->Make<CWQDLGOption>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QComboBox* List(WqOptionList list) {
    return FindControl<QComboBox>(m_page, NameOf(WqOptionLists()[list]));
  }
  QLineEdit* Edit(WqOptionEdit edit) {
    return FindControl<QLineEdit>(m_page, NameOf(WqOptionEdits()[edit]));
  }
  // UpdateData(true) takes the controls' values into the page and returns false when it refuses
  // one; SaveParameters is then not called and the record stays as it was.
  bool Store() { return m_page->UpdateData(true) && m_page->SaveParameters(); }

  // The case's option file read as the sheet's command does, with these results beside it.
  void ReadCase(const std::string& optionFile, std::initializer_list<const char*> results) {
    // The option file has to exist before ReadWqOptions is called. That read sets the record's
    // choices and also the simulated count in the settings.
    m_folder->Write("reach.wq_opt", optionFile);
    // The tests need these result files to exist and rely on nothing in their content.
    for (const char* extension : results) m_folder->Write(std::string("reach") + extension, "x");
    Record().ReadWqOptions();
  }

  // Which lists can be used, in the order of WqOptionLists().
  QList<bool> ListsEnabled() {
    QList<bool> enabled;
    for (int list = 0; list < kWqOptionListCount; ++list)
      enabled << List(static_cast<WqOptionList>(list))->isEnabled();
    return enabled;
  }
  // The order is cycle, DO level, SOD, reaeration, kinetics model, eutrophication option,
  // diffusive flux. The SOD and diffusive flux lists are disabled in either cycle. Cycle 1 enables
  // the level and reaeration lists, cycle 2 the kinetics and eutrophication lists.
  QList<bool> ListsOfCycle(int cycle) {
    const bool doCycle = cycle == 1;
    return {true, doCycle, false, doCycle, !doCycle, !doCycle, false};
  }

  void VerifyWarning(const MessageRecord& asked) {
    QCOMPARE(asked.text, std::string(kWqOptionWarningText));
    QCOMPARE(asked.caption, std::string("QOVA-GUI-WARNING"));
    QCOMPARE(asked.buttons, MessageButtons::YesNo);
    QCOMPARE(asked.icon, MessageIcon::Question);
  }

 private slots:
  void init() {
    m_harness = std::make_unique<CParameterPageHarness>();
    m_folder = std::make_unique<CTempFolder>();
    // The page looks for the case's results on disk, so the record points at an empty temporary
    // folder. A test that writes nothing there has a case without results.
    Record().caseFolder = m_folder->Path().string();
    Record().caseName = "reach";
  }

  // The platform check needs the harness alive. The harness goes before the folder, because its
  // record still names the folder's path.
  void cleanup() {
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_folder.reset();
    m_page = nullptr;
  }

  void thePageShowsItsGroupsListsAndTheRecordAsSpelt() {
    Record().wqFlowFrameCount = 24;
    Record().wqFlowStartTime = 3600.0;
    Record().wqFlowEndTime = 86400.5;
    Open();
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0), QString("Simulation Options"));
    const QList<QStringList> entries = {
        {"DO Cycle", "Eutrophication Cycle"},
        {"Streeter-Phelps", "Modified Streeter-Phelps", "Full Linear DO Balance",
         "Nonlinear DO Balance"},
        {"By Formula", "Specified By User"},
        {"By Formula", "Specified By User"},
        {"WASP6", "BRAXO"},
        {"Phytoplanton Only", "Simple Phytoplankton Kinetics, PHYTO+N",
         "Simple Phytoplankton Kinetics, PHYTO+P", "Nitrogen Cycle Only", "Phosphorus Cycle Only",
         "Intermediate Eutrophication Kinetics"},
        {"By Formula", "Specified By User"},
    };
    // A new set: cycle 1, level 1, SOD 2, reaeration 1, BRAXO, option 1, diffusive flux 1.
    const QList<int> shown = {0, 0, 1, 0, 1, 0, 1};
    // Most lists show the code less one: reaeration 1 is index 0. The kinetics and diffusive flux
    // lists use the code itself as the index, so their code 1 shows the second entry.
    for (int at = 0; at < kWqOptionListCount; ++at) {
      const WqOptionControl& control = WqOptionLists()[static_cast<std::size_t>(at)];
      QComboBox* list = List(static_cast<WqOptionList>(at));
      QVERIFY2(list, control.label);
      QCOMPARE(list->objectName(), QString::number(control.id));
      QCOMPARE(LabelTextOf(m_page, list), QString(control.label));
      QVERIFY2(FindGroup(m_page, control.group)->isAncestorOf(list), control.label);
      QCOMPARE(EntriesOf(list), entries[at]);
      QCOMPARE(list->currentIndex(), shown[at]);
    }
    const QStringList texts = {"24", "3600", "86400.5"};
    for (int at = 0; at < kWqOptionEditCount; ++at) {
      const WqOptionControl& control = WqOptionEdits()[static_cast<std::size_t>(at)];
      QLineEdit* edit = Edit(static_cast<WqOptionEdit>(at));
      QCOMPARE(edit->objectName(), QString::number(control.id));
      QCOMPARE(LabelTextOf(m_page, edit), QString(control.label));
      QVERIFY(FindGroup(m_page, kFlowHistoryGroupTitle)->isAncestorOf(edit));
      QCOMPARE(edit->text(), texts[at]);
      // The start and end times are shown from the record but cannot be typed; the frame count
      // alone is enabled.
      QCOMPARE(edit->isEnabled(), at == kFrameCountEdit);
    }
    QVERIFY(FindGroup(m_page, "Select Simulation Cycle"));
    QCOMPARE(ListsEnabled(), ListsOfCycle(1));
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void picksMarkThePageAndTheCycleEnablesItsLists() {
    Open();
    // The frame count is typed first, while nothing else has marked the page. After any pick this
    // check could no longer tell whether typing enables Apply.
    TypeInto(Edit(kFrameCountEdit), "3");
    QVERIFY(!m_harness->ApplyEnabled());
    QVERIFY(PickEntry(List(kSimulationCycleList), "Eutrophication Cycle"));
    QVERIFY(m_harness->ApplyEnabled());
    QCOMPARE(ListsEnabled(), ListsOfCycle(2));
    // The option and the kinetics model are picked while cycle 2 has their lists enabled. Going
    // back to the DO cycle disables both, yet the store below still takes 4 and 0 from them.
    QVERIFY(PickEntry(List(kEutrophicationOptionList), "Nitrogen Cycle Only"));
    QVERIFY(PickEntry(List(kKineticsModelList), "WASP6"));
    QVERIFY(PickEntry(List(kSimulationCycleList), "DO Cycle"));
    QCOMPARE(ListsEnabled(), ListsOfCycle(1));
    QVERIFY(PickEntry(List(kImplementationLevelList), "Nonlinear DO Balance"));
    QVERIFY(PickEntry(List(kReaerationList), "Specified By User"));
    QVERIFY(Store());
    QCOMPARE(Record().wqSimulationCycle, 1);
    QCOMPARE(Record().wqDoLevel, 4);
    QCOMPARE(Record().wqReaerationOption, 2);
    QCOMPARE(Record().wqKineticsModel, 0);
    QCOMPARE(Record().wqEutrophicationOption, 4);
    // The count follows the cycle chosen at the store. DO level 4 uses 7 constituents, although
    // the eutrophication option also stored would use 6.
    QCOMPARE(Record().wqUsedConstituentCount, 7);
    // No frames found on entry: none stored.
    QCOMPARE(Record().wqFlowFrameCount, 0);
  }

  void eachPickMarksThePage_data() {
    QTest::addColumn<int>("cycle");
    QTest::addColumn<int>("list");
    QTest::addColumn<int>("entry");
    // Each row gives a cycle in which its list is enabled and the index of an entry other than the
    // one shown on opening. The enumerators are cast because the column holds int.
    QTest::newRow("cycle") << 1 << int(kSimulationCycleList) << 1;
    QTest::newRow("level") << 1 << int(kImplementationLevelList) << 2;
    QTest::newRow("reaeration") << 1 << int(kReaerationList) << 1;
    QTest::newRow("kinetics") << 2 << int(kKineticsModelList) << 0;
    QTest::newRow("option") << 2 << int(kEutrophicationOptionList) << 4;
  }

  void eachPickMarksThePage() {
    QFETCH(int, cycle);
    QFETCH(int, list);
    QFETCH(int, entry);
    Record().wqSimulationCycle = cycle;
    Open();
    QVERIFY(!m_harness->ApplyEnabled());
    QVERIFY(PickEntry(List(static_cast<WqOptionList>(list)), entry));
    QVERIFY(m_harness->ApplyEnabled());
  }

  // A typed count from 1 up to the number found is kept, and anything else becomes the number
  // found. With 8 found, 5 stays 5, while 0, -4 and 12 all give 8. With none found the result is
  // 0, whatever is typed.
  void theFrameCountStoredStaysWithinTheFramesFound_data() {
    QTest::addColumn<int>("found");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("stored");
    QTest::newRow("zero") << 8 << "0" << 8;
    QTest::newRow("negative") << 8 << "-4" << 8;
    QTest::newRow("fewer") << 8 << "5" << 5;
    QTest::newRow("more") << 8 << "12" << 8;
    QTest::newRow("none found") << 0 << "5" << 0;
  }

  void theFrameCountStoredStaysWithinTheFramesFound() {
    QFETCH(int, found);
    QFETCH(QString, typed);
    QFETCH(int, stored);
    // The count in the record when the page opens is the upper bound for what may be stored later.
    Record().wqFlowFrameCount = found;
    Open();
    TypeInto(Edit(kFrameCountEdit), typed);
    QVERIFY(!m_harness->ApplyEnabled());
    QVERIFY(Store());
    QCOMPARE(Record().wqFlowFrameCount, stored);
  }

  void aFrameCountThatIsNoIntegerIsRefused() {
    Open();
    TypeInto(Edit(kFrameCountEdit), "2.5");
    // The notice is announced before UpdateData, since the message comes up during that call.
    Platform().ExpectNotice();
    QVERIFY(!m_page->UpdateData(true));
    CompareRefusal(Platform().Messages().front(), "Please enter an integer.");
  }

  // Nothing is changed on the page, but option 1 uses 4 constituents and the read counted 1. The
  // two differ and a .his file exists, so the store asks.
  void anUnchangedStoreAfterReadingPhytoplanktonOnlyAsksAndYesKeepsIt() {
    ReadCase(OptionFile(2, 1, 2, 0, 1, 8), {".his"});
    QCOMPARE(Simulated(), 1);
    Open();
    // The answer has to be queued before the store, which puts the question while it runs.
    Platform().QueueAnswer(MessageAnswer::Yes);
    QVERIFY(Store());
    QCOMPARE(Platform().Messages().size(), std::size_t{1});
    VerifyWarning(Platform().Messages().front());
    QCOMPARE(Record().wqUsedConstituentCount, 4);
    QCOMPARE(Record().wqConstituentRole, (ConstituentArray{2, 2, 2, 1, 0, 0, 0, 0}));
    // Yes stores the choices but leaves the simulated count at 1, since the results on disk are
    // still those of the earlier run.
    QCOMPARE(Simulated(), 1);
  }

  void noShowsThePageAsOpenedAndLeavesTheRecord() {
    ReadCase(OptionFile(2, 3, 2, 0, 1, 8), {".his"});
    // The copy is taken after the read and before any pick, so it holds what No has to leave in
    // the record.
    const StoredOptions before = StoredOptions::Of(Record());
    Open();
    // The kinetics model comes first, while cycle 2 still enables its list. The change to the DO
    // cycle then enables the level and reaeration lists for the next two picks.
    QVERIFY(PickEntry(List(kKineticsModelList), "BRAXO"));
    QVERIFY(PickEntry(List(kSimulationCycleList), "DO Cycle"));
    QVERIFY(PickEntry(List(kImplementationLevelList), "Streeter-Phelps"));
    QVERIFY(PickEntry(List(kReaerationList), "By Formula"));
    TypeInto(Edit(kFrameCountEdit), "3");
    Platform().QueueAnswer(MessageAnswer::No);
    // No still counts as a successful store: the page returns true, with the record unchanged and
    // the controls set back.
    QVERIFY(Store());
    VerifyWarning(Platform().Messages().front());
    QVERIFY(StoredOptions::Of(Record()) == before);
    QCOMPARE(Simulated(), 1);
    // Every list as the record has it (the reaeration list shows reaeration - 1, the SOD list
    // "Specified By User", the diffusive flux its code as the index), the lists of the
    // eutrophication cycle enabled.
    const QStringList shown = {"Eutrophication Cycle",
                               "Full Linear DO Balance",
                               "Specified By User",
                               "Specified By User",
                               "WASP6",
                               "Phytoplanton Only",
                               "By Formula"};
    for (int at = 0; at < kWqOptionListCount; ++at)
      QCOMPARE(List(static_cast<WqOptionList>(at))->currentText(), shown[at]);
    QCOMPARE(ListsEnabled(), ListsOfCycle(2));
    QCOMPARE(Edit(kFrameCountEdit)->text(), QString("8"));
  }

  // Results are on disk, but no option file was read, so the settings hold no count to compare
  // with. The store writes without a question and sets the count to the 6 constituents of DO level
  // 3.
  void aStoreWhileTheCountIsUnknownNeverAsksAndSetsIt() {
    m_folder->Write("reach.his", "x");
    m_folder->Write("reach.wq_mdw", "x");
    Open();
    QVERIFY(PickEntry(List(kImplementationLevelList), "Full Linear DO Balance"));
    QVERIFY(Store());
    QCOMPARE(Simulated(), 6);
    QCOMPARE(Record().wqDoLevel, 3);
  }

  // DO level 3 and eutrophication option 4 each use 6 constituents. The comparison is by number
  // alone, so the store does not ask although the roles differ.
  void choicesOfTheSameCountNeverAsk() {
    Record().wqDoLevel = 3;
    // The count is set directly in place of a read, which would have left out the constituents
    // with role 2.
    Simulated() = 6;
    m_folder->Write("reach.wq_mdw", "x");
    Open();
    QVERIFY(PickEntry(List(kSimulationCycleList), "Eutrophication Cycle"));
    QVERIFY(PickEntry(List(kEutrophicationOptionList), "Nitrogen Cycle Only"));
    QVERIFY(Store());
    QCOMPARE(Record().wqSimulationCycle, 2);
    // Six of the roles are nonzero, which equals the count set above.
    QCOMPARE(Record().wqConstituentRole, (ConstituentArray{1, 1, 2, 2, 0, 2, 1, 0}));
    QCOMPARE(Simulated(), 6);
  }

  void aCaseWithoutResultsTakesAChangedCountWithoutAsking() {
    // The .sdm and .flw files do not count as results here: the used constituents go from 2 to 7
    // and the store still does not ask.
    ReadCase(OptionFile(1, 1, 1, 1, 1, 0), {".sdm", ".flw"});
    QCOMPARE(Simulated(), 2);
    Open();
    QVERIFY(PickEntry(List(kImplementationLevelList), "Nonlinear DO Balance"));
    QVERIFY(Store());
    QCOMPARE(Record().wqDoLevel, 4);
    QCOMPARE(Record().wqUsedConstituentCount, 7);
    // The known count stays at 2. A store sets it only while it is unknown.
    QCOMPARE(Simulated(), 2);
  }

  // These choices have no constituent with role 2, so the count from the read equals the used
  // count. DO level 1, for example, gives 2 for both.
  void choicesWhoseConstituentsAreAllSimulatedDoNotAskAfterARead_data() {
    QTest::addColumn<QString>("file");
    QTest::newRow("DO level 1") << QString::fromStdString(OptionFile(1, 1, 1, 1, 1, 4));
    QTest::newRow("DO level 2") << QString::fromStdString(OptionFile(1, 2, 1, 1, 1, 4));
    QTest::newRow("eutrophication 6") << QString::fromStdString(OptionFile(2, 1, 1, 1, 6, 4));
  }

  void choicesWhoseConstituentsAreAllSimulatedDoNotAskAfterARead() {
    QFETCH(QString, file);
    ReadCase(file.toStdString(), {".his", ".wq_mdw"});
    // Without this check the test could pass for the wrong reason, because an unknown count does
    // not ask either.
    QVERIFY(Simulated() > 0);
    Open();
    QVERIFY(Store());
    QVERIFY(Platform().Messages().empty());
    QCOMPARE(Record().wqUsedConstituentCount, Simulated());
  }

  // The page is not shown and UpdateData is not called, so the store works from the choices in the
  // record. Option 3 uses 5 constituents, and as no count was known, the simulated count becomes 5
  // too.
  void aPageNeverShownStoresTheRecordsChoices() {
    Record().wqSimulationCycle = 2;
    Record().wqEutrophicationOption = 3;
    Record().wqFlowFrameCount = 5;
    m_page = m_harness->Make<CWQDLGOption>();
    QVERIFY(!m_page->IsInitialised());
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().wqEutrophicationOption, 3);
    QCOMPARE(Record().wqFlowFrameCount, 5);
    QCOMPARE(Record().wqUsedConstituentCount, 5);
    QCOMPARE(Simulated(), 5);
  }
};

QOVA_QTEST_MAIN(WQDLGOptionTest)
#include "WQDLGOptionTest.moc"
