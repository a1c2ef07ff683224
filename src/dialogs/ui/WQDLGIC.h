#pragma once
// The uniform initial concentration of each water-quality constituent in the run and the
// beginning day, bound over CWqICValues. Only the constituents in the run can be edited; the
// sheet rebuilds the page through RefreshPage when the options page was applied.

#include <array>

#include "dialogs/pages/WqICValues.h"
#include "dialogs/ui/ParameterPage.h"

class QLineEdit;
class QRadioButton;

class CWQDLGIC : public CParameterPage {
  Q_OBJECT

 public:
  explicit CWQDLGIC(QWidget* parent = nullptr);
  ~CWQDLGIC() override;

  bool OnInitDialog() override;
  // The page shown again from the record: which constituents are in the run and their values.
  void RefreshPage() override;
  // Never refuses: the edits were read by the sheet's exchange before.
  bool SaveParameters() override;

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  QLineEdit* MakeEdit(int edit, QWidget* parent);
  QWidget* MakeDistributionGroup();
  QWidget* MakeBeginningDayRow();
  QWidget* MakeConcentrationGroup();
  void EnableControls();

  CWqICValues m_values;
  bool m_loaded = false;
  QRadioButton* m_uniformRadio = nullptr;
  QRadioButton* m_variedRadio = nullptr;
  std::array<QLineEdit*, kWqICEditCount> m_edits{};
};
