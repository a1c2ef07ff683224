/*
 * Keeps a tree of named folders and file items, where each node owns one list of items and another
 * of child nodes. An add returns nothing, so a caller adds by name and then fetches the entry by
 * the same name to fill it in. Since the two lists are apart, an item and a child folder of one
 * node may share a name.
 */
#include "model/ProjectTreeModel.h"

#include <memory>

namespace {

// A taken name leaves the existing entry as it is: adding "a" with type 2 after type 1 keeps type
// 1.
template <typename Item, typename... Setup>
void AddIfNameIsFree(CNamedList<Item>& list, const std::string& name, Setup&&... setup) {
  if (!list.IsNameUnused(name)) return;
  list.PushFront(std::make_unique<Item>(name, std::forward<Setup>(setup)...));
}

}  // namespace

// Renames without the check an add makes, so keeping the name unique is up to the caller.
void CProjectTreeItem::SetNameAndType(const std::string& name, const int& type) {
  SetName(name);
  m_type = type;
}

void CProjectTreeNode::AddItem(const std::string& name, const int& type) {
  AddIfNameIsFree(m_items, name, type);
}

int CProjectTreeNode::HasItem(const std::string& name) const { return !m_items.IsNameUnused(name); }

int CProjectTreeNode::FindItem(const std::string& name) { return m_items.FindByName(name); }

CProjectTreeItem* CProjectTreeNode::GetItem(const std::string& name) {
  return m_items.GetByName(name);
}

void CProjectTreeNode::RemoveItem(const std::string& name) { m_items.RemoveByName(name); }

void CProjectTreeNode::AddChild(const std::string& name) { AddIfNameIsFree(m_children, name); }

int CProjectTreeNode::HasChild(const std::string& name) const {
  return !m_children.IsNameUnused(name);
}

int CProjectTreeNode::FindChild(const std::string& name) { return m_children.FindByName(name); }

CProjectTreeNode* CProjectTreeNode::GetChild(const std::string& name) {
  return m_children.GetByName(name);
}

void CProjectTreeModel::AddNode(const std::string& name) { AddIfNameIsFree(m_nodes, name); }

int CProjectTreeModel::HasNode(const std::string& name) const {
  return !m_nodes.IsNameUnused(name);
}

int CProjectTreeModel::FindNode(const std::string& name) { return m_nodes.FindByName(name); }

CProjectTreeNode* CProjectTreeModel::GetNode(const std::string& name) {
  return m_nodes.GetByName(name);
}
