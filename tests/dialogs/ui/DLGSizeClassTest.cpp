// The Sediment Size Classes page on a real sheet, in both variants: diameters typed and added list
// in text order with 8 decimals and store in that order, a fourth class is refused with its
// message and stays in the edit, a diameter of the same text is not added twice, a bed-layer
// count of 0 opens as each variant's default, clicking an entry puts it in the edit, the cohesive
// variant stores into its diameter series, and the bed samples keep their fractions on their
// diameters.

#include "dialogs/ui/DLGSizeClass.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"
#include "TempFolder.h"
#include "model/DataSet.h"
#include "model/Variable.h"

namespace {

// The line break belongs to the text: the same string finds the list and is compared with the
// label shown beside it.
const QString kListName = "Mean diameter (m)\nof each size class";

// Reads the entries from the top row down, so comparing the result checks their order as well as
// their text.
QStringList EntriesOf(const QListWidget* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->item(i)->text();
  return entries;
}

}  // namespace

// Each test fills the record first, then calls Open, works the page through mouse and keyboard,
// and reads the record back after Store. Values set in the record after Open are not what the page
// was opened with.
class DLGSizeClassTest : public QObject {
  Q_OBJECT

 private:
  // Holds the record, settings, platform and sheet of one test. It is rebuilt in init, so nothing
  // a test stores reaches the next one.
  std::unique_ptr<CParameterPageHarness> m_harness;
  // Points to the page that the harness makes in Open. It is null until then, and cleanup clears
  // it again once the harness is gone.
  CDLGSizeClass* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }

  // The variant is set before the sheet is shown, because the page takes its defaults and its
  // enabled controls from it when it opens. A QVERIFY that fails in here leaves only this helper,
  // not the test that called it.
  void Open(int variant = 0) {
    m_page = m_harness->Make<CDLGSizeClass>();
    m_page->SetCohesiveVariant(variant);
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QListWidget* List() { return FindControl<QListWidget>(m_page, kListName); }
  QLineEdit* Edit(const QString& name) { return FindControl<QLineEdit>(m_page, name); }
  QLineEdit* Diameter() { return Edit("Diameter (m)"); }
  QPushButton* Button(const QString& name) { return FindControl<QPushButton>(m_page, name); }

  // Types and clicks as a user would. A class that is taken, or whose text is already listed,
  // leaves "0" in the edit, while one over the limit leaves its text there.
  void AddClass(const QString& diameter) {
    TypeInto(Diameter(), diameter);
    QTest::mouseClick(Button("Add Size Class"), Qt::LeftButton);
  }
  // The row counts in the sorted order on screen, not in the order of adding, and must exist. The
  // click goes to the viewport because visualItemRect gives its coordinates there.
  void ClickEntry(int row) {
    QListWidget* list = List();
    const QRect rect = list->visualItemRect(list->item(row));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, rect.center());
  }

  // What the sheet does before it stores a page.
  bool Store() { return m_page->UpdateData(true) && m_page->SaveParameters(); }

  // Sets the count before the diameters, which are then written by index from 0. This fills the
  // sediment diameters only; the cohesive variant reads its own series.
  void SetClasses(const std::vector<double>& diameters) {
    Record().SetSizeClassCount(static_cast<int>(diameters.size()));
    for (std::size_t c = 0; c < diameters.size(); ++c)
      Record().SetSizeClassDiameter(static_cast<int>(c), diameters[c]);
  }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  // The platform is checked while the harness still exists, since it is a part of it; resetting
  // first would leave nothing to ask.
  void cleanup() {
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  // Qt Test pairs this with the test by its name, which must be the test's own name plus "_data".
  // The test then runs once for each row, with init and cleanup around it.
  void pageShowsItsControlsAsSpelt_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<bool>("thicknessEnabled");
    QTest::newRow("sediment") << 0 << true;
    QTest::newRow("cohesive") << 1 << false;
  }

  void pageShowsItsControlsAsSpelt() {
    QFETCH(int, variant);
    QFETCH(bool, thicknessEnabled);
    Open(variant);
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0),
             QString("Sediment Size Classes"));
    QGroupBox* group = FindGroup(m_page, "Define Size Class");
    QVERIFY(group);
    // Pairs each control, found by its name, with the object name it must carry and whether it
    // sits inside the group box.
    const struct {
      QWidget* control;
      const char* id;
      bool inGroup;
    } placed[] = {
        {Edit("Number of Bed Layers"), "1622", false},
        {Edit("Minimum Mixing Layer Thickness"), "1626", false},
        {List(), "1219", true},
        {Diameter(), "1213", true},
        {Button("Add Size Class"), "1214", true},
        {Button("Delete Size Class"), "1216", true},
        {Button("Clear All"), "1220", true},
    };
    // The pointer is checked before it is used, so a control that is not found fails with its id
    // instead of crashing the run.
    for (const auto& p : placed) {
      QVERIFY2(p.control, p.id);
      QCOMPARE(p.control->objectName(), QString(p.id));
      QCOMPARE(group->isAncestorOf(p.control), p.inGroup);
    }
    for (const char* label :
         {"Number of Bed Layers", "Minimum Mixing Layer Thickness", "Diameter (m)"})
      QCOMPARE(LabelTextOf(m_page, Edit(label)), QString(label));
    QCOMPARE(LabelTextOf(m_page, List()), kListName);
    for (const char* button : {"Add Size Class", "Delete Size Class", "Clear All"})
      QCOMPARE(Button(button)->text(), QString(button));
    // The list sorts itself, which is why no test has to add diameters in order.
    QVERIFY(List()->isSortingEnabled());
    QCOMPARE(Edit("Minimum Mixing Layer Thickness")->isEnabled(), thicknessEnabled);
    // Filling the edit with its starting "0" while the page opens must not count as a change, so
    // Apply stays disabled.
    QCOMPARE(Diameter()->text(), QString("0"));
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void onlyTypingADiameterMarksThePageModified() {
    Open();
    TypeInto(Edit("Number of Bed Layers"), "5");
    TypeInto(Edit("Minimum Mixing Layer Thickness"), "0.1");
    QVERIFY(!m_harness->ApplyEnabled());
    TypeInto(Diameter(), "0.001");
    QVERIFY(m_harness->ApplyEnabled());
    // The layers typed are stored with the classes all the same.
    QVERIFY(Store());
    QCOMPARE(Record().numberOfBedLayers, 5);
    QCOMPARE(Record().minThickness, 0.1);
    QCOMPARE(m_harness->settings.bedLayerCount, 5);
  }

  // With 8 decimals throughout, text order is also size order as long as the digits before the
  // point are equally many: "0.00005000" comes before "0.00010000". A 10 would sort before a 9.
  void classesListInTextOrderAndStoreInThatOrder() {
    CTempFolder folder;
    Record().caseFolder = folder.Path().string();
    Record().caseName = "Case-1";
    Open();
    // The test sets neither value, so these are the defaults of a fresh record as the page shows
    // them.
    QCOMPARE(Edit("Number of Bed Layers")->text(), QString("3"));
    QCOMPARE(Edit("Minimum Mixing Layer Thickness")->text(), QString("0.05"));
    for (const char* diameter : {"0.0001", "0.002", "0.00005"}) {
      AddClass(diameter);
      QCOMPARE(Diameter()->text(), QString("0"));
    }
    QCOMPARE(EntriesOf(List()), (QStringList{"0.00005000", "0.00010000", "0.00200000"}));
    QVERIFY(m_harness->ApplyEnabled());

    QVERIFY(Store());
    QCOMPARE(Record().numberOfSizeClasses, 3);
    QCOMPARE(Record().sizeClassDiameters, (std::vector<double>{0.00005, 0.0001, 0.002}));
    QCOMPARE(m_harness->settings.sizeClassCount, 3);
    QCOMPARE(m_harness->settings.bedLayerCount, 3);
    // The file gives the diameters in their shortest form, 5e-05 and not the list's 0.00005000,
    // and ends each line with a carriage return and line feed.
    QCOMPARE(Record().WriteSizeClassFile(), 1);
    QCOMPARE(CTempFolder::Read(Record().FilePath(".sgp")),
             std::string("3\r\n5e-05\r\n0.0001\r\n0.002\r\n3\t0.05\r\n"));
  }

  void aFourthClassIsRefusedAndStaysInTheEdit() {
    Open();
    for (const char* diameter : {"0.0001", "0.002", "0.00005"}) AddClass(diameter);
    // The notice is announced before the click that raises it.
    m_harness->platform->ExpectNotice();
    AddClass("0.0004");
    QCOMPARE(m_harness->platform->Messages().size(), std::size_t{1});
    CompareRefusal(m_harness->platform->Messages().back(), "At most 3 size classes are allowed.",
                   "QOVA_GUI-Add Size Class Error");
    QCOMPARE(List()->count(), 3);
    QCOMPARE(Diameter()->text(), QString("0.0004"));
    QVERIFY(Diameter()->hasFocus());

    // Deleting one makes room.
    ClickEntry(2);
    // Row 2 is 0.00200000, the last in text order, so the 0.0004 added next takes its place at the
    // end.
    QTest::mouseClick(Button("Delete Size Class"), Qt::LeftButton);
    AddClass("0.0004");
    QCOMPARE(EntriesOf(List()), (QStringList{"0.00005000", "0.00010000", "0.00040000"}));
  }

  // Entries are compared as listed, not as typed: 0.000100001 rounds to "0.00010000" at 8 decimals
  // and so counts as the same class. No notice is expected, and the edit still goes back to "0".
  void aDiameterOfTheSameTextIsAddedOnce() {
    Open();
    for (const char* diameter : {"0.0001", "0.0001", "0.000100001"}) AddClass(diameter);
    QCOMPARE(EntriesOf(List()), QStringList{"0.00010000"});
    QCOMPARE(Diameter()->text(), QString("0"));
  }

  void aDiameterThatIsNoNumberIsRefusedAndCleared() {
    Open();
    m_harness->platform->ExpectNotice();
    AddClass("abc");
    QCOMPARE(m_harness->platform->Messages().size(), std::size_t{1});
    CompareRefusal(m_harness->platform->Messages().back(), "Please enter a number.");
    QCOMPARE(List()->count(), 0);
    QCOMPARE(Diameter()->text(), QString("0"));
  }

  // A count of 0 stands for the default, 3 for sediment and 7 for cohesive. Other counts are shown
  // as they are.
  void bedLayersOfZeroOpenAsEachVariantsDefault_data() {
    QTest::addColumn<int>("variant");
    QTest::addColumn<int>("layers");
    QTest::addColumn<QString>("shown");
    QTest::newRow("sediment 0") << 0 << 0 << "3";
    QTest::newRow("sediment 4") << 0 << 4 << "4";
    QTest::newRow("cohesive 0") << 1 << 0 << "7";
    QTest::newRow("cohesive 2") << 1 << 2 << "2";
  }

  // Each variant keeps its layer count in a field of its own, so the row's value goes into the
  // field that variant reads, before the page opens.
  void bedLayersOfZeroOpenAsEachVariantsDefault() {
    QFETCH(int, variant);
    QFETCH(int, layers);
    QFETCH(QString, shown);
    (variant == 0 ? Record().numberOfBedLayers : Record().cohesiveBedLayerCount) = layers;
    Open(variant);
    QCOMPARE(Edit("Number of Bed Layers")->text(), shown);
  }

  void clickingAnEntryShowsItsDiameter() {
    SetClasses({0.0001, 0.002});
    Open();
    QCOMPARE(EntriesOf(List()), (QStringList{"0.00010000", "0.00200000"}));
    // This number is typed but not stored, so it would be lost if a click on the list reloaded
    // every edit from the record.
    TypeInto(Edit("Number of Bed Layers"), "5");
    ClickEntry(1);
    QCOMPARE(Diameter()->text(), QString("0.002"));
    ClickEntry(0);
    QCOMPARE(Diameter()->text(), QString("0.0001"));
    // What the user typed elsewhere stays, and looking is no change.
    QCOMPARE(Edit("Number of Bed Layers")->text(), QString("5"));
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void deleteAndClearAllEmptyTheList() {
    SetClasses({0.0001, 0.002, 0.005});
    Open();
    // Without a selection Delete takes nothing.
    QTest::mouseClick(Button("Delete Size Class"), Qt::LeftButton);
    QCOMPARE(List()->count(), 3);
    ClickEntry(1);
    QTest::mouseClick(Button("Delete Size Class"), Qt::LeftButton);
    QCOMPARE(EntriesOf(List()), (QStringList{"0.00010000", "0.00500000"}));
    // The click had put 0.002 in the edit; deleting the entry clears it from there too.
    QCOMPARE(Diameter()->text(), QString("0"));
    QVERIFY(m_harness->ApplyEnabled());
    QTest::mouseClick(Button("Clear All"), Qt::LeftButton);
    QCOMPARE(List()->count(), 0);
    // An empty list is stored as a count of 0 and not refused.
    QVERIFY(Store());
    QCOMPARE(Record().numberOfSizeClasses, 0);
    QCOMPARE(m_harness->settings.sizeClassCount, 0);
  }

  // The record gets a sediment class of 0.003 as well. It must neither show up in the cohesive
  // list nor change when the page stores.
  void cohesiveVariantStoresIntoItsDiameterSeries() {
    CDataSet& curves = *Record().cohesiveCurves;
    curves.AddSeriesVariable("CS_SGP", 0, 1);
    curves.PeekVariable("CS_SGP")->SetValue(0, 0.00002);
    Record().cohesiveSizeClassCount = 1;
    Record().cohesiveBedLayerCount = 0;
    SetClasses({0.003});
    Open(1);
    QCOMPARE(EntriesOf(List()), QStringList{"0.00002000"});
    AddClass("0.000004");
    AddClass("0.00001");
    TypeInto(Edit("Number of Bed Layers"), "2");
    QVERIFY(Store());
    QCOMPARE(Record().cohesiveSizeClassCount, 3);
    QCOMPARE(Record().cohesiveBedLayerCount, 2);
    // The series is looked up again after storing, rather than kept as a pointer from before.
    const CVariable* series = curves.PeekVariable("CS_SGP");
    QVERIFY(series);
    // The series grows from one value to three in list order, so 0.00002 moves from index 0 to
    // index 2.
    QCOMPARE(std::vector<double>(series->GetValues().begin(), series->GetValues().end()),
             (std::vector<double>{0.000004, 0.00001, 0.00002}));
    QCOMPARE(Record().sizeClassDiameters, (std::vector<double>{0.003}));
  }

  // The sample holds one fraction per class, with another value, 0.35, behind them. Adding 0.0005
  // between 0.0001 and 0.002 must shift 0.7 and 0.35 up by one and give the new class 0, turning
  // 0.3, 0.7, 0.35 into 0.3, 0, 0.7, 0.35.
  void addingAClassKeepsEachSamplesFractionOnItsDiameter() {
    SetClasses({0.0001, 0.002});
    Record().sampleCount = 1;
    CBedSample& sample = Record().bedSamples[0];
    sample.SetSizeClassCount(2);
    sample.SetValue(0, 0.3);
    sample.SetValue(1, 0.7);
    sample.SetValue(2, 0.35);
    Open();
    AddClass("0.0005");
    QVERIFY(Store());
    QCOMPARE(Record().sizeClassDiameters, (std::vector<double>{0.0001, 0.0005, 0.002}));
    QCOMPARE(Record().bedSamples[0].GetValues(), (std::vector<double>{0.3, 0.0, 0.7, 0.35}));
  }
};

// The moc file is included below because a class with Q_OBJECT defined in a source file needs its
// generated code in that same file.
QOVA_QTEST_MAIN(DLGSizeClassTest)
#include "DLGSizeClassTest.moc"
