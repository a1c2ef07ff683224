#pragma once
// The window's actions, one per place a command shows (a menu entry, a toolbar button, a
// shortcut), all sending the command's id to the view's router. Before a command is shown its
// router says whether it is enabled and checked; an unbuilt command is disabled and its status
// tip says it is not there yet.

#include <QObject>
#include <QString>
#include <unordered_map>
#include <vector>

class CCommandRouter;
class QAction;
class QMenu;
class QWidget;

class CCommandActions : public QObject {
  Q_OBJECT

 public:
  static constexpr const char* kUnbuiltSuffix = " (not available yet)";

  // `owner` holds the shortcuts; it outlives nothing the router serves.
  CCommandActions(CCommandRouter& router, QWidget* owner);

  // A menu entry with its own text (mnemonic, and after a tab the shortcut it shows).
  QAction* CreateEntry(int id, const QString& text);
  // A toolbar button with the command's picture and tooltip.
  QAction* CreateButton(int id);
  // A button of a toolbar that no command stands behind: shown, never enabled.
  QAction* CreateSpare(int id);
  // The shortcut of every command that has one, on the owner window.
  void CreateShortcuts();

  // The actions of one command, in the order they were made (shortcut included).
  const std::vector<QAction*>& ActionsOf(int id) const;
  // The id an action sends; 0 for one that sends none.
  static int CommandOf(const QAction* action);

  bool IsBuilt(int id) const;
  // Built, and its update rule (if any) enables it now.
  bool IsEnabled(int id) const;
  // The status tip a command's places carry now.
  QString StatusTipOf(int id) const { return StatusTip(id, IsBuilt(id)); }
  // The command's status text, said to be not there yet while nothing handles it, unless
  // nothing ever will.
  static QString StatusTip(int id, bool built);

  // Runs the command and shows its new state at once.
  void Trigger(int id);
  void Update(int id);
  void UpdateAll();
  // The entries of one menu (not its sub-menus, which update as they open).
  void UpdateMenu(QMenu* menu);

 private:
  QAction* Create(int id, const QString& text);

  CCommandRouter& m_router;
  QWidget* m_owner;
  std::unordered_map<int, std::vector<QAction*>> m_actions;
};
