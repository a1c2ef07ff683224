// The inlet-or-outlet question: it opens with the kind last chosen in the program checked, a
// click makes its kind the last chosen at once (a cancelled dialog included), and OK with
// nothing chosen gives kind 0.

#include "dialogs/ui/DLGSelectBoundary.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "PageControls.h"
#include "QtTestMain.h"
#include "SettingsScope.h"

namespace {

QRadioButton* Inlet(const QDialog& dialog) {
  return FindControl<QRadioButton>(&dialog, "Inlet Boundary Condition");
}
QRadioButton* Outlet(const QDialog& dialog) {
  return FindControl<QRadioButton>(&dialog, "Outlet Boundary Condition");
}
QPushButton* Button(const QDialog& dialog, QDialogButtonBox::StandardButton which) {
  return dialog.findChild<QDialogButtonBox*>()->button(which);
}

// Runs the dialog modally; `whileShown` acts on it once it is up and closes it.
int RunModally(QDialog& dialog, const std::function<void()>& whileShown) {
  QTimer::singleShot(0, &dialog, [&dialog, whileShown] {
    if (!ShowAndActivate(dialog)) qWarning("the dialog did not become active");
    whileShown();
    if (dialog.isVisible()) dialog.done(-1);
  });
  return dialog.exec();
}

}  // namespace

class DLGSelectBoundaryTest : public QObject {
  Q_OBJECT

 private slots:
  void theDialogShowsItsChoices() {
    CSettingsScope settings;
    CDLGSelectBoundary dialog;
    QCOMPARE(dialog.windowTitle(), QString("Select Inlet/OutLet Boundary"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QCOMPARE(Inlet(dialog)->objectName(), QString("1459"));
    QCOMPARE(Outlet(dialog)->objectName(), QString("1460"));
    QVERIFY(Button(dialog, QDialogButtonBox::Ok));
    QVERIFY(Button(dialog, QDialogButtonBox::Cancel));
    // The settings start with the inlet chosen.
    QVERIFY(Inlet(dialog)->isChecked());
    QVERIFY(!Outlet(dialog)->isChecked());
    QCOMPARE(dialog.SelectedKind(), 1);
  }

  void aClickIsRememberedEvenWhenTheDialogIsCancelled() {
    CSettingsScope settings;
    {
      CDLGSelectBoundary dialog;
      const int result = RunModally(dialog, [&] {
        ClickButton(Outlet(dialog));
        QCOMPARE(dialog.SelectedKind(), 2);
        QCOMPARE(settings->bcKindChoice, 2);
        QTest::mouseClick(Button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
      });
      QCOMPARE(result, int(QDialog::Rejected));
    }
    QCOMPARE(settings->bcKindChoice, 2);
    CDLGSelectBoundary reopened;
    const int result = RunModally(reopened, [&] {
      QVERIFY(Outlet(reopened)->isChecked());
      QVERIFY(!Inlet(reopened)->isChecked());
      ClickButton(Inlet(reopened));
      QCOMPARE(settings->bcKindChoice, 1);
      QTest::mouseClick(Button(reopened, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(reopened.SelectedKind(), 1);
  }

  void okWithNothingChosenGivesKindZero() {
    CSettingsScope settings;
    settings->bcKindChoice = 0;
    CDLGSelectBoundary dialog;
    const int result = RunModally(dialog, [&] {
      QVERIFY(!Inlet(dialog)->isChecked());
      QVERIFY(!Outlet(dialog)->isChecked());
      QTest::mouseClick(Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(dialog.SelectedKind(), 0);
    QCOMPARE(settings->bcKindChoice, 0);
  }

  // Only the opening reads the settings: a value changed meanwhile is not the dialog's choice
  // until it opens again.
  void eachOpeningTakesTheSettingsAnew() {
    CSettingsScope settings;
    settings->bcKindChoice = 2;
    CDLGSelectBoundary dialog;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(Outlet(dialog)->isChecked());
    dialog.hide();
    settings->bcKindChoice = 0;
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!Outlet(dialog)->isChecked());
    QVERIFY(!Inlet(dialog)->isChecked());
    QCOMPARE(dialog.SelectedKind(), 0);
  }
};

QOVA_QTEST_MAIN(DLGSelectBoundaryTest)
#include "DLGSelectBoundaryTest.moc"
