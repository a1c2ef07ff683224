// The Bed Samples page on a real sheet, as a user works it: Add Sample and Reset change only the
// grid, cells typed into reach the record when the page stores, and the store refuses with one
// message per sample whose fractions do not add up to 1, leaving the record as it was.

#include "dialogs/ui/DLGBedSample.h"

#include <QApplication>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <vector>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"
#include "dialogs/ui/ParameterGrid.h"

// Sets up size classes and samples in the record, opens the page on them and works its grid and
// two buttons. The grid has two heading rows, so sample s sits in row s + 2, with its number in
// column 0, porosity in column 1 and the fractions from column 2 on. A record sample keeps the
// fractions first and porosity last, so expected values change order between grid and record.
// Edits stay in the grid until SaveParameters checks the sums and writes them.
class DLGBedSampleTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  CDLGBedSample* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }
  CParameterGrid* Grid() { return FindControl<CParameterGrid>(m_page, "Bed Samples"); }
  QPushButton* Button(const char* label) { return FindControl<QPushButton>(m_page, label); }

  // Replaces the record's classes; the count is set first, then one diameter for each index. An
  // empty list leaves the record without classes.
  void SetClasses(const std::vector<double>& diameters) {
    Record().SetSizeClassCount(static_cast<int>(diameters.size()));
    for (std::size_t k = 0; k < diameters.size(); ++k)
      Record().SetSizeClassDiameter(static_cast<int>(k), diameters[k]);
  }
  // Appends behind the samples already there: sampleCount++ gives the free slot and counts it in
  // one step. Porosity goes in the slot after the last fraction, so two fractions put it at index
  // 2.
  void AddRecordSample(const std::vector<double>& fractions, double porosity) {
    CBedSample& sample = Record().bedSamples[static_cast<std::size_t>(Record().sampleCount++)];
    sample.SetSizeClassCount(static_cast<int>(fractions.size()));
    for (std::size_t k = 0; k < fractions.size(); ++k)
      sample.SetValue(static_cast<int>(k), fractions[k]);
    sample.SetValue(static_cast<int>(fractions.size()), porosity);
  }
  // Returns the values by value, so a result does not change with a later store.
  std::vector<double> RecordValues(int sample) {
    return Record().bedSamples[static_cast<std::size_t>(sample)].GetValues();
  }

  void Open() {
    m_page = m_harness->Make<CDLGBedSample>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }
  // One sample's row as shown, porosity first.
  QStringList Row(int sample) {
    // Column 0 is left out because the sample number is there even when the row holds no sample.
    QStringList texts;
    for (int c = 1; c < Grid()->columnCount(); ++c) texts << Grid()->CellText(sample + 2, c);
    return texts;
  }
  // Clicks the cell and types, which opens its editor; Enter ends the edit.
  void TypeIntoCell(int row, int column, const QString& text) {
    CParameterGrid* grid = Grid();
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
    // Makes sure that the click reached the intended cell after scrolling, before any key is sent.
    QCOMPARE(grid->currentRow(), row);
    // The first character goes to the grid and opens the editor; the rest goes to the widget with
    // the focus, which is the editor only once IsEditing is true. Hence the wait between the two.
    QTest::keyClicks(grid, text.left(1));
    QTRY_VERIFY(grid->IsEditing());
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!grid->IsEditing());
    QCOMPARE(grid->CellText(row, column), text);
    // Enter has to end the edit only and not reach the sheet as well, where it could press a
    // default button and close it.
    QVERIFY(m_harness->sheet->isVisible());
  }
  const std::vector<MessageRecord>& Messages() { return m_harness->platform->Messages(); }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  void cleanup() {
    // The check is skipped if init did not get as far as making a harness.
    if (m_harness) m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void addSampleGivesEqualFractionsAndStoresAtTheStore() {
    SetClasses({0.0001, 0.002, 0.00005});
    Open();
    CParameterGrid* grid = Grid();
    QCOMPARE(grid->objectName(), QString("1164"));
    // A short list still gets 100 rows, headings included; the grid grows only when the samples
    // need more.
    QCOMPARE(grid->rowCount(), 100);
    QCOMPARE(grid->CellText(0, 0), QString("Sample"));
    QCOMPARE(grid->CellText(0, 1), QString("Porosity"));
    QCOMPARE(grid->CellText(0, 4), QString("Size Class-3"));
    QCOMPARE(grid->CellText(1, 2), QString("(0.0001)"));
    // Diameters are shown in short general form, so 0.00005 appears with an exponent.
    QCOMPARE(grid->CellText(1, 4), QString("(5e-05)"));
    QCOMPARE(Button("Reset")->objectName(), QString("3"));
    QCOMPARE(Button("Add Sample")->objectName(), QString("4"));
    QVERIFY(!m_harness->ApplyEnabled());

    ClickButton(Button("Add Sample"));
    // A new sample starts with porosity 0.4 and 1 / 3 for each of the three classes, shown to six
    // digits.
    QCOMPARE(Row(0), QStringList({"0.4", "0.333333", "0.333333", "0.333333"}));
    QVERIFY(m_harness->ApplyEnabled());
    QCOMPARE(Record().sampleCount, 0);

    QVERIFY(m_page->UpdateData(true));
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().sampleCount, 1);
    QCOMPARE(m_harness->settings.bedSampleCount, 1);
    // The store takes the text shown, so 0.333333 is kept and not 1 / 3. The sum is 0.999999 and
    // passes, which means that the check allows for rounding.
    QCOMPARE(RecordValues(0), (std::vector<double>{0.333333, 0.333333, 0.333333, 0.4}));
    QVERIFY(Messages().empty());
  }

  void typedFractionsOverOneAreRefusedAndTheRecordKept() {
    SetClasses({0.0001, 0.002});
    AddRecordSample({0.5, 0.5}, 0.4);
    m_harness->settings.bedSampleCount = 1;
    Open();
    // Makes the sum 0.6 + 0.5 = 1.1.
    TypeIntoCell(2, 2, "0.6");
    QVERIFY(m_harness->ApplyEnabled());

    m_harness->platform->ExpectNotice();
    QVERIFY(!m_page->SaveParameters());
    QCOMPARE(Messages().size(), std::size_t{1});
    CompareRefusal(Messages()[0], "The sum of the fractions of Sample 1 should be 1.",
                   "QOVA_GUI-Error");
    QCOMPARE(RecordValues(0), (std::vector<double>{0.5, 0.5, 0.4}));

    // Now 0.6 + 0.4 = 1, so the same grid stores, together with the new porosity, which is not
    // part of the sum.
    TypeIntoCell(2, 3, "0.4");
    TypeIntoCell(2, 1, "0.3");
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(RecordValues(0), (std::vector<double>{0.6, 0.4, 0.3}));
  }

  void everyFailingSampleHasItsOwnMessage() {
    SetClasses({0.001, 0.01});
    AddRecordSample({0.1, 0.9}, 0.4);
    AddRecordSample({0.2, 0.8}, 0.4);
    AddRecordSample({0.3, 0.7}, 0.4);
    Open();
    // Sample 1 becomes 0.2 + 0.9 = 1.1. Row 4 is sample 3, whose second fraction is then no number
    // at all and is refused with the same message about the sum.
    TypeIntoCell(2, 2, "0.2");
    TypeIntoCell(4, 3, "abc");
    // Announced once for each message; sample 2 still adds up to 1 and must not raise one.
    m_harness->platform->ExpectNotice();
    m_harness->platform->ExpectNotice();
    QVERIFY(!m_page->SaveParameters());
    QCOMPARE(Messages().size(), std::size_t{2});
    CompareRefusal(Messages()[0], "The sum of the fractions of Sample 1 should be 1.",
                   "QOVA_GUI-Error");
    CompareRefusal(Messages()[1], "The sum of the fractions of Sample 3 should be 1.",
                   "QOVA_GUI-Error");
    QCOMPARE(RecordValues(2), (std::vector<double>{0.3, 0.7, 0.4}));
  }

  void resetThenStoreKeepsNoSample() {
    SetClasses({0.001});
    AddRecordSample({1.0}, 0.3);
    AddRecordSample({1.0}, 0.3);
    Open();
    ClickButton(Button("Reset"));
    QCOMPARE(Row(0), QStringList({"", ""}));
    QCOMPARE(Row(1), QStringList({"", ""}));
    // Reset blanks porosity and fractions but leaves the row numbers standing.
    QCOMPARE(Grid()->CellText(2, 0), QString("1"));
    QCOMPARE(Record().sampleCount, 2);
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().sampleCount, 0);
    QCOMPARE(m_harness->settings.bedSampleCount, 0);
  }

  void withoutClassesTheUserIsToldAndNeitherButtonWorks() {
    // Announced before Open, because the page gives the message while it opens.
    m_harness->platform->ExpectNotice();
    Open();
    QCOMPARE(Messages().size(), std::size_t{1});
    CompareRefusal(Messages()[0], "Please define size classes first !", "QOVA_GUI-Error");
    QVERIFY(!Button("Reset")->isEnabled());
    QVERIFY(!Button("Add Sample")->isEnabled());
    // Only the number and porosity columns remain when there are no classes.
    QCOMPARE(Grid()->columnCount(), 2);
  }

  void aLongSampleListIsShownAndStoredWhole() {
    SetClasses({0.0001, 0.002});
    for (int s = 0; s < 120; ++s) AddRecordSample({0.25, 0.75}, 0.3);
    // The last sample gets fractions unlike the other 119, so a cut or shifted list would show in
    // its row.
    Record().bedSamples[119].SetValue(0, 0.5);
    Record().bedSamples[119].SetValue(1, 0.5);
    Open();
    // 120 samples and 2 heading rows, more than the 100 rows a short list gets.
    QCOMPARE(Grid()->rowCount(), 122);
    QCOMPARE(Grid()->CellText(121, 0), QString("120"));
    QCOMPARE(Row(119), QStringList({"0.3", "0.5", "0.5"}));
    TypeIntoCell(121, 1, "0.45");
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().sampleCount, 120);
    QCOMPARE(RecordValues(119), (std::vector<double>{0.5, 0.5, 0.45}));
    QCOMPARE(RecordValues(0), (std::vector<double>{0.25, 0.75, 0.3}));
  }

  // The limit is 500 samples: with 499 the button still works once, the grid then has 500 + 2
  // rows, and the button goes off. Reset frees the places and turns it on again.
  void addSampleStopsAtTheRecordsTable() {
    SetClasses({0.001});
    for (int s = 0; s < 499; ++s) AddRecordSample({1.0}, 0.4);
    Open();
    QVERIFY(Button("Add Sample")->isEnabled());
    ClickButton(Button("Add Sample"));
    QCOMPARE(Grid()->rowCount(), 502);
    QCOMPARE(Grid()->CellText(501, 0), QString("500"));
    QCOMPARE(Row(499), QStringList({"0.4", "1"}));
    QVERIFY(!Button("Add Sample")->isEnabled());
    QVERIFY(Button("Reset")->isEnabled());
    ClickButton(Button("Reset"));
    QVERIFY(Button("Add Sample")->isEnabled());
  }

  // Fractions belong to diameters and not to columns. When the classes change, the typed but
  // unstored values are matched by diameter, a class that is new gets 0, and a class that is gone
  // takes its fraction with it.
  void aNewClassKeepsEachFractionOnItsDiameter() {
    SetClasses({0.0001, 0.002});
    AddRecordSample({0.3, 0.7}, 0.4);
    Open();
    TypeIntoCell(2, 3, "0.6");
    TypeIntoCell(2, 2, "0.4");
    // The size classes are applied with 0.0005 sorted in between.
    SetClasses({0.0001, 0.0005, 0.002});
    m_page->RefreshPage();
    QCOMPARE(Grid()->columnCount(), 5);
    QCOMPARE(Grid()->CellText(1, 2), QString("(0.0001)"));
    QCOMPARE(Grid()->CellText(1, 3), QString("(0.0005)"));
    QCOMPARE(Grid()->CellText(1, 4), QString("(0.002)"));
    // Porosity 0.4 comes first; 0.6 has moved one column to the right with its diameter 0.002, and
    // the new 0.0005 holds 0.
    QCOMPARE(Row(0), QStringList({"0.4", "0.4", "0", "0.6"}));
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(RecordValues(0), (std::vector<double>{0.4, 0.0, 0.6, 0.4}));

    // The classes change again and the page stores without a refresh: the same carrying.
    TypeIntoCell(2, 2, "0");
    TypeIntoCell(2, 3, "0.4");
    SetClasses({0.0005, 0.002});
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(RecordValues(0), (std::vector<double>{0.4, 0.6, 0.4}));
    // The store has rebuilt the grid too: number, porosity and two classes make 4 columns.
    QCOMPARE(Grid()->columnCount(), 4);
    QCOMPARE(Grid()->CellText(1, 2), QString("(0.0005)"));
    QCOMPARE(Row(0), QStringList({"0.4", "0.4", "0.6"}));
  }

  void refreshWithoutClassesLeftTellsTheUserAgain() {
    SetClasses({0.001});
    AddRecordSample({1.0}, 0.4);
    Open();
    QVERIFY(Button("Add Sample")->isEnabled());
    // The classes vanish while the page is open; the refresh must then end in the same state as
    // opening without classes, with the message given again.
    SetClasses({});
    m_harness->platform->ExpectNotice();
    m_page->RefreshPage();
    QCOMPARE(Messages().size(), std::size_t{1});
    CompareRefusal(Messages()[0], "Please define size classes first !", "QOVA_GUI-Error");
    QVERIFY(!Button("Reset")->isEnabled());
    QVERIFY(!Button("Add Sample")->isEnabled());
    QCOMPARE(Grid()->columnCount(), 2);
  }
};

QOVA_QTEST_MAIN(DLGBedSampleTest)
#include "DLGBedSampleTest.moc"
