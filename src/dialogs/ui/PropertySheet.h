#pragma once
// The tabbed sheets of the program (display options, parameters, inlet boundary conditions):
// one modal dialog of pages with OK, Cancel and Apply. A page builds its controls only when it
// is first shown, reads them back with validation when it is left or stored, and marks itself
// modified to enable Apply.

#include <QDialog>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class QAbstractButton;
class QDialogButtonBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class CPropertySheet;

// What a page's data exchange refused: the edit to go back to and the message to show.
struct ControlRefusal {
  QWidget* edit = nullptr;
  std::string message;
};

// Shows the refusal (caption "QOVA_GUI", exclamation icon) and puts the focus into the refused
// edit, its text selected, as the data exchange of every page and dialog does.
void ReportEditRefusal(const ControlRefusal& refusal);

class CPropertyPage : public QWidget {
  Q_OBJECT

 public:
  explicit CPropertyPage(const QString& caption, QWidget* parent = nullptr);
  ~CPropertyPage() override;

  const QString& Caption() const { return m_caption; }
  CPropertySheet* GetSheet() const { return m_sheet; }
  // A page that was never shown has no controls yet.
  bool IsInitialised() const { return m_initialised; }
  bool IsModified() const { return m_modified; }
  void SetModified(bool modified = true);

  // save: reads the controls back into the page's values; otherwise shows the values in the
  // controls. A refusal is shown (caption "QOVA_GUI", exclamation icon), the focus goes into the
  // refused edit and the result is false.
  bool UpdateData(bool save = true);

  // Called once, at the page's first activation: builds and fills the controls.
  virtual bool OnInitDialog();
  // The page becomes the current tab; false keeps the sheet where it was.
  virtual bool OnSetActive();
  // The page is left; false (the default: a refused edit) keeps the sheet on it.
  virtual bool OnKillActive();
  // The sheet's own Apply and OK store the modified pages through these; both clear the mark.
  virtual bool OnApply();
  virtual void OnOK();
  virtual void OnCancel();

  // Labels a control for the accessibility tree (and so for tests) with its caption; an
  // accelerator '&' and a closing ':' are left out.
  static void SetControlLabel(QWidget* control, const QString& label);
  // A label beside `control`, its buddy, that also names it.
  QLabel* MakeLabel(const QString& text, QWidget* control);
  // A push button named by its id and its text, a child of `parent` (the page when none). It is
  // never the default button: Enter in an edit is the sheet's OK, as in every sheet.
  QPushButton* MakePushButton(int id, const QString& text, QWidget* parent = nullptr);

 protected:
  // The exchange between the controls and the page's values; a page reads its edits with the
  // readers of dialogs/DataExchange.h and returns the first refusal.
  virtual std::optional<ControlRefusal> DoDataExchange(bool save);

  // What an edit's text is refused with; nothing when it is taken.
  using EditCheck = std::function<std::optional<std::string>(const std::string& text)>;
  // The edit is checked when the user leaves it (Tab, a click, a shortcut) for another control
  // of the page, and a refusal is shown there and then with the focus back in the edit. Leaving
  // for the sheet's buttons or tabs, or for another window, leaves the check to Apply, OK and
  // the page change, so that Cancel stays free.
  void CheckWhenLeft(QLineEdit* edit, EditCheck check);
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  friend class CPropertySheet;
  // First activation builds the page; true once the page has controls.
  bool EnsureInitialised();
  void CheckLeftEdit(QLineEdit* edit);

  QString m_caption;
  CPropertySheet* m_sheet = nullptr;
  bool m_initialised = false;
  bool m_modified = false;
  std::map<const QObject*, EditCheck> m_leaveChecks;
};

class CPropertySheet : public QDialog {
  Q_OBJECT

 public:
  // startIndex: the tab shown first; outside the pages, the first tab.
  explicit CPropertySheet(const QString& caption, QWidget* parent = nullptr, int startIndex = 0);
  ~CPropertySheet() override;

  // The sheet shows the page but never deletes it: pages are owned by the sheet class that
  // makes them and are deleted with it (a page deleted first simply leaves its tab).
  void AddPage(CPropertyPage* page);
  int GetPageCount() const { return static_cast<int>(m_pages.size()); }
  CPropertyPage* GetPage(int index) const;
  int GetPageIndex(const CPropertyPage* page) const;
  CPropertyPage* GetActivePage() const;
  int GetActiveIndex() const;
  // Leaves the current page (which may refuse) and shows the page, building it at its first
  // showing. Before the sheet is shown it chooses the start page.
  bool SetActivePage(int index);
  bool SetActivePage(CPropertyPage* page);
  void SetStartIndex(int index) { m_startIndex = index; }

  QAbstractButton* OkButton() const;
  QAbstractButton* CancelButton() const;
  QAbstractButton* ApplyButton() const;
  // Apply is enabled while any page is marked modified.
  void UpdateApplyButton();

  // The one handler of the OK button of every sheet: stores through the sheet's own OnOK.
  void CallSheetOK();
  // Cancel, Escape and the close box: the built pages hear of it, nothing is stored.
  void reject() override;

 protected:
  // OK: the current page is read back and every built page stored, then the sheet ends with
  // Accepted. A refused edit keeps the sheet open.
  virtual void OnOK();
  // Apply: the current page is read back, the modified pages stored.
  virtual void OnApplyNow();

  void showEvent(QShowEvent* event) override;

 private:
  void OnTabChanged(int index);
  void ShowStartPage();

  QTabWidget* m_tabs = nullptr;
  QDialogButtonBox* m_buttons = nullptr;
  struct PageEntry {
    CPropertyPage* page;
    // The page as Qt knows it, to recognise it while it is being deleted.
    const QObject* object;
  };
  void OnPageDeleted(const QObject* object);

  std::vector<PageEntry> m_pages;
  int m_startIndex = 0;
  int m_activeIndex = -1;
  bool m_started = false;
  bool m_switching = false;
};
