// The "Sediment" group of the inlet and outlet pages on a page of its own: its controls with
// either page's ids and the bed-load controls shown only where the page has them, the opening's
// paths and enabling, an import and Delete Sediment BC as the user clicks them, and a typed path
// taken back by the exchange. Every change the user makes marks the page modified.

#include "dialogs/ui/SedimentBoundaryGroup.h"

#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>
#include <string>

#include "BoundaryCaseFolder.h"
#include "PageControls.h"
#include "PageTestPlatform.h"
#include "QtTestMain.h"
#include "dialogs/FlwSedBCValues.h"
#include "dialogs/OutletBCValues.h"
#include "model/NodeStringSegment.h"

// Runs the group on a bare property page, with no inlet or outlet dialog around it. A test first
// fills m_segment, then Open reads it into m_files and shows it through m_group. After that the
// test clicks or types, and checks both sides: what the controls show and what m_files holds. The
// two can differ until Exchange(true) runs. The fixtures are made afresh for each test and each
// data row.
class SedimentBoundaryGroupTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<CBoundaryCaseFolder> m_case;
  std::unique_ptr<CPageTestPlatform> m_platform;
  std::unique_ptr<CNodeStringSegment> m_segment;
  std::unique_ptr<CSedimentBoundaryFiles> m_files;
  std::unique_ptr<CPropertyPage> m_page;
  // Owned by the page: adding it to the page's layout makes it the page's child, so it is deleted
  // with m_page and must not be used after cleanup.
  CSedimentBoundaryGroup* m_group = nullptr;

  // The page opens on the string as the inlet and outlet pages do.
  void Open(const SedimentBoundaryPage& page) {
    m_files = std::make_unique<CSedimentBoundaryFiles>(page);
    m_page = std::make_unique<CPropertyPage>("Sediment page");
    m_group = new CSedimentBoundaryGroup(*m_files, *m_page);
    (new QVBoxLayout(m_page.get()))->addWidget(m_group);
    // The segment is read first, and Exchange(false) then copies the values into the edits. A test
    // must therefore set the segment's type and paths before it calls Open.
    m_files->OnInitDialog(m_segment.get());
    m_group->ShowControls();
    m_group->Exchange(false);
    m_page->show();
    // isVisible() is true only once the page itself is shown, so the visibility checks depend on
    // this. A timeout only warns, and the test's own checks then decide.
    if (!QTest::qWaitForWindowExposed(m_page.get())) qWarning("the page was not shown");
  }
  template <typename T>
  T* Control(const QString& name) const {
    return FindControl<T>(m_page.get(), name);
  }
  QLineEdit* Edit(const QString& name) const { return Control<QLineEdit>(name); }
  QPushButton* Button(const QString& name) const { return Control<QPushButton>(name); }

 private slots:
  void init() {
    m_case = std::make_unique<CBoundaryCaseFolder>(1);
    m_platform = std::make_unique<CPageTestPlatform>();
    m_segment = std::make_unique<CNodeStringSegment>();
  }
  void cleanup() {
    // The group was built over *m_files, so the page that owns it goes before the files. The
    // platform is asked about unexpected calls while it still exists.
    m_page.reset();
    m_files.reset();
    m_platform->VerifyNothingUnexpected();
    m_platform.reset();
    m_case.reset();
  }

  void theControlsCarryThePagesIdsAndShowItsBedload_data() {
    QTest::addColumn<bool>("inlet");
    QTest::addColumn<QStringList>("ids");  // SBC, BBC, delete, suspended, bedload
    QTest::addColumn<bool>("bedloadShown");
    QTest::newRow("inlet") << true << QStringList{"1062", "1063", "1065", "1084", "1085"} << true;
    // The outlet page has ids for its bed-load controls too: they exist there but are hidden,
    // which is why the test can look them up by name on either page.
    QTest::newRow("outlet") << false << QStringList{"1558", "1559", "1078", "1560", "1561"}
                            << false;
  }
  void theControlsCarryThePagesIdsAndShowItsBedload() {
    QFETCH(bool, inlet);
    QFETCH(QStringList, ids);
    QFETCH(bool, bedloadShown);
    Open(inlet ? kInletSedimentPage : kOutletSedimentPage);
    QCOMPARE(m_group->title(), QString("Sediment"));
    QCOMPARE(Button("Import SBC File")->objectName(), ids[0]);
    QCOMPARE(Button("Import BBC File")->objectName(), ids[1]);
    QCOMPARE(Button("Delete Sediment BC")->objectName(), ids[2]);
    QCOMPARE(Edit("Suspended Load")->objectName(), ids[3]);
    QCOMPARE(Edit("Bedload")->objectName(), ids[4]);
    QVERIFY(FindGroup(m_page.get(), "Suspended Load")->isVisible());
    QVERIFY(Edit("Suspended Load")->isVisible());
    QCOMPARE(FindGroup(m_page.get(), "Bedload")->isVisible(), bedloadShown);
    QCOMPARE(Button("Import BBC File")->isVisible(), bedloadShown);
    QCOMPARE(Edit("Bedload")->isVisible(), bedloadShown);
    // In a Qt dialog, Enter can press an auto-default button, so Enter in a path edit could
    // otherwise start an import or a deletion.
    for (QPushButton* button : m_page->findChildren<QPushButton*>())
      QVERIFY(!button->autoDefault());
  }

  void theOpeningShowsTheStringsPathsAndEnablesAsItsTypeSays() {
    // With type 2 only the suspended load is in use. The bed-load path is still shown, but its
    // edit is disabled, so text and enabling are checked separately.
    m_segment->sedimentBCType = 2;
    m_segment->SetSuspendedLoadFile("/from/file.sbc");
    m_segment->SetBedloadFile("/from/file.bbc");
    Open(kInletSedimentPage);
    QCOMPARE(Edit("Suspended Load")->text(), QString("/from/file.sbc"));
    QCOMPARE(Edit("Bedload")->text(), QString("/from/file.bbc"));
    QVERIFY(Edit("Suspended Load")->isEnabled());
    QVERIFY(!Edit("Bedload")->isEnabled());
    QVERIFY(Button("Delete Sediment BC")->isEnabled());
    // Filling the edits from the files must not count as a change by the user.
    QVERIFY(!m_page->IsModified());
  }

  void anAcceptedImportShowsTheCopyAndMarksThePage() {
    const std::string picked = m_case->Picked("in.sbc", "2 1\n0 0.5 0.25 0.75\n");
    Open(kOutletSedimentPage);
    // A fresh string has no sediment boundary condition, so the edit and the delete button start
    // disabled. The import has to enable both and set the type to 2.
    QVERIFY(!Edit("Suspended Load")->isEnabled());
    QVERIFY(!Button("Delete Sediment BC")->isEnabled());
    (*m_platform)->QueueFileName(picked);
    // The click handler runs inside mouseClick, so the file name had to be queued before this
    // line.
    QTest::mouseClick(Button("Import SBC File"), Qt::LeftButton);
    QVERIFY(CBoundaryCaseFolder::SameFile(Edit("Suspended Load")->text().toStdString(),
                                          m_case->CaseFile("in.sbc")));
    QVERIFY(Edit("Suspended Load")->isEnabled());
    QVERIFY(Button("Delete Sediment BC")->isEnabled());
    QVERIFY(m_page->IsModified());
    QCOMPARE(m_files->sedimentType, 2);
  }

  void deleteSedimentBCEmptiesBothEditsAndDisablesItself() {
    // Starts from type 3 with both paths set, so the deletion has to clear two edits and bring the
    // type down to 0.
    m_segment->sedimentBCType = 3;
    m_segment->SetSuspendedLoadFile("/from/file.sbc");
    m_segment->SetBedloadFile("/from/file.bbc");
    Open(kInletSedimentPage);
    QTest::mouseClick(Button("Delete Sediment BC"), Qt::LeftButton);
    QCOMPARE(Edit("Suspended Load")->text(), QString());
    QCOMPARE(Edit("Bedload")->text(), QString());
    QVERIFY(!Button("Delete Sediment BC")->isEnabled());
    QVERIFY(m_page->IsModified());
    QCOMPARE(m_files->sedimentType, 0);
  }

  void aTypedPathMarksThePageAndTheExchangeTakesItAsTyped() {
    m_segment->sedimentBCType = 3;
    Open(kInletSedimentPage);
    // The leading space is deliberate input: the path must arrive in m_files untrimmed.
    TypeInto(Edit("Bedload"), " typed.bbc");
    QVERIFY(m_page->IsModified());
    // Typing marks the page at once, but m_files keeps its empty path until Exchange(true) copies
    // the edits back.
    QCOMPARE(m_files->bedloadFile, std::string());
    m_group->Exchange(true);
    QCOMPARE(m_files->bedloadFile, std::string(" typed.bbc"));
    QCOMPARE(m_files->sedimentType, 3);
  }
};

// The class is declared in a .cpp file, so its moc output is included below. Without it the
// meta-object, through which Qt Test finds the slots, would not be defined.
QOVA_QTEST_MAIN(SedimentBoundaryGroupTest)
#include "SedimentBoundaryGroupTest.moc"
