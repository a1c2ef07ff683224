// The time-series editor as a user meets it: a narrow dialog of the template's buttons that
// widens for its plot, cells typed into and kept on OK when the user says so, the number of
// ordinates refused out of range, the clipboard in and out, Enter and Escape that never close
// it, and the plotted series read back as a blue line.

#include "dialogs/ui/DLGSpreadSheet.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>
#include <vector>

#include "PageControls.h"
#include "PageTestPlatform.h"
#include "QtTestMain.h"
#include "SeriesValues.h"
#include "dialogs/ui/DialogUnits.h"
#include "dialogs/ui/Graph2DZYX.h"
#include "dialogs/ui/SpreadSheetModel.h"
#include "dialogs/ui/SpreadSheetView.h"
#include "model/Variable.h"

namespace {

using Values = std::vector<double>;

// Five ordinates an hour apart, in seconds. The values include 123456789, which has more digits
// than a cell shows, so tests can tell a series left alone from one read back from the sheet.
const Values kTimes5 = {0, 3600, 7200, 10800, 14400};
const Values kValues5 = {1.5, 2.25, 1e-05, 123456789, -0.5};

QColor PixelAt(const QImage& picture, QPoint at) { return picture.pixelColor(at); }

}  // namespace

// Each test opens the dialog on the two series and works it by mouse and keyboard, with message
// boxes answered by the test platform. Series index i stands in sheet row i + 1, since row 0 holds
// the headers and column 0 the row numbers.
class DLGSpreadSheetTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CPageTestPlatform> m_platform;
  // The dialog is given the addresses of both series, so they are declared before it and outlive
  // it. They last from test to test, and Open fills them afresh.
  CVariable m_times{"WINDTIME", 0};
  CVariable m_values{"WIND_U", 1};
  std::unique_ptr<CDLGSpreadSheet> m_dialog;

  // The row count comes from the times alone, so both lists should be equally long. Everything
  // that reaches for the dialog needs this call first.
  void Open(const Values& times = kTimes5, const Values& values = kValues5) {
    FillSeries(m_times, times);
    FillSeries(m_values, values);
    const int rows = static_cast<int>(times.size()), columns = 2;
    m_dialog = std::make_unique<CDLGSpreadSheet>(&rows, &columns, "X Velocity (m/s)", nullptr,
                                                 &m_times, &m_values);
    QVERIFY(ShowAndActivate(*m_dialog));
  }

  CSpreadSheetView* Grid() const { return m_dialog->Grid(); }
  // Finds a button by the label it has now. The plot button changes its label when clicked, so it
  // must be looked up as "Plot >>" or "Close Plot <<" according to the state of the dialog.
  QPushButton* Button(const QString& label) const {
    return FindControl<QPushButton>(m_dialog.get(), label);
  }
  QLineEdit* Ordinates() const {
    return FindControl<QLineEdit>(m_dialog.get(), "Number of Ordinates");
  }
  // Reads the text from the model, so the cell need not be scrolled into view.
  QString CellText(int row, int column) const {
    return Grid()->model()->index(row, column).data().toString();
  }
  // Scrolls first, because visualRect depends on the scroll position and a click outside the
  // viewport would miss the cell. The point is in viewport coordinates.
  QPoint CellCentre(int row, int column) const {
    const QModelIndex index = Grid()->model()->index(row, column);
    Grid()->scrollTo(index);
    return Grid()->visualRect(index).center();
  }
  void ClickCell(int row, int column) {
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, CellCentre(row, column));
  }
  // Clicks the cell and types, which opens its editor with the first key.
  void TypeIntoCell(int row, int column, const QString& text) {
    ClickCell(row, column);
    // Makes sure the click landed on the wanted row before any key is sent.
    QCOMPARE(Grid()->currentIndex().row(), row);
    QTest::keyClicks(Grid(), text.left(1));
    QTRY_VERIFY(Grid()->IsEditing());
    // By now the focus is in the cell's editor, so the rest of the text goes there and not to the
    // grid. The editor is left open, and the caller decides whether the text is committed or
    // dropped.
    QTest::keyClicks(QApplication::focusWidget(), text.mid(1));
  }
  // Must be called before the click that asks, because the question is answered from this queue
  // while the click is being handled.
  void Answer(MessageAnswer answer) { (*m_platform)->QueueAnswer(answer); }
  // Needs at least one message to have been shown.
  const MessageRecord& LastMessage() const { return (*m_platform)->Messages().back(); }
  void CompareQuestion(const MessageRecord& asked, const char* question) {
    QCOMPARE(asked.text, std::string(question));
    QCOMPARE(asked.caption, std::string("QOVA-GUI-Question"));
    QCOMPARE(asked.buttons, MessageButtons::YesNo);
    QCOMPARE(asked.icon, MessageIcon::Question);
  }

 private slots:
  void init() { m_platform = std::make_unique<CPageTestPlatform>(); }
  // The dialog goes first, while the platform it uses still exists; the check then also covers
  // whatever closing it brought up.
  void cleanup() {
    m_dialog.reset();
    m_platform->VerifyNothingUnexpected();
    m_platform.reset();
  }

  void opensNarrowWithTheTemplatesButtonsAndWidensForThePlot() {
    Open();
    QCOMPARE(m_dialog->windowTitle(), QString("X Velocity (m/s)"));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog; only the plot
    // button changes its width.
    QCOMPARE(m_dialog->minimumSize(), m_dialog->maximumSize());
    QVERIFY(m_dialog->IsPlotHidden());
    const CDialogUnits units(m_dialog->font());
    const QStringList labels = {"Create", "Copy", "Paste", "OK", "Cancel", "Plot >>"};
    for (const QString& label : labels) {
      QPushButton* button = Button(label);
      QVERIFY2(button, qPrintable(label));
      QCOMPARE(button->width(), units.X(50));
      // With no default button, Enter in another control has no button to press.
      QVERIFY2(!button->isDefault() && !button->autoDefault(), qPrintable(label));
    }
    QCOMPARE(Ordinates()->text(), QString("5"));
    // QRect's right() is the last pixel inside the frame, so 1 is added to get past it, and then a
    // margin of 12 pixels.
    const int collapsed = m_dialog->Frame()->geometry().right() + 1 + 12;
    QCOMPARE(m_dialog->width(), collapsed);
    // In the narrow state the graph lies wholly beyond the dialog's right edge, and widening
    // brings it into view.
    QVERIFY(m_dialog->Graph()->geometry().left() > collapsed);
    // Position and height are noted here to show that opening the plot changes the width alone.
    const QPoint position = m_dialog->pos();
    const int height = m_dialog->height();

    QTest::mouseClick(Button("Plot >>"), Qt::LeftButton);
    QVERIFY(!m_dialog->IsPlotHidden());
    QVERIFY(Button("Close Plot <<"));
    QCOMPARE(m_dialog->width(), units.X(519));
    QVERIFY(m_dialog->Graph()->geometry().right() < m_dialog->width());
    QCOMPARE(m_dialog->height(), height);
    QCOMPARE(m_dialog->pos(), position);

    QTest::mouseClick(Button("Close Plot <<"), Qt::LeftButton);
    QVERIFY(m_dialog->IsPlotHidden());
    QVERIFY(Button("Plot >>"));
    QCOMPARE(m_dialog->width(), collapsed);
  }

  void theSheetShowsTheSeriesInPaleYellowCellsOnWhite() {
    Open();
    // The sheet has far more rows than the series. The header row is one of the 2000, so the last
    // row number is 1999.
    QCOMPARE(Grid()->model()->rowCount(), 2000);
    QCOMPARE(CellText(0, 1), QString("Time (sec) "));
    // Row 4 is the fourth value, 123456789, shown with six significant digits.
    QCOMPARE(CellText(4, 2), QString("1.23457e+08"));
    QCOMPARE(CellText(1999, 0), QString("1999"));
    const QImage picture = Grid()->viewport()->grab().toImage();
    // Row 8 lies below the five ordinates, so its cell is blank and no text covers the pixel that
    // is sampled near its right edge.
    const QRect empty = Grid()->visualRect(Grid()->model()->index(8, 2));
    const QPoint inside(empty.right() - 3, empty.center().y());
    QCOMPARE(PixelAt(picture, inside), QColor(255, 255, 224));
    const QRect header = Grid()->visualRect(Grid()->model()->index(0, 1));
    QVERIFY(PixelAt(picture, QPoint(header.right() - 2, header.center().y())) !=
            QColor(255, 255, 224));
    // The right edge of the last column. There must be room beside it, or the sample taken near
    // the viewport's edge would fall on a cell and not on the background.
    const int right = Grid()->columnViewportPosition(2) + Grid()->columnWidth(2);
    QVERIFY(right + 4 < picture.width());
    QCOMPARE(PixelAt(picture, QPoint(picture.width() - 2, inside.y())), QColor(Qt::white));
    // Header cells are no cells the user edits or selects.
    QVERIFY(!(Grid()->model()->flags(Grid()->model()->index(0, 1)) & Qt::ItemIsEditable));
    QVERIFY(!(Grid()->model()->flags(Grid()->model()->index(3, 0)) & Qt::ItemIsEditable));
  }

  // Row 7 is filled while row 6 stays blank. The last filled row sets the length, so the series
  // grows from 5 to 7, and the blank cells in between are stored as 0.
  void aValueTypedBelowTheSeriesIsKeptWhenTheUserSaysSo() {
    Open();
    TypeIntoCell(7, 2, "8");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_VERIFY(!Grid()->IsEditing());
    QCOMPARE(CellText(7, 2), QString("8"));
    QVERIFY(m_dialog->isVisible());

    Answer(MessageAnswer::Yes);
    QTest::mouseClick(Button("OK"), Qt::LeftButton);
    CompareQuestion(LastMessage(), "Do you want to save the sheet data?");
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->GetOrdinates(), 7);
    QCOMPARE(Ordinates()->text(), QString("7"));
    QCOMPARE(SeriesValues(m_times), (Values{0, 3600, 7200, 10800, 14400, 0, 0}));
    // Saving reads the cells back as shown, so 123456789 comes back as 123457000, even though the
    // user never touched that cell.
    QCOMPARE(SeriesValues(m_values), (Values{1.5, 2.25, 1e-05, 123457000, -0.5, 0, 8}));
  }

  // The answer decides only whether the series are written. The dialog ends as accepted either way
  // and reports 9 ordinates, from the 60 typed in row 9, not the 40 typed in the edit.
  void okWithNoKeepsTheSeriesYetEndsWithOk() {
    Open();
    TypeIntoCell(9, 1, "60");
    // The typed number gives way to the last filled row.
    TypeInto(Ordinates(), "40");
    Answer(MessageAnswer::No);
    QTest::mouseClick(Button("OK"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    QCOMPARE(m_dialog->GetOrdinates(), 9);
    QCOMPARE(SeriesValues(m_times), kTimes5);
    QCOMPARE(SeriesValues(m_values), kValues5);
  }

  void enterAndEscapeStayInTheGridAndNeverCloseTheDialog() {
    Open();
    TypeIntoCell(2, 2, "9");
    // Escape drops the 9 just typed and closes only the editor, so the cell shows 2.25 again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!Grid()->IsEditing());
    QCOMPARE(CellText(2, 2), QString("2.25"));
    // Enter on the grid opens the current cell's editor.
    QTest::keyClick(Grid(), Qt::Key_Enter);
    QTRY_VERIFY(Grid()->IsEditing());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QTRY_VERIFY(!Grid()->IsEditing());
    // With no editor open, Escape on the grid has nothing to cancel, and it must not reach the
    // dialog either.
    QTest::keyClick(Grid(), Qt::Key_Escape);
    // The casts give the list one element type, as the controls are of different classes.
    for (QWidget* control :
         {static_cast<QWidget*>(Ordinates()), static_cast<QWidget*>(Button("OK")),
          static_cast<QWidget*>(Button("Cancel"))}) {
      control->setFocus(Qt::TabFocusReason);
      QTest::keyClick(control, Qt::Key_Return);
      QTest::keyClick(control, Qt::Key_Escape);
      QVERIFY2(m_dialog->isVisible(), qPrintable(control->accessibleName()));
    }
    // Zero is also the value of QDialog::Rejected, so it shows only that nothing was accepted; the
    // visibility checks above prove that the dialog stayed open.
    QCOMPARE(m_dialog->result(), 0);
    QVERIFY((*m_platform)->Messages().empty());
  }

  void theCloseBoxIsCancel() {
    Open();
    TypeIntoCell(1, 2, "5");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // The close is queued before exec, which does not return until the dialog is closed; the timer
    // fires inside its event loop.
    QTimer::singleShot(0, m_dialog.get(), [this] { m_dialog->close(); });
    QCOMPARE(m_dialog->exec(), int(QDialog::Rejected));
    // The 5 was committed to its cell, but the cells reach the series only on saving, so closing
    // leaves them as they were.
    QCOMPARE(SeriesValues(m_values), kValues5);
  }

  void createRefusesANumberOutOfRangeAndAsksBeforeWashingOut() {
    Open();
    // One number from either side of the range, 100001 being the first that is too large.
    for (const QString& typed : {QString("-5"), QString("100001")}) {
      TypeInto(Ordinates(), typed);
      // The question comes before the range check, so even a number that will be refused needs an
      // answer of Yes to get that far.
      Answer(MessageAnswer::Yes);
      (*m_platform)->ExpectNotice();
      QTest::mouseClick(Button("Create"), Qt::LeftButton);
      const std::vector<MessageRecord>& shown = (*m_platform)->Messages();
      // Each round shows two messages, the question and then the refusal, so the question is the
      // last but one.
      QCOMPARE(shown.size() % 2, std::size_t{0});
      CompareQuestion(shown[shown.size() - 2],
                      "Creating new sheet will wash out the old sheet data. \n"
                      "Do you want to create a new sheet?");
      CompareRefusal(shown.back(), "Please enter an integer between 0 and 100000.");
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Ordinates()));
      QCOMPARE(CellText(2, 2), QString("2.25"));
      QCOMPARE(SeriesValues(m_values), kValues5);
    }

    // The number is now in range, so the answer alone decides: No leaves the series as they are,
    // and Yes then replaces both with five zeros.
    TypeInto(Ordinates(), "5");
    Answer(MessageAnswer::No);
    QTest::mouseClick(Button("Create"), Qt::LeftButton);
    QCOMPARE(SeriesValues(m_values), kValues5);

    Answer(MessageAnswer::Yes);
    QTest::mouseClick(Button("Create"), Qt::LeftButton);
    QCOMPARE(SeriesValues(m_times), Values(5, 0.0));
    QCOMPARE(SeriesValues(m_values), Values(5, 0.0));
    QCOMPARE(CellText(4, 2), QString("0"));
    // Create writes to the series at once, so Cancel ends the dialog as rejected but does not
    // bring the old values back.
    QTest::mouseClick(Button("Cancel"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
    QCOMPARE(SeriesValues(m_values), Values(5, 0.0));
  }

  void theClipboardPastesFromTheSelectionAndCopiesItBack() {
    Open();
    // The second line has a decimal comma. Reading stops there, so "2,5" arrives as 2.
    QApplication::clipboard()->setText("0\t1.5\r\n3600\t2,5\r\n");
    ClickCell(1, 1);
    QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(CellText(2, 1), QString("3600"));
    QCOMPARE(CellText(2, 2), QString("2"));
    // The text has two lines, so row 3 keeps its old time.
    QCOMPARE(CellText(3, 1), QString("7200"));
    // The range reads first row, first column, last row, last column. After pasting, the selection
    // covers just what was pasted.
    QCOMPARE(Grid()->SelectedRange(), (CellRange{1, 1, 2, 2}));
    QTest::keyClick(Grid(), Qt::Key_C, Qt::ControlModifier);
    // Columns are parted by tabs and rows by line ends, with none after the last row.
    QCOMPARE(QApplication::clipboard()->text(), QString("0\t1.5\r\n3600\t2"));

    // A click on a header cell selects its column; Cut empties it.
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, CellCentre(0, 2));
    // The column selection leaves out the header in row 0.
    QCOMPARE(Grid()->SelectedRange(), (CellRange{1, 2, 1999, 2}));
    QTest::keyClick(Grid(), Qt::Key_X, Qt::ControlModifier);
    QCOMPARE(CellText(5, 2), QString());
    QCOMPARE(CellText(5, 1), QString("14400"));
    // Only the start is compared, since the cut column runs on for the rest of the sheet. Its
    // second value is the 2 pasted above.
    QVERIFY(QApplication::clipboard()->text().startsWith("1.5\r\n2\r\n1e-05\r\n"));

    // The Paste button pastes where the selection starts; a row-number click selects a row.
    QTest::mouseClick(Grid()->viewport(), Qt::LeftButton, {}, CellCentre(3, 0));
    // The selection covers the two data columns and leaves out the row number, so the paste starts
    // at the time.
    QCOMPARE(Grid()->SelectedRange(), (CellRange{3, 1, 3, 2}));
    QApplication::clipboard()->setText("11\t12");
    QTest::mouseClick(Button("Paste"), Qt::LeftButton);
    QCOMPARE(CellText(3, 1), QString("11"));
    QCOMPARE(CellText(3, 2), QString("12"));
  }

  // 2500 lines pasted from row 1 need rows up to 2500, which with the header makes 2501, more than
  // the 2000 the sheet opens with.
  void aLongPasteGrowsTheSheetAndIsKeptWhole() {
    Open();
    QString hydrograph;
    for (int i = 0; i < 2500; ++i)
      hydrograph += QString("%1\t%2\r\n").arg(60 * i).arg(100 + i % 50);
    QApplication::clipboard()->setText(hydrograph);
    ClickCell(1, 1);
    QTest::keyClick(Grid(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(Grid()->model()->rowCount(), 2501);
    QCOMPARE(CellText(2500, 0), QString("2500"));
    Answer(MessageAnswer::Yes);
    QTest::mouseClick(Button("OK"), Qt::LeftButton);
    QCOMPARE(m_values.GetValues().size(), std::size_t{2500});
    // The last time is 149940, which still fits in six digits and so comes through the sheet
    // unrounded.
    QCOMPARE(m_times.GetValue(2499), 60.0 * 2499);
    QCOMPARE(m_values.GetValue(2499), 100.0 + 2499 % 50);
  }

  // The number of ordinates takes 100000 at most: a longer series opens and is kept, but OK's
  // range check keeps the dialog open, and Cancel closes it.
  void aSeriesOverTheLimitIsKeptButOkStaysOpen() {
    Values times(100001), values(100001, 2.0);
    for (std::size_t i = 0; i < times.size(); ++i) times[i] = static_cast<double>(i);
    Open(times, values);
    // The 100001 ordinates and the header row.
    QCOMPARE(Grid()->model()->rowCount(), 100002);
    // The last row, which holds series index 100000.
    TypeIntoCell(100001, 2, "7");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Answer(MessageAnswer::Yes);
    (*m_platform)->ExpectNotice();
    QTest::mouseClick(Button("OK"), Qt::LeftButton);
    CompareRefusal(LastMessage(), "Please enter an integer between 0 and 100000.");
    QVERIFY(m_dialog->isVisible());
    // Saving comes before the range check, so the typed 7 is in the series although OK was
    // refused.
    QCOMPARE(m_values.GetValue(100000), 7.0);
    QTest::mouseClick(Button("Cancel"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
  }

  void thePlotDrawsTheSheetAsABlueLine() {
    // The series ends in a flat stretch at 9 from 200 s to 300 s, which gives the pixel check a
    // level line to look for.
    Open({0, 100, 200, 300}, {1, 1, 9, 9});
    TypeIntoCell(2, 2, "5");
    QTest::mouseClick(Button("Plot >>"), Qt::LeftButton);
    CGraph2DZYX* graph = m_dialog->Graph();
    const SGraphSeries* series = graph->Model().FindSeries(0);
    QVERIFY(series);
    QCOMPARE(series->name, std::string("Value"));
    QCOMPARE(series->points.size(), std::size_t{4});
    QCOMPARE(graph->Model().Axis(CGraphModel::EAxis::Left).title, std::string("X Velocity (m/s)"));
    // The graph gets its size only after the dialog has widened, so the test waits for a usable
    // plot area before grabbing the picture.
    QTRY_VERIFY(graph->PlotArea().width() > 50);
    const QImage picture = graph->grab().toImage();
    const SGraphRange x = graph->Model().DisplayedRange(CGraphModel::EAxis::X);
    const SGraphRange y = graph->Model().DisplayedRange(CGraphModel::EAxis::Left);
    // The displayed ranges and this area together turn a data point into a pixel. The vertical
    // part counts down from the maximum, as pixel rows grow downwards.
    const QRectF area = graph->PlotArea();
    // Halfway along the flat top between 200 s and 300 s, at 9.
    const QPoint top(qRound(area.left() + (250 - x.min) / (x.max - x.min) * area.width()),
                     qRound(area.top() + (y.max - 9) / (y.max - y.min) * area.height()));
    // Looks two pixels up and down as well, because rounding can put the computed point just
    // beside the drawn line.
    bool blue = false;
    for (int dy = -2; dy <= 2 && !blue; ++dy)
      blue = PixelAt(picture, top + QPoint(0, dy)) == QColor(0, 0, 255);
    QVERIFY2(blue, "no blue line along the top of the plot");
  }
};

QOVA_QTEST_MAIN(DLGSpreadSheetTest)
#include "DLGSpreadSheetTest.moc"
