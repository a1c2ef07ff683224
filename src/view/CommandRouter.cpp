/*
 * Keeps one table entry per command id, holding a handler and an update rule that may arrive in
 * either order. Running a command and showing its state both look up that entry.
 */
#include "view/CommandRouter.h"

#include <utility>

void CCommandRouter::Register(int id, Handler handler, UpdateHandler update) {
  Entry& entry = m_entries[id];
  entry.handler = std::move(handler);
  // An empty rule must not wipe one that RegisterUpdate stored earlier for this id.
  if (update) entry.update = std::move(update);
}

void CCommandRouter::RegisterUpdate(int id, UpdateHandler update) {
  m_entries[id].update = std::move(update);
}

bool CCommandRouter::IsBuilt(int id) const {
  const auto found = m_entries.find(id);
  return found != m_entries.end() && found->second.handler != nullptr;
}

bool CCommandRouter::Execute(int id) const {
  const auto found = m_entries.find(id);
  if (found == m_entries.end() || !found->second.handler) return false;
  found->second.handler();
  return true;
}

void CCommandRouter::Update(CCmdUI& ui) const {
  const auto found = m_entries.find(ui.GetId());
  if (found == m_entries.end() || !found->second.handler) {
    ui.Enable(false);
    return;
  }
  if (found->second.update) found->second.update(ui);
}
