#pragma once
// "Number of Points": how many points go between a new polyline point and the one before it.

#include <optional>
#include <string>

#include "dialogs/DataExchange.h"

class CNumberOfPointsValues {
 public:
  int Number() const { return m_number; }
  // The dialog shows 0 again each time it opens.
  void Reset() { m_number = 0; }
  std::string Text() const { return EditText(m_number); }
  // An integer from 0 to 1000; a refusal changes nothing.
  std::optional<ExchangeFailure> Read(const std::string& text);

 private:
  int m_number = 0;
};
