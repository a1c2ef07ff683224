#pragma once
// The "XY Plot" docking panel: one graph that fills it, for cross sections and hydrographs.

#include <QDockWidget>

class CGraph2DZYX;

class CXYPlotBar : public QDockWidget {
  Q_OBJECT

 public:
  static constexpr int kGraphControlId = 123;

  CXYPlotBar(const QString& title, int barId, QWidget* parent = nullptr);

  CGraph2DZYX* Graph() const { return m_wndGraph; }
  int BarId() const { return m_barId; }

 private:
  CGraph2DZYX* m_wndGraph = nullptr;
  int m_barId;
};
