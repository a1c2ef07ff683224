// The Sediment Transport page on a real sheet: old mode codes and a quasi-steady flow change the
// record as soon as the page opens, the first mode disables the formula list and stores the
// first formula, an adaptation option that does not use its edit stores 0 there, the cohesive
// settings are reset outside the cohesive mode, every gesture of the user enables Apply, and the
// edits are refused with the framework's messages.

#include "dialogs/ui/DLGSedTransportPmt.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "ParameterPageHarness.h"
#include "QtTestMain.h"

namespace {

// Checks how the page moves settings between its controls and the record. A test fills the record,
// opens the page, makes the user's gestures and calls Store(), which reads the controls and then
// writes the record. Some fields already change on opening, so several tests look at the record
// before storing as well. The codes in the record are not list positions: in both lists, an
// entry's code is its index plus 3.
QStringList EntriesOf(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

// The names by which the tests find the lists and radio buttons. For the radio buttons they are
// also the exact text on screen, which the first test compares.
const QString kModes = "Transport Mode";
const QString kFormulas = "Transport Capacity Formula";
const QString kSteady = "Slow Bed Change with Steady Flow";
const QString kUnsteady = "Fast Bed Change with Unsteady Flow";
const QString kGridLength = "Set as average grid length";
const QString kDuneLength = "Set as 7.3 of average dune length";
const QString kSpecifyLength = "Specify adaptation length";
const QString kArmanini = "Based on Armanini and di Silvio (1988)";
const QString kSpecifyFactor = "Specify adaptation factor";

}  // namespace

// Qt Test calls init and cleanup around each test, and around each row where a test has a _data
// slot, so every row starts with a new harness and a default record.
class DLGSedTransportPmtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  // Created through the harness and invalid once that is reset. It is null before Open, so the
  // finders below are of use only after it.
  CDLGSedTransportPmt* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }

  // The record has to be filled before this call, because opening reads it and may rewrite it. A
  // failing QVERIFY leaves only this helper.
  void Open() {
    m_page = m_harness->Make<CDLGSedTransportPmt>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QComboBox* List(const QString& name) { return FindControl<QComboBox>(m_page, name); }
  QRadioButton* Radio(const QString& name) { return FindControl<QRadioButton>(m_page, name); }
  QLineEdit* Edit(const QString& name) { return FindControl<QLineEdit>(m_page, name); }
  QLineEdit* LengthEdit() { return Edit("Adaptation length"); }
  QLineEdit* FactorEdit() { return Edit("Adaptation factor"); }
  QLineEdit* SchmidtEdit() { return Edit("Schmidt Number"); }

  // The order matters: UpdateData(true) takes the controls into the page and refuses bad input,
  // and only then does SaveParameters write the record. After a refusal the && keeps the record
  // from being written.
  bool Store() { return m_page->UpdateData(true) && m_page->SaveParameters(); }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  void cleanup() {
    // Must come before the reset, since the platform is part of the harness.
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void pageShowsItsGroupsControlsAndEntriesAsSpelt() {
    Open();
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0), QString("Sediment Transport"));
    QGroupBox* mode = FindGroup(m_page, "Sediment Simulation Mode");
    QGroupBox* length = FindGroup(m_page, "Adaptation Length for Bedload");
    QGroupBox* factor = FindGroup(m_page, "Adaptation Factor for Suspended Load");
    QGroupBox* diffusivity = FindGroup(m_page, "Diffusivity");
    QVERIFY(mode && length && factor && diffusivity);
    // A null group means that the control stands outside the four groups, and the containment
    // check is skipped for it. The id doubles as the failure text, to tell which row went wrong.
    const struct {
      QWidget* control;
      QGroupBox* group;
      const char* id;
    } placed[] = {
        {List(kModes), nullptr, "1281"},         {List(kFormulas), nullptr, "1613"},
        {Radio(kSteady), mode, "1491"},          {Radio(kUnsteady), mode, "1492"},
        {Radio(kGridLength), length, "1286"},    {Radio(kDuneLength), length, "1287"},
        {Radio(kSpecifyLength), length, "1288"}, {LengthEdit(), length, "1289"},
        {Radio(kArmanini), factor, "1283"},      {Radio(kSpecifyFactor), factor, "1284"},
        {FactorEdit(), factor, "1285"},          {SchmidtEdit(), diffusivity, "1404"},
    };
    for (const auto& p : placed) {
      // Checked first, because the next line dereferences the control.
      QVERIFY2(p.control, p.id);
      QCOMPARE(p.control->objectName(), QString(p.id));
      if (p.group) QVERIFY2(p.group->isAncestorOf(p.control), p.id);
    }
    for (const QString& text :
         {kSteady, kUnsteady, kGridLength, kDuneLength, kSpecifyLength, kArmanini, kSpecifyFactor})
      QCOMPARE(Radio(text)->text(), text);
    for (const QString& text : {kModes, kFormulas, QString("Schmidt Number")}) {
      bool labelled = false;
      for (const QLabel* label : m_page->findChildren<QLabel*>())
        labelled = labelled || (label->text() == text && label->buddy());
      QVERIFY2(labelled, qPrintable(text));
    }

    QCOMPARE(EntriesOf(List(kModes)),
             (QStringList{"Total Load as Bed Load Plus Suspended Load Model",
                          "Total Load as Bed Load Model", "Total Load as Suspended Load Model"}));
    QCOMPARE(EntriesOf(List(kFormulas)),
             (QStringList{"Wu et al. formula", "Modified Ackers and White formula",
                          "Modified Engelund and Hansen formula", "SEDTRA module"}));
    QVERIFY(!List(kModes)->isEditable());
    QVERIFY(List(kFormulas)->isEditable());
    // The list takes typed text, but NoInsert keeps that text from becoming a new entry.
    QCOMPARE(List(kFormulas)->insertPolicy(), QComboBox::NoInsert);

    // The record's defaults: no mode, no formula, the grid length and Armanini's factor.
    QCOMPARE(List(kModes)->currentIndex(), -1);
    QCOMPARE(List(kFormulas)->currentIndex(), -1);
    QVERIFY(!List(kFormulas)->isEnabled());
    QVERIFY(Radio(kSteady)->isChecked());
    QVERIFY(Radio(kGridLength)->isChecked());
    QVERIFY(Radio(kArmanini)->isChecked());
    // The checked options, grid length and Armanini, do not use the edits, so both are disabled
    // while still showing the record's values.
    QVERIFY(!LengthEdit()->isEnabled());
    QVERIFY(!FactorEdit()->isEnabled());
    QVERIFY(!SchmidtEdit()->isEnabled());
    QCOMPARE(LengthEdit()->text(), QString("1"));
    QCOMPARE(FactorEdit()->text(), QString("0.0001"));
    QCOMPARE(SchmidtEdit()->text(), QString("0.5"));
    // Opening the page must not look like a change made by the user.
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void modeAndFormulaCodesOpenOnTheirEntries_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("formula");
    QTest::addColumn<int>("modeAfterOpening");
    QTest::addColumn<QString>("modeShown");
    QTest::addColumn<QString>("formulaShown");
    QTest::addColumn<bool>("formulaEnabled");
    // Old code 1 becomes 4, the second mode in the list, and formula code 4 is likewise the second
    // formula.
    QTest::newRow("old bed load code") << 1 << 4 << 4 << "Total Load as Bed Load Model"
                                       << "Modified Ackers and White formula" << true;
    // Old code 2 becomes 5, the third mode; formula code 6 is the fourth and last entry.
    QTest::newRow("old suspended load code") << 2 << 6 << 5 << "Total Load as Suspended Load Model"
                                             << "SEDTRA module" << true;
    // Code 3 is current and stays. It is the first mode, which locks the formula list but leaves
    // its entry showing.
    QTest::newRow("bed plus suspended load")
        << 3 << 5 << 3 << "Total Load as Bed Load Plus Suspended Load Model"
        << "Modified Engelund and Hansen formula" << false;
    // Code 6 has no entry, so the mode list shows nothing and the formula list is disabled, yet
    // the code itself must survive.
    QTest::newRow("cohesive mode from a file") << 6 << 3 << 6 << ""
                                               << "Wu et al. formula" << false;
    // Code 9 matches no formula. The list stays blank but usable, and 9 is stored back unchanged.
    QTest::newRow("unknown formula") << 4 << 9 << 4 << "Total Load as Bed Load Model"
                                     << "" << true;
  }

  void modeAndFormulaCodesOpenOnTheirEntries() {
    QFETCH(int, mode);
    QFETCH(int, formula);
    QFETCH(int, modeAfterOpening);
    QFETCH(QString, modeShown);
    QFETCH(QString, formulaShown);
    QFETCH(bool, formulaEnabled);
    Record().sedimentTransportOption = mode;
    Record().transportEquation = formula;
    Open();
    // Rewritten on opening, before anything is stored.
    QCOMPARE(Record().sedimentTransportOption, modeAfterOpening);
    QCOMPARE(List(kModes)->currentText(), modeShown);
    QCOMPARE(List(kFormulas)->currentText(), formulaShown);
    QCOMPARE(List(kFormulas)->isEnabled(), formulaEnabled);
    QVERIFY(!m_harness->ApplyEnabled());
    QVERIFY(Store());
    QCOMPARE(Record().sedimentTransportOption, modeAfterOpening);
    // Storing without a gesture keeps the formula in every row. Even mode 3 keeps its 5 here; the
    // code of the first formula is stored only once the user has picked that mode, as a later test
    // shows.
    QCOMPARE(Record().transportEquation, formula);
  }

  void quasiSteadyFlowOpensUnsteadyAndLocked_data() {
    QTest::addColumn<int>("quasiSteady");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("unsteadyChecked");
    QTest::addColumn<bool>("enabled");
    // A quasi-steady option of 0 leaves the user's choice alone; any other value in these tests
    // forces the unsteady choice and locks both buttons.
    QTest::newRow("steady flow, steady choice") << 0 << 0 << false << true;
    QTest::newRow("steady flow, unsteady choice") << 0 << 1 << true << true;
    QTest::newRow("quasi-steady 200") << 200 << 0 << true << false;
  }

  void quasiSteadyFlowOpensUnsteadyAndLocked() {
    QFETCH(int, quasiSteady);
    QFETCH(int, choice);
    QFETCH(bool, unsteadyChecked);
    QFETCH(bool, enabled);
    Record().quasiSteadyOption = quasiSteady;
    Record().steadyOrUnsteady = choice;
    Open();
    QCOMPARE(Radio(kUnsteady)->isChecked(), unsteadyChecked);
    QCOMPARE(Radio(kSteady)->isChecked(), !unsteadyChecked);
    QCOMPARE(Radio(kSteady)->isEnabled(), enabled);
    QCOMPARE(Radio(kUnsteady)->isEnabled(), enabled);
    // Compared before Store(): a locked page has turned the record's 0 into 1 merely by opening.
    QCOMPARE(Record().steadyOrUnsteady, unsteadyChecked ? 1 : 0);
    // A click on a disabled button changes nothing.
    ClickButton(Radio(kSteady));
    // When the buttons are usable, the click enables Apply even in the first row, where the steady
    // button was already checked.
    QCOMPARE(m_harness->ApplyEnabled(), enabled);
    QVERIFY(Store());
    // The click on the steady button counts only where it was enabled, and stores 0; the locked
    // row keeps the forced 1.
    QCOMPARE(Record().steadyOrUnsteady, enabled ? 0 : 1);
  }

  void bedPlusSuspendedLoadStoresTheFirstFormulaWhateverTheListShows() {
    Record().sedimentTransportOption = 4;
    // Code 5 is the third formula, so the list opens on a different entry from the one stored
    // below.
    Record().transportEquation = 5;
    Open();
    QVERIFY(List(kFormulas)->isEnabled());
    QVERIFY(PickEntry(List(kModes), "Total Load as Bed Load Plus Suspended Load Model"));
    QVERIFY(!List(kFormulas)->isEnabled());
    // The disabled list goes on showing the old formula, although the record will get the first
    // one.
    QCOMPARE(List(kFormulas)->currentText(), QString("Modified Engelund and Hansen formula"));
    QVERIFY(m_harness->ApplyEnabled());
    QVERIFY(Store());
    QCOMPARE(Record().sedimentTransportOption, 3);
    // 3 is the code of the first formula here, not of the mode, which happens to share the number.
    QCOMPARE(Record().transportEquation, 3);

    // Back to a mode with a formula: the list's entry is the formula again.
    QVERIFY(PickEntry(List(kModes), "Total Load as Suspended Load Model"));
    QVERIFY(List(kFormulas)->isEnabled());
    QVERIFY(PickEntry(List(kFormulas), "Modified Ackers and White formula"));
    QVERIFY(Store());
    QCOMPARE(Record().sedimentTransportOption, 5);
    // The second entry, index 1 plus 3.
    QCOMPARE(Record().transportEquation, 4);
  }

  void eachGestureOfTheUserEnablesApply_data() {
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("entry");  // a list's pick; empty for a button or an edit
    QTest::addColumn<QString>("typed");  // an edit's text
    // The buttons already checked on opening (unsteady and the two that specify a value) have no
    // row, and neither has the Schmidt edit, which is disabled.
    QTest::newRow("mode list") << kModes << "Total Load as Bed Load Model"
                               << "";
    QTest::newRow("formula list") << kFormulas << "SEDTRA module"
                                  << "";
    QTest::newRow("steady") << kSteady << ""
                            << "";
    QTest::newRow("grid length") << kGridLength << ""
                                 << "";
    QTest::newRow("dune length") << kDuneLength << ""
                                 << "";
    QTest::newRow("armanini") << kArmanini << ""
                              << "";
    QTest::newRow("adaptation length") << "Adaptation length"
                                       << ""
                                       << "3";
    QTest::newRow("adaptation factor") << "Adaptation factor"
                                       << ""
                                       << "0.5";
  }

  void eachGestureOfTheUserEnablesApply() {
    QFETCH(QString, control);
    QFETCH(QString, entry);
    QFETCH(QString, typed);
    // Opened on the other button of each group, with both edits and the formula list usable.
    Record().sedimentTransportOption = 4;
    Record().steadyOrUnsteady = 1;
    Record().adaptationLengthOption = 1;
    Record().adaptationFactorOption = 1;
    Open();
    // Shows that it is the gesture that enables Apply, not the opening.
    QVERIFY(!m_harness->ApplyEnabled());
    // The row's filled column tells the kind of control: an entry means a list, typed text an
    // edit, and neither a radio button.
    if (!entry.isEmpty())
      QVERIFY(PickEntry(List(control), entry));
    else if (!typed.isEmpty())
      TypeInto(Edit(control), typed);
    else
      ClickButton(Radio(control));
    QVERIFY(m_harness->ApplyEnabled());
  }

  void adaptationOptionsShowTheirButtonAndEdit_data() {
    QTest::addColumn<int>("lengthOption");
    QTest::addColumn<int>("factorOption");
    QTest::addColumn<QString>("lengthChecked");  // empty: none
    QTest::addColumn<QString>("factorChecked");
    // The codes do not follow the order of the buttons. For the length, 1 is the specified value,
    // 2 the grid length and 3 the dune length; for the factor, 1 is the specified value and 2
    // Armanini. Other codes check no button.
    QTest::newRow("specified both") << 1 << 1 << kSpecifyLength << kSpecifyFactor;
    QTest::newRow("grid length, Armanini") << 2 << 2 << kGridLength << kArmanini;
    QTest::newRow("dune length, unknown factor") << 3 << 0 << kDuneLength << "";
    QTest::newRow("unknown length") << 7 << 2 << "" << kArmanini;
  }

  void adaptationOptionsShowTheirButtonAndEdit() {
    QFETCH(int, lengthOption);
    QFETCH(int, factorOption);
    QFETCH(QString, lengthChecked);
    QFETCH(QString, factorChecked);
    Record().adaptationLengthOption = lengthOption;
    Record().adaptationFactorOption = factorOption;
    Open();
    // With an empty expected name no button matches, so all three have to be unchecked.
    for (const QString& name : {kGridLength, kDuneLength, kSpecifyLength})
      QVERIFY2(Radio(name)->isChecked() == (name == lengthChecked), qPrintable(name));
    for (const QString& name : {kArmanini, kSpecifyFactor})
      QVERIFY2(Radio(name)->isChecked() == (name == factorChecked), qPrintable(name));
    // Only option 1 uses the edit, so an unknown code disables it as well.
    QCOMPARE(LengthEdit()->isEnabled(), lengthOption == 1);
    QCOMPARE(FactorEdit()->isEnabled(), factorOption == 1);
  }

  void optionsNotUsingTheirEditStoreZero() {
    Record().adaptationLengthOption = 1;
    Record().adaptationFactorOption = 1;
    Record().adaptationLength = 7.5;
    Record().adaptationFactor = 0.02;
    Open();
    QCOMPARE(LengthEdit()->text(), QString("7.5"));
    QVERIFY(LengthEdit()->isEnabled());
    ClickButton(Radio(kGridLength));
    QVERIFY(Radio(kGridLength)->isChecked());
    QVERIFY(!LengthEdit()->isEnabled());
    QVERIFY(Store());
    QCOMPARE(Record().adaptationLengthOption, 2);
    // The 7.5 from the record is replaced by 0, since the grid length does not use it.
    QCOMPARE(Record().adaptationLength, 0.0);
    // The two groups are independent: the factor's option is still 1, so its value stays.
    QCOMPARE(Record().adaptationFactor, 0.02);

    ClickButton(Radio(kArmanini));
    QVERIFY(!FactorEdit()->isEnabled());
    // The length option goes back to the specified value first, because its edit is disabled until
    // then and could not be typed into.
    ClickButton(Radio(kSpecifyLength));
    QVERIFY(LengthEdit()->isEnabled());
    TypeInto(LengthEdit(), "4.25");
    QVERIFY(Store());
    QCOMPARE(Record().adaptationLengthOption, 1);
    QCOMPARE(Record().adaptationLength, 4.25);
    QCOMPARE(Record().adaptationFactorOption, 2);
    QCOMPARE(Record().adaptationFactor, 0.0);
  }

  void cohesiveSettingsSurviveOnlyInTheCohesiveMode_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("kept");
    QTest::newRow("bed load") << 4 << false;
    // Having no mode at all counts as outside the cohesive mode, so the settings are reset there
    // too.
    QTest::newRow("no mode") << 0 << false;
    QTest::newRow("cohesive") << 6 << true;
  }

  void cohesiveSettingsSurviveOnlyInTheCohesiveMode() {
    QFETCH(int, mode);
    QFETCH(bool, kept);
    // Each value differs from its counterpart in the reset set below, so a partial reset or a
    // partial copy would fail the comparison.
    const std::array<double, 7> fromFile = {20.0, 2.5, 3.0, 0.002, 0.5, 0.25, 1.0};
    Record().sedimentTransportOption = mode;
    Record().cohesiveSettings = fromFile;
    Open();
    QVERIFY(Store());
    const std::array<double, 7> reset = {10.0, 1.5, 4.0, 0.0001, 1.0, 0.5, 0.0};
    // The whole array is compared: either all seven values are kept or all seven are the reset
    // ones.
    QVERIFY(Record().cohesiveSettings == (kept ? fromFile : reset));
  }

  // The Schmidt edit is disabled for good: a number from the file beyond its range is shown and
  // kept, and the page stores as if it were any other.
  void aSchmidtNumberFromAFileOutsideItsRangeIsKeptAndThePageStores() {
    Record().schmidtNumber = 2e10;
    Open();
    // Shown in full digits, not as 2e10.
    QCOMPARE(SchmidtEdit()->text(), QString("20000000000"));
    QVERIFY(!SchmidtEdit()->isEnabled());
    QVERIFY(Store());
    QVERIFY(m_harness->platform->Messages().empty());
    QCOMPARE(Record().schmidtNumber, 2e10);
  }

  // Text typed into an adaptation edit before its option was switched off is no longer the
  // page's business: the edit is disabled and the option stores 0.
  void aDisabledAdaptationEditIsNotReadBack() {
    Record().adaptationLengthOption = 1;
    Record().adaptationLength = 7.5;
    Open();
    // Text that would be refused in an enabled edit, as the next test shows.
    TypeInto(LengthEdit(), "abc");
    ClickButton(Radio("Set as average grid length"));
    QVERIFY(!LengthEdit()->isEnabled());
    QVERIFY(Store());
    QVERIFY(m_harness->platform->Messages().empty());
    QCOMPARE(Record().adaptationLengthOption, 2);
    QCOMPARE(Record().adaptationLength, 0.0);
  }

  void adaptationValueThatIsNoNumberIsRefusedWithTheFocusOnIt_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::newRow("length with letters") << "Adaptation length"
                                         << "abc";
    QTest::newRow("factor emptied") << "Adaptation factor"
                                    << "";
  }

  void adaptationValueThatIsNoNumberIsRefusedWithTheFocusOnIt() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    // Both options use their edits, so either one can be typed into and is checked when the page
    // is read.
    Record().adaptationLengthOption = 1;
    Record().adaptationFactorOption = 1;
    Record().adaptationLength = 7.5;
    Open();
    TypeInto(Edit(edit), typed);
    // Moves the focus away first, so that finding it on the edit afterwards proves the refusal put
    // it there.
    m_harness->sheet->OkButton()->setFocus();
    m_harness->platform->ExpectNotice();
    // Only the reading step is called; it fails, so nothing goes on to the record.
    QVERIFY(!m_page->UpdateData(true));
    QCOMPARE(m_harness->platform->Messages().size(), std::size_t{1});
    CompareRefusal(m_harness->platform->Messages()[0], "Please enter a number.");
    QCOMPARE(QApplication::focusWidget(), Edit(edit));
    // The whole text is selected, ready to be typed over. In the emptied row both sides are empty.
    QCOMPARE(Edit(edit)->selectedText(), typed);
    QCOMPARE(Record().adaptationLength, 7.5);
  }

  void pageNeverShownStillRewritesAndResetsOnStore() {
    Record().sedimentTransportOption = 1;
    Record().quasiSteadyOption = 5;
    Record().cohesiveSettings = {1, 2, 3, 4, 5, 6, 7};
    // Made but not shown, so there are no controls to read and SaveParameters is called without
    // UpdateData.
    m_page = m_harness->Make<CDLGSedTransportPmt>();
    QVERIFY(!m_page->IsInitialised());
    QVERIFY(m_page->SaveParameters());
    // The old code 1 is rewritten to 4 although the page never opened.
    QCOMPARE(Record().sedimentTransportOption, 4);
    // 5 is not 0, so the flow counts as quasi-steady and forces the unsteady choice.
    QCOMPARE(Record().steadyOrUnsteady, 1);
    // The record's default length option is the grid length, which stores 0 in place of the value.
    QCOMPARE(Record().adaptationLength, 0.0);
    // Mode 4 is not cohesive, so the first setting goes from 1 to its reset value.
    QCOMPARE(Record().cohesiveSettings[0], 10.0);
  }
};

QOVA_QTEST_MAIN(DLGSedTransportPmtTest)
#include "DLGSedTransportPmtTest.moc"
