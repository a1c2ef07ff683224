/*
 * Implements the program's desktop services with Qt widgets, settings, processes and clock.
 * CQtPlatform owns one object of each service and publishes them through g_pPlatform, by which the
 * rest of the program reaches them. The dialogs convert requests and answers between the program's
 * types and Qt's, and share the rule for finding a parent window. CQtProgress is the one with
 * lasting state: Begin records a bar and returns a token, Step and End find the bar by that token,
 * and an event filter places the bars again when the status bar or a pane changes.
 */
#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QColorDialog>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QStringList>
#include <QThread>
#include <algorithm>
#include <functional>

namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

QMessageBox::StandardButtons ToQtButtons(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
      return QMessageBox::Ok;
    case MessageButtons::OkCancel:
      return QMessageBox::Ok | QMessageBox::Cancel;
    case MessageButtons::YesNo:
      return QMessageBox::Yes | QMessageBox::No;
    case MessageButtons::YesNoCancel:
      return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
  }
  return QMessageBox::Ok;
}

QMessageBox::Icon ToQtIcon(MessageIcon icon) {
  switch (icon) {
    case MessageIcon::None:
      return QMessageBox::NoIcon;
    case MessageIcon::Exclamation:
      return QMessageBox::Warning;
    case MessageIcon::Question:
      return QMessageBox::Question;
    case MessageIcon::Stop:
      return QMessageBox::Critical;
    case MessageIcon::Information:
      return QMessageBox::Information;
  }
  return QMessageBox::NoIcon;
}

// Whatever is not Ok, Yes or No counts as Cancel, so an unexpected code is not taken for consent.
MessageAnswer FromQtButton(int button) {
  switch (button) {
    case QMessageBox::Ok:
      return MessageAnswer::Ok;
    case QMessageBox::Yes:
      return MessageAnswer::Yes;
    case QMessageBox::No:
      return MessageAnswer::No;
    default:
      return MessageAnswer::Cancel;
  }
}

// QSettings reads the slash as a group separator, so a section becomes a group.
QString SettingsKey(const std::string& section, const std::string& key) {
  return ToQString(section) + '/' + ToQString(key);
}

}  // namespace

QString ToQtFileFilter(const std::string& filter) {
  // Skipping empty parts drops the closing bars. The loop then takes the parts in pairs, and a
  // description left without patterns at the end is ignored.
  const QStringList parts = ToQString(filter).split('|', Qt::SkipEmptyParts);
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    // Qt separates patterns by blanks, so "*.a;*.b" becomes "*.a *.b". Taken literally, "*.*"
    // would ask for a dot in the name, hence the plain star.
    patterns.replace(';', ' ').replace("*.*", "*");
    QString description = parts[i];
    // The description loses its own parentheses because the patterns are added in new ones below;
    // otherwise they would appear twice.
    const int open = description.indexOf('(');
    if (open >= 0) description = description.left(open).trimmed();
    filters << description + " (" + patterns + ")";
  }
  return filters.join(";;");
}

void CQtOwnedDialogs::SetDialogParent(QWidget* parent) { m_parent = parent; }

QWidget* CQtOwnedDialogs::DialogParent() const {
  // The QPointer turns null when the window is destroyed, and the active window then takes over.
  return m_parent ? m_parent.data() : QApplication::activeWindow();
}

MessageAnswer CQtMessageBoxes::Show(const std::string& text, const std::string& caption,
                                    MessageButtons buttons, MessageIcon icon) {
  QMessageBox box(ToQtIcon(icon), ToQString(caption), ToQString(text), ToQtButtons(buttons),
                  DialogParent());
  return FromQtButton(box.exec());
}

namespace {

// The folder and the file name the dialog starts with; a name alone starts in the current
// folder.
QString StartPath(const FileDialogRequest& request) {
  const QString name = ToQString(request.defaultName);
  if (request.startFolder.empty()) return name;
  return name.isEmpty() ? ToQString(request.startFolder)
                        : ToQString(request.startFolder) + '/' + name;
}

std::optional<std::string> RunFileDialog(const FileDialogRequest& request,
                                         QFileDialog::AcceptMode mode, QWidget* parent) {
  QFileDialog dialog(parent, ToQString(request.title), QString(), ToQtFileFilter(request.filter));
  dialog.setAcceptMode(mode);
  // Opening insists on a file that exists, while saving must also accept a new name.
  dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                     : QFileDialog::AnyFile);
  const QString start = StartPath(request);
  if (!request.startFolder.empty()) dialog.setDirectory(ToQString(request.startFolder));
  if (!request.defaultName.empty()) dialog.selectFile(start);
  // A name typed without its extension gets the one the dialog is for.
  if (!request.defaultExtension.empty())
    dialog.setDefaultSuffix(ToQString(request.defaultExtension));
  // A cancelled dialog gives nullopt, which callers can tell from a path.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  // encodeName yields the bytes the file system uses for the name, which on some systems differ
  // from UTF-8.
  return QFile::encodeName(dialog.selectedFiles().front()).toStdString();
}

}  // namespace

std::optional<std::string> CQtFileDialogs::OpenFile(const FileDialogRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptOpen, DialogParent());
}

std::optional<std::string> CQtFileDialogs::SaveFile(const FileDialogRequest& request) {
  return RunFileDialog(request, QFileDialog::AcceptSave, DialogParent());
}

QColor ToQColor(int packed) {
  // 0xFF8040 is red 0x40, green 0x80 and blue 0xFF. Bits above the lowest 24 are ignored.
  return QColor(packed & 0xff, (packed >> 8) & 0xff, (packed >> 16) & 0xff);
}

int ToPackedColour(const QColor& colour) {
  // The colour's alpha is dropped, and the top byte of the result is 0.
  return colour.red() | (colour.green() << 8) | (colour.blue() << 16);
}

std::optional<int> CQtColourDialogs::ChooseColour(int initial) {
  const QColor chosen = QColorDialog::getColor(ToQColor(initial), DialogParent());
  // getColor returns an invalid colour on cancel. The optional keeps that apart from black, which
  // packs to 0.
  if (!chosen.isValid()) return std::nullopt;
  return ToPackedColour(chosen);
}

// For a pane from 0 to 200 across and 0 to 20 down, a caption of 40, blanks of 4 and 50 percent:
// the margin is 8, so left becomes 56. Of the remaining 144 half is cut, so right becomes 128, and
// a trim of 2 leaves 2 to 18 down.
PaneEdges ProgressBarEdges(const PaneEdges& pane, bool hasCaption, int captionWidth, int blankWidth,
                           int sizePercent) {
  PaneEdges edges = pane;
  const int margin = 2 * blankWidth;
  if (hasCaption) edges.left += captionWidth + 2 * margin;
  edges.right -= (100 - sizePercent) * (edges.right - edges.left) / 100;
  // With a caption wider than the pane the width above is negative and right ends up left of left;
  // a QRect made from that would be invalid.
  if (edges.right < edges.left) edges.right = edges.left;
  const int trim = (pane.bottom - pane.top) / 10;
  edges.top += trim;
  edges.bottom -= trim;
  return edges;
}

namespace {

// Places the bars again whenever their pane moves or changes size.
class CPaneWatcher : public QObject {
 public:
  explicit CPaneWatcher(std::function<void()> onChange) : m_onChange(std::move(onChange)) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Move || event->type() == QEvent::Resize) m_onChange();
    // The base class returns false, so the event still reaches the pane itself.
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> m_onChange;
};

constexpr const char* kIdleText = "Ready";

}  // namespace

// The watcher calls back into this object through the captured pointer, so it is owned here and
// must not outlive it.
CQtProgress::CQtProgress() : m_paneWatcher(new CPaneWatcher([this] { PlaceAll(); })) {}

CQtProgress::~CQtProgress() = default;

// Moves the watcher from the old widgets to the new ones, skipping old ones already destroyed. The
// status bar may be null, in which case Begin makes no widgets; the panes passed in must not be
// null.
void CQtProgress::SetStatusBar(QStatusBar* statusBar, std::vector<QLabel*> panes) {
  if (m_statusBar) m_statusBar->removeEventFilter(m_paneWatcher.get());
  for (const QPointer<QLabel>& pane : m_panes)
    if (pane) pane->removeEventFilter(m_paneWatcher.get());
  m_statusBar = statusBar;
  m_panes.assign(panes.begin(), panes.end());
  if (m_statusBar) m_statusBar->installEventFilter(m_paneWatcher.get());
  for (QLabel* pane : panes) pane->installEventFilter(m_paneWatcher.get());
}

QLabel* CQtProgress::PaneLabel(int pane) const {
  // Null for an index out of range and also for a label that has been destroyed since.
  return pane >= 0 && pane < static_cast<int>(m_panes.size()) ? m_panes[pane].data() : nullptr;
}

// How the bar paints itself, smooth or not, is the style's.
int CQtProgress::Begin(const std::string& caption, int widthPercent, int rangeMax, bool /*smooth*/,
                       int pane) {
  // The bar is recorded and gets its token even without a status bar, so the caller's Step and End
  // need no special case.
  Bar bar;
  bar.token = m_nextToken++;
  bar.pane = pane;
  bar.caption = ToQString(caption);
  bar.sizePercent = std::clamp(widthPercent, 0, 100);
  bar.maximum = std::max(rangeMax, 0);
  if (m_statusBar) {
    QLabel* label = PaneLabel(pane);
    // Without a pane label the caption gets one of its own, laid over the status bar; the filled
    // background hides what lies beneath.
    if (!label) {
      bar.ownCaption = new QLabel(m_statusBar);
      bar.ownCaption->setAutoFillBackground(true);
      label = bar.ownCaption;
    }
    // Must be read before the caption replaces it, since End puts this text back.
    bar.previousText = label->text();
    label->setText(bar.caption);
    bar.bar = new QProgressBar(m_statusBar);
    // A range of 0 to 0 would make the bar a busy indicator; with nothing to count it stays
    // empty instead.
    bar.bar->setRange(0, std::max(bar.maximum, 1));
    bar.bar->setValue(0);
    bar.bar->setTextVisible(false);
  }
  m_bars.push_back(bar);
  // Places the stored copy, once the widgets exist; the local one is used no further than for its
  // token.
  Place(m_bars.back());
  return bar.token;
}

void CQtProgress::Place(Bar& bar) {
  if (!m_statusBar || !bar.bar) return;
  QLabel* label = PaneLabel(bar.pane);
  // A label's geometry is in its parent's coordinates and the bar is a child of the status bar, so
  // the two agree when the labels are direct children of the status bar.
  const QRect paneRect = label ? label->geometry() : m_statusBar->rect();
  if (bar.ownCaption) {
    bar.ownCaption->setGeometry(paneRect);
    bar.ownCaption->raise();
    bar.ownCaption->show();
  }
  const QFontMetrics metrics = m_statusBar->fontMetrics();
  // QRect::right() is the last pixel, left + width - 1, so the outer edges are worked out from the
  // width and height instead.
  const PaneEdges pane{paneRect.left(), paneRect.top(), paneRect.left() + paneRect.width(),
                       paneRect.top() + paneRect.height()};
  const PaneEdges edges =
      ProgressBarEdges(pane, !bar.caption.isEmpty(), metrics.horizontalAdvance(bar.caption),
                       metrics.horizontalAdvance(' '), bar.sizePercent);
  const QRect place(edges.left, edges.top, edges.right - edges.left, edges.bottom - edges.top);
  if (bar.bar->geometry() != place) bar.bar->setGeometry(place);
  // Raised after the caption label, which would otherwise cover the bar.
  bar.bar->raise();
  bar.bar->show();
  // repaint() paints at once, where update() would wait for an event loop that does not run during
  // a load.
  if (label) label->repaint();
  bar.bar->repaint();
}

void CQtProgress::PlaceAll() {
  for (Bar& bar : m_bars) Place(bar);
}

// The pointer is good until m_bars next changes: Begin may move the bars in memory and End erases
// one.
CQtProgress::Bar* CQtProgress::FindBar(int token) {
  for (Bar& bar : m_bars)
    if (bar.token == token) return &bar;
  return nullptr;
}

void CQtProgress::Step(int token) {
  Bar* found = FindBar(token);
  if (!found || !found->bar) return;
  Bar& bar = *found;
  // Steps past the end change nothing, and must not cost a repaint each: with the view's
  // OpenGL in the window every repaint composes the whole frame.
  if (bar.steps >= bar.maximum) return;
  ++bar.steps;
  // A file load steps once per record, millions of times: the bar is brought up to date a few
  // times a second, and at the last step.
  constexpr qint64 kRefreshMilliseconds = 50;
  // The timer is invalid before the first step, so that one shows at once. After it, a load of two
  // seconds updates the bar about 40 times, however many records it has. The last step passes
  // because steps then equals maximum.
  if (bar.shown.isValid() && bar.shown.elapsed() < kRefreshMilliseconds && bar.steps < bar.maximum)
    return;
  // The bar repaints itself on the spot when the new value shows, and only then.
  bar.bar->setValue(bar.steps);
  bar.shown.start();
}

void CQtProgress::End(int token) {
  const auto it = std::find_if(m_bars.begin(), m_bars.end(),
                               [token](const Bar& bar) { return bar.token == token; });
  if (it == m_bars.end()) return;
  // The status bar may have gone already and taken its child widgets along; the QPointers are then
  // null and deleting them does nothing.
  delete it->bar.data();
  delete it->ownCaption.data();
  if (QLabel* label = PaneLabel(it->pane); label && m_statusBar) {
    // Pane 0 goes back to the idle text whatever it showed before; other panes get their earlier
    // text back. A bar with its own caption has no pane label and nothing to restore.
    label->setText(it->pane == 0 ? QString(kIdleText) : it->previousText);
    label->repaint();
  }
  m_bars.erase(it);
}

void CQtProgress::SetWaitCursor(bool on) {
  // Qt keeps override cursors on a stack, so nested waits work as long as calls with true and
  // false pair up. The check avoids popping an empty stack.
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (QApplication::overrideCursor())
    QApplication::restoreOverrideCursor();
}

std::string CQtProfile::GetString(const std::string& section, const std::string& key,
                                  const std::string& fallback) {
  // A QSettings made without arguments finds its store by the organisation and application names
  // set on the application object.
  QSettings settings;
  return settings.value(SettingsKey(section, key), ToQString(fallback)).toString().toStdString();
}

void CQtProfile::SetString(const std::string& section, const std::string& key,
                           const std::string& value) {
  QSettings settings;
  settings.setValue(SettingsKey(section, key), ToQString(value));
}

int CQtProfile::GetInt(const std::string& section, const std::string& key, int fallback) {
  QSettings settings;
  bool ok = false;
  const int value = settings.value(SettingsKey(section, key), fallback).toInt(&ok);
  // A missing key yields the fallback through value(); a stored text that is no number, such as
  // "abc", yields it here.
  return ok ? value : fallback;
}

void CQtProfile::SetInt(const std::string& section, const std::string& key, int value) {
  QSettings settings;
  settings.setValue(SettingsKey(section, key), value);
}

// For a detached program true means merely that it started. Otherwise the call blocks until the
// program ends, and true means a normal exit with code 0.
bool CQtProcesses::Start(const ProcessRequest& request) {
  QStringList arguments;
  for (const std::string& argument : request.arguments) arguments << ToQString(argument);
  const QString program = ToQString(request.executable);
  const QString folder = ToQString(request.workingFolder);
  if (request.detached) return QProcess::startDetached(program, arguments, folder);
  QProcess process;
  process.setWorkingDirectory(folder);
  process.start(program, arguments);
  // -1 waits without a time limit. The result is false when the program could not be started.
  if (!process.waitForFinished(-1)) return false;
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

std::int64_t CQtClock::NowMilliseconds() { return QDateTime::currentMSecsSinceEpoch(); }

void CQtClock::Sleep(int milliseconds) {
  // Clamped before the cast, since a negative number would turn into an enormous unsigned wait.
  QThread::msleep(static_cast<unsigned long>(std::max(0, milliseconds)));
}

CQtPlatform::CQtPlatform() {
  m_platform.messageBoxes = &m_messageBoxes;
  m_platform.fileDialogs = &m_fileDialogs;
  m_platform.colourDialogs = &m_colourDialogs;
  m_platform.progress = &m_progress;
  m_platform.profile = &m_profile;
  m_platform.processes = &m_processes;
  m_platform.clock = &m_clock;
  // The earlier platform is put back by the destructor, so nested objects have to be destroyed in
  // the reverse order of their making.
  m_previous = g_pPlatform;
  g_pPlatform = &m_platform;
}

CQtPlatform::~CQtPlatform() { g_pPlatform = m_previous; }

// The three dialog services each hold their own parent and are set together, because
// DialogParent() reports that of the message boxes for all of them.
void CQtPlatform::SetDialogParent(QWidget* parent) {
  m_messageBoxes.SetDialogParent(parent);
  m_fileDialogs.SetDialogParent(parent);
  m_colourDialogs.SetDialogParent(parent);
}
