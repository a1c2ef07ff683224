#include "dialogs/ui/GridKeyRule.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

void CGridKeyRule::InstallOn(QAbstractItemView* grid) {
  grid->installEventFilter(new CGridKeyRule(grid));
}

void CGridKeyRule::InstallOnDialog(QWidget* dialog) {
  dialog->installEventFilter(new CGridKeyRule(dialog));
}

bool CGridKeyRule::IsDialogKey(int key) {
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape;
}

bool CGridKeyRule::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (!IsDialogKey(key->key())) return QObject::eventFilter(watched, event);
  // The grid itself has the focus while no editor is open; a key coming up from the editor
  // finds the focus still there.
  auto* grid = qobject_cast<QAbstractItemView*>(watched);
  if (grid && key->key() != Qt::Key_Escape && QApplication::focusWidget() == grid &&
      grid->currentIndex().isValid())
    grid->edit(grid->currentIndex());
  key->accept();
  return true;
}
