// The "Save Options" dialog: its controls, and the choice that follows the clicked button.

#include "dialogs/ui/DLGSaveOptions.h"

#include <QPushButton>
#include <QRadioButton>
#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "QtTestMain.h"

// Clicks through the two radio buttons of a freshly shown dialog and compares Choice() with them:
// 0 for the current run, 1 for a new one. init and cleanup run around each test, so no choice
// carries over. Radio buttons are found by label, push buttons by object name.
class DLGSaveOptionsTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CDLGSaveOptions> m_dialog;

  QRadioButton* Radio(const char* text) { return FindControl<QRadioButton>(m_dialog.get(), text); }

 private slots:
  void init() {
    m_dialog = std::make_unique<CDLGSaveOptions>();
    QVERIFY(ShowAndActivate(*m_dialog));
  }
  void cleanup() { m_dialog.reset(); }

  void offersTheCurrentRunOrANewRun() {
    QCOMPARE(m_dialog->windowTitle(), QString("Save Options"));
    QGroupBox* group = FindGroup(m_dialog.get(), "Do you wan to");
    QVERIFY(group);
    QCOMPARE(Radio("Save to current run")->parentWidget(), group);
    QCOMPARE(Radio("Save to a new run")->parentWidget(), group);
    QVERIFY(m_dialog->findChild<QPushButton*>("1"));
    QVERIFY(m_dialog->findChild<QPushButton*>("2"));
    QCOMPARE(m_dialog->Choice(), 0);
    QVERIFY(Radio("Save to current run")->isChecked());
  }

  void eachClickChecksItsButtonAloneAndSetsTheChoice() {
    const struct {
      const char* clicked;
      // Each label also comes twice in a row, because clicking a button that is already checked
      // must not uncheck it or flip the choice.
      int choice;
    } clicks[] = {{"Save to a new run", 1},
                  {"Save to a new run", 1},
                  {"Save to current run", 0},
                  {"Save to current run", 0},
                  {"Save to a new run", 1}};
    for (const auto& click : clicks) {
      ClickButton(Radio(click.clicked));
      QCOMPARE(m_dialog->Choice(), click.choice);
      QCOMPARE(Radio("Save to current run")->isChecked(), click.choice == 0);
      QCOMPARE(Radio("Save to a new run")->isChecked(), click.choice == 1);
    }
    QTest::mouseClick(m_dialog->findChild<QPushButton*>("1"), Qt::LeftButton);
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
    // Accepting closes the dialog but keeps the choice of the last click, so a caller can read it
    // afterwards.
    QCOMPARE(m_dialog->Choice(), 1);
  }
};

QOVA_QTEST_MAIN(DLGSaveOptionsTest)
#include "DLGSaveOptionsTest.moc"
