// The chemical database dialog driven as a user does, over a database in memory: a query type
// picked, a number or a name typed, "Query", Enter and the arrows pressed, the list read; the
// question when nothing is found, and the two buttons that end the dialog.

#include "dialogs/ui/DLGChemicalDatabase.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>

#include "ChemicalTables.h"
#include "MemoryChemicalDatabase.h"
#include "PageControls.h"
#include "PageTestPlatform.h"
#include "QtTestMain.h"

namespace {

// The database in memory is registered under this path and the dialog opens the same one; the two
// have to match for the open to succeed.
const std::string kFile = "/data/chemicals.mdb";

}  // namespace

// Each test gets a new dialog that is already open on the database and shown. The helpers look the
// controls up afresh on each call, by label or button text, so the tests work with what a user
// reads and hold no pointers between steps. Click and TypeInto drive the dialog, and Rows and
// ValueOf read the answer from the list.
class DLGChemicalDatabaseTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CPageTestPlatform> m_platform;
  std::unique_ptr<CDLGChemicalDatabase> m_dialog;

  QComboBox* QueryList() { return FindControl<QComboBox>(m_dialog.get(), "Select a Query"); }
  QLineEdit* CasEdit() { return FindControl<QLineEdit>(m_dialog.get(), "CAS Number"); }
  QLineEdit* NameEdit() { return FindControl<QLineEdit>(m_dialog.get(), "Chemical Name"); }
  QPushButton* Button(const QString& text) {
    return FindControl<QPushButton>(m_dialog.get(), text);
  }
  // The search is by type alone, so it relies on the dialog having a single tree.
  QTreeWidget* Results() { return m_dialog->findChild<QTreeWidget*>(); }
  void Click(const QString& text) { QTest::mouseClick(Button(text), Qt::LeftButton); }

  // The list as field and value pairs.
  QList<QStringList> Rows() {
    QList<QStringList> rows;
    for (int i = 0; i < Results()->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* item = Results()->topLevelItem(i);
      rows << QStringList{item->text(0), item->text(1)};
    }
    return rows;
  }
  // A field without a row gives "(no row)", which keeps it apart from a row whose value is empty.
  // The first row with the field's name wins.
  QString ValueOf(const QString& field) {
    for (const QStringList& row : Rows())
      if (row[0] == field) return row[1];
    return "(no row)";
  }

 private slots:
  void init() {
    m_platform = std::make_unique<CPageTestPlatform>();
    auto database = std::make_unique<CMemoryChemicalDatabase>();
    // The file is added before the database is moved into the dialog; after the move the test has
    // no access to it.
    database->AddFile(kFile, ChemicalsFile());
    m_dialog = std::make_unique<CDLGChemicalDatabase>(std::move(database));
    QVERIFY(m_dialog->OpenChemicalDatabase(kFile));
    QVERIFY(ShowAndActivate(*m_dialog));
  }
  void cleanup() {
    // The dialog is destroyed before the platform is checked, so a message raised while closing is
    // caught as well.
    m_dialog.reset();
    m_platform->VerifyNothingUnexpected();
    m_platform.reset();
  }

  void showsTheQueriesWithTheCasNumberChosen() {
    QCOMPARE(m_dialog->windowTitle(), QString("Chemical Database"));
    QGroupBox* group = FindGroup(m_dialog.get(), "Queries");
    QVERIFY(group);
    for (const char* name :
         {"Select a Query", "CAS Number", "Chemical Name", "<<", "Query", ">>"}) {
      // The search starts from the group box, so a control placed elsewhere in the dialog would
      // not be found.
      QWidget* control = FindControl<QWidget>(group, name);
      QVERIFY2(control, name);
    }
    QCOMPARE(QueryList()->objectName(), QString("1395"));
    QCOMPARE(CasEdit()->objectName(), QString("1400"));
    QCOMPARE(NameEdit()->objectName(), QString("1396"));
    QCOMPARE(Button("<<")->objectName(), QString("1402"));
    QCOMPARE(Button("Query")->objectName(), QString("1399"));
    QCOMPARE(Button(">>")->objectName(), QString("1401"));
    QCOMPARE(Button("Use As Model Parameters")->objectName(), QString("1"));
    QCOMPARE(Button("Exit")->objectName(), QString("2"));
    QCOMPARE(Results()->objectName(), QString("1393"));
    QCOMPARE(Results()->columnCount(), 2);

    QCOMPARE(QueryList()->count(), 2);
    QCOMPARE(QueryList()->itemText(0), QString("CAS Number"));
    QCOMPARE(QueryList()->itemText(1), QString("Chemical Name"));
    QCOMPARE(QueryList()->currentIndex(), 0);
    // The chosen query type decides which edit is open for typing, and the other one is disabled.
    QVERIFY(CasEdit()->isEnabled());
    QVERIFY(!NameEdit()->isEnabled());
    QCOMPARE(CasEdit()->text(), QString("108-88-3"));
    QVERIFY(Button("Query")->isDefault());
    QCOMPARE(Results()->topLevelItemCount(), 0);
  }

  void looksUpANameAndStepsThroughTheRecords() {
    QVERIFY(PickEntry(QueryList(), "Chemical Name"));
    QVERIFY(NameEdit()->isEnabled());
    QVERIFY(!CasEdit()->isEnabled());
    // Typed in small letters, the name still finds the record, and the edit is then rewritten in
    // the stored spelling, "Benzene".
    TypeInto(NameEdit(), "benzene");
    Click("Query");
    QCOMPARE(Rows().size(), 7);
    QCOMPARE(Rows().first(), (QStringList{"ID", "2"}));
    QCOMPARE(ValueOf("Molecular Weight"), QString("78.1118"));
    QCOMPARE(ValueOf("Log Kow"), QString("2.13"));
    // Source has a row with an empty value, while Remarks has no row at all.
    QCOMPARE(ValueOf("Source"), QString(""));
    QCOMPARE(ValueOf("Remarks"), QString("(no row)"));
    QCOMPARE(NameEdit()->text(), QString("Benzene"));
    QCOMPARE(CasEdit()->text(), QString("71-43-2"));

    // The arrows move through the database's records and are not held to the name searched for:
    // the next one is no match for "benzene". Its name holds both kinds of quote and has to arrive
    // unchanged.
    Click(">>");
    QCOMPARE(NameEdit()->text(), QString("O'Brien's \"acid\""));
    Click(">>");
    QCOMPARE(ValueOf("ID"), QString("3"));
    QCOMPARE(CasEdit()->text(), QString("999-99-9"));
    // Going back ends at ID 1, which lies before the record the search found, so the start of the
    // walk is not the search result.
    for (int press = 0; press < 3; ++press) Click("<<");
    QCOMPARE(ValueOf("ID"), QString("1"));
    QCOMPARE(NameEdit()->text(), QString("Toluene"));
    QCOMPARE(ValueOf("Updated"), QString("03/15/99 00:00:00"));
    QVERIFY(m_dialog->isVisible());
  }

  // Enter in an edit presses "Query", the default button, and leaves the dialog open.
  void enterInAnEditRunsTheQuery() {
    // The CAS number is the query chosen at the start, so no query type has to be picked first.
    TypeInto(CasEdit(), "71-43-2");
    QTest::keyClick(CasEdit(), Qt::Key_Return);
    QVERIFY(m_dialog->isVisible());
    QCOMPARE(ValueOf("Name"), QString("Benzene"));
    QCOMPARE(NameEdit()->text(), QString("Benzene"));
  }

  void noMatchAsksWhetherToSearchAnotherDatabase() {
    (*m_platform)->QueueAnswer(MessageAnswer::No);
    // The answer was queued beforehand because the question comes up during the click and needs
    // its reply there.
    TypeInto(CasEdit(), "50-00-0");
    Click("Query");
    QCOMPARE((*m_platform)->Messages().size(), std::size_t{1});
    const MessageRecord& asked = (*m_platform)->Messages()[0];
    QCOMPARE(asked.text,
             std::string("No matching record was found ! \nDo you want to search in a new "
                         "database?"));
    QCOMPARE(asked.caption, std::string("QOVA-GUI-Question"));
    QCOMPARE(asked.buttons, MessageButtons::YesNo);
    QCOMPARE(asked.icon, MessageIcon::Question);
    // After "No" the list stays empty and the typed number is kept, so the user can correct it and
    // try again.
    QCOMPARE(Results()->topLevelItemCount(), 0);
    QCOMPARE(CasEdit()->text(), QString("50-00-0"));
    QVERIFY(m_dialog->isVisible());
  }

  // Qt Test calls the slot without the suffix once for each row here, with its own init and
  // cleanup, so each button closes a new dialog.
  void theEndButtonsCloseWithOkAndCancel_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("result");
    QTest::newRow("Use As Model Parameters") << "Use As Model Parameters" << int(QDialog::Accepted);
    QTest::newRow("Exit") << "Exit" << int(QDialog::Rejected);
  }
  void theEndButtonsCloseWithOkAndCancel() {
    QFETCH(QString, button);
    QFETCH(int, result);
    // A new dialog's result is already 0, the same value as Rejected. Setting -1 first means the
    // "Exit" row passes only if the button really set the result.
    m_dialog->setResult(-1);
    Click(button);
    QVERIFY(!m_dialog->isVisible());
    QCOMPARE(m_dialog->result(), result);
  }
};

QOVA_QTEST_MAIN(DLGChemicalDatabaseTest)
#include "DLGChemicalDatabaseTest.moc"
