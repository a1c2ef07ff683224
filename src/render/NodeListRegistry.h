#pragma once
// The named node lists of a plot layer ("Monitor", "ExtractData", "Probe"), which the monitor,
// probe and extraction tools fill and the draw pass shows. The registry owns the lists. Every
// successful lookup moves the list found to the head; adding compares the name with the head
// only, so a name already further down is added again in front and shadows the older list.

#include <list>
#include <memory>
#include <string>

#include "model/NodeList.h"

class CNodeListRegistry {
 public:
  using List = std::list<std::unique_ptr<CNodeList>>;

  // A new empty list of that name at the head, unless the head already has the name.
  void AddNodeList(const std::string& name);
  // 1 when a list has the name (case-sensitive); the first such from the head becomes the
  // head. 0 and nothing moves otherwise.
  int FindNodeList(const std::string& name);
  // The list of that name, now the head, or null.
  CNodeList* GetNodeList(const std::string& name);
  static std::string GetNodeListName(const CNodeList& list) { return list.GetName(); }

  int GetCount() const { return static_cast<int>(m_lists.size()); }
  CNodeList* GetHead() const { return m_lists.empty() ? nullptr : m_lists.front().get(); }
  // From the head; walking never reorders.
  const List& NodeLists() const { return m_lists; }

 private:
  List m_lists;
};
