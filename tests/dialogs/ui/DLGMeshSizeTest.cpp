// "Mesh Size", "Extend Mesh" and "Number of Points" as real dialogs: the radio buttons drive
// which edits are open, OK takes good texts and closes, a refused text shows the framework's
// message and keeps the dialog open on that edit.

#include "dialogs/ui/DLGMeshSize.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "ViewTestWorld.h"
#include "dialogs/ui/DLGExtendMesh.h"
#include "dialogs/ui/DLGNumberOfPoints.h"

// The tests call accept() directly in place of a click on OK. Each refusal is announced with
// ExpectNotice beforehand, and cleanup fails the test on whatever End reports as unexpected.
class DLGMeshSizeTest : public QObject {
  Q_OBJECT

 private:
  CViewTestWorld m_world;

  // Takes the first message recorded, so it is for use after a refusal. The tests that call it
  // cause one message each.
  const MessageRecord& OnlyMessage() { return m_world.Platform().Messages().at(0); }

 private slots:
  void init() { m_world.Begin(); }
  void cleanup() {
    const QString unexpected = m_world.End();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected));
  }

  void theRadioButtonsOpenTheirOwnEditsAndCloseTheOthers() {
    CDLGMeshSize dialog;
    dialog.show();
    QVERIFY(dialog.ElementSizeButton()->isChecked());
    QVERIFY(!dialog.NumberOfLinesButton()->isChecked());
    QVERIFY(dialog.Edit(CMeshSizeValues::kLengthI)->isEnabled());
    QVERIFY(!dialog.Edit(CMeshSizeValues::kImax)->isEnabled());
    // A closed edit still holds a text that passes its check, here the lowest number allowed.
    QCOMPARE(dialog.Edit(CMeshSizeValues::kImax)->text(), QString("3"));
    dialog.NumberOfLinesButton()->click();
    QVERIFY(dialog.NumberOfLinesButton()->isChecked());
    QVERIFY(!dialog.ElementSizeButton()->isChecked());
    QVERIFY(!dialog.Edit(CMeshSizeValues::kLengthJ)->isEnabled());
    QVERIFY(dialog.Edit(CMeshSizeValues::kJmax)->isEnabled());
    QCOMPARE(dialog.Values().Mode(), CMeshSizeValues::kBasedOnNumberOfLines);
    // Clicking the checked one again keeps it checked.
    dialog.NumberOfLinesButton()->click();
    QVERIFY(dialog.NumberOfLinesButton()->isChecked());
    dialog.ElementSizeButton()->click();
    QCOMPARE(dialog.Values().Mode(), CMeshSizeValues::kBasedOnElementSize);
  }

  void okChecksTheClosedEditsTooAndStaysOpenOnARefusal() {
    CDLGMeshSize dialog;
    dialog.show();
    dialog.Edit(CMeshSizeValues::kLengthI)->setText("5");
    dialog.Edit(CMeshSizeValues::kLengthJ)->setText("10");
    dialog.Edit(CMeshSizeValues::kImax)->setText("2");  // closed in this mode, still checked
    m_world.Platform().ExpectNotice();
    dialog.accept();
    QVERIFY(dialog.isVisible());
    // Rejected is also the result a dialog has before it is ever closed, so it is the visibility
    // above that shows it stayed open.
    QCOMPARE(dialog.result(), int{QDialog::Rejected});
    QCOMPARE(QString::fromStdString(OnlyMessage().text),
             QString("Please enter an integer between 3 and 1000000."));
    QCOMPARE(QString::fromStdString(OnlyMessage().caption), QString("QOVA_GUI"));
    QVERIFY(OnlyMessage().icon == MessageIcon::Exclamation);
    // Three is the lower limit itself and is accepted, where 2 was refused.
    dialog.Edit(CMeshSizeValues::kImax)->setText("3");
    dialog.accept();
    QCOMPARE(dialog.result(), int{QDialog::Accepted});
    QCOMPARE(dialog.Values().LengthI(), 5.0);
    QCOMPARE(dialog.Values().LengthJ(), 10.0);
  }

  void extendMeshTakesAnyNumbersAndRefusesText() {
    CDLGExtendMesh dialog;
    dialog.show();
    QCOMPARE(dialog.BedSlopeEdit()->text(), QString("0"));
    QCOMPARE(dialog.NumberOfLinesEdit()->text(), QString("0"));
    // A word is refused for not being an integer; the message names no range, as this dialog has
    // none.
    dialog.NumberOfLinesEdit()->setText("three");
    m_world.Platform().ExpectNotice();
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(QString::fromStdString(OnlyMessage().text), QString("Please enter an integer."));
    // Negative numbers pass in both edits and come back unchanged, with no second message.
    dialog.BedSlopeEdit()->setText("-0.001");
    dialog.NumberOfLinesEdit()->setText("-4");
    dialog.accept();
    QCOMPARE(dialog.result(), int{QDialog::Accepted});
    QCOMPARE(dialog.GetBedSlope(), -0.001);
    QCOMPARE(dialog.GetNumberOfLines(), -4);
  }

  void numberOfPointsOpensAtZeroAndRefusesMoreThanAThousand() {
    CDLGNumberOfPoints dialog;
    dialog.show();
    QCOMPARE(dialog.NumberEdit()->text(), QString("0"));
    // One above the upper limit of 1000. The 0 it opens with lies within the range.
    dialog.NumberEdit()->setText("1001");
    m_world.Platform().ExpectNotice();
    dialog.accept();
    QVERIFY(dialog.isVisible());
    QCOMPARE(QString::fromStdString(OnlyMessage().text),
             QString("Please enter an integer between 0 and 1000."));
    dialog.NumberEdit()->setText("12");
    dialog.accept();
    QCOMPARE(dialog.GetNumber(), 12);
  }
};

QOVA_QTEST_MAIN(DLGMeshSizeTest)
#include "DLGMeshSizeTest.moc"
