#pragma once
// The inflow loads of an inlet: the series of each simulated water-quality constituent and of
// the chemical, on the inlet's companion strings, bound over CWqChBCValues. The buttons edit
// the series at once in the installed time-series editor, so the page stores nothing of its
// own; without an editor they stay disabled.

#include "dialogs/WqChBCValues.h"
#include "dialogs/ui/LineEditTable.h"
#include "dialogs/ui/PropertySheet.h"

class CNodeStringSegment;
class CProject;
class QComboBox;
class QGroupBox;
class QPushButton;

class CDLGWQCHBC : public CPropertyPage {
  Q_OBJECT

 public:
  explicit CDLGWQCHBC(QWidget* parent = nullptr);
  ~CDLGWQCHBC() override;

  // Given before the page opens; neither is owned.
  void SetProject(CProject* project) { m_values.SetProject(project); }
  void SetInlet(CNodeStringSegment* inlet) { m_values.SetInlet(inlet); }

  bool OnInitDialog() override;

  void OnSelchangeConstituent(int index);
  void OnEditWaterQualitySeries();
  void OnEditChemicalSeries();

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  QGroupBox* MakeWaterQualityGroup();
  QGroupBox* MakeChemicalGroup();
  QPushButton* MakeSeriesButton(int id, QWidget* parent);
  void EnableControls();
  // The edits read back first; a refusal has shown its message and keeps the editor closed.
  void EditSeries(bool (CWqChBCValues::*edit)(ITimeSeriesEditor&));

  CWqChBCValues m_values;
  QComboBox* m_constituentList = nullptr;
  QPushButton* m_waterQualityButton = nullptr;
  QPushButton* m_chemicalButton = nullptr;
  CLineEditTable<WqChBCEdit, kWqChBCEditCount> m_edits{*this, WqChBCEdits()};
};
