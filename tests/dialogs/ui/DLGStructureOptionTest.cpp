// "Option" for real: only its two kinds show, the dike chosen as it opens; each click checks
// its own radio and clears the other; the levee kind stays hidden and is enabled only for a
// pick across both directions.

#include "dialogs/ui/DLGStructureOption.h"

#include <QDialogButtonBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "PageControls.h"
#include "QtTestMain.h"

namespace {

QRadioButton* Radio(const QDialog& dialog, const char* text) {
  return FindControl<QRadioButton>(&dialog, text);
}
QPushButton* Button(const QDialog& dialog, QDialogButtonBox::StandardButton which) {
  return dialog.findChild<QDialogButtonBox*>()->button(which);
}

// Runs the dialog through exec(), so the answer is the one a caller of the modal dialog gets. The
// zero timer is queued first and fires once the modal loop turns; whileShown then does the
// clicking. If it leaves the dialog open, done(-1) ends the loop, and -1 differs from both
// Accepted (1) and Rejected (0). A QVERIFY that fails inside the callback returns from the
// callback alone, so this fallback also keeps a failed check from hanging the run.
int RunModally(QDialog& dialog, const std::function<void()>& whileShown) {
  QTimer::singleShot(0, &dialog, [&dialog, whileShown] {
    if (!ShowAndActivate(dialog)) qWarning("the dialog did not become active");
    whileShown();
    if (dialog.isVisible()) dialog.done(-1);
  });
  return dialog.exec();
}

// isVisible() is true only once the dialog itself is shown, so call this after ShowAndActivate;
// before that the list is empty.
QStringList VisibleRadios(const QDialog& dialog) {
  QStringList shown;
  for (const QRadioButton* radio : dialog.findChildren<QRadioButton*>())
    if (radio->isVisible()) shown << radio->text();
  return shown;
}

}  // namespace

class DLGStructureOptionTest : public QObject {
  Q_OBJECT

 private slots:
  void onlyTheTwoKindsShowWithTheDikeChosen() {
    // The constructor takes the address of this flag, so it is declared ahead of the dialog and
    // outlives it.
    const int twoDimensional = 0;
    CDLGStructureOption dialog(&twoDimensional);
    QVERIFY(ShowAndActivate(dialog));
    QCOMPARE(dialog.windowTitle(), QString("Option"));
    QCOMPARE(VisibleRadios(dialog), (QStringList{"One Line Dike Structure", "Brink Line"}));
    QCOMPARE(Radio(dialog, "One Line Dike Structure")->objectName(), QString("1430"));
    QCOMPARE(Radio(dialog, "Brink Line")->objectName(), QString("1431"));
    QVERIFY(Radio(dialog, "One Line Dike Structure")->isChecked());
    QVERIFY(!Radio(dialog, "Brink Line")->isChecked());
    for (const QGroupBox* group : dialog.findChildren<QGroupBox*>()) {
      QVERIFY(!group->isVisible());
      QVERIFY(!group->isEnabled());
    }
    QVERIFY(!Radio(dialog, "Levee Breaching")->isEnabled());
    QCOMPARE(dialog.GetKind(), 1);
  }

  void eachClickChecksItsOwnKindAndClearsTheOther() {
    const int twoDimensional = 0;
    CDLGStructureOption dialog(&twoDimensional);
    const int answer = RunModally(dialog, [&] {
      ClickButton(Radio(dialog, "Brink Line"));
      QVERIFY(Radio(dialog, "Brink Line")->isChecked());
      QVERIFY(!Radio(dialog, "One Line Dike Structure")->isChecked());
      QCOMPARE(dialog.GetKind(), 2);
      ClickButton(Radio(dialog, "Brink Line"));  // clicking the checked one keeps it
      QVERIFY(Radio(dialog, "Brink Line")->isChecked());
      ClickButton(Radio(dialog, "One Line Dike Structure"));
      QVERIFY(!Radio(dialog, "Brink Line")->isChecked());
      ClickButton(Radio(dialog, "Brink Line"));
      // Two presses on one radio and a trip to the other and back come before OK, so the kind read
      // below is the last pick and not a count of clicks.
      QTest::mouseClick(Button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    });
    QCOMPARE(answer, int(QDialog::Accepted));
    QCOMPARE(dialog.GetKind(), 2);
    // The brink line is kind 2 in GetKind() but -2 in StoredKind(), so the two numbers are not
    // interchangeable.
    QCOMPARE(dialog.Values().StoredKind(), -2);
  }

  void aPickAcrossBothDirectionsEnablesTheHiddenLeveeKind() {
    const int twoDimensional = 1;
    CDLGStructureOption dialog(&twoDimensional);
    QVERIFY(ShowAndActivate(dialog));
    // Enabled and visible are checked apart: the flag of 1 changes the first and leaves the second
    // as it was.
    QVERIFY(Radio(dialog, "Levee Breaching")->isEnabled());
    QVERIFY(!Radio(dialog, "Levee Breaching")->isVisible());
    QCOMPARE(dialog.Values().LeveeAlignment(), 1);
    QCOMPARE(dialog.Values().BreachingModel(), 1);
  }
};

QOVA_QTEST_MAIN(DLGStructureOptionTest)
#include "DLGStructureOptionTest.moc"
