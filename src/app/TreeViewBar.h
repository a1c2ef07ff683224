#pragma once
// A docking panel that holds one tree control filling it: "File View" and "Variable View".

#include <QDockWidget>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <functional>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "model/TreeControl.h"

// The tree of a panel, which the project's builders fill through ITreeControl. A click never
// calls the view: a left click on an item's label or check box records what was clicked in the
// global settings and then asks the views, through the document, to act on it (hint 90) before
// the click is over; a right click on a label records which pop-up menu the frame is to show,
// and the context-menu event goes on to the frame. Selecting an item by the builders, or by the
// keyboard, asks nothing of the view.
class CProjectTreeCtrl : public QTreeWidget, public ITreeControl {
  Q_OBJECT

 public:
  static constexpr int kControlId = 100;

  // Where a point of the viewport lies on an item.
  enum class Hit { Nowhere, Label, StateIcon };

  explicit CProjectTreeCtrl(QWidget* parent = nullptr);
  ~CProjectTreeCtrl() override;

  // The document's UpdateAllViews; a click sends its hint through it, synchronously.
  void SetUpdateAllViews(std::function<void(int hint)> update) {
    m_updateAllViews = std::move(update);
  }

  // --- ITreeControl
  void SetImages(TreeImages images) override;
  TreeItemHandle InsertTopLevelItem(const std::string& label, int image,
                                    int selectedImage) override;
  TreeItemHandle InsertItem(TreeItemHandle parent, const std::string& label, int image,
                            int selectedImage) override;
  void SetStateImage(TreeItemHandle item, int state) override;
  void Expand(TreeItemHandle item) override;
  void SortChildren(TreeItemHandle item) override;
  void Select(TreeItemHandle item) override;
  void DeleteItem(TreeItemHandle item) override;
  void DeleteAllItems() override;
  // Between them, the new top-level items wait outside the widget with everything inserted
  // under them, and go in at once at the end; their expanding and selecting wait with them.
  void BeginUpdate() override;
  void EndUpdate() override;
  void SetTreeModel(CProjectTreeModel* model) override { m_pTreeModel = model; }
  void SetCaseCount(int count) override { m_nCaseCount = count; }

  // What the panel holds, for the window's own use and its tests.
  QTreeWidgetItem* ItemOf(TreeItemHandle handle) const;
  TreeItemHandle HandleOf(const QTreeWidgetItem* item) const;
  TreeImages Images() const { return m_images; }
  // The image indices an item was inserted with, and its state image (0 none, 1 shown,
  // 2 hidden).
  static int ImageOf(const QTreeWidgetItem* item);
  static int SelectedImageOf(const QTreeWidgetItem* item);
  static int StateImageOf(const QTreeWidgetItem* item);
  CProjectTreeModel* TreeModel() const { return m_pTreeModel; }
  int CaseCount() const { return m_nCaseCount; }

  // The item at a point of the viewport, and where on it the point lies.
  Hit HitTest(const QPoint& point, QTreeWidgetItem** item = nullptr) const;
  // The label: the item's text with its margins, not the rest of the row.
  QRect LabelRect(const QTreeWidgetItem* item) const;
  QRect StateIconRect(const QTreeWidgetItem* item) const;

 protected:
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
  void changeEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  // The selection is drawn alike with and without the focus.
  void KeepSelectionVisible();
  // Takes an item made with its handle into the handle table.
  void Adopt(TreeItemHandle handle, QTreeWidgetItem* item);
  void Forget(QTreeWidgetItem* item);
  const QIcon& Icon(int image, int selectedImage);
  void ApplyIcon(QTreeWidgetItem* item);
  void SetState(QTreeWidgetItem* item, int state);
  QStyleOptionViewItem ItemOption(const QTreeWidgetItem* item) const;
  void LeftClick(Hit hit, QTreeWidgetItem* item);

  CProjectTreeModel* m_pTreeModel = nullptr;
  int m_nCaseCount = 0;
  TreeImages m_images = TreeImages::FileView;
  std::function<void(int)> m_updateAllViews;
  TreeItemHandle m_lastHandle = kNoTreeItem;
  std::unordered_map<TreeItemHandle, QTreeWidgetItem*> m_items;
  int m_updateDepth = 0;
  QList<QTreeWidgetItem*> m_waitingTopLevel;
  std::vector<TreeItemHandle> m_waitingExpand;
  TreeItemHandle m_waitingCurrent = kNoTreeItem;
  // The icons of the current set by (image, selected image).
  std::map<std::pair<int, int>, QIcon> m_icons;
  class CItemDelegate;
  CItemDelegate* m_delegate = nullptr;
};

class CTreeViewBar : public QDockWidget {
  Q_OBJECT

 public:
  // barId names the panel in the saved layout (its object name) and is its child id.
  CTreeViewBar(const QString& title, int barId, QWidget* parent = nullptr);

  CProjectTreeCtrl* Tree() const { return m_wndTree; }
  int BarId() const { return m_barId; }

 private:
  CProjectTreeCtrl* m_wndTree = nullptr;
  int m_barId;
};
