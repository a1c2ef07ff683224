/*
 * Converts the four mesh size edits between text and numbers and decides which pair is open for
 * typing. Each text is parsed and then checked against its bounds, and the stored values change
 * only when all four have passed.
 */
#include "dialogs/MeshSizeValues.h"

namespace {

constexpr double kLongestElement = 1e20;
constexpr int kFewestLines = 3;
constexpr int kMostLines = 1000000;

// An empty result means success; the range is checked only once the text has been read as a
// number.
std::optional<ExchangeFailure> ReadLength(const std::string& text, double& value) {
  if (std::optional<ExchangeFailure> failure = ReadNumber(text, value)) return failure;
  return CheckNumberRange(value, 0.0, kLongestElement);
}

std::optional<ExchangeFailure> ReadLines(const std::string& text, int& value) {
  if (std::optional<ExchangeFailure> failure = ReadInteger(text, value)) return failure;
  return CheckIntegerRange(value, kFewestLines, kMostLines);
}

}  // namespace

// An edit is open when its kind matches the mode. In element size mode kImax gives false == true,
// so it is closed; in line mode it gives false == false, so it is open.
bool CMeshSizeValues::IsEnabled(Edit edit) const {
  const bool length = edit == kLengthI || edit == kLengthJ;
  return length == (m_mode == kBasedOnElementSize);
}

std::string CMeshSizeValues::Text(Edit edit) const {
  switch (edit) {
    case kLengthI:
      return EditText(m_lengthI);
    case kLengthJ:
      return EditText(m_lengthJ);
    case kImax:
      return EditText(m_imax);
    case kJmax:
      return EditText(m_jmax);
  }
  return {};
}

std::optional<CMeshSizeValues::Refusal> CMeshSizeValues::Read(const std::string& lengthI,
                                                              const std::string& lengthJ,
                                                              const std::string& imax,
                                                              const std::string& jmax) {
  // Read into locals so that a bad fourth text leaves the first three stored values untouched as
  // well.
  double li = 0.0, lj = 0.0;
  int ni = 0, nj = 0;
  if (std::optional<ExchangeFailure> failure = ReadLength(lengthI, li))
    return Refusal{kLengthI, *failure};
  if (std::optional<ExchangeFailure> failure = ReadLength(lengthJ, lj))
    return Refusal{kLengthJ, *failure};
  if (std::optional<ExchangeFailure> failure = ReadLines(imax, ni)) return Refusal{kImax, *failure};
  if (std::optional<ExchangeFailure> failure = ReadLines(jmax, nj)) return Refusal{kJmax, *failure};
  m_lengthI = li, m_lengthJ = lj, m_imax = ni, m_jmax = nj;
  return std::nullopt;
}
