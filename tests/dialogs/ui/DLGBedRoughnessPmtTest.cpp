// The Bed Roughness page on a real sheet: it opens on the side the record's option names, a
// diameter of 0 shows and stores as 0.0001, the flow side and the sediment list follow each
// other as the user clicks and picks, only the sediment list and the kind of the mesh values
// enable Apply, and a diameter that is no number is refused with the focus on it.

#include "dialogs/ui/DLGBedRoughnessPmt.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"

namespace {

// Drives the page through its real controls and compares three things: what the controls show,
// whether Apply is enabled, and what lands in the harness's record. A test fills the record first,
// then opens the page, acts as the user would and stores; the record is expected to stay as it was
// until the store. Controls are looked up by accessible name, so the spelling of those names
// matters to nearly every test. The harness is built anew for each test and its platform is
// checked for unexpected messages at the end.
QStringList EntriesOf(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

}  // namespace

class DLGBedRoughnessPmtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  // Made through the harness and not deleted by the tests; cleanup clears it after the harness is
  // gone, so no test starts with a stale pointer.
  CDLGBedRoughnessPmt* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }

  // Shows the page on the record as it stands at this moment, so a test has to set its Record()
  // values before calling this.
  void Open() {
    m_page = m_harness->Make<CDLGBedRoughnessPmt>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QRadioButton* GeoRadio() { return FindControl<QRadioButton>(m_page, "Use Values in .geo File"); }
  QRadioButton* FormulaRadio() {
    return FindControl<QRadioButton>(m_page, "Use Bed Roughness Formula");
  }
  QComboBox* GeoKindList() { return FindControl<QComboBox>(m_page, "Kind of .geo Values"); }
  QComboBox* FormulaList() { return FindControl<QComboBox>(m_page, "Bed Roughness Formula"); }
  QComboBox* SedimentList() {
    return FindControl<QComboBox>(m_page, "Bed Roughness Calculation Method");
  }
  QLineEdit* Edit(const QString& name) { return FindControl<QLineEdit>(m_page, name); }
  QList<QLineEdit*> Edits() {
    return {Edit("D16"), Edit("D50"), Edit("D90"), Edit("Calibration Factor")};
  }

  // What the sheet does before it stores a page.
  bool Store() { return m_page->UpdateData(true) && m_page->SaveParameters(); }

  // The kind list of the mesh side is expected in the opposite state to the formula side, so
  // exactly one side can be used. This holds only when an option is chosen; with an unknown option
  // both sides are enabled and this check does not apply.
  void VerifyFormulaSideEnabled(bool enabled) {
    QCOMPARE(FormulaList()->isEnabled(), enabled);
    for (QLineEdit* edit : Edits())
      QVERIFY2(edit->isEnabled() == enabled, qPrintable(edit->accessibleName()));
    QCOMPARE(GeoKindList()->isEnabled(), !enabled);
  }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  void cleanup() {
    // Has to come before the reset, because the platform with its recorded messages is reached
    // through the harness.
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void pageShowsItsGroupsControlsAndEntriesAsSpelt() {
    Open();
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0), QString("Bed Roughness"));
    QGroupBox* flow = FindGroup(m_page, "For Flow Simulation Only");
    QGroupBox* diameters = FindGroup(m_page, "Sediment diameters for whole domain");
    // The title ends in a space, and the lookup is given it that way.
    QGroupBox* sediment = FindGroup(m_page, "For Sediment Transport Simulation ");
    QVERIFY(flow && diameters && sediment);

    QCOMPARE(GeoRadio()->text(), QString("Use Values in .geo File"));
    QCOMPARE(FormulaRadio()->text(), QString("Use Bed Roughness Formula"));
    // Ties each control to the group box it belongs in and to its object name; the ids run from
    // 1556 to 1564 in the order of the page.
    const struct {
      QWidget* control;
      QGroupBox* group;
      const char* id;
    } placed[] = {
        {GeoRadio(), flow, "1556"},         {FormulaRadio(), flow, "1557"},
        {GeoKindList(), flow, "1558"},      {FormulaList(), flow, "1559"},
        {Edit("D16"), diameters, "1560"},   {Edit("D50"), diameters, "1561"},
        {Edit("D90"), diameters, "1562"},   {Edit("Calibration Factor"), diameters, "1563"},
        {SedimentList(), sediment, "1564"},
    };
    for (const auto& p : placed) {
      QVERIFY(p.control);
      QCOMPARE(p.control->objectName(), QString(p.id));
      // isAncestorOf accepts nested parents too, so a layout widget between group and control does
      // not matter.
      QVERIFY2(p.group->isAncestorOf(p.control), p.id);
    }
    for (const char* label : {"D16", "D50", "D90", "Calibration Factor"})
      QCOMPARE(LabelTextOf(m_page, Edit(label)), QString(label));
    QCOMPARE(LabelTextOf(m_page, SedimentList()), QString("Bed Roughness Calculation Method"));

    // The order of the entries matters for the kind list: Manning's n comes first but is stored as
    // roughnessOption 1, and Ks comes second but is stored as 0.
    QCOMPARE(EntriesOf(GeoKindList()), (QStringList{"Manning's n", "Roughness height Ks (m)"}));
    QCOMPARE(EntriesOf(FormulaList()), (QStringList{"Wu and Wang (1999)", "van Rijn (1986)"}));
    // Here the position is the stored roughnessCalculationMethod: 0 for the file's value, 1 for
    // D90, 2 for D50, 3 for Wu and Wang, 4 for van Rijn.
    QCOMPARE(EntriesOf(SedimentList()), (QStringList{"Use the value in *.geo file", "D90", "D50",
                                                     "Wu and Wang (1999)", "van Rijn (1986)"}));
    for (QComboBox* list : {GeoKindList(), FormulaList(), SedimentList()}) {
      QVERIFY(list->isEditable());
      // With NoInsert, text typed into an editable list cannot become a new entry, so the
      // positions stay tied to the stored numbers.
      QCOMPARE(list->insertPolicy(), QComboBox::NoInsert);
    }
    // Filling the controls on opening must not count as a change by the user.
    QVERIFY(!m_harness->ApplyEnabled());
  }

  // bedRoughnessOption is -1 for the mesh values, 3 for Wu and Wang and 4 for van Rijn. With -1
  // the formula list still shows its first entry, though it is disabled.
  void opensOnTheSideTheRecordsOptionNames_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<bool>("geoChecked");
    QTest::addColumn<bool>("formulaChecked");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<bool>("formulaSideEnabled");
    QTest::newRow("mesh values") << -1 << true << false << "Wu and Wang (1999)" << false;
    QTest::newRow("Wu and Wang") << 3 << false << true << "Wu and Wang (1999)" << true;
    QTest::newRow("van Rijn") << 4 << false << true << "van Rijn (1986)" << true;
  }

  void opensOnTheSideTheRecordsOptionNames() {
    QFETCH(int, option);
    QFETCH(bool, geoChecked);
    QFETCH(bool, formulaChecked);
    QFETCH(QString, formula);
    QFETCH(bool, formulaSideEnabled);
    Record().bedRoughnessOption = option;
    // The same two values in each row, so that the kind list and the sediment list are seen not to
    // depend on the flow option: 0 shows as Ks and 1 as D90.
    Record().roughnessOption = 0;
    Record().roughnessCalculationMethod = 1;
    Open();
    QCOMPARE(GeoRadio()->isChecked(), geoChecked);
    QCOMPARE(FormulaRadio()->isChecked(), formulaChecked);
    QCOMPARE(FormulaList()->currentText(), formula);
    VerifyFormulaSideEnabled(formulaSideEnabled);
    QCOMPARE(GeoKindList()->currentText(), QString("Roughness height Ks (m)"));
    QCOMPARE(SedimentList()->currentText(), QString("D90"));
    QVERIFY(!m_harness->ApplyEnabled());
  }

  // Values that match no choice leave both radios off and the three lists without an entry, and a
  // store hands the same numbers back instead of replacing them with a default.
  void unknownOptionOpensWithNothingChosen() {
    Record().bedRoughnessOption = 0;
    Record().roughnessOption = 2;
    Record().roughnessCalculationMethod = 7;
    Open();
    QVERIFY(!GeoRadio()->isChecked());
    QVERIFY(!FormulaRadio()->isChecked());
    for (QComboBox* list : {GeoKindList(), FormulaList(), SedimentList()}) {
      QCOMPARE(list->currentIndex(), -1);
      QVERIFY(list->currentText().isEmpty());
      // With neither radio on there is no side to disable, so everything stays usable.
      QVERIFY(list->isEnabled());
    }
    for (QLineEdit* edit : Edits()) QVERIFY(edit->isEnabled());
    QVERIFY(Store());
    QCOMPARE(Record().bedRoughnessOption, 0);
    QCOMPARE(Record().roughnessOption, 2);
    QCOMPARE(Record().roughnessCalculationMethod, 7);
  }

  // The replacement is for diameters only: D50 goes from 0 to 0.0001, while a calibration factor
  // of 0 is shown and stored as 0.
  void zeroDiameterShowsAndStoresAsTheSmallest() {
    Record().bedRoughnessOption = 3;
    Record().d16 = 0.000125;
    Record().d50 = 0.0;
    Record().d90 = 0.0021;
    Record().calibrationFactor = 0.0;
    Open();
    QCOMPARE(Edit("D16")->text(), QString("0.000125"));
    QCOMPARE(Edit("D50")->text(), QString("0.0001"));
    QCOMPARE(Edit("D90")->text(), QString("0.0021"));
    QCOMPARE(Edit("Calibration Factor")->text(), QString("0"));
    // The shown 0.0001 differs from the record's 0, yet that substitution does not enable Apply.
    QVERIFY(!m_harness->ApplyEnabled());
    QVERIFY(Store());
    QCOMPARE(Record().d16, 0.000125);
    QCOMPARE(Record().d50, 0.0001);
    QCOMPARE(Record().d90, 0.0021);
    QCOMPARE(Record().calibrationFactor, 0.0);
  }

  // A gesture of the user from a page opened on a given option and method, what both sides
  // show then, whether Apply is enabled and what the page stores.
  void choicesOnEitherSideShowTheMatchingChoiceOnTheOther_data() {
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("method");
    QTest::addColumn<QString>("control");  // the accessible name of what is clicked or picked
    QTest::addColumn<QString>("entry");    // the entry picked; empty for a radio button
    QTest::addColumn<bool>("formulaChecked");
    QTest::addColumn<QString>("formula");
    QTest::addColumn<QString>("sediment");
    QTest::addColumn<bool>("applyEnabled");
    QTest::addColumn<int>("storedOption");
    QTest::addColumn<int>("storedMethod");
    const QString sediment = "Bed Roughness Calculation Method";
    const QString wuWang = "Wu and Wang (1999)";
    const QString vanRijn = "van Rijn (1986)";
    const QString geoFile = "Use the value in *.geo file";
    // D50 has no counterpart on the flow side, so only the method changes, to 2; option -1 and the
    // formula list stay as they were. The next row shows the same from option 4.
    QTest::newRow("D50 in the sediment list leaves the mesh values")
        << -1 << 0 << sediment << "D50" << false << wuWang << "D50" << true << -1 << 2;
    QTest::newRow("D50 in the sediment list leaves the formula")
        << 4 << 4 << sediment << "D50" << true << vanRijn << "D50" << true << 4 << 2;
    // A formula picked for sediment pulls the flow side along: the formula radio goes on, the
    // formula list follows and the option becomes 4, equal to the method.
    QTest::newRow("van Rijn in the sediment list takes the formula side")
        << -1 << 0 << sediment << vanRijn << true << vanRijn << vanRijn << true << 4 << 4;
    // The way back: the mesh radio goes on and the option becomes -1, while the formula list keeps
    // Wu and Wang for a later return.
    QTest::newRow("mesh values in the sediment list take the mesh side")
        << 3 << 3 << sediment << geoFile << false << wuWang << geoFile << true << -1 << 0;
    // The radio applies the formula its list already shows, so the sediment list moves from D50 to
    // Wu and Wang and 3 and 3 are stored. Apply stays disabled although both stored values change.
    QTest::newRow("formula radio alone") << -1 << 2 << "Use Bed Roughness Formula"
                                         << "" << true << wuWang << wuWang << false << 3 << 3;
    QTest::newRow("mesh radio alone") << 4 << 4 << "Use Values in .geo File"
                                      << "" << false << vanRijn << geoFile << false << -1 << 0;
    // The record starts with formula 3 beside D90; picking in the formula list overwrites that
    // independent sediment choice with van Rijn as well.
    QTest::newRow("formula list alone") << 3 << 1 << "Bed Roughness Formula" << vanRijn << true
                                        << vanRijn << vanRijn << false << 4 << 4;
  }

  void choicesOnEitherSideShowTheMatchingChoiceOnTheOther() {
    QFETCH(int, option);
    QFETCH(int, method);
    QFETCH(QString, control);
    QFETCH(QString, entry);
    QFETCH(bool, formulaChecked);
    QFETCH(QString, formula);
    QFETCH(QString, sediment);
    QFETCH(bool, applyEnabled);
    QFETCH(int, storedOption);
    QFETCH(int, storedMethod);
    Record().bedRoughnessOption = option;
    Record().roughnessCalculationMethod = method;
    Open();
    // The _data rows leave the entry empty for a radio, which is clicked; a list needs an entry to
    // pick.
    if (entry.isEmpty())
      ClickButton(FindControl<QRadioButton>(m_page, control));
    else
      QVERIFY(PickEntry(FindControl<QComboBox>(m_page, control), entry));

    QCOMPARE(FormulaRadio()->isChecked(), formulaChecked);
    QCOMPARE(GeoRadio()->isChecked(), !formulaChecked);
    QCOMPARE(FormulaList()->currentText(), formula);
    QCOMPARE(SedimentList()->currentText(), sediment);
    VerifyFormulaSideEnabled(formulaChecked);
    QCOMPARE(m_harness->ApplyEnabled(), applyEnabled);
    // The page's own modified flag and the sheet's Apply button are expected to agree.
    QCOMPARE(m_page->IsModified(), applyEnabled);
    // Nothing reaches the record before the page is stored.
    QCOMPARE(Record().bedRoughnessOption, option);
    QCOMPARE(Record().roughnessCalculationMethod, method);

    // The store writes the choices even in the rows where Apply is disabled, so saving does not
    // depend on the modified flag.
    QVERIFY(Store());
    QCOMPARE(Record().bedRoughnessOption, storedOption);
    QCOMPARE(Record().roughnessCalculationMethod, storedMethod);
  }

  void kindOfMeshValuesIsStoredAndEnablesApply() {
    Record().roughnessOption = 1;
    Open();
    QCOMPARE(GeoKindList()->currentText(), QString("Manning's n"));
    QVERIFY(PickEntry(GeoKindList(), "Roughness height Ks (m)"));
    QVERIFY(m_harness->ApplyEnabled());
    QVERIFY(Store());
    QCOMPARE(Record().roughnessOption, 0);
    // Changing the kind leaves the other two values alone; -1 and 0 are what a record left at its
    // defaults stores here.
    QCOMPARE(Record().bedRoughnessOption, -1);
    QCOMPARE(Record().roughnessCalculationMethod, 0);
    // Picked back the other way, so that both directions of the mapping between entry and number
    // are checked on one open page.
    QVERIFY(PickEntry(GeoKindList(), "Manning's n"));
    QVERIFY(Store());
    QCOMPARE(Record().roughnessOption, 1);
  }

  void textTypedIntoAListIsAChoiceOnlyWhenItNamesAnEntry() {
    Open();
    QLineEdit* typed = SedimentList()->lineEdit();
    QVERIFY(typed);
    // No entry begins so: nothing completes it, and leaving the list puts its entry back.
    TypeInto(typed, "D7");
    // Typed text is judged when the list loses the focus, so the focus has to move. The kind list
    // can take it because the page opened on the mesh side, where it is enabled.
    GeoKindList()->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), GeoKindList());
    QCOMPARE(SedimentList()->currentText(), QString("Use the value in *.geo file"));
    QVERIFY(!m_harness->ApplyEnabled());
    QVERIFY(Store());
    QCOMPARE(Record().roughnessCalculationMethod, 0);

    // An entry's own text is a pick like one from the open list once the user leaves the list.
    TypeInto(typed, "van Rijn (1986)");
    // Even a complete entry changes nothing while the cursor is still in the list.
    QVERIFY(!m_harness->ApplyEnabled());
    GeoKindList()->setFocus(Qt::TabFocusReason);
    QVERIFY(FormulaRadio()->isChecked());
    QCOMPARE(FormulaList()->currentText(), QString("van Rijn (1986)"));
    QVERIFY(m_harness->ApplyEnabled());
    QVERIFY(Store());
    QCOMPARE(Record().bedRoughnessOption, 4);
    QCOMPARE(Record().roughnessCalculationMethod, 4);
  }

  void diameterThatIsNoNumberIsRefusedWithTheFocusOnIt_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::newRow("D16 emptied") << "D16"
                                 << "";
    QTest::newRow("D50 with letters") << "D50"
                                      << "12x";
    QTest::newRow("calibration factor") << "Calibration Factor"
                                        << "abc";
  }

  // A refused exchange has to be all or nothing: one bad box keeps the good ones from being taken
  // as well, and the next store after a correction takes them all.
  void diameterThatIsNoNumberIsRefusedWithTheFocusOnIt() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    Record().bedRoughnessOption = 3;
    Open();
    // A valid change beside the refused one is not taken either.
    TypeInto(Edit("D90"), "0.003");
    TypeInto(Edit(edit), typed);
    // Typing into these boxes enables Apply too, whether or not the text is a number.
    QVERIFY(m_harness->ApplyEnabled());
    // The focus is parked on OK so that finding it in the refused box later proves that the page
    // moved it there.
    m_harness->sheet->OkButton()->setFocus();

    m_harness->platform->ExpectNotice();
    // UpdateData is called directly instead of through Store, because Store would stop at the
    // refusal and the separate SaveParameters below could not be seen.
    QVERIFY(!m_page->UpdateData(true));
    QCOMPARE(m_harness->platform->Messages().size(), std::size_t{1});
    CompareRefusal(m_harness->platform->Messages()[0], "Please enter a number.");
    QCOMPARE(QApplication::focusWidget(), Edit(edit));
    // The whole text is selected, ready to be typed over; for the emptied box both sides of the
    // comparison are the empty string.
    QCOMPARE(Edit(edit)->selectedText(), typed);
    // The sheet's walk stores the page even so: what it held before the refused exchange.
    QVERIFY(m_page->SaveParameters());
    // 0.003 was valid and typed first, yet the page still holds 0.0001, since the refusal came
    // before any of the values was kept.
    QCOMPARE(Record().d90, 0.0001);
    QCOMPARE(Record().d16, 0.0001);
    QCOMPARE(Record().calibrationFactor, 1.0);

    // Only the refused box is typed again; the 0.003 still standing in D90 is picked up by this
    // store.
    TypeInto(Edit(edit), "0.5");
    QVERIFY(Store());
    QCOMPARE(Record().d90, 0.003);
    // Reads back the record field that belongs to the box named by the data row.
    const double stored = edit == "D16"   ? Record().d16
                          : edit == "D50" ? Record().d50
                                          : Record().calibrationFactor;
    QCOMPARE(stored, 0.5);
  }

  // A page can be stored without having been shown, and then has no controls to read. The values
  // it took from the record still pass through the same rule, so d90 goes from 0 to 0.0001, while
  // option 4 and method 2 come back unchanged.
  void pageNeverShownStoresWhatItWouldHaveShown() {
    Record().bedRoughnessOption = 4;
    Record().d90 = 0.0;
    Record().roughnessCalculationMethod = 2;
    m_page = m_harness->Make<CDLGBedRoughnessPmt>();
    QVERIFY(!m_page->IsInitialised());
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().d90, 0.0001);
    QCOMPARE(Record().bedRoughnessOption, 4);
    QCOMPARE(Record().roughnessCalculationMethod, 2);
  }
};

QOVA_QTEST_MAIN(DLGBedRoughnessPmtTest)
#include "DLGBedRoughnessPmtTest.moc"
