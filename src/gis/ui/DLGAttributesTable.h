#pragma once
// "Attributes Table: <layer>": the layer's ".dbf" records in a grid (a header click sorts it;
// Copy, Cut and Paste work on its cells, which stay in the grid), the selected record with
// "Highlight the selected object", "Export..." and, behind "Plot >>", one field plotted
// against another.

#include <QDialog>
#include <functional>
#include <memory>

#include "gis/AttributesTableValues.h"

struct CellRange;
class CAttributesTableModel;
class CGraph2DZYX;
class CShapeFile;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QTableView;

class CDLGAttributesTable : public QDialog {
  Q_OBJECT

 public:
  // The shapefile stays open, and the caller's, while the dialog is shown.
  CDLGAttributesTable(const CShapeFile& file, int selectedRecord, const std::string& layerName,
                      std::function<void()> onHighlight, QWidget* parent = nullptr);
  ~CDLGAttributesTable() override;

  CAttributesTableValues& Values() { return *m_values; }
  QTableView* Grid() const { return m_grid; }
  CGraph2DZYX* Graph() const { return m_graph; }
  // The window's width without and with the plot.
  int CompactWidth() const { return m_compactWidth; }
  int FullWidth() const { return m_fullWidth; }

  void OnPlotToggle();
  void OnCopy();
  void OnCut();
  void OnPaste();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void OnCellClicked(int row);
  void OnSort(int column);
  void OnXValues(int index);
  void OnYValues(int index);
  void BuildPlotControls();
  // The plot shown or hidden, and the window at its full or compact width.
  void ShowWidth(bool expanded);
  CellRange Selection() const;

  std::unique_ptr<CAttributesTableValues> m_values;
  std::unique_ptr<CAttributesTableModel> m_model;
  QTableView* m_grid = nullptr;
  QLineEdit* m_selected = nullptr;
  QGroupBox* m_plotGroup = nullptr;
  QComboBox* m_xValues = nullptr;
  QComboBox* m_yValues = nullptr;
  QPushButton* m_addSeries = nullptr;
  QPushButton* m_deleteAll = nullptr;
  QPushButton* m_plot = nullptr;
  CGraph2DZYX* m_graph = nullptr;
  int m_sortColumn = -1;
  bool m_ascending = true;
  int m_compactWidth = 0, m_fullWidth = 0;
  bool m_sized = false;
};
