/*
 * Changes order by relinking list nodes, never by copying a CNodeList, so a pointer from
 * GetNodeList stays valid through later reorderings; GetNodeList itself relies on FindNodeList
 * having just moved the match to the head.
 */
#include "render/NodeListRegistry.h"

void CNodeListRegistry::AddNodeList(const std::string& name) {
  if (m_lists.empty() || m_lists.front()->GetName() != name)
    m_lists.push_front(std::make_unique<CNodeList>());
  m_lists.front()->SetName(name);
}

int CNodeListRegistry::FindNodeList(const std::string& name) {
  for (auto it = m_lists.begin(); it != m_lists.end(); ++it) {
    if ((*it)->GetName() != name) continue;
    if (it != m_lists.begin()) m_lists.splice(m_lists.begin(), m_lists, it);
    return 1;
  }
  return 0;
}

CNodeList* CNodeListRegistry::GetNodeList(const std::string& name) {
  return FindNodeList(name) ? m_lists.front().get() : nullptr;
}
