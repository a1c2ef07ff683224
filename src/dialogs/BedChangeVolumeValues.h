#pragma once
// The sediment budget of a polygon over the bed-change results, as the Bed Change in Volume
// dialog shows it: deposition, erosion and their sum in 1000 m^3, the area in 1000 m^2 and the
// mean bed change over it in m.

#include <optional>
#include <string>

#include "dialogs/DataExchange.h"

class CBedChangeVolumeValues {
 public:
  // Volumes in m^3 (erosion zero or negative) and the area in m^2.
  CBedChangeVolumeValues(double deposition, double erosion, double area);

  // The five fields in the dialog's order: area, deposition, mean bed change, erosion, total.
  static constexpr int kFieldCount = 5;
  static const char* FieldCaption(int field);
  double FieldValue(int field) const;
  std::string FieldText(int field) const { return EditText(FieldValue(field)); }
  // OK: every field must hold a number (the values are used by nobody).
  static std::optional<ExchangeFailure> CheckField(const std::string& text);

  double area = 0.0;
  double deposition = 0.0;
  double meanBedChange = 0.0;
  double erosion = 0.0;
  double totalChange = 0.0;
};
