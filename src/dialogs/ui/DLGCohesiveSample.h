#pragma once
// The cohesive bed samples: per sample its first layer, deposition stress, suspended
// concentration and suspended fractions in one grid; the bed layers of the sample chosen in the
// list in another. Bound over CCohesiveSampleValues, which does the series work.

#include "dialogs/pages/CohesiveSampleValues.h"
#include "dialogs/ui/ParameterPage.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class CParameterGrid;

class CDLGCohesiveSample : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGCohesiveSample(QWidget* parent = nullptr);
  ~CDLGCohesiveSample() override;

  bool OnInitDialog() override;
  // Never refuses.
  bool SaveParameters() override;
  // Follows the size-class page's counts and class sizes; unstored cell edits are dropped.
  void RefreshPage() override;

  void OnAddSample();
  void OnSelectSample(int index);
  void OnReset();

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  // Reads the record, tells what is missing and shows everything.
  void LoadAndShow();
  void FillSampleList();
  void ShowGrid(CParameterGrid* grid, const CCellGrid& cells);
  void TakeGrids();

  CCohesiveSampleValues m_values;
  CParameterGrid* m_sampleGrid = nullptr;
  CParameterGrid* m_layerGrid = nullptr;
  QComboBox* m_sampleList = nullptr;
  QLineEdit* m_layerCountEdit = nullptr;
  QPushButton* m_addSampleButton = nullptr;
  QPushButton* m_resetButton = nullptr;
};
