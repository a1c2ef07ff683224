// The program's time-series editor: installed while the application exists, and what a page's
// series button opens: the spreadsheet on the page's series, titled by the button's series, whose
// Cancel leaves them as they were.

#include "app/SpreadSheetEditor.h"

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <memory>

#include "ParameterPageHarness.h"
#include "QtTestMain.h"
#include "app/Application.h"
#include "dialogs/ui/DLGSpreadSheet.h"
#include "dialogs/ui/DLGWindPmt.h"
#include "dialogs/ui/SpreadSheetView.h"
#include "model/DataSet.h"

// Checks when a time-series editor is installed and what it opens. The second test installs an
// editor of its own, so it needs no application object, and it handles the modal spreadsheet from
// a timer, because the click that opens it returns only after the dialog has closed.
class SpreadSheetEditorTest : public QObject {
  Q_OBJECT

 private slots:
  void theApplicationInstallsItsEditorWhileItExists() {
    QVERIFY(!InstalledTimeSeriesEditor());
    {
      // The inner scope ends the application's life, so the check after it sees what its
      // destruction leaves installed.
      CQOVA_GUIApp application;
      QVERIFY(dynamic_cast<CSpreadSheetEditor*>(InstalledTimeSeriesEditor()));
    }
    QVERIFY(!InstalledTimeSeriesEditor());
  }

  void theWindPagesUButtonOpensTheSpreadsheetOnTheWindSeries() {
    CParameterPageHarness harness;
    CSpreadSheetEditor editor;
    InstallTimeSeriesEditor(&editor);
    harness.record.windType = 2;
    // Gives the three rows expected of the sheet below.
    harness.record.windTimeOrdinates = 3;
    auto* page = harness.Make<CDLGWindPmt>();
    harness.Show();
    QVERIFY(page->IsInitialised());

    QString title, firstTime;
    int rows = 0;
    // Queued before the click so that the dialog's own event loop runs it. If no spreadsheet is
    // open, the locals stay empty and the comparisons below fail.
    QTimer::singleShot(0, [&] {
      auto* dialog = qobject_cast<CDLGSpreadSheet*>(QApplication::activeModalWidget());
      if (!dialog) return;
      title = dialog->windowTitle();
      rows = dialog->GetOrdinates();
      firstTime = dialog->Grid()->model()->index(2, 1).data().toString();
      FindControl<QPushButton>(dialog, "Cancel")->click();
    });
    QPushButton* button = FindControl<QPushButton>(page, "View/Edit U Time Series...");
    QVERIFY(button && button->isEnabled());
    QTest::mouseClick(button, Qt::LeftButton);
    QCOMPARE(title, QString("X Velocity (m/s)"));
    QCOMPARE(rows, 3);
    QCOMPARE(firstTime, QString("3600"));
    QVERIFY(harness.record.windCurves->PeekVariable("WIND_U"));
    // Withdraws the pointer before the local editor it refers to is destroyed.
    InstallTimeSeriesEditor(nullptr);
    harness.platform.VerifyNothingUnexpected();
  }
};

QOVA_QTEST_MAIN(SpreadSheetEditorTest)
#include "SpreadSheetEditorTest.moc"
