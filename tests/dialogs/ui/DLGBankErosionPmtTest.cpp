// The Bank Erosion page on its own in a sheet: it opens on "I = 1" with the record's banks on
// their sides, the side rules refuse a third bank or one across the other direction with the
// stop icon and put the list back to "Non-erodible", a side code that names no side changes
// nothing, and whatever the user does the record stays as it was.

#include "dialogs/ui/DLGBankErosionPmt.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QtTest>
#include <memory>
#include <vector>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"

namespace {

QStringList EntriesOf(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

struct Bank {
  int code;
  double height;
  double slope;
};

const QString kCrossed = "You cannot set this bank as erodiable!";
const QString kTooMany = "At most two erodiable banks are allowed!";

}  // namespace

class DLGBankErosionPmtTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  CDLGBankErosionPmt* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }

  void SetBanks(const std::vector<Bank>& banks) {
    Record().bankCount = static_cast<int>(banks.size());
    for (std::size_t b = 0; b < banks.size(); ++b) {
      Record().bankLocation[b] = banks[b].code;
      Record().bankHeight[b] = banks[b].height;
      Record().bankSlope[b] = banks[b].slope;
    }
  }

  void Open() {
    m_page = m_harness->Make<CDLGBankErosionPmt>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QComboBox* BankList() { return FindControl<QComboBox>(m_page, "Select a bank"); }
  QComboBox* ErodibilityList() { return FindControl<QComboBox>(m_page, "Erodibility"); }
  QComboBox* MethodList() { return FindControl<QComboBox>(m_page, "Select a method"); }
  QLineEdit* Edit(const QString& name) { return FindControl<QLineEdit>(m_page, name); }
  QLineEdit* Height() { return Edit("Bank Height (m)"); }
  QLineEdit* Slope() { return Edit("Slope (Degree)"); }

  // What the page shows of a side after the user picks it.
  void VerifySide(const QString& side, const QString& erodibility, const QString& height,
                  const QString& slope) {
    QVERIFY(PickEntry(BankList(), side));
    QCOMPARE(ErodibilityList()->currentText(), erodibility);
    QCOMPARE(Height()->text(), height);
    QCOMPARE(Slope()->text(), slope);
  }

  void VerifyRuleMessage(const QString& text) {
    QCOMPARE(m_harness->platform->Messages().size(), std::size_t{1});
    const MessageRecord& shown = m_harness->platform->Messages().front();
    QCOMPARE(QString::fromStdString(shown.text), text);
    QCOMPARE(shown.caption, std::string("QOVA-GUI Error"));
    QCOMPARE(shown.buttons, MessageButtons::Ok);
    QCOMPARE(shown.icon, MessageIcon::Stop);
  }

 private slots:
  void init() { m_harness = std::make_unique<CParameterPageHarness>(); }

  void cleanup() {
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void pageShowsItsGroupsControlsAndEntriesAsSpelt() {
    Open();
    QCOMPARE(m_harness->sheet->findChild<QTabWidget*>()->tabText(0), QString("Bank Erosion"));
    QGroupBox* erodibility = FindGroup(m_page, "Bank Erodibility");
    QGroupBox* properties = FindGroup(m_page, "Bank Properties");
    QVERIFY(erodibility && properties);
    const struct {
      QWidget* control;
      QGroupBox* group;
      const char* id;
    } placed[] = {
        {BankList(), erodibility, "1230"},
        {ErodibilityList(), erodibility, "1244"},
        {MethodList(), erodibility, "1245"},
        {Height(), erodibility, "1232"},
        {Slope(), erodibility, "1233"},
        {Edit("Crtical Shear Stress (dynes/cm^2)"), properties, "1234"},
        {Edit("Material Specific Weight (N/m^3)"), properties, "1235"},
        {Edit("Friction Angle (degree)"), properties, "1241"},
        {Edit("Crack Depth (m)"), properties, "1236"},
        {Edit("Safety Factor (>= 1)"), properties, "1237"},
        {Edit("Material Cohesion (>= 0)"), properties, "1238"},
        {Edit("D50 of Material (m)"), properties, "1242"},
        {Edit("Time Step (second)"), properties, "1239"},
        {Edit("Time Interval for History Output"), properties, "1240"},
    };
    for (const auto& p : placed) {
      QVERIFY2(p.control, p.id);
      QCOMPARE(p.control->objectName(), QString(p.id));
      QVERIFY2(p.group->isAncestorOf(p.control), p.id);
      if (auto* edit = qobject_cast<QLineEdit*>(p.control))
        QCOMPARE(LabelTextOf(m_page, edit), edit->accessibleName());
    }
    QCOMPARE(LabelTextOf(m_page, BankList()), QString("Select a bank"));
    QCOMPARE(LabelTextOf(m_page, MethodList()), QString("Select a method"));
    QCOMPARE(EntriesOf(BankList()), (QStringList{"I = 1", "J = 1", "J = JMAX", "I = IMAX"}));
    QCOMPARE(EntriesOf(ErodibilityList()), (QStringList{"Non-erodible", "Erodible"}));
    QCOMPARE(EntriesOf(MethodList()),
             (QStringList{"Osman and Thorne (1988)", "Hanson and Simon (2001)"}));
    for (QComboBox* list : {BankList(), ErodibilityList(), MethodList()}) {
      QVERIFY(list->isEditable());
      QCOMPARE(list->insertPolicy(), QComboBox::NoInsert);
    }
    // A new case: no banks, every value 0 but D50.
    QCOMPARE(BankList()->currentText(), QString("I = 1"));
    QCOMPARE(ErodibilityList()->currentText(), QString("Non-erodible"));
    QCOMPARE(MethodList()->currentText(), QString("Osman and Thorne (1988)"));
    QCOMPARE(Edit("D50 of Material (m)")->text(), QString("1e-06"));
    QCOMPARE(Edit("Time Interval for History Output")->text(), QString("0"));
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void aBankOnIMaxOpensOnIOneAndShowsOnItsSide() {
    SetBanks({{8, 2.5, 33.0}});
    Record().bankOption = 1;
    Record().criticalShearStress = 0.7;
    Record().bankHistoryInterval = 12;
    Open();
    QCOMPARE(BankList()->currentText(), QString("I = 1"));
    QCOMPARE(ErodibilityList()->currentText(), QString("Non-erodible"));
    QCOMPARE(Height()->text(), QString("0"));
    // The record's method is not what the list starts on.
    QCOMPARE(MethodList()->currentText(), QString("Osman and Thorne (1988)"));
    QCOMPARE(Edit("Crtical Shear Stress (dynes/cm^2)")->text(), QString("0.7"));
    QCOMPARE(Edit("Time Interval for History Output")->text(), QString("12"));
    VerifySide("I = IMAX", "Erodible", "2.5", "33");
    VerifySide("J = 1", "Non-erodible", "0", "0");
  }

  void sideRulesAllowTwoBanksFacingEachOther_data() {
    QTest::addColumn<int>("firstCode");
    QTest::addColumn<int>("secondCode");
    QTest::addColumn<QString>("side");
    QTest::addColumn<QString>("message");
    QTest::newRow("I = 1, then J = 1") << 2 << 0 << "J = 1" << kCrossed;
    QTest::newRow("J = JMAX, then I = IMAX") << 6 << 0 << "I = IMAX" << kCrossed;
    QTest::newRow("I = 1, then I = IMAX") << 2 << 0 << "I = IMAX" << QString();
    QTest::newRow("J = 1, then J = JMAX") << 4 << 0 << "J = JMAX" << QString();
    QTest::newRow("I = 1 and I = IMAX, then J = JMAX") << 2 << 8 << "J = JMAX" << kTooMany;
    QTest::newRow("J = 1 and J = JMAX, then I = 1") << 4 << 6 << "I = 1" << kTooMany;
  }

  void sideRulesAllowTwoBanksFacingEachOther() {
    QFETCH(int, firstCode);
    QFETCH(int, secondCode);
    QFETCH(QString, side);
    QFETCH(QString, message);
    std::vector<Bank> banks = {{firstCode, 1.0, 20.0}};
    if (secondCode) banks.push_back({secondCode, 2.0, 25.0});
    SetBanks(banks);
    Open();
    QVERIFY(PickEntry(BankList(), side));
    TypeInto(Height(), "4.5");
    TypeInto(Slope(), "60");
    if (message.isEmpty()) {
      QVERIFY(PickEntry(ErodibilityList(), "Erodible"));
    } else {
      m_harness->platform->ExpectNotice();
      // The refused pick leaves the list on "Non-erodible", so the pick reports no success.
      PickEntry(ErodibilityList(), "Erodible");
    }
    if (message.isEmpty()) {
      QVERIFY(m_harness->platform->Messages().empty());
      QCOMPARE(ErodibilityList()->currentText(), QString("Erodible"));
      // Away and back: the side keeps its choice and its geometry.
      QVERIFY(PickEntry(BankList(), side == "I = 1" ? "J = 1" : "I = 1"));
      VerifySide(side, "Erodible", "4.5", "60");
    } else {
      VerifyRuleMessage(message);
      QCOMPARE(ErodibilityList()->currentText(), QString("Non-erodible"));
      QCOMPARE(BankList()->currentText(), side);
      // The banks already there are as they were.
      QVERIFY(PickEntry(BankList(), BankSideEntries()[*BankSideOfCode(firstCode)]));
      QCOMPARE(ErodibilityList()->currentText(), QString("Erodible"));
      QCOMPARE(Height()->text(), QString("1"));
      VerifySide(side, "Non-erodible", "4.5", "60");
    }
  }

  void aSideCodeOfTenChangesNothing() {
    SetBanks({{10, 9.0, 9.0}});
    Open();
    for (const char* side : BankSideEntries()) VerifySide(side, "Non-erodible", "0", "0");
    // No side is taken: a bank in either direction is allowed.
    QVERIFY(PickEntry(BankList(), "J = 1"));
    QVERIFY(PickEntry(ErodibilityList(), "Erodible"));
    QVERIFY(m_harness->platform->Messages().empty());
    QCOMPARE(ErodibilityList()->currentText(), QString("Erodible"));
  }

  void materialTypedStaysWhenAnotherBankIsChosen() {
    SetBanks({{2, 1.0, 20.0}});
    Open();
    TypeInto(Edit("Crack Depth (m)"), "0.35");
    QVERIFY(m_harness->ApplyEnabled());
    TypeInto(Height(), "1.75");
    VerifySide("I = IMAX", "Non-erodible", "0", "0");
    QCOMPARE(Edit("Crack Depth (m)")->text(), QString("0.35"));
    VerifySide("I = 1", "Erodible", "1.75", "20");
  }

  void eachUserChoiceEnablesApply_data() {
    QTest::addColumn<QString>("choice");
    QTest::newRow("bank") << "bank";
    QTest::newRow("erodibility") << "erodibility";
    QTest::newRow("method") << "method";
    QTest::newRow("height") << "height";
    QTest::newRow("safety factor") << "safety factor";
  }

  void eachUserChoiceEnablesApply() {
    QFETCH(QString, choice);
    Open();
    QVERIFY(!m_harness->ApplyEnabled());
    if (choice == "bank") QVERIFY(PickEntry(BankList(), "J = 1"));
    if (choice == "erodibility") QVERIFY(PickEntry(ErodibilityList(), "Erodible"));
    if (choice == "method") QVERIFY(PickEntry(MethodList(), "Hanson and Simon (2001)"));
    if (choice == "height") TypeInto(Height(), "2");
    if (choice == "safety factor") TypeInto(Edit("Safety Factor (>= 1)"), "1.5");
    QVERIFY(m_harness->ApplyEnabled());
  }

  void textThatIsNoNumberIsRefusedBeforeTheSideChanges() {
    Open();
    TypeInto(Edit("Friction Angle (degree)"), "3x");
    m_harness->platform->ExpectNotice();
    PickEntry(ErodibilityList(), "Erodible");
    QCOMPARE(m_harness->platform->Messages().size(), std::size_t{1});
    CompareRefusal(m_harness->platform->Messages().front(), "Please enter a number.");
    QCOMPARE(QApplication::focusWidget(), Edit("Friction Angle (degree)"));
    QCOMPARE(ErodibilityList()->currentText(), QString("Non-erodible"));
    TypeInto(Edit("Friction Angle (degree)"), "30");
    VerifySide("J = 1", "Non-erodible", "0", "0");
    VerifySide("I = 1", "Non-erodible", "0", "0");
  }

  void whateverTheUserDoesTheRecordStaysAsItWas() {
    SetBanks({{2, 1.0, 20.0}});
    Open();
    QVERIFY(PickEntry(BankList(), "I = IMAX"));
    QVERIFY(PickEntry(ErodibilityList(), "Erodible"));
    QVERIFY(PickEntry(MethodList(), "Hanson and Simon (2001)"));
    TypeInto(Edit("Time Step (second)"), "30");
    TypeInto(Edit("Time Interval for History Output"), "4");
    // As the sheet stores a page.
    QVERIFY(m_page->UpdateData(true));
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().bankCount, 1);
    QCOMPARE(Record().bankLocation[0], 2);
    QCOMPARE(Record().bankOption, 0);
    QCOMPARE(Record().bankTimeStep, 0.0);
    QCOMPARE(Record().bankHistoryInterval, 0);
  }
};

QOVA_QTEST_MAIN(DLGBankErosionPmtTest)
#include "DLGBankErosionPmtTest.moc"
