#pragma once
// The sediment boundary-condition table of the case: one row per time step with the time, the
// total and the fraction of every size class, made new, imported or loaded from a .sbc or .bbc
// file and saved as one. The table lives in CSedBCFileValues; the grid only shows it and takes
// the user's typing. The sheet's stores leave it alone: only Save... writes a file.

#include <QString>

#include "dialogs/pages/SedBCFileValues.h"
#include "dialogs/ui/LineEditTable.h"
#include "dialogs/ui/ParameterPage.h"

class CParameterGrid;
class QComboBox;
class QLineEdit;
class QPushButton;

class CDLGSedBCFile : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGSedBCFile(QWidget* parent = nullptr);
  ~CDLGSedBCFile() override;

  bool OnInitDialog() override;
  // The table is written by Save... alone.
  bool SaveParameters() override { return true; }
  // After the size classes were applied: the grid headed by the record's classes.
  void RefreshPage() override;

  void OnNew();
  void OnLoad();
  void OnImport();
  void OnSave();
  void OnSelchangeFileKind(int index);

  CParameterGrid* Grid() const { return m_grid; }
  const CSedBCFileValues& Values() const { return m_values; }

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void FillKindList();
  void FillGrid();
  void EnableControls();

  CSedBCFileValues m_values;
  CParameterGrid* m_grid = nullptr;
  QComboBox* m_kindList = nullptr;
  CLineEditTable<SedBCEdit, kSedBCEditCount> m_edits{*this, SedBCEdits()};
};
