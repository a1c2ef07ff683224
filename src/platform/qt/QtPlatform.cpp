#include "platform/qt/QtPlatform.h"

#include <QApplication>
#include <QDateTime>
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

#include "model/GlobalSettings.h"

namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

// Message boxes and dialogs belong to the main view's window.
QWidget* OwnerWindow() {
  if (g_pGlobalSettings && g_pGlobalSettings->viewWindow)
    return static_cast<QWidget*>(g_pGlobalSettings->viewWindow);
  return QApplication::activeWindow();
}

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

QString SettingsKey(const std::string& section, const std::string& key) {
  return ToQString(section) + '/' + ToQString(key);
}

}  // namespace

QString ToQtFileFilter(const std::string& filter) {
  const QStringList parts = ToQString(filter).split('|', Qt::SkipEmptyParts);
  QStringList filters;
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts[i + 1];
    patterns.replace(';', ' ').replace("*.*", "*");
    QString description = parts[i];
    const int open = description.indexOf('(');
    if (open >= 0) description = description.left(open).trimmed();
    filters << description + " (" + patterns + ")";
  }
  return filters.join(";;");
}

MessageAnswer CQtMessageBoxes::Show(const std::string& text, const std::string& caption,
                                    MessageButtons buttons, MessageIcon icon) {
  QMessageBox box(ToQtIcon(icon), ToQString(caption), ToQString(text), ToQtButtons(buttons),
                  OwnerWindow());
  return FromQtButton(box.exec());
}

std::optional<std::string> CQtFileDialogs::OpenFile(const FileDialogRequest& request) {
  QString start = ToQString(request.startFolder);
  if (!request.defaultName.empty()) start += '/' + ToQString(request.defaultName);
  const QString path = QFileDialog::getOpenFileName(OwnerWindow(), ToQString(request.title), start,
                                                    ToQtFileFilter(request.filter));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> CQtFileDialogs::SaveFile(const FileDialogRequest& request) {
  QString start = ToQString(request.startFolder);
  if (!request.defaultName.empty()) start += '/' + ToQString(request.defaultName);
  const QString path = QFileDialog::getSaveFileName(OwnerWindow(), ToQString(request.title), start,
                                                    ToQtFileFilter(request.filter));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

int CQtProgress::Begin(const std::string& caption, int widthPercent, int rangeMax, bool smooth,
                       int /*pane*/) {
  const int token = m_nextToken++;
  if (!m_statusBar) {
    m_bars.push_back({token, nullptr, nullptr, 0, QElapsedTimer()});
    return token;
  }
  auto* label = new QLabel(ToQString(caption));
  auto* bar = new QProgressBar;
  bar->setRange(0, std::max(rangeMax, 0));
  bar->setValue(0);
  bar->setTextVisible(!smooth);
  bar->setMinimumWidth(std::max(50, m_statusBar->width() * std::clamp(widthPercent, 0, 100) / 200));
  m_statusBar->addWidget(label);
  m_statusBar->addWidget(bar, 1);
  label->show();
  bar->show();
  m_bars.push_back({token, label, bar, 0, QElapsedTimer()});
  return token;
}

CQtProgress::Bar* CQtProgress::FindBar(int token) {
  for (Bar& bar : m_bars)
    if (bar.token == token) return &bar;
  return nullptr;
}

void CQtProgress::Step(int token) {
  Bar* found = FindBar(token);
  if (!found || !found->bar || !m_statusBar) return;
  Bar& bar = *found;
  bar.steps = std::min(bar.steps + 1, bar.bar->maximum());
  // A file load steps once per record, millions of times: the bar and the window are brought
  // up to date a few times a second, and at the last step.
  constexpr qint64 kRefreshMilliseconds = 50;
  if (bar.shown.isValid() && bar.shown.elapsed() < kRefreshMilliseconds &&
      bar.steps < bar.bar->maximum())
    return;
  bar.bar->setValue(bar.steps);
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  bar.shown.start();
}

void CQtProgress::End(int token) {
  const auto it = std::find_if(m_bars.begin(), m_bars.end(),
                               [token](const Bar& bar) { return bar.token == token; });
  if (it == m_bars.end()) return;
  if (m_statusBar) {
    delete it->label;
    delete it->bar;
  }
  m_bars.erase(it);
}

void CQtProgress::SetWaitCursor(bool on) {
  if (on)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else if (QApplication::overrideCursor())
    QApplication::restoreOverrideCursor();
}

std::string CQtProfile::GetString(const std::string& section, const std::string& key,
                                  const std::string& fallback) {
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
  return ok ? value : fallback;
}

void CQtProfile::SetInt(const std::string& section, const std::string& key, int value) {
  QSettings settings;
  settings.setValue(SettingsKey(section, key), value);
}

bool CQtProcesses::Start(const ProcessRequest& request) {
  QStringList arguments;
  for (const std::string& argument : request.arguments) arguments << ToQString(argument);
  const QString program = ToQString(request.executable);
  const QString folder = ToQString(request.workingFolder);
  if (request.detached) return QProcess::startDetached(program, arguments, folder);
  QProcess process;
  process.setWorkingDirectory(folder);
  process.start(program, arguments);
  if (!process.waitForFinished(-1)) return false;
  return process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

std::int64_t CQtClock::NowMilliseconds() { return QDateTime::currentMSecsSinceEpoch(); }

void CQtClock::Sleep(int milliseconds) {
  QThread::msleep(static_cast<unsigned long>(std::max(0, milliseconds)));
}

CQtPlatform::CQtPlatform() {
  m_platform.messageBoxes = &m_messageBoxes;
  m_platform.fileDialogs = &m_fileDialogs;
  m_platform.progress = &m_progress;
  m_platform.profile = &m_profile;
  m_platform.processes = &m_processes;
  m_platform.clock = &m_clock;
  m_previous = g_pPlatform;
  g_pPlatform = &m_platform;
}

CQtPlatform::~CQtPlatform() { g_pPlatform = m_previous; }
