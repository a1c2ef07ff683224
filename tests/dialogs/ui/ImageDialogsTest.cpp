// The three dialogs of the background image's fitting as the user meets them: the editing
// steps with the scaling step's range check, the map coordinates of a reference point, and the
// mapping list with its geographic group.

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "QtScriptedPlatform.h"
#include "QtTestMain.h"
#include "dialogs/MapBackgroundImageValues.h"
#include "dialogs/TransformImageCoordinatesValues.h"
#include "dialogs/TransformationSettingsValues.h"
#include "dialogs/ui/DLGMapBackgroundImage.h"
#include "dialogs/ui/DLGTransformImageCoordinates.h"
#include "dialogs/ui/DLGTransformationSettings.h"

namespace {

// Each test hands a values object to a dialog, types and clicks in it, presses the button named
// "1" and reads the values object back. Controls are found by their numeric id, which the dialogs
// set in decimal as the object name; an unknown id gives null. The values object is declared
// before its dialog and so outlives it, and it takes the entries only when the dialog accepts
// them. The tests share no state.
template <typename Widget>
Widget* Control(QWidget& dialog, int id) {
  return dialog.findChild<Widget*>(QString::number(id));
}

// Selecting first makes the keys replace the old text instead of adding to it. Real key events
// pass through validators and edit signals, which setText() would partly bypass.
void Type(QLineEdit* edit, const QString& text) {
  edit->selectAll();
  QTest::keyClicks(edit, text);
}

}  // namespace

class ImageDialogsTest : public QObject {
  Q_OBJECT

 private slots:
  void theScalingStepOfFiftyIsRefusedAndTheDialogStaysOpen() {
    CQtScriptedPlatform platform;
    CTransformationSettingsValues values(0.1, 1.0, 10.0);
    CDLGTransformationSettings dialog(values);
    QVERIFY(ShowAndActivate(dialog));
    QCOMPARE(dialog.windowTitle(), QString("Transformation settings"));
    QCOMPARE(Control<QLineEdit>(dialog, 1036)->text(), QString("0.1"));
    QCOMPARE(Control<QLineEdit>(dialog, 1038)->text(), QString("10"));
    // One above the upper limit named in the message; the limit itself, 49, is accepted further
    // down.
    Type(Control<QLineEdit>(dialog, 1036), "50");
    // The notice has to be announced before the click that raises it.
    platform.ExpectNotice();
    QTest::mouseClick(dialog.findChild<QPushButton*>("1"), Qt::LeftButton);
    QVERIFY(dialog.isVisible());
    QCOMPARE(platform.Messages().size(), std::size_t{1});
    QCOMPARE(QString::fromStdString(platform.Messages()[0].text),
             QString("Please enter a number between 0 and 49."));
    QCOMPARE(QString::fromStdString(platform.Messages()[0].caption), QString("QOVA_GUI"));
    // A refused entry must not reach the values object, which keeps the 0.1 it was built with.
    QCOMPARE(values.ScalingStep(), 0.1);
    // Goes on in the same dialog, which shows that it can still be corrected and accepted after a
    // refusal.
    Type(Control<QLineEdit>(dialog, 1036), "49");
    Type(Control<QLineEdit>(dialog, 1037), "5");
    QTest::mouseClick(dialog.findChild<QPushButton*>("1"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(values.ScalingStep(), 49.0);
    QCOMPARE(values.RotateStep(), 5.0);
    // The platform collects its complaints in a list instead of stopping the test, so they have to
    // be checked here, after the last action.
    QVERIFY2(platform.failures.isEmpty(), qPrintable(platform.failures.join('\n')));
  }

  void theReferencePointDialogNamesThePointAndTakesItsMapCoordinates() {
    for (const int index : {0, 1}) {
      CTransformImageCoordinatesValues values(index);
      CDLGTransformImageCoordinates dialog(values);
      QVERIFY(ShowAndActivate(dialog));
      QCOMPARE(Control<QGroupBox>(dialog, 1041)->title(),
               index == 0 ? QString("First Reference Point") : QString("Second Reference Point"));
      QCOMPARE(Control<QLineEdit>(dialog, 1039)->text(), QString("0"));
      // Has seven significant digits, so a conversion that kept only six would lose the half and
      // fail the comparison below.
      Type(Control<QLineEdit>(dialog, 1039), "600212.5");
      Type(Control<QLineEdit>(dialog, 1040), "4500190");
      QTest::mouseClick(dialog.findChild<QPushButton*>("1"), Qt::LeftButton);
      QCOMPARE(dialog.result(), int(QDialog::Accepted));
      QCOMPARE(values.WorldX(), 600212.5);
      QCOMPARE(values.WorldY(), 4500190.0);
    }
  }

  void theMappingListHoldsFiveEntriesAndTheCheckBoxEnablesTheThreeEdits() {
    CMapBackgroundImageValues values(2);
    CDLGMapBackgroundImage dialog(values);
    QVERIFY(ShowAndActivate(dialog));
    QComboBox* mapping = Control<QComboBox>(dialog, 1545);
    QCOMPARE(mapping->count(), 5);
    QCOMPARE(mapping->itemText(0), QString("No Mapping"));
    QCOMPARE(mapping->itemText(3), QString("X0--->JMax and Y0--->I0"));
    // The number given to the values object is used directly as the list index, and the index
    // chosen comes back the same way after accepting.
    QCOMPARE(mapping->currentIndex(), 2);
    QCheckBox* use = Control<QCheckBox>(dialog, 1549);
    QVERIFY(!use->isChecked());
    for (const int id : {1546, 1547, 1548}) QVERIFY(!Control<QLineEdit>(dialog, id)->isEnabled());
    QTest::mouseClick(use, Qt::LeftButton);
    QVERIFY(use->isChecked());
    for (const int id : {1546, 1547, 1548}) QVERIFY(Control<QLineEdit>(dialog, id)->isEnabled());
    // The second click checks that the link works in both directions and does not merely enable
    // the edits once.
    QTest::mouseClick(use, Qt::LeftButton);
    QVERIFY(!Control<QLineEdit>(dialog, 1548)->isEnabled());
    mapping->setCurrentIndex(4);
    QTest::mouseClick(dialog.findChild<QPushButton*>("1"), Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(values.Mapping(), 4);
  }
};

QOVA_QTEST_MAIN(ImageDialogsTest)
#include "ImageDialogsTest.moc"
