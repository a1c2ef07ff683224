#pragma once
// The shadow of the "File View" project tree: folders (nodes) holding file items and child
// folders, so the tree panel can find the file behind a clicked item. Keys are names alone; an
// add is refused as soon as the name exists; lookups move the match to the front.

#include <cstdint>
#include <string>

#include "model/NamedList.h"

// How a tree control names one of its items. The control hands the handles out and keeps them
// apart from its items' addresses, so a handle it no longer holds is recognised as such and
// never names an item made later.
using TreeItemHandle = std::uint64_t;
inline constexpr TreeItemHandle kNoTreeItem = 0;

class CProjectTreeItem : public CNamedItem {
 public:
  CProjectTreeItem() = default;
  CProjectTreeItem(const std::string& name, int type) : CNamedItem(name, 0), m_type(type) {}

  void SetNameAndType(const std::string& name, const int& type);
  void SetPath(const std::string& path) { m_path = path; }
  void SetFolderOrListName(const std::string& folder) { m_folder = folder; }
  std::string GetPath() const { return m_path; }
  const std::string& GetFolder() const { return m_folder; }
  int GetType() const { return m_type; }

  TreeItemHandle treeItem = kNoTreeItem;

 private:
  std::string m_path;
  std::string m_folder;
  int m_type = 0;
};

class CProjectTreeNode : public CNamedItem {
 public:
  CProjectTreeNode() = default;
  explicit CProjectTreeNode(const std::string& name) : CNamedItem(name, 0) {}

  void AddItem(const std::string& name, const int& type);
  int HasItem(const std::string& name) const;
  int FindItem(const std::string& name);
  CProjectTreeItem* GetItem(const std::string& name);
  void RemoveItem(const std::string& name);
  int GetItemCount() const { return m_items.GetCount(); }

  void AddChild(const std::string& name);
  int HasChild(const std::string& name) const;
  int FindChild(const std::string& name);
  CProjectTreeNode* GetChild(const std::string& name);
  int GetChildCount() const { return m_children.GetCount(); }

  const CNamedList<CProjectTreeItem>& Items() const { return m_items; }
  const CNamedList<CProjectTreeNode>& Children() const { return m_children; }

  TreeItemHandle treeItem = kNoTreeItem;

 private:
  // Items go before the child nodes when the node is destroyed.
  CNamedList<CProjectTreeNode> m_children;
  CNamedList<CProjectTreeItem> m_items;
};

class CProjectTreeModel {
 public:
  virtual ~CProjectTreeModel() = default;

  void AddNode(const std::string& name);
  int HasNode(const std::string& name) const;
  int FindNode(const std::string& name);
  CProjectTreeNode* GetNode(const std::string& name);
  int GetNodeCount() const { return m_nodes.GetCount(); }
  const CNamedList<CProjectTreeNode>& Nodes() const { return m_nodes; }

 private:
  CNamedList<CProjectTreeNode> m_nodes;
};
