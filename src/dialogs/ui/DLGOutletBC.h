#pragma once
// The outlet page "Outlet Boundary Conditions" of the boundary-condition sheet, bound over
// COutletBCValues: open boundary, water surface level, rating curve or stage hydrograph (with
// the tidal flag), the flow angle, and the suspended-load file (its CSedimentBoundaryGroup). The
// bed-load controls are hidden: an outlet's bed-load file comes only from a node-string file.
// The sheet hands it the string before it is shown, and stores through SaveBoundaryCondition.

#include <map>

#include "dialogs/OutletBCValues.h"
#include "dialogs/ui/LineEditTable.h"
#include "dialogs/ui/PropertySheet.h"

class CSedimentBoundaryGroup;
class QButtonGroup;
class QCheckBox;
class QPushButton;
class QRadioButton;

class CDLGOutletBC : public CPropertyPage {
  Q_OBJECT

 public:
  explicit CDLGOutletBC(QWidget* parent = nullptr);
  ~CDLGOutletBC() override;

  void SetSegment(CNodeStringSegment* segment) { m_values.segment = segment; }
  const COutletBCValues& Values() const { return m_values; }

  bool OnInitDialog() override;
  // The page's values into the string; always true. A page never shown stores nothing.
  bool SaveBoundaryCondition();

  void OnOpenBoundary();
  void OnWaterSurfaceLevel();
  void OnRatingCurve();
  void OnStageHydrograph();
  void OnTidalEffects();
  void OnDeleteFlowBC();
  void OnImportSBCFile();
  void OnImportBBCFile();
  void OnDeleteSedimentBC();

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  QWidget* MakeFlowGroup();
  QRadioButton* MakeRadio(int id, int flowType, const QString& text,
                          void (CDLGOutletBC::*handler)());
  // The radio buttons, the check box and the enabled flow controls as the values want them.
  void ShowControls();
  void Take(const EditChange<OutletEdit>& change);

  COutletBCValues m_values;
  CLineEditTable<OutletEdit, kOutletEditCount> m_edits{*this, OutletEdits()};
  CSedimentBoundaryGroup* m_sediment = nullptr;
  QButtonGroup* m_flowRadios = nullptr;
  std::map<int, QRadioButton*> m_radioOfFlowType;
  QCheckBox* m_tidal = nullptr;
  QPushButton* m_deleteFlow = nullptr;
};
