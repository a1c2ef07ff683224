#pragma once
// The time profiles of the constituents that the options give by a profile, and the suspended
// sediment seen by phytoplankton, bound over CWqProfileValues. The list of constituents is built
// once, when the page is first shown; without any the list, its button and its length are
// disabled. The series are edited in place by the installed time-series editor (without one
// the buttons stay disabled).

#include <array>
#include <map>

#include "dialogs/pages/WqProfileValues.h"
#include "dialogs/ui/ParameterPage.h"

class QComboBox;
class QLineEdit;
class QPushButton;

class CWQDLGProfile : public CParameterPage {
  Q_OBJECT

 public:
  explicit CWQDLGProfile(QWidget* parent = nullptr);
  ~CWQDLGProfile() override;

  bool OnInitDialog() override;
  // Never refuses: the edits were read by the sheet's exchange before.
  bool SaveParameters() override;

  // A pick from the variable list; the page is not marked modified by it.
  void OnSelchangeVariable(int index);
  void OnEditVariableProfile();
  void OnEditSuspendedSedimentProfile();

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  QLineEdit* MakeEdit(WqProfileEdit edit, QWidget* parent);
  QPushButton* MakeSeriesButton(WqProfileSeries series, QWidget* parent);
  QWidget* MakeVariablesGroup();
  QWidget* MakeSuspendedSedimentGroup();
  void EnableControls();
  void EditSeries(WqProfileSeries series);

  CWqProfileValues m_values;
  bool m_loaded = false;
  QComboBox* m_variableList = nullptr;
  std::array<QLineEdit*, kWqProfileEditCount> m_edits{};
  std::map<WqProfileSeries, QPushButton*> m_seriesButtons;
};
