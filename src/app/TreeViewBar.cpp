#include "app/TreeViewBar.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <algorithm>
#include <utility>

#include "app/TreeIcons.h"
#include "model/GlobalSettings.h"
#include "project/TreeClickRules.h"

namespace {

constexpr int kHandleRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;
constexpr int kSelectedImageRole = Qt::UserRole + 2;

// Items are ordered by their labels, character code by character code. The label is kept
// beside the item's data so that sorting compares strings, not variants. The label, the handle,
// the images and the icon are members that the item answers for in its first column: each
// stored role would cost the item an allocation.
class CTreeItem : public QTreeWidgetItem {
 public:
  CTreeItem(const std::string& label, TreeItemHandle handle, int image, int selectedImage)
      : QTreeWidgetItem(UserType),
        m_label(QString::fromStdString(label)),
        m_handle(handle),
        m_image(image),
        m_selectedImage(selectedImage) {
    // Not user-checkable: the click handler flips the box, the base class must not.
    setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  }
  bool operator<(const QTreeWidgetItem& other) const override {
    if (other.type() == UserType) return m_label < static_cast<const CTreeItem&>(other).m_label;
    return text(0) < other.text(0);
  }
  void SetIcon(const QIcon& icon) {
    m_icon = icon;
    if (treeWidget()) emitDataChanged();
  }
  QVariant data(int column, int role) const override {
    if (column == 0) {
      if (role == Qt::DisplayRole || role == Qt::EditRole) return m_label;
      if (role == Qt::DecorationRole) return m_icon;
      if (role == kHandleRole) return QVariant::fromValue<qulonglong>(m_handle);
      if (role == kImageRole) return m_image;
      if (role == kSelectedImageRole) return m_selectedImage;
    }
    return QTreeWidgetItem::data(column, role);
  }

 private:
  QString m_label;
  TreeItemHandle m_handle;
  int m_image;
  int m_selectedImage;
  QIcon m_icon;
};

std::string TextOf(const QTreeWidgetItem* item) {
  return item ? item->text(0).toStdString() : std::string();
}

TreeItemTexts TextsOf(const QTreeWidgetItem* item) {
  const QTreeWidgetItem* parent = item->parent();
  return {TextOf(item), TextOf(parent), TextOf(parent ? parent->parent() : nullptr)};
}

}  // namespace

// Gives the hit test the delegate's own layout of an item.
class CProjectTreeCtrl::CItemDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::initStyleOption;
  using QStyledItemDelegate::QStyledItemDelegate;
};

CProjectTreeCtrl::CProjectTreeCtrl(QWidget* parent) : QTreeWidget(parent) {
  setObjectName(QString::number(kControlId));
  setHeaderHidden(true);
  setRootIsDecorated(true);
  setItemsExpandable(true);
  setUniformRowHeights(true);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setIconSize(QSize(kTreeIconSize, kTreeIconSize));
  m_delegate = new CItemDelegate(this);
  setItemDelegate(m_delegate);
  KeepSelectionVisible();
}

CProjectTreeCtrl::~CProjectTreeCtrl() { qDeleteAll(m_waitingTopLevel); }

void CProjectTreeCtrl::SetImages(TreeImages images) {
  if (images == m_images) return;
  m_images = images;
  m_icons.clear();
  for (const auto& [handle, item] : m_items) ApplyIcon(item);
}

TreeItemHandle CProjectTreeCtrl::InsertTopLevelItem(const std::string& label, int image,
                                                    int selectedImage) {
  const TreeItemHandle handle = ++m_lastHandle;
  auto* item = new CTreeItem(label, handle, image, selectedImage);
  Adopt(handle, item);
  if (m_updateDepth > 0)
    m_waitingTopLevel.append(item);
  else
    addTopLevelItem(item);
  return handle;
}

TreeItemHandle CProjectTreeCtrl::InsertItem(TreeItemHandle parent, const std::string& label,
                                            int image, int selectedImage) {
  QTreeWidgetItem* owner = ItemOf(parent);
  if (!owner) return kNoTreeItem;
  const TreeItemHandle handle = ++m_lastHandle;
  auto* item = new CTreeItem(label, handle, image, selectedImage);
  Adopt(handle, item);
  owner->addChild(item);
  return handle;
}

void CProjectTreeCtrl::SetStateImage(TreeItemHandle item, int state) {
  if (QTreeWidgetItem* found = ItemOf(item)) SetState(found, state);
}

void CProjectTreeCtrl::Expand(TreeItemHandle item) {
  QTreeWidgetItem* found = ItemOf(item);
  if (!found) return;
  // An item outside the widget cannot be expanded yet.
  if (!found->treeWidget())
    m_waitingExpand.push_back(item);
  else
    found->setExpanded(true);
}

void CProjectTreeCtrl::SortChildren(TreeItemHandle item) {
  QTreeWidgetItem* found = ItemOf(item);
  if (!found) return;
  // The runs of a case come mostly in label order already: then there is nothing to move.
  bool sorted = true;
  for (int i = 1; i < found->childCount() && sorted; ++i)
    sorted = !(*found->child(i) < *found->child(i - 1));
  if (sorted) return;
  if (found->treeWidget()) {
    found->sortChildren(0, Qt::AscendingOrder);
    return;
  }
  // The base class sorts only the items of a widget; outside one, taking the children out
  // and back in loses nothing.
  QList<QTreeWidgetItem*> children = found->takeChildren();
  std::stable_sort(children.begin(), children.end(),
                   [](const QTreeWidgetItem* a, const QTreeWidgetItem* b) { return *a < *b; });
  found->addChildren(children);
}

void CProjectTreeCtrl::Select(TreeItemHandle item) {
  QTreeWidgetItem* found = ItemOf(item);
  if (!found) return;
  if (!found->treeWidget()) {
    m_waitingCurrent = item;
    return;
  }
  m_waitingCurrent = kNoTreeItem;
  setCurrentItem(found);
  scrollToItem(found);
}

void CProjectTreeCtrl::DeleteItem(TreeItemHandle item) {
  QTreeWidgetItem* found = ItemOf(item);
  if (!found) return;
  Forget(found);
  m_waitingTopLevel.removeOne(found);
  delete found;
}

void CProjectTreeCtrl::DeleteAllItems() {
  m_items.clear();
  qDeleteAll(m_waitingTopLevel);
  m_waitingTopLevel.clear();
  m_waitingExpand.clear();
  m_waitingCurrent = kNoTreeItem;
  clear();
}

void CProjectTreeCtrl::BeginUpdate() { ++m_updateDepth; }

void CProjectTreeCtrl::EndUpdate() {
  if (m_updateDepth == 0 || --m_updateDepth > 0) return;
  // One insert of whole branches: the view takes them in and lays them out once.
  addTopLevelItems(m_waitingTopLevel);
  m_waitingTopLevel.clear();
  // A handle deleted meanwhile names nothing.
  for (const TreeItemHandle handle : m_waitingExpand) Expand(handle);
  m_waitingExpand.clear();
  const TreeItemHandle current = std::exchange(m_waitingCurrent, kNoTreeItem);
  if (current != kNoTreeItem) Select(current);
}

QTreeWidgetItem* CProjectTreeCtrl::ItemOf(TreeItemHandle handle) const {
  const auto found = m_items.find(handle);
  return found == m_items.end() ? nullptr : found->second;
}

TreeItemHandle CProjectTreeCtrl::HandleOf(const QTreeWidgetItem* item) const {
  if (!item) return kNoTreeItem;
  const TreeItemHandle handle = item->data(0, kHandleRole).toULongLong();
  return ItemOf(handle) == item ? handle : kNoTreeItem;
}

int CProjectTreeCtrl::ImageOf(const QTreeWidgetItem* item) {
  return item->data(0, kImageRole).toInt();
}

int CProjectTreeCtrl::SelectedImageOf(const QTreeWidgetItem* item) {
  return item->data(0, kSelectedImageRole).toInt();
}

int CProjectTreeCtrl::StateImageOf(const QTreeWidgetItem* item) {
  const QVariant state = item->data(0, Qt::CheckStateRole);
  if (!state.isValid()) return TreeStateNone;
  return state.toInt() == Qt::Checked ? TreeStateShown : TreeStateHidden;
}

void CProjectTreeCtrl::Adopt(TreeItemHandle handle, QTreeWidgetItem* item) {
  ApplyIcon(item);
  m_items.emplace(handle, item);
}

void CProjectTreeCtrl::Forget(QTreeWidgetItem* item) {
  m_items.erase(item->data(0, kHandleRole).toULongLong());
  for (int i = 0; i < item->childCount(); ++i) Forget(item->child(i));
}

const QIcon& CProjectTreeCtrl::Icon(int image, int selectedImage) {
  auto [found, added] = m_icons.try_emplace({image, selectedImage});
  if (added) {
    found->second.addPixmap(TreeImage(m_images, image), QIcon::Normal);
    found->second.addPixmap(TreeImage(m_images, selectedImage), QIcon::Selected);
  }
  return found->second;
}

void CProjectTreeCtrl::ApplyIcon(QTreeWidgetItem* item) {
  // Every item of the panel is one of its own.
  static_cast<CTreeItem*>(item)->SetIcon(Icon(ImageOf(item), SelectedImageOf(item)));
}

void CProjectTreeCtrl::SetState(QTreeWidgetItem* item, int state) {
  if (state == TreeStateShown)
    item->setData(0, Qt::CheckStateRole, Qt::Checked);
  else if (state == TreeStateHidden)
    item->setData(0, Qt::CheckStateRole, Qt::Unchecked);
  else
    item->setData(0, Qt::CheckStateRole, QVariant());
}

QStyleOptionViewItem CProjectTreeCtrl::ItemOption(const QTreeWidgetItem* item) const {
  QStyleOptionViewItem option;
  initViewItemOption(&option);
  const QModelIndex index = indexFromItem(item);
  option.rect = visualRect(index);
  m_delegate->initStyleOption(&option, index);
  return option;
}

QRect CProjectTreeCtrl::LabelRect(const QTreeWidgetItem* item) const {
  if (!item) return QRect();
  const QStyleOptionViewItem option = ItemOption(item);
  if (option.rect.isEmpty()) return QRect();
  const QRect text = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, &option, this) + 1;
  const int width =
      std::min(text.width(), option.fontMetrics.horizontalAdvance(option.text) + 2 * margin);
  return QRect(text.left(), option.rect.top(), std::max(width, 1), option.rect.height());
}

QRect CProjectTreeCtrl::StateIconRect(const QTreeWidgetItem* item) const {
  if (!item || StateImageOf(item) == TreeStateNone) return QRect();
  const QStyleOptionViewItem option = ItemOption(item);
  return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
}

CProjectTreeCtrl::Hit CProjectTreeCtrl::HitTest(const QPoint& point,
                                                QTreeWidgetItem** found) const {
  QTreeWidgetItem* item = itemAt(point);
  if (found) *found = item;
  if (!item) return Hit::Nowhere;
  if (LabelRect(item).contains(point)) return Hit::Label;
  if (StateIconRect(item).contains(point)) return Hit::StateIcon;
  return Hit::Nowhere;
}

// The click is recorded first, then the base class makes its selection, and only then do the
// views act: an action that rebuilds the tree leaves the base class nothing to work on that it
// deleted, and the selection the rebuild makes is the one that stays.
void CProjectTreeCtrl::mousePressEvent(QMouseEvent* event) {
  CGlobalSettings* settings = g_pGlobalSettings;
  QTreeWidgetItem* item = nullptr;
  // A double click's second press selects and expands as the base class does, and is no
  // further click.
  const Hit hit = settings && event->type() == QEvent::MouseButtonPress
                      ? HitTest(event->position().toPoint(), &item)
                      : Hit::Nowhere;
  if (hit != Hit::Nowhere && event->button() == Qt::LeftButton) {
    const TreeItemTexts texts = TextsOf(item);
    if (hit == Hit::Label) {
      TreeLabelClick(texts, m_pTreeModel, m_nCaseCount, *settings);
    } else {
      const int state = TreeStateIconClick(texts, StateImageOf(item), *settings);
      if (state != TreeStateNone) SetState(item, state);
    }
    QTreeWidget::mousePressEvent(event);
    const std::function<void(int)> update = m_updateAllViews;
    if (update) update(kTreeClickHint);
    return;
  }
  // The context-menu event that follows goes on to the frame, which shows the menu armed here.
  if (hit == Hit::Label && event->button() == Qt::RightButton)
    TreeRightClick(TextsOf(item), m_pTreeModel, *settings);
  QTreeWidget::mousePressEvent(event);
}

// The style draws the buttons; the lines joining an item to its parent and to its siblings are
// drawn here, as no Qt style draws them.
void CProjectTreeCtrl::drawBranches(QPainter* painter, const QRect& rect,
                                    const QModelIndex& index) const {
  QTreeWidget::drawBranches(painter, rect, index);
  const int step = indentation();
  if (step <= 0 || rect.width() < step) return;
  const QAbstractItemModel* model = index.model();
  const auto hasNextSibling = [model](const QModelIndex& item) {
    return item.row() + 1 < model->rowCount(item.parent());
  };

  painter->save();
  QPen pen(palette().color(QPalette::Dark), 0, Qt::DotLine);
  painter->setPen(pen);

  // The item's own column: up to its parent or previous sibling, on to its next sibling, and
  // across to the item; an item with children leaves its button clear.
  const int ownLeft = rect.left() + rect.width() - step;
  const int centreX = ownLeft + step / 2;
  const int centreY = rect.center().y();
  const int button = model->hasChildren(index) ? 5 : 0;
  const bool firstRoot = !index.parent().isValid() && index.row() == 0;
  if (!firstRoot) painter->drawLine(centreX, rect.top(), centreX, centreY - button);
  if (hasNextSibling(index)) painter->drawLine(centreX, centreY + button, centreX, rect.bottom());
  painter->drawLine(centreX + button, centreY, ownLeft + step - 1, centreY);

  // Each ancestor that has a sibling below carries its line past this row.
  int columnLeft = ownLeft - step;
  for (QModelIndex ancestor = index.parent(); ancestor.isValid() && columnLeft >= rect.left();
       ancestor = ancestor.parent(), columnLeft -= step) {
    if (!hasNextSibling(ancestor)) continue;
    const int x = columnLeft + step / 2;
    painter->drawLine(x, rect.top(), x, rect.bottom());
  }
  painter->restore();
}

void CProjectTreeCtrl::changeEvent(QEvent* event) {
  QTreeWidget::changeEvent(event);
  if (event->type() == QEvent::PaletteChange) KeepSelectionVisible();
}

void CProjectTreeCtrl::KeepSelectionVisible() {
  QPalette colours = palette();
  bool differs = false;
  for (const QPalette::ColorRole role : {QPalette::Highlight, QPalette::HighlightedText}) {
    const QColor active = colours.color(QPalette::Active, role);
    if (colours.color(QPalette::Inactive, role) == active) continue;
    colours.setColor(QPalette::Inactive, role, active);
    differs = true;
  }
  if (differs) setPalette(colours);
}

CTreeViewBar::CTreeViewBar(const QString& title, int barId, QWidget* parent)
    : QDockWidget(title, parent), m_barId(barId) {
  setObjectName(QString::number(barId));
  m_wndTree = new CProjectTreeCtrl(this);
  setWidget(m_wndTree);
}
