#pragma once
// What "Mesh Size" asks for: the element lengths in I and J or the numbers of lines Imax and
// Jmax, and which of the two the new mesh is made from. The mode decides which edits are
// enabled; all four are read back and range-checked on OK whatever the mode.

#include <optional>
#include <string>

#include "dialogs/DataExchange.h"

class CMeshSizeValues {
 public:
  enum Edit { kLengthI, kLengthJ, kImax, kJmax };
  static constexpr int kBasedOnElementSize = 0;
  static constexpr int kBasedOnNumberOfLines = 1;

  struct Refusal {
    Edit edit;
    ExchangeFailure failure;
  };

  double LengthI() const { return m_lengthI; }
  double LengthJ() const { return m_lengthJ; }
  int Imax() const { return m_imax; }
  int Jmax() const { return m_jmax; }
  int Mode() const { return m_mode; }
  void SetMode(int mode) { m_mode = mode == kBasedOnNumberOfLines ? mode : kBasedOnElementSize; }
  // Whether an edit is open for typing in the current mode.
  bool IsEnabled(Edit edit) const;

  std::string Text(Edit edit) const;
  // The four texts in order; the first refused one is named and nothing changes.
  std::optional<Refusal> Read(const std::string& lengthI, const std::string& lengthJ,
                              const std::string& imax, const std::string& jmax);

 private:
  double m_lengthI = 0.0, m_lengthJ = 0.0;
  int m_imax = 3, m_jmax = 3;
  int m_mode = kBasedOnElementSize;
};
