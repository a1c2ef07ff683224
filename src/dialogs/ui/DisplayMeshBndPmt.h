#pragma once
// The Mesh and Boundary page of the display options: how the current plot layer draws its mesh
// lines, its boundary lines and its frame, bound over CDisplayMeshBndValues.

#include <map>

#include "dialogs/DisplayMeshBndValues.h"
#include "dialogs/ui/DisplayPage.h"

class CPlotLayer;
class CColourCombo;
class CLineWidthCombo;
class QPushButton;
class QRadioButton;

class CDisplayMeshBndPmt : public CDisplayPage {
  Q_OBJECT

 public:
  // Without a layer the page shows the values of an unopened page and stores nothing.
  explicit CDisplayMeshBndPmt(CPlotLayer* layer, QWidget* parent = nullptr);
  ~CDisplayMeshBndPmt() override;

  bool OnInitDialog() override;
  bool SaveSettings() override;

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  QWidget* MakeMeshGroup();
  QWidget* MakeBoundaryGroup();
  QWidget* MakeFrameRow();
  // Names the control after its label and lets ShowMeshColourMode reach it.
  void Register(MeshBndControl control, QWidget* widget);
  // The radios and the mesh colour controls as the colour mode has them.
  void ShowMeshColourMode();

  void OnSelchangeMeshLineWidth(int index);
  void OnVariedColor();
  void OnConstantColor();
  void OnSelchangeMeshColor(int index);
  void OnCustomizeLineColor();
  void OnSelchangeBoundaryLineWidth(int index);
  void OnSelchangeBoundaryColor(int index);
  void OnCustomizeBoundaryColor();
  void OnSelchangeFrameColor(int index);
  void OnCustomizeFrameColor();
  // The colour dialog, preset with `colour`; a chosen colour replaces it. The combo beside the
  // button keeps its selection.
  void Customize(int& colour);

  CPlotLayer* m_layer;
  CDisplayMeshBndValues m_values;
  bool m_loaded = false;
  std::map<MeshBndControl, QWidget*> m_controls;
  CLineWidthCombo* m_meshLineWidthCombo = nullptr;
  QRadioButton* m_variedColorRadio = nullptr;
  QRadioButton* m_constantColorRadio = nullptr;
  CColourCombo* m_meshColorCombo = nullptr;
  CLineWidthCombo* m_boundaryLineWidthCombo = nullptr;
  CColourCombo* m_boundaryColorCombo = nullptr;
  CColourCombo* m_frameColorCombo = nullptr;
};
