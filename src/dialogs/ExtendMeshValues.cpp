/*
 * Reads the two texts of the mesh extension into local variables first and assigns the members
 * only when both have parsed, so a refusal leaves both old values standing.
 */
#include "dialogs/ExtendMeshValues.h"

std::optional<CExtendMeshValues::Refusal> CExtendMeshValues::Read(const std::string& bedSlope,
                                                                  const std::string& lines) {
  double slope = 0.0;
  if (std::optional<ExchangeFailure> failure = ReadNumber(bedSlope, slope))
    return Refusal{kBedSlope, *failure};
  int count = 0;
  if (std::optional<ExchangeFailure> failure = ReadInteger(lines, count))
    return Refusal{kNumberOfLines, *failure};
  m_bedSlope = slope;
  m_lines = count;
  return std::nullopt;
}
