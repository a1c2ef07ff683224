// The parameter pages' grid in a dialog with OK and Cancel, as a user types into it: Enter and
// Escape stay in the grid, header cells cannot be edited, and the selected cells copy and paste
// in the clipboard form of every grid.

#include "dialogs/ui/ParameterGrid.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "QtTestMain.h"

namespace {

CCellGrid SampleCells() {
  CCellGrid cells(5, 4, 2, 1);
  cells.SetText(0, 0, "Sample");
  cells.SetText(0, 1, "Porosity");
  for (int r = 2; r < 5; ++r) cells.SetText(r, 0, std::to_string(r - 1));
  cells.SetText(2, 1, "0.4");
  return cells;
}

}  // namespace

class ParameterGridTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QDialog> m_dialog;
  CParameterGrid* m_grid = nullptr;

  QPoint CellCentre(int row, int column) const {
    return m_grid->visualRect(m_grid->model()->index(row, column)).center();
  }
  // Clicks the cell and types, which opens its editor with the first key.
  void TypeIntoCell(int row, int column, const QString& text) {
    QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, CellCentre(row, column));
    QCOMPARE(m_grid->currentRow(), row);
    QTest::keyClicks(m_grid, text.left(1));
    QTRY_VERIFY(m_grid->IsEditing());
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
  }

 private slots:
  void init() {
    m_dialog = std::make_unique<QDialog>();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, m_dialog.get(), &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, m_dialog.get(), &QDialog::reject);
    m_grid = new CParameterGrid;
    auto* layout = new QVBoxLayout(m_dialog.get());
    layout->addWidget(m_grid);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    m_grid->Fill(SampleCells());
    QVERIFY(ShowAndActivate(*m_dialog));
  }
  void cleanup() { m_dialog.reset(); }

  void showsTheCellsWithTheirHeadersFixed() {
    QCOMPARE(m_grid->rowCount(), 5);
    QCOMPARE(m_grid->columnCount(), 4);
    QCOMPARE(m_grid->CellText(0, 1), QString("Porosity"));
    QVERIFY(!(m_grid->item(0, 1)->flags() & Qt::ItemIsEditable));
    QVERIFY(!(m_grid->item(3, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(m_grid->item(2, 1)->flags() & Qt::ItemIsEditable);
    QVERIFY(m_grid->item(0, 1)->background() != m_grid->item(2, 1)->background());
    QCOMPARE(m_grid->Cells(), SampleCells());
  }

  void enterEndsTheEditAndTheDialogStays() {
    QSignalSpy edited(m_grid, &CParameterGrid::CellEdited);
    TypeIntoCell(2, 2, "0.25");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(m_grid->CellText(2, 2), QString("0.25"));
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), 0);
    QCOMPARE(edited.count(), 1);
    // Enter on the grid itself opens the cell's editor; Escape then leaves it unchanged.
    QTRY_VERIFY(!m_grid->IsEditing());
    QTest::keyClick(m_grid, Qt::Key_Enter);
    QTRY_VERIFY(m_grid->IsEditing());
    QTest::keyClicks(QApplication::focusWidget(), "9");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!m_grid->IsEditing());
    QCOMPARE(m_grid->CellText(2, 2), QString("0.25"));
    QTest::keyClick(m_grid, Qt::Key_Escape);
    QVERIFY(m_dialog->isVisible());
  }

  void copyAndPasteTheSelectionAsTabSeparatedText() {
    m_grid->setRangeSelected(QTableWidgetSelectionRange(0, 0, 2, 1), true);
    QVERIFY(m_grid->CanCopy());
    m_grid->Copy();
    QCOMPARE(QApplication::clipboard()->text(), QString("Sample\tPorosity\r\n\t\r\n1\t0.4"));
    QApplication::clipboard()->setText("0.3\t0.7\r\n0.5\t0.5\r\n9\t9\t9\t9\r\n");
    QVERIFY(m_grid->CanPaste());
    m_grid->setCurrentCell(2, 2);
    m_grid->Paste();
    QCOMPARE(m_grid->CellText(2, 2), QString("0.3"));
    QCOMPARE(m_grid->CellText(2, 3), QString("0.7"));
    QCOMPARE(m_grid->CellText(3, 2), QString("0.5"));
    QCOMPARE(m_grid->CellText(4, 2), QString("9"));
    QCOMPARE(m_grid->columnCount(), 4);
    // What was pasted is the selection.
    QCOMPARE(m_grid->selectedRanges().size(), 1);
    QCOMPARE(m_grid->selectedRanges().front().rowCount(), 3);
    QCOMPARE(m_grid->selectedRanges().front().columnCount(), 2);
    // Pasting on a header starts at the first cell the user may edit.
    m_grid->setCurrentCell(0, 0);
    QApplication::clipboard()->setText("0.1");
    m_grid->Paste();
    QCOMPARE(m_grid->CellText(0, 0), QString("Sample"));
    QCOMPARE(m_grid->CellText(2, 1), QString("0.1"));
    m_grid->clearSelection();
    m_grid->setRangeSelected(QTableWidgetSelectionRange(2, 0, 2, 2), true);
    m_grid->Cut();
    QCOMPARE(m_grid->CellText(2, 0), QString("1"));
    QCOMPARE(m_grid->CellText(2, 1), QString());
    QCOMPARE(m_grid->CellText(2, 2), QString());
  }
};

QOVA_QTEST_MAIN(ParameterGridTest)
#include "ParameterGridTest.moc"
