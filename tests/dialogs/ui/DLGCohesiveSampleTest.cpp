// The Cohesive Bed Samples page on a real sheet: it counts as modified once shown, Add Sample
// fills both grids with the new sample's defaults, values typed into the cells' editors are
// stored (letters as 0), choosing another sample writes the layers back into the one shown,
// missing classes or layers are told at every entry, a refresh follows new counts and a Cancel
// after Add Sample keeps the longer series.

#include "dialogs/ui/DLGCohesiveSample.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>
#include <memory>
#include <vector>

#include "ParameterPageHarness.h"
#include "QtTestMain.h"
#include "dialogs/ui/ParameterGrid.h"
#include "model/DataSet.h"

namespace {

// Copies the series into a vector so that a test can compare it whole against a literal. A null
// series gives an empty vector, so a variable that is missing fails the comparison instead of
// being dereferenced.
std::vector<double> ValuesOf(const CVariable* series) {
  if (!series) return {};
  return {series->GetValues().begin(), series->GetValues().end()};
}

}  // namespace

// Each test fills the harness's record with SetCounts, opens the page on it, and then checks both
// the widgets and the record behind them. The page is borrowed: nothing here deletes it, and
// cleanup clears the pointer once the harness is gone.
class DLGCohesiveSampleTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  CDLGCohesiveSample* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }
  CDataSet& Curves() { return *Record().cohesiveCurves; }
  const std::vector<MessageRecord>& Messages() { return m_harness->platform->Messages(); }

  // Takes the size series out and adds it again so that a second call can give it another length.
  // The sizes need not match the class count: the test of missing classes passes two sizes with a
  // count of 0.
  void SetCounts(int classes, int layers, const std::vector<double>& sizes) {
    Record().cohesiveSizeClassCount = classes;
    Record().cohesiveBedLayerCount = layers;
    Curves().RemoveVariableByName("CS_SGP");
    Curves().AddSeriesVariable("CS_SGP", Curves().GetVariableCount(),
                               static_cast<int>(sizes.size()));
    Curves().PeekVariable("CS_SGP")->SetValues(sizes.data(), static_cast<int>(sizes.size()));
  }
  void Open() {
    m_page = m_harness->Make<CDLGCohesiveSample>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  // The grids are looked up by object name, which is the control's number written as text.
  CParameterGrid* SampleGrid() { return m_page->findChild<CParameterGrid*>("1340"); }
  CParameterGrid* LayerGrid() { return m_page->findChild<CParameterGrid*>("1341"); }
  QComboBox* SampleList() { return FindControl<QComboBox>(m_page, "Sediment Fraction in Bed"); }
  QPushButton* AddSampleButton() { return FindControl<QPushButton>(m_page, "Add Sample"); }
  QLineEdit* LayerCountEdit() { return FindControl<QLineEdit>(m_page, "Number of Layers"); }
  CField* Field(const char* name) { return Curves().PeekField(name); }
  // Components count from 0 and hold one value per sample. In BED_FRACTION the classes of one
  // layer lie together, so layer 2, class 2 with three classes is component (2 - 1) * 3 + (2 - 1)
  // = 4. A missing field gives an empty vector.
  std::vector<double> Component(const char* field, int component) {
    CField* found = Field(field);
    return ValuesOf(found ? found->GetComponent(component) : nullptr);
  }

  // Clicks the cell and types, the first key opening its editor.
  void TypeIntoCell(CParameterGrid* grid, int row, int column, const QString& text) {
    const QModelIndex cell = grid->model()->index(row, column);
    // The click goes to viewport coordinates, so the cell has to be scrolled into view before its
    // rectangle is asked for.
    grid->scrollTo(cell);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(cell).center());
    QCOMPARE(grid->currentRow(), row);
    QCOMPARE(grid->currentColumn(), column);
    // Only the first character is sent to the grid. The rest has to wait until the editor is open
    // and has the focus, or it would go to the grid instead of into the cell.
    QTest::keyClicks(grid, text.left(1));
    QTRY_VERIFY(grid->IsEditing());
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
  }
  void TypeAndEnter(CParameterGrid* grid, int row, int column, const QString& text) {
    TypeIntoCell(grid, row, column, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!grid->IsEditing());
    QCOMPARE(grid->CellText(row, column), text);
    // Return must end the cell's edit only; if it also reached a default button of the sheet, the
    // sheet would close here.
    QVERIFY(m_harness->sheet->isVisible());
  }
  // What the sheet does before it stores a page.
  bool Store() { return m_page->UpdateData(true) && m_page->SaveParameters(); }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  void cleanup() {
    // The check comes first because the platform that recorded the messages belongs to the harness
    // destroyed on the next line.
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void showsTheGridsAndCountsAsModifiedOnceShown() {
    SetCounts(3, 2, {5e-06, 1e-05, 2e-05});
    Open();
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0),
             QString("Cohesive Bed Samples"));
    QVERIFY(m_harness->ApplyEnabled());
    QCOMPARE(LayerCountEdit()->text(), QString("2"));
    QVERIFY(!LayerCountEdit()->isEnabled());
    QVERIFY(FindGroup(m_page, "Sediment Fraction in Bed"));
    QVERIFY(FindControl<QPushButton>(m_page, "Reset"));
    // Rows 0 and 1 are headings, so the first sample stands in row 2.
    QCOMPARE(SampleGrid()->rowCount(), 100);
    // Four columns come before the classes here, hence 4 + 3 = 7. The layer grid has five before
    // them, so its third class is column 5 + 2 = 7.
    QCOMPARE(SampleGrid()->columnCount(), 7);
    QCOMPARE(SampleGrid()->CellText(0, 6), QString("Class-3"));
    QCOMPARE(SampleGrid()->CellText(1, 4), QString("5e-06"));
    QCOMPARE(LayerGrid()->CellText(1, 7), QString("2e-05"));
    QVERIFY(!(SampleGrid()->item(1, 4)->flags() & Qt::ItemIsEditable));
    QVERIFY(!(LayerGrid()->item(3, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(SampleGrid()->item(2, 1)->flags() & Qt::ItemIsEditable);
    QCOMPARE(SampleGrid()->item(2, 1)->background().color(), QColor(255, 255, 224));
    QCOMPARE(SampleList()->count(), 0);

    QTest::mouseClick(AddSampleButton(), Qt::LeftButton);
    QCOMPARE(SampleList()->count(), 1);
    QCOMPARE(SampleList()->currentText(), QString("Sample-1"));
    // The default shares the bed equally among the classes: 1 / 3 shown with six digits.
    for (int c = 4; c < 7; ++c) QCOMPARE(SampleGrid()->CellText(2, c), QString("0.333333"));
    QCOMPARE(SampleGrid()->CellText(2, 1), QString("0"));
    // Two heading rows and one row for each of the 2 layers.
    QCOMPARE(LayerGrid()->rowCount(), 4);
    QCOMPARE(LayerGrid()->CellText(3, 7), QString("0.333333"));
    QCOMPARE(LayerGrid()->CellText(3, 4), QString("0"));
    // One component for each pair of layer and class: 2 * 3 = 6.
    QCOMPARE(Field("BED_FRACTION")->GetComponentCount(), 6);
    // Add Sample lengthens the list and the series, but the record's sample count stays as it was
    // until the page is stored.
    QCOMPARE(Record().cohesiveSampleCount, 0);
  }

  void typedCellsAreStoredAndLettersStoreZero() {
    SetCounts(2, 2, {1e-05, 2e-05});
    Open();
    QTest::mouseClick(AddSampleButton(), Qt::LeftButton);
    TypeAndEnter(SampleGrid(), 2, 2, "1.5");
    // TypeAndEnter finds the letters still in the cell after Return, so the 0 appears only in what
    // is stored.
    TypeAndEnter(LayerGrid(), 2, 1, "abc");
    // Row 3 is layer 2 and column 6 is class 2, which is component (2 - 1) * 2 + (2 - 1) = 3
    // below.
    TypeAndEnter(LayerGrid(), 3, 6, "0.8");
    // A cell still being edited when the user clicks Apply is stored as typed.
    TypeIntoCell(SampleGrid(), 2, 3, "45");
    // The editor is left open on purpose: the click has to end the edit, and the wait below makes
    // sure it has before the values are read.
    QTest::mouseClick(m_harness->sheet->ApplyButton(), Qt::LeftButton);
    QTRY_VERIFY(!SampleGrid()->IsEditing());
    QVERIFY(Store());
    QCOMPARE(Record().cohesiveSampleCount, 1);
    QCOMPARE(ValuesOf(Curves().PeekVariable("CRITIC_DEP")), std::vector<double>{1.5});
    QCOMPARE(ValuesOf(Curves().PeekVariable("SUS_CON")), std::vector<double>{45});
    QCOMPARE(Component("DRY_DENSITY", 0), std::vector<double>{0});
    QCOMPARE(Component("BED_FRACTION", 3), std::vector<double>{0.8});
  }

  void choosingAnotherSampleWritesTheLayersBack() {
    SetCounts(2, 2, {1e-05, 2e-05});
    Open();
    QTest::mouseClick(AddSampleButton(), Qt::LeftButton);
    QTest::mouseClick(AddSampleButton(), Qt::LeftButton);
    QCOMPARE(SampleList()->count(), 2);
    TypeAndEnter(LayerGrid(), 2, 2, "7.5");
    // Leaving Sample-1 is what writes its layers back, with no Store in between. The 7.5 lands in
    // the first place of the component and Sample-2 keeps its default 0 in the second.
    QVERIFY(PickEntry(SampleList(), 1));
    QCOMPARE(Component("SHEAR_STRENGTH", 0), (std::vector<double>{7.5, 0}));
    QCOMPARE(LayerGrid()->CellText(2, 2), QString("0"));
    // This cell now belongs to Sample-2, layer 2, so the value goes to component 1, second place.
    TypeAndEnter(LayerGrid(), 3, 4, "0.01");
    QVERIFY(PickEntry(SampleList(), 0));
    QCOMPARE(LayerGrid()->CellText(2, 2), QString("7.5"));
    QCOMPARE(Component("LAY_THICKNESS", 1), (std::vector<double>{0, 0.01}));
  }

  void missingClassesOrLayersAreToldAtEveryEntry_data() {
    QTest::addColumn<int>("classes");
    QTest::addColumn<int>("layers");
    QTest::addColumn<QStringList>("messages");
    QTest::newRow("no classes") << 0 << 2 << QStringList{"Please define size classes first !"};
    QTest::newRow("no layers") << 2 << 0 << QStringList{"Please set number of bed layers !"};
    QTest::newRow("neither") << 0 << 0
                             << QStringList{"Please define size classes first !",
                                            "Please set number of bed layers !"};
  }
  void missingClassesOrLayersAreToldAtEveryEntry() {
    QFETCH(int, classes);
    QFETCH(int, layers);
    QFETCH(QStringList, messages);
    SetCounts(classes, layers, {1e-05, 2e-05});
    // Open and RefreshPage each count as an entry, so every message is due twice. The notices are
    // announced beforehand because they come up while those calls run.
    for (int n = 0; n < 2 * messages.size(); ++n) m_harness->platform->ExpectNotice();
    Open();
    m_page->RefreshPage();
    QCOMPARE(Messages().size(), std::size_t(2 * messages.size()));
    for (int n = 0; n < 2 * messages.size(); ++n) {
      const MessageRecord& shown = Messages()[static_cast<std::size_t>(n)];
      // With both missing the texts alternate, classes before layers: n = 0, 1, 2, 3 compares with
      // entries 0, 1, 0, 1.
      QCOMPARE(QString::fromStdString(shown.text), messages[n % messages.size()]);
      QCOMPARE(shown.caption, std::string("QOVA_GUI-Error"));
      QCOMPARE(shown.icon, MessageIcon::Exclamation);
    }
    QVERIFY(!AddSampleButton()->isEnabled());
    QCOMPARE(SampleGrid()->CellText(0, 1), QString("1st Layer No."));
    // The grid is still laid out when something is missing; with no layers just its two heading
    // rows remain.
    QCOMPARE(LayerGrid()->rowCount(), layers + 2);
  }

  void refreshFollowsNewClassAndLayerCounts() {
    SetCounts(2, 2, {1e-05, 2e-05});
    Open();
    QTest::mouseClick(AddSampleButton(), Qt::LeftButton);
    TypeAndEnter(LayerGrid(), 3, 6, "0.9");  // layer 2, class 2
    QVERIFY(Store());
    // Apply is brought back to its disabled state here, so that finding it enabled later can be
    // put down to the refresh.
    QTest::mouseClick(m_harness->sheet->ApplyButton(), Qt::LeftButton);
    QVERIFY(!m_harness->ApplyEnabled());

    // What Apply on the size-class page leaves: a third class in between, a third layer.
    SetCounts(3, 3, {1e-05, 1.5e-05, 2e-05});
    m_page->RefreshPage();
    QVERIFY(m_harness->ApplyEnabled());
    QCOMPARE(LayerCountEdit()->text(), QString("3"));
    QCOMPARE(LayerGrid()->rowCount(), 5);
    QCOMPARE(LayerGrid()->columnCount(), 8);
    QCOMPARE(LayerGrid()->CellText(1, 6), QString("1.5e-05"));
    // Values keep their place by class number, not by size: 0.9 was typed for class 2 when that
    // was 2e-05 and now stands under 1.5e-05. Cells of the new class and the new layer get the
    // default of 1 / 3.
    QCOMPARE(LayerGrid()->CellText(3, 6), QString("0.9"));
    QCOMPARE(LayerGrid()->CellText(3, 7), QString("0.333333"));
    QCOMPARE(LayerGrid()->CellText(4, 5), QString("0.333333"));
    QCOMPARE(SampleGrid()->CellText(2, 6), QString("0.333333"));
    // Now 3 layers * 3 classes = 9 components, while a field without classes such as LAY_AGE has
    // one for each layer.
    QCOMPARE(Field("BED_FRACTION")->GetComponentCount(), 9);
    QCOMPARE(Field("LAY_AGE")->GetComponentCount(), 3);
    QVERIFY(Store());
    // The same cell was component 1 * 2 + 1 = 3 with two classes and is 1 * 3 + 1 = 4 with three,
    // so the refresh has to move the values to their new components.
    QCOMPARE(Component("BED_FRACTION", 4), std::vector<double>{0.9});
  }

  void cancelAfterAddSampleKeepsTheLongerSeries() {
    SetCounts(1, 1, {1e-05});
    Open();
    QTest::mouseClick(AddSampleButton(), Qt::LeftButton);
    QTest::mouseClick(m_harness->sheet->CancelButton(), Qt::LeftButton);
    QVERIFY(!m_harness->sheet->isVisible());
    // Cancel does not take back what Add Sample put into the series: one value stays in each of
    // those checked, though the record still counts no samples. With a single class its default
    // fraction is 1 / 1 = 1.
    QCOMPARE(ValuesOf(Curves().PeekVariable("NSUR")), std::vector<double>{0});
    QCOMPARE(Component("SUS_FRACTION", 0), std::vector<double>{1});
    QCOMPARE(Record().cohesiveSampleCount, 0);
  }
};

QOVA_QTEST_MAIN(DLGCohesiveSampleTest)
#include "DLGCohesiveSampleTest.moc"
