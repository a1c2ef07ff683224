#pragma once
// What the project's tree builders ask of a tree panel's control: the "File View" with the
// project, its cases, runs and files, and the "Variable View" with the variables of the loaded
// data. The window implements it over its tree widget; the builders never see the widget.
//
// Handles are the control's own. A handle it no longer holds (its item was deleted, or the tree
// was cleared) is ignored by every operation: an insert under it adds nothing and gives
// kNoTreeItem, and deleting, expanding, sorting or selecting it does nothing.

#include <string>

#include "model/ProjectTreeModel.h"

// The two icon sets of the panels. File View: 0 stacked block (project), 1 open folder,
// 2 document page, 3 closed folder, 4 stacked sheets, 5 purple diamond; its items may also carry
// a check box. Variable View: the 29 images of the variables, groups and results headers.
enum class TreeImages { FileView, VariableView };

// The check box of an item that can be shown or hidden.
enum TreeStateImage : int { TreeStateNone = 0, TreeStateShown = 1, TreeStateHidden = 2 };

class ITreeControl {
 public:
  virtual ~ITreeControl() = default;

  virtual void SetImages(TreeImages images) = 0;

  // Items are added after the last child of their parent (or the last top-level item). The
  // selected image is shown while the item is selected.
  virtual TreeItemHandle InsertTopLevelItem(const std::string& label, int image,
                                            int selectedImage) = 0;
  virtual TreeItemHandle InsertItem(TreeItemHandle parent, const std::string& label, int image,
                                    int selectedImage) = 0;
  virtual void SetStateImage(TreeItemHandle item, int state) = 0;
  virtual void Expand(TreeItemHandle item) = 0;
  // Orders the children by their labels, compared character code by character code ("Run-1",
  // "Run-10", "Run-2"); children with equal labels keep their order.
  virtual void SortChildren(TreeItemHandle item) = 0;
  // Makes the item the current one and scrolls it into view. This is no click: it asks nothing
  // of the view.
  virtual void Select(TreeItemHandle item) = 0;
  // Deletes the item with everything under it.
  virtual void DeleteItem(TreeItemHandle item) = 0;
  virtual void DeleteAllItems() = 0;

  // A rebuild brackets its inserts between these, so that a panel may take the new items in at
  // once rather than one by one, laid out and drawn once; meanwhile it may go on showing what
  // it showed before. Calls nest, and after the last EndUpdate the tree reads as it would have
  // without them.
  virtual void BeginUpdate() {}
  virtual void EndUpdate() {}

  // What the click handlers look the clicked file up in (not owned; the project replaces it on
  // every rebuild), and the number of cases they try.
  virtual void SetTreeModel(CProjectTreeModel* model) = 0;
  virtual void SetCaseCount(int count) = 0;
};

// Holds a tree control between BeginUpdate and EndUpdate for as long as it lives.
class CTreeControlUpdate {
 public:
  explicit CTreeControlUpdate(ITreeControl& tree) : m_tree(tree) { m_tree.BeginUpdate(); }
  ~CTreeControlUpdate() { m_tree.EndUpdate(); }
  CTreeControlUpdate(const CTreeControlUpdate&) = delete;
  CTreeControlUpdate& operator=(const CTreeControlUpdate&) = delete;

 private:
  ITreeControl& m_tree;
};

// Stands in for a panel that is not attached: the builders still keep the tree model, and
// every handle they get is kNoTreeItem.
class CDetachedTreeControl : public ITreeControl {
 public:
  void SetImages(TreeImages) override {}
  TreeItemHandle InsertTopLevelItem(const std::string&, int, int) override { return kNoTreeItem; }
  TreeItemHandle InsertItem(TreeItemHandle, const std::string&, int, int) override {
    return kNoTreeItem;
  }
  void SetStateImage(TreeItemHandle, int) override {}
  void Expand(TreeItemHandle) override {}
  void SortChildren(TreeItemHandle) override {}
  void Select(TreeItemHandle) override {}
  void DeleteItem(TreeItemHandle) override {}
  void DeleteAllItems() override {}
  void SetTreeModel(CProjectTreeModel*) override {}
  void SetCaseCount(int) override {}
};
