#pragma once
// The wind over the water: none, steady or unsteady (two velocity series), with the air's
// properties, bound over CWindPmtValues. The velocity series are edited in place by the
// installed time-series editor; without one their buttons stay disabled.

#include <map>

#include "dialogs/pages/WindPmtValues.h"
#include "dialogs/ui/LineEditTable.h"
#include "dialogs/ui/ParameterPage.h"

class QComboBox;
class QPushButton;

class CDLGWindPmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGWindPmt(QWidget* parent = nullptr);
  ~CDLGWindPmt() override;

  bool OnInitDialog() override;
  // Never refuses.
  bool SaveParameters() override;

  // A pick from the wind-type list; the page is not marked modified by it.
  void OnSelchangeWindType(int index);
  void OnEditUSeries();
  void OnEditVSeries();

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  QWidget* MakeTypeGroup();
  QWidget* MakeAirGroup();
  QWidget* MakeProfileGroup();
  QPushButton* MakeSeriesButton(WindSeries series);
  // The edits and the buttons follow the wind type; the buttons also need an editor.
  void EnableControls();
  void EditSeries(WindSeries series);

  CWindPmtValues m_values;
  bool m_loaded = false;
  QComboBox* m_windTypeList = nullptr;
  CLineEditTable<WindEdit, kWindEditCount> m_edits{*this, WindEdits()};
  std::map<WindSeries, QPushButton*> m_seriesButtons;
};
