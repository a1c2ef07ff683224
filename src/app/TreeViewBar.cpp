#include "app/TreeViewBar.h"

CProjectTreeCtrl::CProjectTreeCtrl(QWidget* parent) : QTreeWidget(parent) { setHeaderHidden(true); }

CTreeViewBar::CTreeViewBar(const QString& title, int barId, QWidget* parent)
    : QDockWidget(title, parent), m_barId(barId) {
  setObjectName(QString::number(barId));
  m_wndTree = new CProjectTreeCtrl(this);
  setWidget(m_wndTree);
}
