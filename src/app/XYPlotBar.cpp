/*
 * Builds a dock panel around one graph and sets the numeric ids as their Qt object names.
 */
#include "app/XYPlotBar.h"

#include "dialogs/ui/Graph2DZYX.h"

CXYPlotBar::CXYPlotBar(const QString& title, int barId, QWidget* parent)
    : QDockWidget(title, parent), m_barId(barId) {
  setObjectName(QString::number(barId));
  m_wndGraph = new CGraph2DZYX(this);
  m_wndGraph->setObjectName(QString::number(kGraphControlId));
  setWidget(m_wndGraph);
}
