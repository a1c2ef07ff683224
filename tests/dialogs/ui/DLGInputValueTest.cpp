// "Input Value" for real: its caption, which of its three controls each mode offers with what
// items, the result and operator an item or a number gives, and a text that is no number
// refused with the dialog left open.

#include "dialogs/ui/DLGInputValue.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <memory>

#include "PageControls.h"
#include "PageTestPlatform.h"
#include "QtTestMain.h"
#include "SettingsScope.h"

namespace {

QComboBox* Operator(const QDialog& d) { return FindControl<QComboBox>(&d, "Operator"); }
QLineEdit* Edit(const QDialog& d) { return FindControl<QLineEdit>(&d, "Input a value"); }
QComboBox* Select(const QDialog& d) { return FindControl<QComboBox>(&d, "Select a value"); }
// Asked for by its standard role, so the wording on the button doesn't matter.
QPushButton* Ok(const QDialog& d) {
  return d.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

QStringList Items(const QComboBox* combo) {
  QStringList items;
  for (int k = 0; k < combo->count(); ++k) items << combo->itemText(k);
  return items;
}

// Runs the steps while exec blocks. The zero timer is queued first and fires once exec's own event
// loop turns; the return value is the code the dialog ended with.
int RunModally(QDialog& dialog, const std::function<void()>& whileShown) {
  QTimer::singleShot(0, &dialog, [&dialog, whileShown] {
    // Only warns, so that the steps and the closing below still run and exec comes to an end.
    if (!ShowAndActivate(dialog)) qWarning("the dialog did not become active");
    whileShown();
    // Steps that leave the dialog open, for instance after a failed check, would keep exec waiting
    // for good. The code -1 is neither Accepted nor Rejected, so the caller's check of the answer
    // fails as well.
    if (dialog.isVisible()) dialog.done(-1);
  });
  return dialog.exec();
}

}  // namespace

// The dialog's mode decides what is open: mode 0 takes a typed number and an operator, modes 1 to
// 3 an item from a list. Tests that only look show the dialog directly; those that need its answer
// go through RunModally.
class DLGInputValueTest : public QObject {
  Q_OBJECT

  std::unique_ptr<CPageTestPlatform> m_platform;
  // Holds the bed sample count, set to 3 in init, which the list of mode 1 is built from: "Sample
  // 1" to "Sample 3".
  std::unique_ptr<CSettingsScope> m_settings;

 private slots:
  void init() {
    m_platform = std::make_unique<CPageTestPlatform>();
    m_settings = std::make_unique<CSettingsScope>();
    (*m_settings)->bedSampleCount = 3;
  }
  void cleanup() {
    // Comes first, while the platform with its record of messages still exists.
    m_platform->VerifyNothingUnexpected();
    m_settings.reset();
    m_platform.reset();
  }

  void eachModeOffersItsControlsWithTheFirstItemChosen_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<double>("result");
    QTest::newRow("number") << 0 << QStringList{} << 0.0;
    QTest::newRow("bed sample") << 1 << QStringList{"Sample 1", "Sample 2", "Sample 3"} << 1.0;
    QTest::newRow("erodibility") << 2
                                 << QStringList{"Erodiable", "Non-erodiable", "Erodiable Rock",
                                                "Unchangable"}
                                 << 1.0;
    QTest::newRow("node type") << 3
                               << QStringList{"Internal Node", "Boundary Node", "External Node"}
                               << 0.0;
  }
  // Checks a dialog nobody has touched: the first item already counts as chosen, so the result is
  // 1 for samples and erodibility and 0 for node types.
  void eachModeOffersItsControlsWithTheFirstItemChosen() {
    QFETCH(int, mode);
    QFETCH(QStringList, items);
    QFETCH(double, result);
    CDLGInputValue dialog("Set Values for Bed Roughness", mode);
    QVERIFY(ShowAndActivate(dialog));
    QCOMPARE(dialog.windowTitle(), QString("Set Values for Bed Roughness"));
    QCOMPARE(Operator(dialog)->objectName(), QString("1097"));
    QCOMPARE(Edit(dialog)->objectName(), QString("1094"));
    QCOMPARE(Select(dialog)->objectName(), QString("1095"));
    QCOMPARE(Items(Operator(dialog)), (QStringList{"Equal", "Plus", "Multiply"}));
    QCOMPARE(Operator(dialog)->currentIndex(), 0);
    QCOMPARE(Operator(dialog)->isEnabled(), mode == 0);
    QCOMPARE(Edit(dialog)->isEnabled(), mode == 0);
    QCOMPARE(Select(dialog)->isEnabled(), mode != 0);
    QCOMPARE(Items(Select(dialog)), items);
    // An empty combo box has the index -1, which is the case in mode 0.
    QCOMPARE(Select(dialog)->currentIndex(), items.isEmpty() ? -1 : 0);
    QCOMPARE(dialog.GetResult(), result);
    QCOMPARE(dialog.GetOperator(), 0);
  }

  // The result is a code, not the item's index. A sample gives its index plus one, so item 2 is 3.
  // Erodibility falls by one per item from 1 to -2. Node types follow no such order: the items
  // give 0, -20000 and -10000.
  void anItemChosenGivesItsValue_data() {
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("item");
    QTest::addColumn<double>("result");
    QTest::newRow("sample 3") << 1 << 2 << 3.0;
    QTest::newRow("non-erodible") << 2 << 1 << 0.0;
    QTest::newRow("erodible rock") << 2 << 2 << -1.0;
    QTest::newRow("unchangeable") << 2 << 3 << -2.0;
    QTest::newRow("boundary node") << 3 << 1 << -20000.0;
    QTest::newRow("external node") << 3 << 2 << -10000.0;
  }
  void anItemChosenGivesItsValue() {
    QFETCH(int, mode);
    QFETCH(int, item);
    QFETCH(double, result);
    CDLGInputValue dialog("Set Values for Bed Erodibility", mode);
    const int answer = RunModally(dialog, [&] {
      // A failed check leaves just this lambda. RunModally then ends the dialog with -1, so the
      // comparison with Accepted fails too.
      QVERIFY(ClickEntry(Select(dialog), item));
      QTest::mouseClick(Ok(dialog), Qt::LeftButton);
    });
    QCOMPARE(answer, int(QDialog::Accepted));
    QCOMPARE(dialog.GetResult(), result);
    // The operator is closed in these modes and stays at "Equal".
    QCOMPARE(dialog.GetOperator(), 0);
  }

  void aNumberTypedInIsTheResultWithTheOperatorChosen() {
    CDLGInputValue dialog("Set Values for Bed Roughness", 0);
    const int answer = RunModally(dialog, [&] {
      // Item 2 is "Multiply"; GetOperator gives back this index.
      QVERIFY(ClickEntry(Operator(dialog), 2));
      // Selected first so that the keys replace the text already there instead of adding to it.
      Edit(dialog)->selectAll();
      QTest::keyClicks(Edit(dialog), "0.035");
      QTest::mouseClick(Ok(dialog), Qt::LeftButton);
    });
    QCOMPARE(answer, int(QDialog::Accepted));
    QCOMPARE(dialog.GetResult(), 0.035);
    QCOMPARE(dialog.GetOperator(), 2);
    QCOMPARE(dialog.Values().EditValue(), 0.035);
  }

  void aTextThatIsNoNumberIsRefusedAndTheDialogStaysOpen() {
    CDLGInputValue dialog("Set Values for Initial Water Surface", 0);
    // Noted inside the steps and checked after exec, because the second OK has closed the dialog
    // by then.
    bool stayedOpen = false;
    const int answer = RunModally(dialog, [&] {
      Edit(dialog)->setText("12 m");
      (*m_platform)->ExpectNotice();
      QTest::mouseClick(Ok(dialog), Qt::LeftButton);
      stayedOpen = dialog.isVisible();
      QCOMPARE((*m_platform)->Messages().size(), std::size_t{1});
      CompareRefusal((*m_platform)->Messages()[0], "Please enter a number.");
      QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(Edit(dialog)));
      // A good number in the same dialog is then taken, so a refusal leaves it fully usable.
      Edit(dialog)->setText("-1.5");
      QTest::mouseClick(Ok(dialog), Qt::LeftButton);
    });
    QVERIFY(stayedOpen);
    QCOMPARE(answer, int(QDialog::Accepted));
    QCOMPARE(dialog.GetResult(), -1.5);
  }

  void cancelLeavesTheResultAsItOpened() {
    CDLGInputValue dialog("Set Values for Bed Roughness", 0);
    const int answer = RunModally(dialog, [&] {
      // The 7 is in the edit when the dialog is rejected, but the result remains the 0 it opened
      // with.
      Edit(dialog)->setText("7");
      dialog.reject();
    });
    QCOMPARE(answer, int(QDialog::Rejected));
    QCOMPARE(dialog.GetResult(), 0.0);
  }
};

QOVA_QTEST_MAIN(DLGInputValueTest)
#include "DLGInputValueTest.moc"
