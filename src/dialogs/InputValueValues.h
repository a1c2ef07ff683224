#pragma once
// What "Input Value" holds: the value a region of the displayed variable is set to and how it
// is applied. The input mode says what is asked:
//   0 a number typed in, applied by the operator chosen (0 Equal, 1 Plus, 2 Multiply);
//   1 a bed sample, "Sample 1" to "Sample n", giving 1 to n;
//   2 an erodibility: erodible 1, non-erodible 0, erodible rock -1, unchangeable -2;
//   3 a node type: internal 0, boundary -20000, external -10000 (the normal, special and
//     dead node codes).
// Modes 1 to 3 take their value from the list and always set it (Equal).

#include <optional>
#include <string>
#include <vector>

#include "dialogs/DataExchange.h"

class CInputValueValues {
 public:
  static constexpr int kNumberMode = 0;
  static constexpr int kBedSampleMode = 1;
  static constexpr int kErodibilityMode = 2;
  static constexpr int kNodeTypeMode = 3;
  static constexpr int kEqual = 0;
  static constexpr int kPlus = 1;
  static constexpr int kMultiply = 2;

  // bedSampleCount: the bed samples listed in mode 1.
  CInputValueValues(std::string caption, int inputMode, int bedSampleCount);

  const std::string& Caption() const { return m_caption; }
  int InputMode() const { return m_inputMode; }
  bool EditEnabled() const { return m_inputMode == kNumberMode; }
  bool OperatorEnabled() const { return m_inputMode == kNumberMode; }
  bool SelectEnabled() const { return m_inputMode != kNumberMode; }
  static std::vector<std::string> OperatorItems();
  // The items of "Select a value"; none in mode 0.
  std::vector<std::string> SelectItems() const;

  // The first item of each list chosen, and its value as the result.
  void OnInitDialog();
  void ChooseOperator(int index);
  void ChooseItem(int index);
  // Mode 0 takes the edit's number as the result; a text that is no number is refused and
  // nothing changes.
  std::optional<ExchangeFailure> OnOK(const std::string& editText);

  double Result() const { return m_result; }
  int Operator() const { return m_operator; }
  double EditValue() const { return m_editValue; }

 private:
  std::vector<double> ItemValues() const;

  std::string m_caption;
  int m_inputMode;
  int m_bedSampleCount;
  double m_result = 0.0;
  int m_operator = kEqual;
  double m_editValue = 0.0;
};
