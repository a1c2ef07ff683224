#include "app/TreeViewBar.h"

#include <QEvent>
#include <QPainter>

CProjectTreeCtrl::CProjectTreeCtrl(QWidget* parent) : QTreeWidget(parent) {
  setObjectName(QString::number(kControlId));
  setHeaderHidden(true);
  setRootIsDecorated(true);
  setItemsExpandable(true);
  KeepSelectionVisible();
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
