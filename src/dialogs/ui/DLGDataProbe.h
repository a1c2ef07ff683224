#pragma once
// The Data Probe: a modeless window over the view that lists every value of one mesh node for
// the chosen data source, steps along the grid lines, goes to a typed node or world point, and
// writes the source along a grid line or a polyline. It talks to the view only through its
// three signals, and never deletes itself: the view deletes it after closeRequested.

#include <QDialog>
#include <array>

#include "dialogs/DataProbeValues.h"

class CCaseData;
class CNodeList;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

class CDLGDataProbe : public QDialog {
  Q_OBJECT

 public:
  // Nothing is owned; the case data and the polyline list may be null.
  CDLGDataProbe(CCaseData* caseData, CNodeList* polyline, int i, int j, int g,
                QWidget* parent = nullptr);

  const CDataProbeValues& Values() const { return m_values; }

  // Reads the fields, then lists the values of node G for the current source.
  void ShowNodeValues();
  // The view's probe tool: the node written into the fields, then listed.
  void ShowNode(int i, int j, int g);
  void AddPolylinePoint(const std::string& name, int number, int id, double x, double y, double z);
  // The fields read back into the values (a refused text is reported); false after a refusal.
  bool UpdateData(bool save);

 signals:
  // The probe moved to another node; the id of what moved it (7 "I >>" and Enter, 9 "J >>",
  // 4 "<< I", 8 "<< J", 18 "Probe").
  void nodeChanged(int sender);
  // Exit, Escape or the close box (2), or a saved polyline (16): the view deletes the probe.
  void closeRequested(int sender);
  // "Extract from Polyline..." (15): the view takes up its polyline tool.
  void polylineToolRequested(int sender);

 public slots:
  void reject() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void BuildControls();
  QPushButton* MakeButton(ProbeControl id, const char* text, const QRect& place);
  QLineEdit* MakeField(ProbeControl id, ProbeEdit edit, const char* label, const QRect& labelPlace,
                       const QRect& place);
  void OnInitDialog();
  void FillLists();

  // The handlers of the controls.
  void OnNextI();
  void OnNextJ();
  void OnPreviousI();
  void OnPreviousJ();
  void OnProbe();
  void OnSelchangeDataSource(int index);
  void OnExtractFromPolyline();
  void OnExtractFromFile();
  void OnExtractAlongI();
  void OnExtractAlongJ();
  void OnSavePolylineData();
  // Enter, wherever the focus is.
  void PreTranslateMessage();
  // A step of the node: the fields read, the step, the fields written back, the node listed
  // and the view told. Nothing without a mesh.
  void RunNodeStep(bool (CDataProbeValues::*step)(), int sender);

  CDataProbeValues m_values;
  QComboBox* m_sourceCombo = nullptr;
  QTableWidget* m_valueList = nullptr;
  QTableWidget* m_secondList = nullptr;
  std::array<QLineEdit*, kProbeEditCount> m_edits{};
};
