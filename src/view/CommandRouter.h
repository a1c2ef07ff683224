#pragma once
// Where every menu, toolbar and accelerator command goes. A command is built once a handler is
// registered for its id; until then the window shows it disabled. Update handlers say, as the
// window is about to show a command, whether it is enabled and whether it carries a check mark.

#include <functional>
#include <unordered_map>

// What an update handler may say of its command. A handler that does not set the check mark
// leaves it as it is.
class CCmdUI {
 public:
  explicit CCmdUI(int id, bool checked = false) : m_id(id), m_checked(checked) {}

  int GetId() const { return m_id; }
  void Enable(bool enabled = true) { m_enabled = enabled; }
  void SetCheck(int check = 1) { m_checked = check != 0; }

  bool IsEnabled() const { return m_enabled; }
  bool IsChecked() const { return m_checked; }

 private:
  int m_id;
  bool m_enabled = true;
  bool m_checked;
};

class CCommandRouter {
 public:
  using Handler = std::function<void()>;
  using UpdateHandler = std::function<void(CCmdUI&)>;

  // A later registration for the same id takes the place of the earlier one. Without an update
  // handler a built command is always enabled and keeps its check mark.
  void Register(int id, Handler handler, UpdateHandler update = {});
  // The same update handler for several commands (for example the shared "needs data" rule).
  void RegisterUpdate(int id, UpdateHandler update);

  bool IsBuilt(int id) const;
  // Runs the command's handler; false when none is registered.
  bool Execute(int id) const;
  // The state the window shows: an unbuilt command is disabled and keeps its check mark.
  void Update(CCmdUI& ui) const;

 private:
  struct Entry {
    Handler handler;
    UpdateHandler update;
  };
  std::unordered_map<int, Entry> m_entries;
};
