#pragma once
// The key rule of the grid pages and dialogs: Enter and Escape belong to the grid and its cell
// editor, never to the dialog's OK or Cancel. Installed on a grid, the keys that reach it stay
// there: an open editor has already ended (Enter) or dropped (Escape) its edit, and Enter on the
// grid itself opens the current cell's editor. Installed on a dialog, the keys that come up to
// it from any control are dropped, so that neither ever closes it.

#include <QKeyEvent>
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

// Ctrl+C, Ctrl+X and Ctrl+V (or the desktop's keys for them) on a grid's Copy, Cut and Paste;
// true, the key taken, when it was one of them.
template <typename Grid>
bool HandleClipboardKey(Grid& grid, QKeyEvent* event) {
  if (event->matches(QKeySequence::Copy))
    grid.Copy();
  else if (event->matches(QKeySequence::Cut))
    grid.Cut();
  else if (event->matches(QKeySequence::Paste))
    grid.Paste();
  else
    return false;
  event->accept();
  return true;
}
