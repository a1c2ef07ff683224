#pragma once
// The key rule of the grid pages and dialogs: Enter and Escape belong to the grid and its cell
// editor, never to the dialog's OK or Cancel. Installed on a grid, the keys that reach it stay
// there: an open editor has already ended (Enter) or dropped (Escape) its edit, and Enter on the
// grid itself opens the current cell's editor. Installed on a dialog, the keys that come up to
// it from any control are dropped, so that neither ever closes it.

#include <QObject>

class QAbstractItemView;

class CGridKeyRule : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // The rule on the grid, owned by it.
  static void InstallOn(QAbstractItemView* grid);
  // The rule on a dialog (or any window of grids), owned by it.
  static void InstallOnDialog(QWidget* dialog);

  static bool IsDialogKey(int key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
};
