#include "dialogs/ui/PropertySheet.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/Platform.h"

namespace {

constexpr const char* kRefusalCaption = "QOVA_GUI";

// The focus moves because the user moved it, not because a message box came up or the program
// put it somewhere.
bool MovedByUser(Qt::FocusReason reason) {
  return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason ||
         reason == Qt::MouseFocusReason || reason == Qt::ShortcutFocusReason;
}

}  // namespace

void ReportEditRefusal(const ControlRefusal& refusal) {
  ShowMessage(refusal.message, kRefusalCaption, MessageButtons::Ok, MessageIcon::Exclamation);
  if (!refusal.edit) return;
  refusal.edit->setFocus(Qt::OtherFocusReason);
  if (auto* line = qobject_cast<QLineEdit*>(refusal.edit)) line->selectAll();
}

CPropertyPage::CPropertyPage(const QString& caption, QWidget* parent)
    : QWidget(parent), m_caption(caption) {}

CPropertyPage::~CPropertyPage() = default;

void CPropertyPage::SetModified(bool modified) {
  m_modified = modified;
  if (m_sheet) m_sheet->UpdateApplyButton();
}

bool CPropertyPage::UpdateData(bool save) {
  // Controls that do not exist yet have nothing to read or show.
  if (!m_initialised) return true;
  const std::optional<ControlRefusal> refusal = DoDataExchange(save);
  if (!refusal) return true;
  ReportEditRefusal(*refusal);
  return false;
}

bool CPropertyPage::OnInitDialog() { return UpdateData(false); }

bool CPropertyPage::OnSetActive() { return true; }

bool CPropertyPage::OnKillActive() { return UpdateData(true); }

bool CPropertyPage::OnApply() {
  SetModified(false);
  return true;
}

void CPropertyPage::OnOK() { SetModified(false); }

void CPropertyPage::OnCancel() {}

std::optional<ControlRefusal> CPropertyPage::DoDataExchange(bool /*save*/) { return std::nullopt; }

void CPropertyPage::CheckWhenLeft(QLineEdit* edit, EditCheck check) {
  // Only an edit with the filter hears of it, so the key of an edit gone stays unused.
  m_leaveChecks[edit] = std::move(check);
  edit->installEventFilter(this);
}

bool CPropertyPage::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusOut && m_leaveChecks.count(watched)) {
    const auto* focus = static_cast<QFocusEvent*>(event);
    // Qt names the new focus widget before the old one hears it has lost the focus.
    const QWidget* next = QApplication::focusWidget();
    if (MovedByUser(focus->reason()) && next && isAncestorOf(next)) {
      // After the focus change has finished: a message box in the middle of it would leave the
      // focus half moved.
      QPointer<QLineEdit> edit = static_cast<QLineEdit*>(watched);
      QTimer::singleShot(0, this, [this, edit] {
        if (edit) CheckLeftEdit(edit);
      });
    }
  }
  return QWidget::eventFilter(watched, event);
}

void CPropertyPage::CheckLeftEdit(QLineEdit* edit) {
  const auto found = m_leaveChecks.find(edit);
  if (found == m_leaveChecks.end() || !edit->isEnabled() || !isVisible()) return;
  if (const std::optional<std::string> refused = found->second(edit->text().toStdString()))
    ReportEditRefusal({edit, *refused});
}

void CPropertyPage::SetControlLabel(QWidget* control, const QString& label) {
  QString name = label;
  // "&&" is a written ampersand; a single '&' only marks the accelerator.
  name.replace("&&", QChar(0x1)).remove('&').replace(QChar(0x1), "&");
  name = name.trimmed();
  if (name.endsWith(':')) name.chop(1);
  control->setAccessibleName(name.trimmed());
}

QLabel* CPropertyPage::MakeLabel(const QString& text, QWidget* control) {
  auto* label = new QLabel(text, this);
  label->setBuddy(control);
  SetControlLabel(control, text);
  return label;
}

QPushButton* CPropertyPage::MakePushButton(int id, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent ? parent : this);
  button->setObjectName(QString::number(id));
  button->setAutoDefault(false);
  SetControlLabel(button, text);
  return button;
}

bool CPropertyPage::EnsureInitialised() {
  if (m_initialised) return true;
  // Marked first: OnInitDialog's own UpdateData(false) must reach the new controls.
  m_initialised = true;
  OnInitDialog();
  return true;
}

CPropertySheet::CPropertySheet(const QString& caption, QWidget* parent, int startIndex)
    : QDialog(parent), m_startIndex(startIndex) {
  setWindowTitle(caption);
  m_tabs = new QTabWidget(this);
  m_buttons = new QDialogButtonBox(
      QDialogButtonBox::Ok | QDialogButtonBox::Cancel | QDialogButtonBox::Apply, this);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_tabs);
  layout->addWidget(m_buttons);
  ApplyButton()->setEnabled(false);
  connect(OkButton(), &QAbstractButton::clicked, this, [this] { CallSheetOK(); });
  connect(CancelButton(), &QAbstractButton::clicked, this, &QDialog::reject);
  connect(ApplyButton(), &QAbstractButton::clicked, this, [this] { OnApplyNow(); });
  connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { OnTabChanged(index); });
}

CPropertySheet::~CPropertySheet() {
  // The pages belong to whoever made them: they leave the tabs before Qt deletes its children,
  // and no page is activated on the way out.
  const QSignalBlocker quiet(m_tabs);
  for (const PageEntry& entry : m_pages) {
    disconnect(entry.object, nullptr, this, nullptr);
    entry.page->m_sheet = nullptr;
    entry.page->setParent(nullptr);
  }
}

void CPropertySheet::AddPage(CPropertyPage* page) {
  page->m_sheet = this;
  const QObject* object = page;
  m_pages.push_back({page, object});
  connect(page, &QObject::destroyed, this, [this, object] { OnPageDeleted(object); });
  const QSignalBlocker quiet(m_tabs);
  m_tabs->addTab(page, page->Caption());
  // The tab widget shows its first tab by itself; which page is active is decided when the
  // sheet is shown.
  UpdateApplyButton();
}

// The pages are deleted with their sheet, after it has closed: whatever tab Qt shows then is
// taken as it is, without activating anything.
void CPropertySheet::OnPageDeleted(const QObject* object) {
  const auto it = std::find_if(m_pages.begin(), m_pages.end(),
                               [object](const PageEntry& entry) { return entry.object == object; });
  if (it == m_pages.end()) return;
  const int index = static_cast<int>(it - m_pages.begin());
  m_pages.erase(it);
  if (index < m_activeIndex)
    --m_activeIndex;
  else if (index == m_activeIndex)
    m_activeIndex = -1;
  if (m_startIndex > index) --m_startIndex;
}

CPropertyPage* CPropertySheet::GetPage(int index) const {
  if (index < 0 || index >= GetPageCount()) return nullptr;
  return m_pages[static_cast<std::size_t>(index)].page;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const {
  for (int i = 0; i < GetPageCount(); ++i)
    if (m_pages[static_cast<std::size_t>(i)].page == page) return i;
  return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const { return GetPage(GetActiveIndex()); }

int CPropertySheet::GetActiveIndex() const {
  if (m_started) return m_activeIndex;
  return m_startIndex >= 0 && m_startIndex < GetPageCount() ? m_startIndex : 0;
}

bool CPropertySheet::SetActivePage(CPropertyPage* page) {
  return SetActivePage(GetPageIndex(page));
}

bool CPropertySheet::SetActivePage(int index) {
  CPropertyPage* target = GetPage(index);
  if (!target) return false;
  if (!m_started) {
    m_startIndex = index;
    return true;
  }
  if (index == m_activeIndex) return true;
  if (CPropertyPage* current = GetActivePage(); current && !current->OnKillActive()) return false;
  target->EnsureInitialised();
  if (!target->OnSetActive()) return false;
  m_activeIndex = index;
  const QSignalBlocker quiet(m_tabs);
  m_tabs->setCurrentIndex(index);
  return true;
}

void CPropertySheet::OnTabChanged(int index) {
  if (m_switching || !m_started) return;
  const int previous = m_activeIndex;
  if (previous < 0) {
    m_activeIndex = index;
    return;
  }
  // The tab has already changed when Qt tells; a page that refuses to be left is shown again.
  m_switching = true;
  {
    const QSignalBlocker quiet(m_tabs);
    m_tabs->setCurrentIndex(previous);
  }
  SetActivePage(index);
  m_switching = false;
}

void CPropertySheet::ShowStartPage() {
  m_started = true;
  if (m_pages.empty()) return;
  const int start = m_startIndex >= 0 && m_startIndex < GetPageCount() ? m_startIndex : 0;
  CPropertyPage* page = GetPage(start);
  m_activeIndex = start;
  {
    const QSignalBlocker quiet(m_tabs);
    m_tabs->setCurrentIndex(start);
  }
  page->EnsureInitialised();
  page->OnSetActive();
}

void CPropertySheet::showEvent(QShowEvent* event) {
  if (!m_started) ShowStartPage();
  QDialog::showEvent(event);
}

QAbstractButton* CPropertySheet::OkButton() const {
  return m_buttons->button(QDialogButtonBox::Ok);
}

QAbstractButton* CPropertySheet::CancelButton() const {
  return m_buttons->button(QDialogButtonBox::Cancel);
}

QAbstractButton* CPropertySheet::ApplyButton() const {
  return m_buttons->button(QDialogButtonBox::Apply);
}

void CPropertySheet::UpdateApplyButton() {
  const bool modified = std::any_of(m_pages.begin(), m_pages.end(), [](const PageEntry& entry) {
    return entry.page->IsModified();
  });
  ApplyButton()->setEnabled(modified);
}

void CPropertySheet::CallSheetOK() { OnOK(); }

void CPropertySheet::OnOK() {
  CPropertyPage* active = GetActivePage();
  if (active && !active->OnKillActive()) return;
  for (const PageEntry& entry : m_pages)
    if (entry.page->IsInitialised()) entry.page->OnOK();
  accept();
}

void CPropertySheet::reject() {
  for (const PageEntry& entry : m_pages)
    if (entry.page->IsInitialised()) entry.page->OnCancel();
  QDialog::reject();
}

void CPropertySheet::OnApplyNow() {
  CPropertyPage* active = GetActivePage();
  if (active && !active->OnKillActive()) return;
  for (const PageEntry& entry : m_pages) {
    CPropertyPage* page = entry.page;
    if (page->IsInitialised() && page->IsModified() && !page->OnApply()) return;
  }
}
