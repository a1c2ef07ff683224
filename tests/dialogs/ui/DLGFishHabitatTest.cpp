// The fish habitat dialog driven as a user does: its controls, a model picked from the list,
// the variables stepped through with the arrows and typed, a refused edit, the report saved
// through the save dialog, and how Simulate and Exit end it.

#include "dialogs/ui/DLGFishHabitat.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <string>

#include "PageControls.h"
#include "PageTestPlatform.h"
#include "QtTestMain.h"
#include "TempFolder.h"

namespace {

// Model 2 has three equations.
constexpr const char* kCoefficients =
    "1 1 0  0 0 1\n"
    "2 3 0  0 1 4 0 0 10 20  0 0 5  0 0 6\n"
    "3 0 0\n"
    "4 0 0\n";

}  // namespace

// The dialog is given a temporary program folder with a small coefficient file, so the tests do
// not depend on an installed one. They steer it through its widgets and read the outcome from the
// edits, from Values() or from the saved report.
class DLGFishHabitatTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CPageTestPlatform> m_platform;
  std::unique_ptr<CTempFolder> m_program;
  std::unique_ptr<CDLGFishHabitat> m_dialog;

  void Open() {
    m_dialog = std::make_unique<CDLGFishHabitat>(m_program->Path().string());
    QVERIFY(ShowAndActivate(*m_dialog));
  }

  // The value and number edits are found by object name, the control's number as text; other
  // controls here are found by the label or caption a user sees.
  QLineEdit* Edit(int id) { return m_dialog->findChild<QLineEdit*>(QString::number(id)); }
  QLineEdit* Value() { return Edit(1379); }
  QLineEdit* Number() { return Edit(1380); }
  QLineEdit* Count() { return FindControl<QLineEdit>(m_dialog.get(), "Total Number of Variables"); }
  QLabel* Description() { return m_dialog->findChild<QLabel*>("1378"); }
  QComboBox* Models() { return FindControl<QComboBox>(m_dialog.get(), "Select a Model"); }
  QPushButton* Button(const QString& text) {
    return FindControl<QPushButton>(m_dialog.get(), text);
  }
  void Click(const QString& text) { QTest::mouseClick(Button(text), Qt::LeftButton); }

  // The variable shown: its number, value and description.
  void VerifyShown(const QString& number, const QString& value, const QString& description) {
    QCOMPARE(Number()->text(), number);
    QCOMPARE(Value()->text(), value);
    QCOMPARE(Description()->text(), description);
  }

 private slots:
  void init() {
    m_platform = std::make_unique<CPageTestPlatform>();
    m_program = std::make_unique<CTempFolder>();
    // The coefficient file has to be in place before a test calls Open, which hands this folder to
    // the dialog.
    std::filesystem::create_directories(m_program->Path() / "res");
    m_program->Write("res/FishEqua.dat", kCoefficients);
  }

  void cleanup() {
    // The dialog goes before the platform it may call and before the folder it was given; the
    // platform is checked while it still exists.
    m_dialog.reset();
    m_platform->VerifyNothingUnexpected();
    m_platform.reset();
    m_program.reset();
  }

  void theDialogShowsItsControlsBeforeAModelIsChosen() {
    Open();
    QCOMPARE(m_dialog->windowTitle(), QString("Fish Habitat Suitability Index Simulation"));
    for (const char* title : {"Select a Model", "Model Variables", "Fish Index Results"})
      QVERIFY2(FindGroup(m_dialog.get(), title), title);
    QComboBox* models = Models();
    QCOMPARE(models->objectName(), QString("1377"));
    QCOMPARE(models->count(), 4);
    QCOMPARE(models->itemText(0), QString("Model 1"));
    QCOMPARE(models->itemText(3), QString("Model 4"));
    // No model is chosen at the start, so the edits below show placeholders: variable 1, value 0
    // and the text "Static".
    QCOMPARE(models->currentIndex(), -1);
    QVERIFY(Description()->frameShadow() == QFrame::Sunken);
    VerifyShown("1", "0", "Static");
    QCOMPARE(Count()->objectName(), QString("1389"));
    QVERIFY(!Count()->isEnabled());
    const char* results[] = {"Food",         "Cover", "Water Quality",
                             "Reproduction", "Other", "Fish Suitability Index"};
    // The result edits are numbered in the order of the array, from 1383 for Food to 1383 + 5 =
    // 1388 for the Fish Suitability Index, so the order of the titles matters.
    for (int r = 0; r < 6; ++r) {
      QLineEdit* edit = FindControl<QLineEdit>(m_dialog.get(), results[r]);
      QVERIFY2(edit, results[r]);
      QCOMPARE(edit->objectName(), QString::number(1383 + r));
      QCOMPARE(LabelTextOf(m_dialog.get(), edit), QString(results[r]));
    }
    QCOMPARE(Button("<<")->objectName(), QString("1381"));
    QCOMPARE(Button(">>")->objectName(), QString("1382"));
    QCOMPARE(Button("Save Results")->objectName(), QString("1390"));
    QCOMPARE(Button("Simulate")->objectName(), QString("1"));
    QVERIFY(Button("Simulate")->isDefault());
    QCOMPARE(Button("Exit")->objectName(), QString("2"));
  }

  void aModelIsSteppedThroughTypedAndSaved() {
    Open();
    // Entries count from 0, so this is Model 2, with 14 variables of which the first two start at
    // 60 and 50.
    QVERIFY(PickEntry(Models(), 1));
    QCOMPARE(Count()->text(), QString("14"));
    VerifyShown("1", "60", "Variable 1");
    Click(">>");
    VerifyShown("2", "50", "Variable 2");
    TypeInto(Value(), "55.5");
    // Typing reaches the model at once, with no button pressed. The array counts from 0, so
    // variable 2 is variables[1].
    QCOMPARE(m_dialog->Values().model.variables[1], 55.5);
    Click("<<");
    VerifyShown("1", "60", "Variable 1");
    // The dialog's own fill of the value edit is no typing: variable 2's value stayed where it was.
    QCOMPARE(m_dialog->Values().model.variables[0], 60.0);
    // Variable 1 is the first, so a further step back stays on it.
    Click("<<");
    VerifyShown("1", "60", "Variable 1");
    Click(">>");
    VerifyShown("2", "55.5", "Variable 2");

    const std::string path = m_program->File("fish.txt");
    (*m_platform)->QueueFileName(path);
    Click("Save Results");
    QCOMPARE((*m_platform)->FileDialogs().size(), std::size_t{1});
    QCOMPARE((*m_platform)->FileDialogs()[0].request.title,
             std::string("Save Fish Suitability Index Results"));
    const std::string rule(50, '-');
    // The report has one row for each of the model's three equations, not for all 14 variables.
    // Row 2 shows the typed 55.5 and row 3 the default 2; the indices are 0 because nothing has
    // been simulated yet.
    QCOMPARE(CTempFolder::Read(path), "No.     Variable      Index   \n" + rule +
                                          "\n1\t60\t0\n2\t55.5\t0\n3\t2\t0\n" + rule +
                                          "\nFood =\t0\nCover =\t0\nWaterQuality =\t0\n"
                                          "Reproduction =\t0\nOther =\t0\n" +
                                          rule + "\nFish Suitability Index =\t0\n");
  }

  void anotherModelKeepsTheVariablesItHasNoDefaultsFor() {
    Open();
    QVERIFY(PickEntry(Models(), 0));
    // Choosing Model 3 after Model 1 overwrites just the ten variables it has defaults for.
    // Variables 11 and 12, at places 10 and 11 of the array, keep the 40 and 29 they had.
    QVERIFY(PickEntry(Models(), 2));
    QCOMPARE(Count()->text(), QString("10"));
    VerifyShown("1", "6", "Variable 1");
    QCOMPARE(m_dialog->Values().model.variables[11], 29.0);
    QCOMPARE(m_dialog->Values().model.variables[10], 40.0);
    // Twelve steps from variable 1 would lead to 13, so the arrow has to stop at the model's last
    // variable, 10.
    for (int i = 0; i < 12; ++i) Click(">>");
    VerifyShown("10", "8.6", "Variable 10");
  }

  void aRefusedEditIsShownAndKeepsTheVariable() {
    Open();
    QVERIFY(PickEntry(Models(), 3));
    TypeInto(Number(), "x");
    (*m_platform)->ExpectNotice();
    // The arrow reads the number edit before it steps, so the letter is refused here. The focus
    // returns to the edit, the text stays for the user to correct and the current variable is
    // still 1.
    Click(">>");
    QCOMPARE((*m_platform)->Messages().size(), std::size_t{1});
    CompareRefusal((*m_platform)->Messages()[0], "Please enter an integer.");
    QCOMPARE(QApplication::focusWidget(), Number());
    QCOMPARE(Number()->text(), QString("x"));
    QCOMPARE(m_dialog->Values().currentNumber, 1);

    // Simulate reads the edits too, and stays open on the refusal.
    (*m_platform)->ExpectNotice();
    Click("Simulate");
    QVERIFY(m_dialog->isVisible());
    // Once the number can be read, the same button ends the dialog as accepted.
    TypeInto(Number(), "3");
    Click("Simulate");
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Accepted));
  }

  void exitClosesTheDialog() {
    Open();
    Click("Exit");
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), int(QDialog::Rejected));
  }
};

QOVA_QTEST_MAIN(DLGFishHabitatTest)
#include "DLGFishHabitatTest.moc"
