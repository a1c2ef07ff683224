// The Advanced page on a real sheet: the four constants under their labels, typing enables
// Apply, whatever number is typed is stored as it is, and a text that is no number is refused
// with the focus on it and nothing stored.

#include "dialogs/ui/DLGGeneralPmt.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <memory>

#include "ParameterPageHarness.h"
#include "QtTestMain.h"

namespace {

// The superscript in the unit is written as its UTF-8 bytes and decoded by fromUtf8, so the text
// doesn't hang on the encoding of the source. A hex escape swallows the hex digits that follow it;
// here ")" and "/" end it in time.
const QString kGravity = QString::fromUtf8("Gravity (m/s\xC2\xB2)");
const QString kViscosity = QString::fromUtf8("Fluid kinematic viscosity (m\xC2\xB2/s)");

}  // namespace

// A test fills the record, then calls Open, then finds its edits by label. What is typed goes to
// the record in two steps, UpdateData(true) to take the texts and SaveParameters to store them, so
// the tests call them in that order.
class DLGGeneralPmtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  // Set by Open and null until then, so Edit is for use after Open. Cleared in cleanup, because
  // the harness the page was made by is gone by then.
  CDLGGeneralPmt* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }

  // Call it after FillRecord, since the tests expect the page to open on the record's values.
  void Open() {
    m_page = m_harness->Make<CDLGGeneralPmt>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QLineEdit* Edit(const QString& name) { return FindControl<QLineEdit>(m_page, name); }

  // Distinct values, none the record's default.
  void FillRecord() {
    Record().coriolis = 0.000123;
    Record().gravity = 9.80665;
    Record().vonKarman = 0.4;
    // Small enough to be shown in exponent form, as 1.3e-06, so that form is covered too.
    Record().viscosity = 0.0000013;
  }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  void cleanup() {
    // Has to come before the reset, as the platform is reached through the harness.
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void pageShowsTheFourConstantsUnderTheirLabels() {
    FillRecord();
    Open();
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0), QString("Advanced"));
    // The name finds the edit and the label is the exact text beside it. They are kept apart
    // because the gravity label ends in a blank that the name leaves out.
    const struct {
      QString name;
      QString label;
      const char* id;
      const char* shown;
    } edits[] = {
        {"Coriolis force coefficient", "Coriolis force coefficient", "1121", "0.000123"},
        {kGravity, kGravity + " ", "1120", "9.80665"},
        {"von Karman constant", "von Karman constant", "1119", "0.4"},
        {kViscosity, kViscosity, "1118", "1.3e-06"},
    };
    QList<QLabel*> labels;
    for (const auto& e : edits) {
      QLineEdit* edit = Edit(e.name);
      QVERIFY(edit);
      QCOMPARE(edit->objectName(), QString(e.id));
      QCOMPARE(edit->text(), QString(e.shown));
      QLabel* label = nullptr;
      // The label is found through its buddy link, so a label that has the right text but points
      // to another edit fails here.
      for (QLabel* candidate : m_page->findChildren<QLabel*>())
        if (candidate->buddy() == edit) label = candidate;
      QVERIFY(label);
      QCOMPARE(label->text(), e.label);
      labels << label;
    }
    // Laid out down the page in the order above.
    for (int i = 1; i < labels.size(); ++i)
      QVERIFY(labels[i - 1]->geometry().top() < labels[i]->geometry().top());
    QVERIFY(!m_harness->ApplyEnabled());
    // Saving an untouched page must not alter the record: 1.3e-06 read back from the edit has to
    // give 0.0000013 again.
    QVERIFY(m_page->UpdateData(true) && m_page->SaveParameters());
    QCOMPARE(Record().viscosity, 0.0000013);
  }

  // Zero, negative numbers and a von Karman constant above one are all taken, since the page sets
  // no range.
  void typedNumberIsStoredAsItIsTyped_data() {
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<double>("stored");
    QTest::newRow("gravity of 0") << kGravity << "0" << 0.0;
    QTest::newRow("negative viscosity") << kViscosity << "-1e-6" << -0.000001;
    // The blanks around the number are typed as well and must not get it refused.
    QTest::newRow("negative Coriolis") << "Coriolis force coefficient"
                                       << " -0.0001 " << -0.0001;
    QTest::newRow("von Karman above one") << "von Karman constant"
                                          << "1.5" << 1.5;
  }

  void typedNumberIsStoredAsItIsTyped() {
    QFETCH(QString, edit);
    QFETCH(QString, typed);
    QFETCH(double, stored);
    FillRecord();
    Open();
    TypeInto(Edit(edit), typed);
    QVERIFY(m_harness->ApplyEnabled());
    QVERIFY(m_page->UpdateData(true));
    QVERIFY(m_page->SaveParameters());
    // Only the edit named by the row may change. For "gravity of 0" the four are 0.000123, 0, 0.4
    // and 0.0000013, so a number stored in the wrong field is noticed.
    const double expected[] = {
        edit == "Coriolis force coefficient" ? stored : 0.000123,
        edit == kGravity ? stored : 9.80665,
        edit == "von Karman constant" ? stored : 0.4,
        edit == kViscosity ? stored : 0.0000013,
    };
    QCOMPARE(Record().coriolis, expected[0]);
    QCOMPARE(Record().gravity, expected[1]);
    QCOMPARE(Record().vonKarman, expected[2]);
    QCOMPARE(Record().viscosity, expected[3]);
    QVERIFY(m_harness->platform->Messages().empty());
  }

  void textThatIsNoNumberIsRefusedWithTheFocusOnIt() {
    FillRecord();
    Open();
    TypeInto(Edit("Coriolis force coefficient"), "0.5");
    // Begins like a number, but the unit after it makes the whole text invalid.
    TypeInto(Edit(kViscosity), "1e-6 m2/s");
    // Puts the focus elsewhere first, so the check below shows that the refusal moved it to the
    // edit.
    m_harness->sheet->OkButton()->setFocus();

    m_harness->platform->ExpectNotice();
    QVERIFY(!m_page->UpdateData(true));
    QCOMPARE(m_harness->platform->Messages().size(), std::size_t{1});
    CompareRefusal(m_harness->platform->Messages()[0], "Please enter a number.");
    QCOMPARE(QApplication::focusWidget(), Edit(kViscosity));
    QCOMPARE(Edit(kViscosity)->selectedText(), QString("1e-6 m2/s"));
    // Saving after a refusal succeeds but stores nothing new. Even the valid 0.5 typed for
    // Coriolis is left out, and the record keeps 0.000123.
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().coriolis, 0.000123);
    QCOMPARE(Record().viscosity, 0.0000013);
  }
};

QOVA_QTEST_MAIN(DLGGeneralPmtTest)
#include "DLGGeneralPmtTest.moc"
