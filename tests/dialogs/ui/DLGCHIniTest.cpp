// The chemical Initial Conditions page on a real sheet: the water and bed groups with their type
// lists showing the type less one, the concentrations and the bed layers; list picks and the
// two concentrations make Apply available, the layer count and thickness do not but are stored;
// the store gives the global settings the bed layer count at once.

#include "dialogs/ui/DLGCHIni.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"

namespace {

const QString kWaterGroup = "Initial Conditions for Water";
const QString kBedGroup = "Initial Conditions for Bed";
// This label and the concentration's occur in both groups, so the controls are looked up inside
// their group; a search over the whole page could not tell water from bed.
const QString kType = "Select a Type";
const QString kConcentration = "Chemical Concentration (Mg/L)";
const QString kLayerCount = "Maximum Number of Bed Layers";
const QString kThickness = "Depth of Bed Layer Thickness (m)";
const QString kUniform = "Uniform Initial Conditions";
const QString kNonUniform = "Non-uniform Initial Conditions";

}  // namespace

class DLGCHIniTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  // Not owned here: the harness makes the page, and cleanup() clears the pointer after resetting
  // the harness.
  CDLGCHIni* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }

  // Prepare the record and the settings before calling this, since the page takes its values from
  // them when it is shown. Passing false removes the record before that happens.
  void Open(bool withRecord = true) {
    m_page = m_harness->Make<CDLGCHIni>();
    if (!withRecord) m_page->SetRecord(nullptr);
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QGroupBox* Group(const QString& title) { return FindGroup(m_page, title); }
  QComboBox* TypeList(const QString& group) { return FindControl<QComboBox>(Group(group), kType); }
  QLineEdit* Edit(const QString& group, const QString& name) {
    return FindControl<QLineEdit>(Group(group), name);
  }
  QLineEdit* WaterConcentration() { return Edit(kWaterGroup, kConcentration); }
  QLineEdit* BedConcentration() { return Edit(kBedGroup, kConcentration); }
  // Stops at a refused text, so SaveParameters() runs only after all controls have been read into
  // the page.
  bool Store() { return m_page->UpdateData(true) && m_page->SaveParameters(); }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  void cleanup() {
    // Has to run before the reset, which destroys the platform along with the harness.
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void theWaterAndBedGroupsHoldTheirControlsAsSpelt() {
    Open();
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0), QString("Initial Conditions"));
    QVERIFY(Group(kWaterGroup) && Group(kBedGroup));
    const struct {
      QWidget* control;
      const char* id;
      QString label;
      const char* text;  // a new set's value; empty for a list
    } controls[] = {
        {TypeList(kWaterGroup), "1325", kType, ""},
        {WaterConcentration(), "1326", kConcentration, "0"},
        {TypeList(kBedGroup), "1327", kType, ""},
        {BedConcentration(), "1328", kConcentration, "0"},
        {Edit(kBedGroup, kLayerCount), "1329", kLayerCount, "1"},
        {Edit(kBedGroup, kThickness), "1330", kThickness, "0.01"},
    };
    for (const auto& c : controls) {
      // Checks the pointer before it is used below; the id in the message tells which row of the
      // table failed.
      QVERIFY2(c.control, c.id);
      QCOMPARE(c.control->objectName(), QString(c.id));
      QCOMPARE(LabelTextOf(m_page, c.control), c.label);
      // The cast gives null for the two lists, so their empty text in the table is never compared.
      if (auto* edit = qobject_cast<QLineEdit*>(c.control)) QCOMPARE(edit->text(), QString(c.text));
    }
    for (const QString& group : {kWaterGroup, kBedGroup}) {
      QComboBox* list = TypeList(group);
      QStringList entries;
      for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
      QCOMPARE(entries, (QStringList{kUniform, kNonUniform}));
      // A new set has type 1 in both groups, which is entry 0 of the list.
      QCOMPARE(list->currentText(), kUniform);
    }
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void eachListShowsItsTypeLessOneAndKeepsATypeWithoutAnEntry_data() {
    QTest::addColumn<int>("waterType");
    QTest::addColumn<int>("bedType");
    QTest::addColumn<QString>("waterShown");
    QTest::addColumn<QString>("bedShown");
    QTest::newRow("non-uniform water, uniform bed") << 2 << 1 << kNonUniform << kUniform;
    QTest::newRow("uniform water, non-uniform bed") << 1 << 2 << kUniform << kNonUniform;
    // Type 0 would be entry -1 and type 3 entry 2, both outside the two entries, so the lists show
    // no text.
    QTest::newRow("types without an entry") << 0 << 3 << ""
                                            << "";
  }

  void eachListShowsItsTypeLessOneAndKeepsATypeWithoutAnEntry() {
    QFETCH(int, waterType);
    QFETCH(int, bedType);
    QFETCH(QString, waterShown);
    QFETCH(QString, bedShown);
    Record().chemWaterInitialType = waterType;
    Record().chemBedInitialType = bedType;
    Open();
    QCOMPARE(TypeList(kWaterGroup)->currentText(), waterShown);
    QCOMPARE(TypeList(kBedGroup)->currentText(), bedShown);
    QVERIFY(Store());
    // For types 0 and 3 this proves that a list without a selection leaves the record's type as it
    // was.
    QCOMPARE(Record().chemWaterInitialType, waterType);
    QCOMPARE(Record().chemBedInitialType, bedType);
  }

  void aPickStoresTheEntryPlusOneAndMakesApplyAvailable_data() {
    QTest::addColumn<QString>("group");
    QTest::newRow("water") << kWaterGroup;
    QTest::newRow("bed") << kBedGroup;
  }

  void aPickStoresTheEntryPlusOneAndMakesApplyAvailable() {
    QFETCH(QString, group);
    Open();
    QVERIFY(PickEntry(TypeList(group), kNonUniform));
    QVERIFY(m_harness->ApplyEnabled());
    QVERIFY(Store());
    const bool water = group == kWaterGroup;
    // Entry 1 is stored as type 2. The group that was not touched must keep type 1, which catches
    // a pick stored into the wrong field.
    QCOMPARE(Record().chemWaterInitialType, water ? 2 : 1);
    QCOMPARE(Record().chemBedInitialType, water ? 1 : 2);
  }

  void onlyTheConcentrationsMakeApplyAvailableButEveryEditIsStored_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("edit");
    QTest::addColumn<bool>("marks");
    QTest::newRow("water concentration") << kWaterGroup << kConcentration << true;
    QTest::newRow("bed concentration") << kBedGroup << kConcentration << true;
    QTest::newRow("bed layer count") << kBedGroup << kLayerCount << false;
    QTest::newRow("bed layer thickness") << kBedGroup << kThickness << false;
  }

  void onlyTheConcentrationsMakeApplyAvailableButEveryEditIsStored() {
    QFETCH(QString, group);
    QFETCH(QString, edit);
    QFETCH(bool, marks);
    Open();
    // "4" is valid for the whole-number layer count as well as for the decimal fields, and none of
    // the four has it in a new set.
    TypeInto(Edit(group, edit), "4");
    QCOMPARE(m_harness->ApplyEnabled(), marks);
    QVERIFY(Store());
    // The conditional turns the integer layer count into a double, so one comparison serves all
    // four fields.
    const double stored = group == kWaterGroup     ? Record().chemWaterConcentration
                          : edit == kConcentration ? Record().chemBedConcentration
                          : edit == kLayerCount    ? Record().chemBedLayerCount
                                                   : Record().chemBedLayerThickness;
    QCOMPARE(stored, 4.0);
  }

  void storingThreeBedLayersSetsTheGlobalCountAtOnce() {
    // Starts the global count at a value other than the 3 typed below, so that only the store can
    // account for the change.
    m_harness->settings.chemBedLayerCount = 1;
    Record().chemWaterConcentration = 0.5;
    Record().chemBedConcentration = 2.5;
    Record().chemBedLayerThickness = 0.05;
    Open();
    QCOMPARE(WaterConcentration()->text(), QString("0.5"));
    QCOMPARE(BedConcentration()->text(), QString("2.5"));
    TypeInto(Edit(kBedGroup, kLayerCount), "3");
    QVERIFY(Store());
    QCOMPARE(Record().chemBedLayerCount, 3);
    QCOMPARE(m_harness->settings.chemBedLayerCount, 3);
    // These three were shown but not typed into, so they must come through the trip from record to
    // controls and back unchanged.
    QCOMPARE(Record().chemWaterConcentration, 0.5);
    QCOMPARE(Record().chemBedConcentration, 2.5);
    QCOMPARE(Record().chemBedLayerThickness, 0.05);
  }

  void aLayerCountThatIsNoWholeNumberIsRefused() {
    Open();
    TypeInto(Edit(kBedGroup, kLayerCount), "2.5");
    // The notice is announced before the call that raises it, because cleanup() checks that
    // nothing unexpected happened.
    m_harness->platform->ExpectNotice();
    QVERIFY(!m_page->UpdateData(true));
    CompareRefusal(m_harness->platform->Messages().at(0), "Please enter an integer.");
  }

  void aPageNeverShownStillGivesTheSettingsTheRecordsLayers() {
    m_harness->settings.chemBedLayerCount = 1;
    Record().chemBedLayerCount = 5;
    m_page = m_harness->Make<CDLGCHIni>();
    QVERIFY(!m_page->IsInitialised());
    // Called without UpdateData(), since a page that was never shown has no filled controls to
    // read. The 5 can therefore only come from the record.
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(m_harness->settings.chemBedLayerCount, 5);
  }

  void withoutARecordThePageShowsItsOwnValuesAndEmptyLists() {
    m_harness->settings.chemBedLayerCount = 4;
    Open(false);
    QCOMPARE(TypeList(kWaterGroup)->count(), 0);
    QCOMPARE(TypeList(kBedGroup)->count(), 0);
    QCOMPARE(Edit(kBedGroup, kThickness)->text(), QString("0"));
    // Unlike the thickness, the page's own layer count starts at 1 and not at 0.
    QCOMPARE(Edit(kBedGroup, kLayerCount)->text(), QString("1"));
    QVERIFY(Store());
    // The page shows 1 layer here, yet the settings keep their 4: without a record the store must
    // not pass the page's own count on.
    QCOMPARE(m_harness->settings.chemBedLayerCount, 4);
  }
};

QOVA_QTEST_MAIN(DLGCHIniTest)
#include "DLGCHIniTest.moc"
