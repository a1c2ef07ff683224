#pragma once
// The bank erosion settings: the banks' sides, heights and slopes, the bank-failure method and
// the bank material, bound over CBankErosionPmtValues. The page reads the record and keeps what
// the user changes to itself: it has nothing to store.

#include <array>

#include "dialogs/pages/BankErosionPmtValues.h"
#include "dialogs/ui/ParameterPage.h"

class QComboBox;
class QGridLayout;
class QGroupBox;

class CDLGBankErosionPmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGBankErosionPmt(QWidget* parent = nullptr);
  ~CDLGBankErosionPmt() override;

  bool OnInitDialog() override;
  // Nothing the page edits reaches the record.
  bool SaveParameters() override;

  void OnSelchangeBank(int index);
  void OnSelchangeErodibility(int index);
  void OnSelchangeMethod(int index);
  void OnChangeBankGeometry();

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  template <std::size_t N>
  QComboBox* MakeList(const BankErosionControl& control, const std::array<const char*, N>& entries,
                      QWidget* parent);
  void AddEdit(int edit, QGroupBox* group, QGridLayout* grid, int row);
  QWidget* MakeErodibilityGroup();
  QWidget* MakePropertiesGroup();
  // The lists show the chosen side, its erodibility and the method.
  void ShowChoices();
  // The chosen side's erodibility and geometry, leaving the material edits as typed.
  void ShowSide();

  CBankErosionPmtValues m_values;
  QComboBox* m_bankList = nullptr;
  QComboBox* m_erodibilityList = nullptr;
  QComboBox* m_methodList = nullptr;
  std::array<QLineEdit*, kBankErosionEditCount> m_edits{};
};
