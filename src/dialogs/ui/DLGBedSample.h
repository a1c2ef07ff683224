#pragma once
// The bed-material samples of the case in a grid: each sample's porosity and one fraction per size
// class, which must add up to 1. The cells live in CBedSampleValues; the grid only shows them and
// takes the user's typing.

#include "dialogs/pages/BedSampleValues.h"
#include "dialogs/ui/ParameterPage.h"

class CParameterGrid;
class QPushButton;

class CDLGBedSample : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGBedSample(QWidget* parent = nullptr);
  ~CDLGBedSample() override;

  bool OnInitDialog() override;
  // Refuses, one message per sample, while the fractions of a sample do not sum to 1.
  bool SaveParameters() override;
  // After the size classes were applied: the grid in the record's classes again.
  void RefreshPage() override;

  void FillGrid();
  void OnAddSample();
  void OnReset();

  CParameterGrid* Grid() const { return m_grid; }

 private:
  void LoadValues();
  // The cells as the user left them, into the values.
  void TakeCells();
  void EnableButtons();
  void WarnWithoutClasses() const;
  // The values' rows of the given samples into the grid, which grows to the values' rows.
  void CopyRows(int firstSample, int endSample);

  CBedSampleValues m_values;
  bool m_loaded = false;
  CParameterGrid* m_grid = nullptr;
  QPushButton* m_resetButton = nullptr;
  QPushButton* m_addButton = nullptr;
};
