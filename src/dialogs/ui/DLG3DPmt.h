#pragma once
// The 3D model's pressure treatment, vertical levels, turbulence model and boundary symmetry,
// bound over C3DPmtValues. The number of layers is the settings' level count less one, and
// storing the page gives the settings a new level table.

#include <array>
#include <optional>

#include "dialogs/pages/ThreeDPmtValues.h"
#include "dialogs/ui/LineEditTable.h"
#include "dialogs/ui/ParameterPage.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

class CDLG3DPmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLG3DPmt(QWidget* parent = nullptr);
  ~CDLG3DPmt() override;

  bool OnInitDialog() override;
  // Refuses only what the edits' exchange refuses; the record is then left as it was.
  bool SaveParameters() override;

  // The four symmetry boxes: each ticks or clears its side and holds or frees the pair across.
  void OnWest();
  void OnNorth();
  void OnEast();
  void OnSouth();
  void OnReset();
  void OnVegetation();
  void OnPeriodic();
  void OnSelchangePressure();
  void OnSelchangeTurbulence();
  // The distribution follows the pick, but a pick alone leaves Apply as it was.
  void OnSelchangeDistribution();

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  QWidget* MakePressureGroup();
  QWidget* MakeVerticalDistributionGroup();
  QWidget* MakeEddyViscosityGroup();
  QWidget* MakeSymmetryGroup();
  QWidget* MakeOthersGroup();
  QLineEdit* MakeEdit(ThreeDEdit edit);
  QComboBox* MakeList(int id, const std::vector<std::string>& entries);
  QCheckBox* MakeCheckBox(int id, const char* label);

  void OnSymmetry(SymmetrySide side);
  // The boxes show the flags, enabled where their side may be ticked.
  void ShowSymmetry();

  C3DPmtValues m_values;
  bool m_loaded = false;
  CLineEditTable<ThreeDEdit, kThreeDEditCount> m_edits{*this, ThreeDEdits()};
  std::array<QCheckBox*, 4> m_symmetryBoxes = {};
  QPushButton* m_resetButton = nullptr;
  QCheckBox* m_vegetationBox = nullptr;
  QCheckBox* m_periodicBox = nullptr;
  QComboBox* m_pressureList = nullptr;
  QComboBox* m_distributionList = nullptr;
  QComboBox* m_turbulenceList = nullptr;
};
