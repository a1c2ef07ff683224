#pragma once
// What "Extend Mesh" asks for: the bed slope of the new rows and how many rows to add. The
// dialog checks only that the texts are numbers; what a number of lines below 1 means is the
// extension's to say.

#include <optional>
#include <string>

#include "dialogs/DataExchange.h"

class CExtendMeshValues {
 public:
  enum Edit { kBedSlope, kNumberOfLines };

  struct Refusal {
    Edit edit;
    ExchangeFailure failure;
  };

  double BedSlope() const { return m_bedSlope; }
  int NumberOfLines() const { return m_lines; }
  std::string BedSlopeText() const { return EditText(m_bedSlope); }
  std::string NumberOfLinesText() const { return EditText(m_lines); }

  // Both texts read back in order; the first refused one is named and nothing changes.
  std::optional<Refusal> Read(const std::string& bedSlope, const std::string& lines);

 private:
  double m_bedSlope = 0.0;
  int m_lines = 0;
};
