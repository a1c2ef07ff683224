#pragma once
// An item of a tree panel found by the labels on its way down from the top.

#include <QStringList>
#include <QTreeWidget>

// Null when some label on the way is missing.
inline QTreeWidgetItem* FindTreeItem(const QTreeWidget& tree, const QStringList& labels) {
  QTreeWidgetItem* item = nullptr;
  for (const QString& label : labels) {
    QTreeWidgetItem* next = nullptr;
    const int count = item ? item->childCount() : tree.topLevelItemCount();
    for (int i = 0; i < count && !next; ++i) {
      QTreeWidgetItem* child = item ? item->child(i) : tree.topLevelItem(i);
      if (child->text(0) == label) next = child;
    }
    if (!next) return nullptr;
    item = next;
  }
  return item;
}
