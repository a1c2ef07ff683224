/*
 * Reads the typed count into a local and stores it only after both parsing and the range check
 * succeed.
 */
#include "dialogs/NumberOfPointsValues.h"

namespace {

constexpr int kMostPoints = 1000;

}  // namespace

std::optional<ExchangeFailure> CNumberOfPointsValues::Read(const std::string& text) {
  int number = 0;
  if (std::optional<ExchangeFailure> failure = ReadInteger(text, number)) return failure;
  if (std::optional<ExchangeFailure> failure = CheckIntegerRange(number, 0, kMostPoints))
    return failure;
  m_number = number;
  return std::nullopt;
}
