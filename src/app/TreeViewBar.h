#pragma once
// A docking panel that holds one tree control filling it: "File View" and "Variable View".

#include <QDockWidget>
#include <QTreeWidget>

// The tree of a panel. The project tree's own behaviour comes with the trees; until then it is a
// plain tree that shows buttons, lines and lines at the root, and keeps its selection visible
// when it loses the focus.
class CProjectTreeCtrl : public QTreeWidget {
  Q_OBJECT

 public:
  static constexpr int kControlId = 100;

  explicit CProjectTreeCtrl(QWidget* parent = nullptr);

 protected:
  void drawBranches(QPainter* painter, const QRect& rect, const QModelIndex& index) const override;
  void changeEvent(QEvent* event) override;

 private:
  // The selection is drawn alike with and without the focus.
  void KeepSelectionVisible();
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
