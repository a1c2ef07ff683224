#pragma once
// A tree control in memory for the tests of the tree builders: it keeps what a panel would show
// and writes it out as an outline, one line per item, indented by two blanks a level:
//   "label" image/selected [box N] [open] [current]
// "box N" is the check box (1 shown, 2 hidden), "open" an expanded item with children,
// "current" the selected item. Handles are handed out like the panel's: never reused, and a
// handle of a deleted item is ignored.

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/TreeControl.h"

class CMemoryTreeControl : public ITreeControl {
 public:
  struct Item {
    std::string label;
    int image = 0;
    int selectedImage = 0;
    int state = 0;
    bool expanded = false;
    TreeItemHandle handle = kNoTreeItem;
    Item* parent = nullptr;
    std::vector<std::unique_ptr<Item>> children;
  };

  void SetImages(TreeImages images) override { m_images = images; }

  TreeItemHandle InsertTopLevelItem(const std::string& label, int image,
                                    int selectedImage) override {
    return Add(m_top, nullptr, label, image, selectedImage);
  }
  TreeItemHandle InsertItem(TreeItemHandle parent, const std::string& label, int image,
                            int selectedImage) override {
    Item* owner = Find(parent);
    if (!owner) {
      ++m_ignored;
      return kNoTreeItem;
    }
    return Add(owner->children, owner, label, image, selectedImage);
  }
  void SetStateImage(TreeItemHandle item, int state) override {
    if (Item* found = Find(item)) found->state = state;
  }
  void Expand(TreeItemHandle item) override {
    if (Item* found = Find(item)) found->expanded = true;
  }
  void SortChildren(TreeItemHandle item) override {
    if (Item* found = Find(item))
      std::stable_sort(found->children.begin(), found->children.end(),
                       [](const auto& a, const auto& b) { return a->label < b->label; });
  }
  void Select(TreeItemHandle item) override {
    if (Find(item)) m_current = item;
  }
  void DeleteItem(TreeItemHandle item) override {
    Item* found = Find(item);
    if (!found) return;
    Forget(*found);
    auto& siblings = found->parent ? found->parent->children : m_top;
    siblings.erase(std::find_if(siblings.begin(), siblings.end(),
                                [found](const auto& child) { return child.get() == found; }));
  }
  void DeleteAllItems() override {
    m_top.clear();
    m_byHandle.clear();
    m_current = kNoTreeItem;
  }
  void SetTreeModel(CProjectTreeModel* model) override { m_model = model; }
  void SetCaseCount(int count) override { m_caseCount = count; }

  std::string Outline() const {
    std::string text;
    for (const auto& item : m_top) Write(*item, 0, text);
    return text;
  }
  // The outline of one item's branch, its own line first; empty when no item has the label.
  std::string Branch(const std::string& label) const {
    const Item* item = FindLabel(m_top, label);
    std::string text;
    if (item) Write(*item, 0, text);
    return text;
  }
  std::optional<std::string> CurrentLabel() const {
    auto found = m_byHandle.find(m_current);
    if (found == m_byHandle.end()) return std::nullopt;
    return found->second->label;
  }
  bool Holds(TreeItemHandle handle) const { return m_byHandle.count(handle) != 0; }
  const std::string* LabelOf(TreeItemHandle handle) const {
    auto found = m_byHandle.find(handle);
    return found == m_byHandle.end() ? nullptr : &found->second->label;
  }

  TreeImages Images() const { return m_images; }
  CProjectTreeModel* Model() const { return m_model; }
  int CaseCount() const { return m_caseCount; }
  // Inserts under a handle the control did not hold.
  int IgnoredInserts() const { return m_ignored; }

 private:
  TreeItemHandle Add(std::vector<std::unique_ptr<Item>>& siblings, Item* parent,
                     const std::string& label, int image, int selectedImage) {
    auto item = std::make_unique<Item>();
    item->label = label;
    item->image = image;
    item->selectedImage = selectedImage;
    item->handle = ++m_lastHandle;
    item->parent = parent;
    m_byHandle[item->handle] = item.get();
    siblings.push_back(std::move(item));
    return m_lastHandle;
  }
  Item* Find(TreeItemHandle handle) const {
    auto found = m_byHandle.find(handle);
    return found == m_byHandle.end() ? nullptr : found->second;
  }
  void Forget(const Item& item) {
    if (m_current == item.handle) m_current = kNoTreeItem;
    m_byHandle.erase(item.handle);
    for (const auto& child : item.children) Forget(*child);
  }
  static const Item* FindLabel(const std::vector<std::unique_ptr<Item>>& items,
                               const std::string& label) {
    for (const auto& item : items) {
      if (item->label == label) return item.get();
      if (const Item* found = FindLabel(item->children, label)) return found;
    }
    return nullptr;
  }
  void Write(const Item& item, int depth, std::string& text) const {
    text += std::string(2 * depth, ' ') + '"' + item.label + "\" " + std::to_string(item.image) +
            "/" + std::to_string(item.selectedImage);
    if (item.state != 0) text += " box " + std::to_string(item.state);
    if (item.expanded && !item.children.empty()) text += " open";
    if (item.handle == m_current) text += " current";
    text += "\n";
    for (const auto& child : item.children) Write(*child, depth + 1, text);
  }

  std::vector<std::unique_ptr<Item>> m_top;
  std::map<TreeItemHandle, Item*> m_byHandle;
  TreeItemHandle m_lastHandle = kNoTreeItem;
  TreeItemHandle m_current = kNoTreeItem;
  TreeImages m_images = TreeImages::FileView;
  CProjectTreeModel* m_model = nullptr;
  int m_caseCount = 0;
  int m_ignored = 0;
};
