// The water-quality Constants page on a real sheet: the list of a group's constants with its
// columns, grid lines and row images, the value edits beside the rows and which of them can be
// used, values typed surviving a group change and reaching the record without "Use Value",
// what marks the page, and the growth profile opened in the installed editor.

#include "dialogs/ui/WQDLGConstant.h"

#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QtTest>
#include <memory>
#include <vector>

#include "PageControls.h"
#include "ParameterPageHarness.h"
#include "QtTestMain.h"
#include "RecordingSeriesEditor.h"
#include "model/DataSet.h"

namespace {

QStringList EntriesOf(const QComboBox* list) {
  QStringList entries;
  for (int i = 0; i < list->count(); ++i) entries << list->itemText(i);
  return entries;
}

// In the order of the page's list, which is compared entry by entry; one test also walks through
// them to visit every group.
const QStringList kGroups = {
    "Ammonia", "Nitrate",   "Phosphate", "Phytoplankton", "CBOD",
    "DO",      "Organic N", "Organic P", "Ratios",        "Settling Velocity"};

}  // namespace

// Tests one table and one column of nine edits that all the constant groups share. Picking a group
// refills the table and reuses the same edits, so many tests change group and come back to see
// what was kept. Record() is filled before Open, and Store() brings the page's values back to it.
// The growth profile is separate from the groups: its button passes curves to m_editor, which
// records the request and gives a prepared answer.
class WQDLGConstantTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CParameterPageHarness> m_harness;
  CRecordingSeriesEditor m_editor;
  CWQDLGConstant* m_page = nullptr;

  CModelParameterSet& Record() { return m_harness->record; }

  // Opening also leaves the page marked as modified, because it shows the first group. A test that
  // checks marking has to call SetModified(false) first.
  void Open() {
    m_page = m_harness->Make<CWQDLGConstant>();
    m_harness->Show();
    QVERIFY(m_page->IsInitialised());
  }

  QComboBox* GroupList() { return FindControl<QComboBox>(m_page, "Constant Group"); }
  QTreeWidget* ConstantList() { return m_page->findChild<QTreeWidget*>("1260"); }
  // The nine edits have consecutive ids: row 0 is 1262 and row 8 is 1270. 1271 is already the Use
  // Value button, so row must stay within 0 to 8.
  QLineEdit* RowEdit(int row) { return m_page->findChild<QLineEdit*>(QString::number(1262 + row)); }
  QLineEdit* Ordinates() { return FindControl<QLineEdit>(m_page, "Number of Ordinates"); }
  QPushButton* UseValue() { return FindControl<QPushButton>(m_page, "Use Value"); }
  QPushButton* ProfileButton() { return FindControl<QPushButton>(m_page, "View/Edit Profile ..."); }
  // Both steps in the order they need: the edits are read first, and nothing is saved if that
  // fails.
  bool Store() { return m_page->UpdateData(true) && m_page->SaveParameters(); }

  QStringList ColumnTexts(int column) {
    QStringList texts;
    for (int row = 0; row < ConstantList()->topLevelItemCount(); ++row)
      texts << ConstantList()->topLevelItem(row)->text(column);
    return texts;
  }
  // Covers all nine edits, not just the rows in the table, so that edits beyond the group's last
  // row are checked as well.
  QList<bool> RowEditsEnabled() {
    QList<bool> enabled;
    for (int row = 0; row < 9; ++row) enabled << RowEdit(row)->isEnabled();
    return enabled;
  }
  // Sets only the name and length; the tests that use it look at row counts and not at values.
  void AddSeries(const std::string& name, int n) {
    CDataSet& curves = *Record().wqCurves;
    curves.AddSeriesVariable(name, curves.GetVariableCount(), n);
  }

 private slots:
  void init() {
    m_harness = std::make_unique<CParameterPageHarness>();
    // Clears earlier requests and prepared answers. The editor is installed before the page is
    // made, since the profile button is disabled when none is there at opening.
    m_editor = CRecordingSeriesEditor();
    InstallTimeSeriesEditor(&m_editor);
  }

  void cleanup() {
    // Uninstalled first, then the platform is checked while the harness still owns it, and only
    // then is the harness destroyed with m_page left null.
    InstallTimeSeriesEditor(nullptr);
    m_harness->platform.VerifyNothingUnexpected();
    m_harness.reset();
    m_page = nullptr;
  }

  void thePageShowsItsListAndControlsAsSpelt() {
    Open();
    QComboBox* groups = GroupList();
    QCOMPARE(groups->objectName(), QString("1257"));
    QCOMPARE(EntriesOf(groups), kGroups);
    QCOMPARE(groups->currentText(), QString("Ammonia"));

    QTreeWidget* list = ConstantList();
    QVERIFY(list);
    QVERIFY(!list->rootIsDecorated());
    QCOMPARE(list->selectionBehavior(), QAbstractItemView::SelectRows);
    QCOMPARE(list->columnCount(), 4);
    const QStringList headers = {"Constant", "Default", "Min", "Max"};
    // These widths also decide where the grid-line test samples its pixels.
    const QList<int> widths = {205, 60, 45, 45};
    for (int column = 0; column < 4; ++column) {
      QCOMPARE(list->headerItem()->text(column), headers[column]);
      QCOMPARE(list->columnWidth(column), widths[column]);
      QCOMPARE(list->headerItem()->textAlignment(column), int(Qt::AlignCenter));
    }
    QCOMPARE(ColumnTexts(0),
             (QStringList{"Nitrification Rate (/day)", "Temperature Coefficient",
                          "Half Saturation Constant for Oxygen of Nitrification (mg O2/l)",
                          "NBOD Dissolved Fraction)"}));
    QCOMPARE(ColumnTexts(1), (QStringList{"0.8", "1.08", "2.0", "0.5"}));
    QCOMPARE(ColumnTexts(2), (QStringList{"0.006", "0.0", "0.5", "0.0"}));
    QCOMPARE(ColumnTexts(3), (QStringList{"0.8", "1.07", "2.0", "1.0"}));
    for (int column = 0; column < 4; ++column)
      QCOMPARE(list->topLevelItem(0)->textAlignment(column), int(Qt::AlignCenter));

    // Ammonia has four rows, yet all nine edits must exist: the page keeps them for every group
    // and disables those it does not need.
    for (int row = 0; row < 9; ++row) {
      QVERIFY(RowEdit(row));
      QCOMPARE(RowEdit(row)->alignment(), Qt::Alignment(Qt::AlignCenter));
    }
    QCOMPARE(UseValue()->objectName(), QString("1271"));
    QCOMPARE(Ordinates()->objectName(), QString("1261"));
    // With no growth profile in the record the length shown is 10, the same number of rows the
    // button creates later.
    QCOMPARE(Ordinates()->text(), QString("10"));
    QCOMPARE(ProfileButton()->objectName(), QString("1259"));
    QGroupBox* profile = FindGroup(m_page, "Phytoplankton Growth Profile");
    QVERIFY(profile && profile->isAncestorOf(Ordinates()) &&
            profile->isAncestorOf(ProfileButton()));
    QVERIFY(ProfileButton()->isEnabled());
    // Showing the first group marks the page.
    QVERIFY(m_harness->ApplyEnabled());
  }

  void eachRowShowsAFramedDotAndTheCellsAreFramedByGridLines() {
    Open();
    QTreeWidget* list = ConstantList();
    const QIcon icon = list->topLevelItem(0)->icon(0);
    QVERIFY(!icon.isNull());
    const QImage image = icon.pixmap(20, 20).toImage();
    QCOMPARE(image.size(), QSize(20, 20));
    // Samples along the middle row of the icon: the frame at x = 3, a transparent gap at x = 5 and
    // the dot at x = 10. The transparent corner shows that the image has no background of its own.
    QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(image.pixelColor(10, 10), QColor(0, 0, 160));
    QCOMPARE(image.pixelColor(3, 10), QColor(96, 96, 96));
    QCOMPARE(image.pixelColor(5, 10).alpha(), 0);

    const QImage shown = list->viewport()->grab().toImage();
    const QRect first = list->visualItemRect(list->topLevelItem(0));
    // Taken from the list's palette, so the check follows the colours of the platform style.
    const QRgb grid = list->palette().color(QPalette::Mid).rgb();
    // Column 0 is 205 wide, so its right-hand line is at x = 204. The bottom line is sampled at x
    // = 210, inside the next column. The same x at mid-height must differ, or a cell filled with
    // the grid colour would pass.
    QCOMPARE(shown.pixel(list->columnWidth(0) - 1, first.center().y()), grid);
    QCOMPARE(shown.pixel(list->columnWidth(0) + 5, first.bottom()), grid);
    QVERIFY(shown.pixel(list->columnWidth(0) + 5, first.center().y()) != grid);
  }

  void aNewSetShowsEveryRowValueAtItsDefault() {
    Open();
    for (const QString& group : kGroups) {
      QVERIFY(PickEntry(GroupList(), group));
      for (int row = 0; row < ConstantList()->topLevelItemCount(); ++row) {
        const QString shown = RowEdit(row)->text();
        const QString expected = ConstantList()->topLevelItem(row)->text(1);
        QVERIFY2(shown.toDouble() == expected.toDouble() && !shown.isEmpty(),
                 qPrintable(group + ": " + shown + " for " + expected));
      }
    }
  }

  void eachGroupShowsItsRowsAndEnablesOnlyTheirEdits_data() {
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("firstRow");
    QTest::addColumn<QList<bool>>("enabled");
    // Builds the nine expected flags: the first n are true, except the row given as disabled.
    // first(4, 2) gives true, true, false, true and then five times false. The default of -1
    // matches no row.
    const auto first = [](int n, int disabled = -1) {
      QList<bool> enabled;
      for (int row = 0; row < 9; ++row) enabled << (row < n && row != disabled);
      return enabled;
    };
    QTest::newRow("Phosphate") << "Phosphate"
                               << "Fraction of Dissolved Inorganic Phosphorus" << first(1);
    QTest::newRow("Phytoplankton") << "Phytoplankton"
                                   << "Maximum Growth Rate (/day)" << first(9);
    QTest::newRow("Ratios") << "Ratios"
                            << "Nitrogen/Crabon Ratio" << first(4, 2);
    QTest::newRow("Settling Velocity")
        << "Settling Velocity"
        << "Settling Velocity of Particulate PO4 (m/day)" << first(3);
  }

  void eachGroupShowsItsRowsAndEnablesOnlyTheirEdits() {
    QFETCH(QString, group);
    QFETCH(QString, firstRow);
    QFETCH(QList<bool>, enabled);
    Open();
    QVERIFY(PickEntry(GroupList(), group));
    // Rows are counted from the enabled edits. Ratios has one row whose edit is disabled, so one
    // is added there: 3 enabled + 1 = 4 rows.
    QCOMPARE(ConstantList()->topLevelItemCount(), int(enabled.count(true) + (group == "Ratios")));
    QCOMPARE(ConstantList()->topLevelItem(0)->text(0), firstRow);
    QCOMPARE(RowEditsEnabled(), enabled);
    // Edits without a row show 0, so no value of the group shown before is left in them.
    for (int row = ConstantList()->topLevelItemCount(); row < 9; ++row)
      QCOMPARE(RowEdit(row)->text(), QString("0"));
  }

  void aTypedValueSurvivesAGroupChangeAndOkStoresItWithoutUseValue() {
    Open();
    TypeInto(RowEdit(0), "0.55");
    QVERIFY(PickEntry(GroupList(), "Nitrate"));
    // Nitrate uses the same edit for its own first constant, so the typed 0.55 is gone from the
    // screen and has to be held by the page until Ammonia returns.
    QCOMPARE(RowEdit(0)->text(), QString("0"));
    QVERIFY(PickEntry(GroupList(), "Ammonia"));
    QCOMPARE(RowEdit(0)->text(), QString("0.55"));
    // Typed with no group change after it, so Store() itself has to collect it. Together with row
    // 0 this covers both ways a value reaches the record.
    TypeInto(RowEdit(3), "0.65");
    QVERIFY(Store());
    QCOMPARE(Record().nitrificationRate, 0.55);
    QCOMPARE(Record().nbodDissolvedFraction, 0.65);
    QCOMPARE(Record().wqGrowthOrdinates, 10);
  }

  void theFixedRatioEditIsDisabledAndItsValuePassesThrough() {
    // 2/3 has no short decimal form. If it passed through an edit as 0.666667, the error of about
    // 3e-7 would be far more than QCOMPARE allows for doubles, so the test shows that the number
    // bypasses the text.
    Record().oxygenCarbonRatio = 2.0 / 3.0;
    Open();
    QVERIFY(PickEntry(GroupList(), "Ratios"));
    QVERIFY(!RowEdit(2)->isEnabled());
    TypeInto(RowEdit(3), "45");
    QVERIFY(Store());
    QCOMPARE(Record().oxygenCarbonRatio, 2.0 / 3.0);
    QCOMPARE(Record().carbonChlorophyllRatio, 45.0);
  }

  void onlyTheOrdinatesAndTheButtonsMarkThePage() {
    Open();
    // Opening has marked the page already. The flag is cleared again before each later action, so
    // that every check sees the effect of that action alone.
    m_page->SetModified(false);
    TypeInto(RowEdit(1), "1.2");
    // A value typed in a row leaves Apply disabled; it takes Use Value, the ordinates or a group
    // change to mark the page.
    QVERIFY(!m_harness->ApplyEnabled());
    QTest::mouseClick(UseValue(), Qt::LeftButton);
    QVERIFY(m_harness->ApplyEnabled());
    m_page->SetModified(false);
    TypeInto(Ordinates(), "12");
    QVERIFY(m_harness->ApplyEnabled());
    m_page->SetModified(false);
    QVERIFY(PickEntry(GroupList(), "DO"));
    QVERIFY(m_harness->ApplyEnabled());
  }

  void aValueThatIsNoNumberIsReportedAndTheValuesBeforeItAreKept() {
    Open();
    TypeInto(RowEdit(0), "0.7");
    TypeInto(RowEdit(1), "abc");
    // Announced before the pick, because the notice appears while the group is being changed.
    m_harness->platform->ExpectNotice();
    QVERIFY(PickEntry(GroupList(), "CBOD"));
    CompareRefusal(m_harness->platform->Messages().front(), "Please enter a number.");
    // The bad value does not stop the change of group: CBOD is shown after the notice.
    QCOMPARE(ConstantList()->topLevelItem(0)->text(0), QString("Deoxygenation Rate (/day)"));
    QVERIFY(Store());
    // Rows are taken in order up to the bad one: 0.7 from row 0 is stored, while row 1 keeps its
    // default of 1.08.
    QCOMPARE(Record().nitrificationRate, 0.7);
    QCOMPARE(Record().nitrificationTempCoeff, 1.08);
  }

  void withoutAProfileTheButtonMakesTenHoursOfZeroGrowth() {
    Open();
    m_page->SetModified(false);
    // Differs from the 10 rows offered, so the 6 shown at the end can only come from the editor's
    // answer.
    m_editor.answerRows = 6;
    QTest::mouseClick(ProfileButton(), Qt::LeftButton);
    QCOMPARE(m_editor.requests.size(), std::size_t{1});
    const TimeSeriesEdit& asked = m_editor.requests.front();
    QCOMPARE(asked.rows, 10);
    QCOMPARE(asked.columns, 2);
    QCOMPARE(asked.title, std::string("Growth Factor Of PHYTO"));
    QCOMPARE(asked.times, Record().wqCurves->PeekVariable("WQPHYTOTIME"));
    QCOMPARE(asked.values, Record().wqCurves->PeekVariable("WQPHYTO"));
    std::vector<double> hours;
    // Times are in seconds, one hour apart: 0, 3600, up to 32400 for the tenth row.
    for (int i = 0; i < 10; ++i) hours.push_back(i * 3600.0);
    QCOMPARE(m_editor.seenTimes, hours);
    QCOMPARE(m_editor.seenValues, std::vector<double>(10, 0.0));
    QCOMPARE(Ordinates()->text(), QString("6"));
    QVERIFY(m_harness->ApplyEnabled());
  }

  void anExistingProfilesLengthReplacesTheNumberTyped() {
    AddSeries("WQPHYTOTIME", 4);
    AddSeries("WQPHYTO", 4);
    Open();
    // The stored profile sets the length at opening already. After 7 is typed the click must go
    // back to 4, both in the request and in the edit, because the curve's length counts and not
    // the text.
    QCOMPARE(Ordinates()->text(), QString("4"));
    TypeInto(Ordinates(), "7");
    QTest::mouseClick(ProfileButton(), Qt::LeftButton);
    QCOMPARE(m_editor.requests.size(), std::size_t{1});
    QCOMPARE(m_editor.requests.front().rows, 4);
    QCOMPARE(Ordinates()->text(), QString("4"));
  }

  void cancelInTheEditorChangesNothingOnThePage() {
    AddSeries("WQPHYTOTIME", 4);
    AddSeries("WQPHYTO", 4);
    m_editor.accept = false;
    Open();
    TypeInto(Ordinates(), "3");
    // Typing the 3 has marked the page, so the flag is cleared here; otherwise the last check
    // could not tell what the cancelled editor did.
    m_page->SetModified(false);
    QTest::mouseClick(ProfileButton(), Qt::LeftButton);
    QCOMPARE(m_editor.requests.size(), std::size_t{1});
    // After a cancel the typed 3 stays, even though the profile has four rows.
    QCOMPARE(Ordinates()->text(), QString("3"));
    QVERIFY(!m_harness->ApplyEnabled());
  }

  void withoutAnEditorTheProfileButtonSaysWhyItIsDisabled() {
    // Set before Open, since the page looks for an editor when it opens.
    InstallTimeSeriesEditor(nullptr);
    Open();
    QVERIFY(!ProfileButton()->isEnabled());
    QCOMPARE(ProfileButton()->toolTip(), QString("View/Edit Profile ... (not available yet)"));
  }

  void aPageNeverShownStoresTheRecordsConstants() {
    Record().deoxygenationRate = 0.2;
    AddSeries("WQPHYTOTIME", 5);
    // The page is made but never shown, so its edits were never filled. Saving must then return
    // the record's own 0.2 and neither a default nor an empty edit.
    m_page = m_harness->Make<CWQDLGConstant>();
    QVERIFY(m_page->SaveParameters());
    QCOMPARE(Record().deoxygenationRate, 0.2);
    // Only the time series was added, with five entries, and the length still becomes 5: it is
    // taken from the times.
    QCOMPARE(Record().wqGrowthOrdinates, 5);
  }
};

// The moc output has to follow the class, as it defines the members that Q_OBJECT declares.
QOVA_QTEST_MAIN(WQDLGConstantTest)
#include "WQDLGConstantTest.moc"
