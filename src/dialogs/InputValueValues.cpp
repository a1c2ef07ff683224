/*
 * Holds the choices of an input dialog whose mode decides whether the result is a typed number or
 * the value behind a list item. OnInitDialog sets the starting result, ChooseItem replaces it in
 * the list modes, and OnOK takes it from the edit in number mode. The caller then reads the result
 * and the operator.
 */
#include "dialogs/InputValueValues.h"

#include <utility>

namespace {

constexpr double kSpecialCode = -20000.0;
constexpr double kDeadCode = -10000.0;

}  // namespace

CInputValueValues::CInputValueValues(std::string caption, int inputMode, int bedSampleCount)
    : m_caption(std::move(caption)), m_inputMode(inputMode), m_bedSampleCount(bedSampleCount) {}

std::vector<std::string> CInputValueValues::OperatorItems() {
  return {"Equal", "Plus", "Multiply"};
}

std::vector<std::string> CInputValueValues::SelectItems() const {
  switch (m_inputMode) {
    case kBedSampleMode: {
      std::vector<std::string> items;
      for (int n = 1; n <= m_bedSampleCount; ++n) items.push_back("Sample " + std::to_string(n));
      return items;
    }
    case kErodibilityMode:
      return {"Erodiable", "Non-erodiable", "Erodiable Rock", "Unchangable"};
    case kNodeTypeMode:
      return {"Internal Node", "Boundary Node", "External Node"};
    default:
      return {};
  }
}

// Runs parallel to SelectItems: the same index must mean the same entry in both. In node type mode
// index 1 is "Boundary Node" and gives -20000.
std::vector<double> CInputValueValues::ItemValues() const {
  switch (m_inputMode) {
    case kBedSampleMode: {
      std::vector<double> values;
      for (int n = 1; n <= m_bedSampleCount; ++n) values.push_back(n);
      return values;
    }
    case kErodibilityMode:
      return {1.0, 0.0, -1.0, -2.0};
    case kNodeTypeMode:
      return {0.0, kSpecialCode, kDeadCode};
    default:
      return {};
  }
}

// The list modes start with the value of their first item, so OK without a selection gives what
// the list shows first. Number mode leaves the result as it was.
void CInputValueValues::OnInitDialog() {
  m_operator = kEqual;
  switch (m_inputMode) {
    case kBedSampleMode:
    case kErodibilityMode:
      m_result = 1.0;
      break;
    case kNodeTypeMode:
      m_result = 0.0;
      break;
    default:
      break;
  }
}

void CInputValueValues::ChooseOperator(int index) {
  if (m_inputMode == kNumberMode && index >= kEqual && index <= kMultiply) m_operator = index;
}

void CInputValueValues::ChooseItem(int index) {
  const std::vector<double> values = ItemValues();
  // An index outside the list, such as -1 for no selection, keeps the previous result.
  if (index >= 0 && index < static_cast<int>(values.size())) m_result = values[index];
}

std::optional<ExchangeFailure> CInputValueValues::OnOK(const std::string& editText) {
  // In the list modes the result is already set, so the edit's text is ignored and cannot cause a
  // refusal.
  if (m_inputMode != kNumberMode) return std::nullopt;
  double value = 0.0;
  if (auto failure = ReadNumber(editText, value)) return failure;
  m_editValue = value;
  m_result = value;
  return std::nullopt;
}
