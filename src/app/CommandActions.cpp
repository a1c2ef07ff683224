/*
 * Builds Qt actions for command ids and keeps what they show in step with the router. Create files
 * each action it makes under its id in m_actions, so one Update asks the router once and writes
 * the answer to the places that command shows. A triggered action runs Trigger, which executes the
 * id and then refreshes that id alone; other commands catch up through UpdateAll or UpdateMenu.
 */
#include "app/CommandActions.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QWidget>

#include "app/CommandIcons.h"
#include "view/CommandCatalogue.h"
#include "view/CommandRouter.h"

namespace {

constexpr const char* kCommandProperty = "commandId";

QString FromView(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CCommandActions::CCommandActions(CCommandRouter& router, QWidget* owner)
    : QObject(owner), m_router(router), m_owner(owner) {}

// The order matters: Update reads isCheckable and looks the id up in m_actions, so both are set
// before it runs.
QAction* CCommandActions::Create(int id, const QString& text) {
  auto* action = new QAction(text, m_owner);
  action->setProperty(kCommandProperty, id);
  if (const CommandInfo* info = CommandCatalogue::Find(id)) action->setCheckable(info->checkable);
  connect(action, &QAction::triggered, this, [this, id] { Trigger(id); });
  m_actions[id].push_back(action);
  Update(id);
  return action;
}

QAction* CCommandActions::CreateEntry(int id, const QString& text) { return Create(id, text); }

QAction* CCommandActions::CreateButton(int id) {
  const CommandInfo* info = CommandCatalogue::Find(id);
  const QString tooltip = info ? FromView(info->tooltip) : QString();
  QAction* action = Create(id, tooltip);
  action->setToolTip(tooltip);
  action->setIcon(CommandIcon(id));
  return action;
}

// It gets no command property and no place in m_actions, so CommandOf returns 0 for it and Update
// never enables it.
QAction* CCommandActions::CreateSpare(int id) {
  auto* action = new QAction(m_owner);
  action->setObjectName(QString::number(id));
  action->setIcon(CommandIcon(id));
  action->setEnabled(false);
  return action;
}

void CCommandActions::CreateShortcuts() {
  for (const CommandInfo& info : CommandCatalogue::Commands()) {
    if (info.shortcut.empty()) continue;
    QAction* action = Create(info.id, FromView(info.tooltip));
    action->setShortcut(QKeySequence(FromView(info.shortcut)));
    action->setShortcutContext(Qt::WindowShortcut);
    // A shortcut works only once its action belongs to a widget, and these actions sit in no menu
    // or toolbar here.
    m_owner->addAction(action);
  }
}

const std::vector<QAction*>& CCommandActions::ActionsOf(int id) const {
  // Static, so the reference returned for an unknown id stays valid.
  static const std::vector<QAction*> kNone;
  const auto found = m_actions.find(id);
  return found == m_actions.end() ? kNone : found->second;
}

int CCommandActions::CommandOf(const QAction* action) {
  return action ? action->property(kCommandProperty).toInt() : 0;
}

bool CCommandActions::IsBuilt(int id) const { return m_router.IsBuilt(id); }

bool CCommandActions::IsEnabled(int id) const {
  CCmdUI ui(id);
  m_router.Update(ui);
  return ui.IsEnabled();
}

// An id missing from the catalogue has no text, so unbuilt it yields the suffix alone.
QString CCommandActions::StatusTip(int id, bool built) {
  const CommandInfo* info = CommandCatalogue::Find(id);
  QString tip = info ? FromView(info->status) : QString();
  // One that is never handled is as built as it will be.
  if (!built && !(info && info->noHandler)) tip += kUnbuiltSuffix;
  return tip;
}

void CCommandActions::Trigger(int id) {
  m_router.Execute(id);
  Update(id);
}

void CCommandActions::Update(int id) {
  const auto found = m_actions.find(id);
  if (found == m_actions.end() || found->second.empty()) return;
  const std::vector<QAction*>& actions = found->second;
  CCmdUI ui(id, actions.front()->isChecked());
  m_router.Update(ui);
  const QString statusTip = StatusTipOf(id);
  for (QAction* action : actions) {
    action->setEnabled(ui.IsEnabled());
    // setChecked emits toggled but not triggered, so this does not run the command again.
    if (action->isCheckable()) action->setChecked(ui.IsChecked());
    if (action->statusTip() != statusTip) action->setStatusTip(statusTip);
  }
}

void CCommandActions::UpdateAll() {
  for (const auto& [id, actions] : m_actions) Update(id);
}

void CCommandActions::UpdateMenu(QMenu* menu) {
  for (QAction* action : menu->actions())
    if (const int id = CommandOf(action)) Update(id);
}
