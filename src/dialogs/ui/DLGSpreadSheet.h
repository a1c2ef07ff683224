#pragma once
// The time-series editor: a sheet of times and values over the caller's series, with the number
// of ordinates, Create, Copy, Paste, OK and Cancel below it and, on "Plot >>", the series plotted
// in a graph to the right. The dialog opens narrow, the plot cut off; the plot button widens it
// and narrows it again. OK asks whether to keep the sheet; only then are the series changed
// (Create changes them at once). Enter and Escape never close it; the close box is Cancel.

#include <QDialog>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/SpreadSheetGrid.h"

class CField;
class CGraph2DZYX;
class CSpreadSheetModel;
class CSpreadSheetView;
class CVariable;
class QGroupBox;
class QLineEdit;
class QPushButton;
struct ControlRefusal;

class CDLGSpreadSheet : public QDialog {
  Q_OBJECT

 public:
  // The controls' ids, their object names.
  static constexpr int kGridId = 1253;
  static constexpr int kOrdinatesId = 1256;
  static constexpr int kGraphId = 1255;
  static constexpr int kFrameId = 1272;
  static constexpr int kOkId = 1;
  static constexpr int kCancelId = 2;
  static constexpr int kCopyId = 3;
  static constexpr int kPlotId = 4;
  static constexpr int kCreateId = 5;
  static constexpr int kPasteId = 6;
  // The collapsed dialog ends this far right of the frame under the grid.
  static constexpr int kCollapsedMargin = 12;

  // rows: N, columns: C (the data columns with the time column); neither pointer is kept. The
  // series are the caller's and outlive the dialog.
  CDLGSpreadSheet(const int* rows, const int* columns, const std::string& title, CField* field,
                  CVariable* x, CVariable* y, QWidget* parent = nullptr);
  ~CDLGSpreadSheet() override;

  // N as the dialog left it: what Create, a plot or OK made of it.
  int GetOrdinates() const { return m_sheet.GetOrdinates(); }
  bool IsPlotHidden() const { return m_plotHidden; }
  CSpreadSheetView* Grid() const { return m_grid; }
  CGraph2DZYX* Graph() const { return m_graph; }
  QWidget* Frame() const;
  const CSpreadSheetGrid& Sheet() const { return m_sheet; }

  void OnPlot();
  void OnCreateSheet();
  void OnOK();
  void TogglePlot();
  void UpdatePlot();

 private:
  void MakeControls();
  QPushButton* MakeButton(int id, const QString& text, const QRect& place);
  void OnInitDialog();
  // save: the edit's text into N (false after the refusal was shown); otherwise N into the edit.
  bool UpdateData(bool save);
  std::optional<ControlRefusal> DoDataExchange(bool save);

  CSpreadSheetGrid m_sheet;
  std::unique_ptr<CSpreadSheetModel> m_model;
  CSpreadSheetView* m_grid = nullptr;
  QGroupBox* m_frame = nullptr;
  QLineEdit* m_ordinatesEdit = nullptr;
  QPushButton* m_plotButton = nullptr;
  CGraph2DZYX* m_graph = nullptr;
  QSize m_fullSize;
  QSize m_collapsedSize;
  bool m_plotHidden = false;
};
