// The tabbed sheet: pages built at their first showing, the start page, Apply following the
// modified marks, a refused edit that keeps the sheet on its page, OK through the sheet's own
// handler and Cancel.

#include "dialogs/ui/PropertySheet.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QtTest>
#include <memory>

#include "QtTestMain.h"
#include "ScriptedPlatform.h"
#include "dialogs/DataExchange.h"

namespace {

// A page with one edit of a whole number from 2 to 100, counting what the sheet asks of it.
class CountingPage : public CPropertyPage {
 public:
  // Makes no controls. They come with OnInitDialog at the first showing, so edit is null until
  // then.
  explicit CountingPage(const QString& caption) : CPropertyPage(caption) {}

  int initCalls = 0;
  int activations = 0;
  int applies = 0;
  int oks = 0;
  int cancels = 0;
  // Starts inside the allowed range, so a page that was shown but not edited passes the check when
  // the sheet stores it.
  int levels = 10;
  QLineEdit* edit = nullptr;

  // The edit must exist before any exchange, because DoDataExchange uses it without a null check.
  // It is a child of the page and is deleted with it.
  bool OnInitDialog() override {
    ++initCalls;
    edit = new QLineEdit(this);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(MakeLabel("&Number of levels:", edit));
    layout->addWidget(edit);
    // textEdited is sent for the user's typing and not for setText. Loading the value therefore
    // does not mark the page as modified, and neither do the tests that call setText.
    connect(edit, &QLineEdit::textEdited, this, [this] { SetModified(true); });
    return CPropertyPage::OnInitDialog();
  }
  bool OnSetActive() override {
    ++activations;
    return CPropertyPage::OnSetActive();
  }
  bool OnApply() override {
    ++applies;
    return CPropertyPage::OnApply();
  }
  void OnOK() override {
    ++oks;
    CPropertyPage::OnOK();
  }
  // Only counts; the base handler is not called, unlike in the other overrides.
  void OnCancel() override { ++cancels; }

 protected:
  // Loading writes levels into the edit. Saving parses the text, checks the range and assigns
  // levels only when both succeed. With "101" the parse gives 101, the range check fails, the
  // refusal names the edit to return to, and levels stays 10.
  std::optional<ControlRefusal> DoDataExchange(bool save) override {
    if (!save) {
      edit->setText(QString::number(levels));
      return std::nullopt;
    }
    int value = 0;
    std::optional<ExchangeFailure> failure = ReadInteger(edit->text().toStdString(), value);
    // Skipped when the text is not a whole number, so "ten" keeps the message about an integer and
    // does not get the one about the range.
    if (!failure) failure = CheckIntegerRange(value, 2, 100);
    if (failure) return ControlRefusal{edit, failure->message};
    levels = value;
    return std::nullopt;
  }
};

// A sheet that owns its pages, as the program's sheets do, and counts its OK.
class CountingSheet : public CPropertySheet {
 public:
  explicit CountingSheet(int startIndex = 0)
      : CPropertySheet("Display Options", nullptr, startIndex),
        first(std::make_unique<CountingPage>("General")),
        second(std::make_unique<CountingPage>("Legend")) {
    AddPage(first.get());
    AddPage(second.get());
  }
  // The two pages are members, so they are destroyed before the CPropertySheet base. The base has
  // to cope with pages that go before it does.
  ~CountingSheet() override = default;

  std::unique_ptr<CountingPage> first;
  std::unique_ptr<CountingPage> second;
  int okCalls = 0;

  QTabWidget* Tabs() const { return findChild<QTabWidget*>(); }

 protected:
  // Counts before the base handler runs, so an OK that is then refused is counted as well.
  void OnOK() override {
    ++okCalls;
    CPropertySheet::OnOK();
  }
};

}  // namespace

class PropertySheetTest : public QObject {
  Q_OBJECT

 private:
  // The platform's callback writes here through this. The list is declared before m_platform and
  // so outlives it when the test object is destroyed.
  std::vector<std::string> m_failures;
  std::unique_ptr<CScriptedPlatform> m_platform;

  // A failed QVERIFY returns only from this helper and the calling test goes on, though the
  // failure is recorded. Key and focus checks need the active window this waits for.
  void ShowAndActivate(QDialog& sheet) {
    sheet.show();
    QVERIFY(QTest::qWaitForWindowExposed(&sheet));
    sheet.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&sheet));
  }

 private slots:
  void init() {
    // One test object serves all the test functions, so failures of an earlier one would otherwise
    // carry over.
    m_failures.clear();
    m_platform = std::make_unique<CScriptedPlatform>(
        [this](const std::string& failure) { m_failures.push_back(failure); });
  }

  // The unused answers are read while the platform still exists, and the platform is released
  // before the first check, because a failed QCOMPARE returns at once. The failures are printed
  // before the last check for the same reason.
  void cleanup() {
    const std::size_t unused = m_platform->UnusedAnswers();
    m_platform.reset();
    QCOMPARE(unused, std::size_t{0});
    for (const std::string& failure : m_failures) qWarning("%s", failure.c_str());
    QVERIFY(m_failures.empty());
  }

  void pageIsBuiltOnlyAtItsFirstActivation() {
    CountingSheet sheet;
    QCOMPARE(sheet.first->initCalls, 0);
    ShowAndActivate(sheet);
    QCOMPARE(sheet.first->initCalls, 1);
    QCOMPARE(sheet.first->edit->text(), QString("10"));
    // The page not shown yet has no controls.
    QCOMPARE(sheet.second->initCalls, 0);
    QVERIFY(!sheet.second->IsInitialised());
    QVERIFY(!sheet.second->findChild<QLineEdit*>());

    QTabBar* tabs = sheet.Tabs()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(sheet.GetActiveIndex(), 1);
    QCOMPARE(sheet.GetActivePage(), sheet.second.get());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(0).center());
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(sheet.first->initCalls, 1);
    QCOMPARE(sheet.second->initCalls, 1);
    // The first page is activated at the showing and on the way back, the second by its two
    // clicks: two activations each, but only one initialisation.
    QCOMPARE(sheet.first->activations, 2);
    QCOMPARE(sheet.second->activations, 2);
  }

  void startIndexChoosesTheFirstTab_data() {
    QTest::addColumn<int>("startIndex");
    QTest::addColumn<int>("shown");
    QTest::newRow("first") << 0 << 0;
    QTest::newRow("second") << 1 << 1;
    // The sheet has two pages, so 7 and -1 name none of them, and both fall back to the first tab.
    QTest::newRow("past the pages") << 7 << 0;
    QTest::newRow("negative") << -1 << 0;
  }

  void startIndexChoosesTheFirstTab() {
    QFETCH(int, startIndex);
    QFETCH(int, shown);
    CountingSheet sheet(startIndex);
    ShowAndActivate(sheet);
    QCOMPARE(sheet.Tabs()->currentIndex(), shown);
    QCOMPARE(sheet.GetActiveIndex(), shown);
    CountingPage* page = shown == 0 ? sheet.first.get() : sheet.second.get();
    CountingPage* other = shown == 0 ? sheet.second.get() : sheet.first.get();
    QCOMPARE(page->initCalls, 1);
    QCOMPARE(page->activations, 1);
    // Starting on the second tab must not build the first page in passing.
    QCOMPARE(other->initCalls, 0);
  }

  void setActivePageBeforeShowingChoosesTheStartPage() {
    CountingSheet sheet;
    QVERIFY(sheet.SetActivePage(sheet.second.get()));
    // Index 5 names no page. The call gives false and leaves the choice made just before it in
    // place, as the tab shown below confirms.
    QVERIFY(!sheet.SetActivePage(5));
    ShowAndActivate(sheet);
    QCOMPARE(sheet.Tabs()->currentIndex(), 1);
    QCOMPARE(sheet.first->initCalls, 0);
  }

  void applyIsEnabledWhileAPageIsModified() {
    CountingSheet sheet;
    ShowAndActivate(sheet);
    QVERIFY(!sheet.ApplyButton()->isEnabled());
    // Selecting the old text first makes the typed 25 replace the 10; otherwise the two could join
    // into another number.
    sheet.first->edit->selectAll();
    QTest::keyClicks(sheet.first->edit, "25");
    QVERIFY(sheet.first->IsModified());
    QVERIFY(sheet.ApplyButton()->isEnabled());

    // A second modified page keeps Apply enabled when the first is cleared.
    sheet.second->SetModified(true);
    sheet.first->SetModified(false);
    QVERIFY(sheet.ApplyButton()->isEnabled());
    sheet.second->SetModified(false);
    QVERIFY(!sheet.ApplyButton()->isEnabled());
    // Apply was just disabled, so the page is marked again to make the button clickable. The edit
    // still holds 25, which is what Apply then stores.
    sheet.first->SetModified(true);

    QTest::mouseClick(sheet.ApplyButton(), Qt::LeftButton);
    QCOMPARE(sheet.first->levels, 25);
    QCOMPARE(sheet.first->applies, 1);
    QVERIFY(!sheet.ApplyButton()->isEnabled());
    QVERIFY(sheet.isVisible());
  }

  void refusedEditKeepsTheSheetOnItsPage_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    QTest::newRow("not a number") << "ten"
                                  << "Please enter an integer.";
    // 1 and 101 are the nearest whole numbers outside the range, one at each end.
    QTest::newRow("below the range") << "1"
                                     << "Please enter an integer between 2 and 100.";
    QTest::newRow("above the range") << "101"
                                     << "Please enter an integer between 2 and 100.";
  }

  void refusedEditKeepsTheSheetOnItsPage() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    CountingSheet sheet;
    ShowAndActivate(sheet);
    sheet.first->edit->setText(text);
    // Moves the focus away from the edit, so that finding it there after the refusal proves that
    // the sheet put it back.
    sheet.OkButton()->setFocus();

    // Has to come before the click, since the message is shown during it. Each further refusal
    // needs its own call, as with OK below.
    m_platform->ExpectNotice();
    QTabBar* tabs = sheet.Tabs()->tabBar();
    QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
    QCOMPARE(m_platform->Messages().size(), std::size_t{1});
    const MessageRecord& shown = m_platform->Messages()[0];
    QCOMPARE(QString::fromStdString(shown.text), message);
    QCOMPARE(shown.caption, std::string("QOVA_GUI"));
    QCOMPARE(shown.buttons, MessageButtons::Ok);
    QCOMPARE(shown.icon, MessageIcon::Exclamation);
    QCOMPARE(sheet.Tabs()->currentIndex(), 0);
    QCOMPARE(sheet.GetActiveIndex(), 0);
    QCOMPARE(sheet.second->initCalls, 0);
    QCOMPARE(QApplication::focusWidget(), sheet.first->edit);
    QCOMPARE(sheet.first->levels, 10);

    // OK refuses the same way and leaves the sheet open.
    m_platform->ExpectNotice();
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    QCOMPARE(m_platform->Messages().size(), std::size_t{2});
    QCOMPARE(QString::fromStdString(m_platform->Messages()[1].text), message);
    // The sheet's handler ran and was counted, but the page's OnOK was not reached: the edit is
    // checked before any page is told of the OK.
    QCOMPARE(sheet.okCalls, 1);
    QCOMPARE(sheet.first->oks, 0);
    QVERIFY(sheet.isVisible());
    QCOMPARE(QApplication::focusWidget(), sheet.first->edit);
  }

  void okReachesTheSheetsOwnHandlerOnce() {
    CountingSheet sheet;
    ShowAndActivate(sheet);
    // setText leaves the page unmarked, and 40 is stored even so: OK does not depend on the
    // modified mark.
    sheet.first->edit->setText("40");
    QTest::mouseClick(sheet.OkButton(), Qt::LeftButton);
    QCOMPARE(sheet.okCalls, 1);
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
    QVERIFY(!sheet.isVisible());
    QCOMPARE(sheet.first->levels, 40);
    QCOMPARE(sheet.first->oks, 1);
    // The page never shown has nothing to store.
    QCOMPARE(sheet.second->oks, 0);
  }

  void okByEnterGoesThroughTheSameHandler() {
    CountingSheet sheet;
    ShowAndActivate(sheet);
    // Return pressed in the edit takes the same way as a click on OK, so a sheet that overrides
    // OnOK need not handle the key separately.
    QTest::keyClick(sheet.first->edit, Qt::Key_Return);
    QCOMPARE(sheet.okCalls, 1);
    QCOMPARE(sheet.result(), int(QDialog::Accepted));
  }

  void cancelRejectsAndStoresNothing() {
    CountingSheet sheet;
    ShowAndActivate(sheet);
    sheet.first->edit->setText("77");
    QTest::mouseClick(sheet.CancelButton(), Qt::LeftButton);
    QCOMPARE(sheet.result(), int(QDialog::Rejected));
    QVERIFY(!sheet.isVisible());
    QCOMPARE(sheet.okCalls, 0);
    QCOMPARE(sheet.first->oks, 0);
    // The 77 stays in the edit and is not stored. Only the page that was shown is told of the
    // cancel; the other was never built.
    QCOMPARE(sheet.first->levels, 10);
    QCOMPARE(sheet.first->cancels, 1);
    QCOMPARE(sheet.second->cancels, 0);
  }

  void escapeRejectsLikeCancel() {
    CountingSheet sheet;
    ShowAndActivate(sheet);
    QTest::keyClick(sheet.first->edit, Qt::Key_Escape);
    QCOMPARE(sheet.result(), int(QDialog::Rejected));
    QCOMPARE(sheet.okCalls, 0);
    QCOMPARE(sheet.first->cancels, 1);
  }

  void controlsAreNamedAfterTheirLabels_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("name");
    // A single ampersand marks the accelerator and is dropped with the closing colon, while a
    // doubled one stands for a real ampersand and becomes one.
    QTest::newRow("accelerator and colon") << "&Number of levels:"
                                           << "Number of levels";
    QTest::newRow("written ampersand") << "Min && Max"
                                       << "Min & Max";
    QTest::newRow("plain") << "Title"
                           << "Title";
  }

  void controlsAreNamedAfterTheirLabels() {
    QFETCH(QString, label);
    QFETCH(QString, name);
    // The page is used without a sheet and is not shown: MakeLabel needs neither. It names the
    // edit, makes it the label's buddy and gives the label the page as parent.
    CountingPage page("General");
    QLineEdit edit;
    QLabel* made = page.MakeLabel(label, &edit);
    QCOMPARE(edit.accessibleName(), name);
    QCOMPARE(made->buddy(), &edit);
    QCOMPARE(made->parentWidget(), &page);
  }

  void pagesDeletedBeforeTheSheetLeaveTheirTabs() {
    CountingSheet sheet;
    ShowAndActivate(sheet);
    // Deletes a page while the sheet is open. Its tab goes with it and index 1 gives null, while
    // the remaining page still controls the Apply button.
    sheet.second.reset();
    QCOMPARE(sheet.Tabs()->count(), 1);
    QCOMPARE(sheet.GetPage(1), nullptr);
    sheet.first->SetModified(true);
    QVERIFY(sheet.ApplyButton()->isEnabled());
  }
};

QOVA_QTEST_MAIN(PropertySheetTest)
#include "PropertySheetTest.moc"
