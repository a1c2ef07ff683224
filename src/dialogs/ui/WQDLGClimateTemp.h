#pragma once
// The climate and temperature forcing of the water-quality run, bound over
// CWqClimateTempValues: light and wind values, the equivalent roughness by scale, and the daily
// light intensity and water temperature series, edited in place by the installed time-series
// editor (without one their buttons stay disabled).

#include <array>
#include <map>

#include "dialogs/pages/WqClimateTempValues.h"
#include "dialogs/ui/ParameterPage.h"

class QComboBox;
class QGridLayout;
class QLineEdit;
class QPushButton;

class CWQDLGClimateTemp : public CParameterPage {
  Q_OBJECT

 public:
  explicit CWQDLGClimateTemp(QWidget* parent = nullptr);
  ~CWQDLGClimateTemp() override;

  bool OnInitDialog() override;
  // Never refuses: the edits were read by the sheet's exchange before.
  bool SaveParameters() override;

  // A pick from the roughness list; it marks the page modified.
  void OnSelchangeRoughness(int index);
  void OnEditClimateProfile();
  void OnEditTemperatureProfile();

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  QLineEdit* MakeEdit(WqClimateTempEdit edit, QWidget* parent);
  void AddEditRow(QGridLayout* grid, WqClimateTempEdit edit, QWidget* parent, int row);
  QPushButton* MakeSeriesButton(WqClimateSeries series, QWidget* parent);
  QWidget* MakeClimateGroup();
  QWidget* MakeTemperatureGroup();
  void EnableSeriesButtons();
  void EditSeries(WqClimateSeries series);

  CWqClimateTempValues m_values;
  bool m_loaded = false;
  QComboBox* m_roughnessList = nullptr;
  std::array<QLineEdit*, kWqClimateTempEditCount> m_edits{};
  std::map<WqClimateSeries, QPushButton*> m_seriesButtons;
};
