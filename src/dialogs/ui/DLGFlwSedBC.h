#pragma once
// The inlet page "Flow and Sediment" of the boundary-condition sheet, bound over
// CFlwSedBCValues: the inflow as a total discharge or a discharge hydrograph file, the flow
// angle, and the suspended-load and bed-load files (its CSedimentBoundaryGroup). The sheet hands
// it the string and the project before it is shown, and stores through SaveBoundaryCondition.

#include "dialogs/FlwSedBCValues.h"
#include "dialogs/ui/LineEditTable.h"
#include "dialogs/ui/PropertySheet.h"

class CSedimentBoundaryGroup;
class QPushButton;
class QRadioButton;

class CDLGFlwSedBC : public CPropertyPage {
  Q_OBJECT

 public:
  explicit CDLGFlwSedBC(QWidget* parent = nullptr);
  ~CDLGFlwSedBC() override;

  void SetProject(CProject* project) { m_values.project = project; }
  void SetSegment(CNodeStringSegment* segment) { m_values.segment = segment; }
  const CFlwSedBCValues& Values() const { return m_values; }

  bool OnInitDialog() override;
  // The page's values into the string; always true. A page never shown stores nothing.
  bool SaveBoundaryCondition();

  void OnTotalDischarge();
  void OnDischargeHydrograph();
  void OnDeleteFlowBC();
  void OnImportSBCFile();
  void OnImportBBCFile();
  void OnDeleteSedimentBC();
  void OnPlotHydrograph();

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  QWidget* MakeFlowGroup();
  QRadioButton* MakeRadio(int id, FlwSedEdit edit, QWidget* parent);
  // The radio buttons and the enabled flow controls as the values want them.
  void ShowControls();
  void Take(const EditChange<FlwSedEdit>& change);

  CFlwSedBCValues m_values;
  CLineEditTable<FlwSedEdit, kFlwSedEditCount> m_edits{*this, FlwSedEdits()};
  CSedimentBoundaryGroup* m_sediment = nullptr;
  QRadioButton* m_totalDischargeRadio = nullptr;
  QRadioButton* m_hydrographRadio = nullptr;
  QPushButton* m_deleteFlow = nullptr;
};
