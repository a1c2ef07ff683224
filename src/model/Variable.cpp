/*
 * Keeps a variable's numbers in one flat array, together with two ranges and a revision that its
 * changes raise. Large new arrays start as a pending count plus a list of flagged fills, and
 * Written turns these into real values the first time anything reads or stores them. The grid-line
 * operations all go through Regrid, which builds a new array by asking a small function for each
 * node, and that function reads the previous layout through Old.
 */
#include "model/Variable.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "model/LargeArrays.h"

void CVariable::SetUp(const std::string& name, int id, int ni, int nj, int nk) {
  m_revision.Raise();
  m_ni = ni;
  m_nj = nj;
  m_nk = nk;
  SetName(name);
  // The leading 1LL makes the product 64-bit, and clamping stops two negative dimensions from
  // giving a positive count: -2 x -3 x 1 gives 0, not 6.
  const long long count = 1LL * std::max(ni, 0) * std::max(nj, 0) * std::max(nk, 0);
  const auto size = static_cast<std::size_t>(count);
  if (size <= m_values.capacity()) {
    // Whoever holds the address of the values keeps it.
    m_pending.reset();
    m_values.assign(size, 0.0);
  } else {
    // Swapping with a temporary frees the old memory at once, where clear() would keep it.
    Values().swap(m_values);
    m_pending = PendingValues{size, {}};
  }
  SetId(id);
  m_count = static_cast<int>(count);
}

void CVariable::SetUp(const std::string& name, int id, int ni, int nj, int nk, Values values) {
  const long long count = 1LL * std::max(ni, 0) * std::max(nj, 0) * std::max(nk, 0);
  // On a size mismatch the array passed in is dropped and the variable starts from zeros.
  if (values.size() != static_cast<std::size_t>(count)) return SetUp(name, id, ni, nj, nk);
  m_revision.Raise();
  m_ni = ni;
  m_nj = nj;
  m_nk = nk;
  SetName(name);
  m_pending.reset();
  m_values = std::move(values);
  SetId(id);
  m_count = static_cast<int>(count);
}

CVariable::Values CVariable::TakeValues() {
  m_revision.Raise();
  m_ni = m_nj = m_nk = 0;
  m_count = 0;
  // Pending fills must be written before the move, or the caller would receive an empty array.
  Written();
  return std::move(m_values);
}

void CVariable::SetUpSeries(const std::string& name, int id, int n) {
  m_revision.Raise();
  m_count = std::max(n, 0);
  SetName(name);
  m_pending.reset();
  m_values.assign(static_cast<std::size_t>(m_count), 0.0);
  ResetRanges();
  SetId(id);
}

void CVariable::SetValueWhere(std::span<const std::uint8_t> where, double value) {
  Values& written = Written();
  const std::size_t n = std::min(where.size(), written.size());
  double* values = written.data();
  // Collects the flags so that the range grows only if something was stored: flags {0, 1, 0} with
  // 5 turn {1, 2, 3} into {1, 5, 3}, while all-zero flags leave ranges and revision alone.
  std::uint8_t any = 0;
  // Written without a branch so that the loop runs on whole vectors of values.
  for (std::size_t index = 0; index < n; ++index) {
    values[index] = where[index] ? value : values[index];
    any |= where[index];
  }
  if (!any) return;
  WidenRanges(value, value);
  m_revision.Raise();
}

void CVariable::SetValueWhere(std::shared_ptr<const std::vector<std::uint8_t>> where,
                              double value) {
  if (!where) return;
  if (!m_pending) return SetValueWhere(std::span<const std::uint8_t>(*where), value);
  const std::size_t n = std::min(where->size(), m_pending->count);
  if (std::find_if(where->begin(), where->begin() + static_cast<std::ptrdiff_t>(n),
                   [](std::uint8_t flag) { return flag != 0; }) ==
      where->begin() + static_cast<std::ptrdiff_t>(n))
    return;
  // The flags are read again when the fill is carried out, so their contents must not change until
  // then.
  m_pending->fills.push_back({std::move(where), value});
  WidenRanges(value, value);
  m_revision.Raise();
}

// Const because reads trigger it, which is why the values and the pending state are mutable. The
// revision is not raised, since the calls that set up the zeros and fills already did so.
void CVariable::WritePending() const {
  PendingValues pending = std::move(*m_pending);
  m_pending.reset();
  m_values.assign(pending.count, 0.0);
  double* values = m_values.data();
  // Order matters, as a later fill overrides an earlier one: over three zeros, {1, 1, 0} with 2
  // and then {0, 1, 0} with 7 give {2, 7, 0}.
  for (const PendingFill& fill : pending.fills) {
    const std::vector<std::uint8_t>& where = *fill.where;
    const std::size_t n = std::min(where.size(), pending.count);
    for (std::size_t index = 0; index < n; ++index)
      values[index] = where[index] ? fill.value : values[index];
  }
}

void CVariable::SetValues(const double* values, int n) {
  if (!values || n < 1) return;
  m_revision.Raise();
  // Only the count follows n; the dimensions stay as they were.
  m_count = n;
  m_pending.reset();
  m_values.assign(values, values + n);
  RecomputeRanges();
}

void CVariable::SetRange(double min, double max) {
  m_revision.Raise();
  m_rangeMin = min;
  m_rangeMax = max;
}

void CVariable::SetXYPair(double min, double max) {
  m_revision.Raise();
  m_valueMin = min;
  m_valueMax = max;
}

void CVariable::ResetRanges() {
  m_revision.Raise();
  m_valueMin = m_rangeMin = kEmptyMin;
  m_valueMax = m_rangeMax = kEmptyMax;
}

void CVariable::KeepInitialRange() {
  m_revision.Raise();
  m_initialMin = m_valueMin;
  m_initialMax = m_valueMax;
}

void CVariable::SetInitialRange(double min, double max) {
  m_revision.Raise();
  m_initialMin = min;
  m_initialMax = max;
}

void CVariable::RecomputeRanges() {
  m_revision.Raise();
  // Starting from the inverted empty range lets the first value set both ends; with no values the
  // range stays empty.
  m_valueMin = kEmptyMin;
  m_valueMax = kEmptyMax;
  for (double value : Written()) {
    m_valueMin = std::min(m_valueMin, value);
    m_valueMax = std::max(m_valueMax, value);
  }
  m_rangeMin = m_valueMin;
  m_rangeMax = m_valueMax;
}

void CVariable::CopyFrom(const CVariable& other) {
  if (&other == this) return;
  m_revision.Raise();
  m_ni = other.m_ni;
  m_nj = other.m_nj;
  m_nk = other.m_nk;
  m_count = other.m_count;
  // Reading the source writes its pending values too, so the copy is never pending.
  m_values = other.Written();
  m_pending.reset();
  RecomputeRanges();
}

double CVariable::Old(int column, int row, int layer) const {
  // With 4 columns and 3 rows, column 1, row 2, layer 1 is (1 * 3 + 2) * 4 + 1 = 21.
  const std::size_t index =
      (static_cast<std::size_t>(layer) * m_nj + row) * static_cast<std::size_t>(m_ni) + column;
  // A variable whose values fall short of its dimensions reads zeros past its end.
  const Values& values = Written();
  return index < values.size() ? values[index] : 0.0;
}

template <typename NewValue>
void CVariable::Regrid(int ni, int nj, NewValue value) {
  m_revision.Raise();
  m_previousValues = Written();
  if (m_nk < 1) {
    // A series (or an empty variable) has no node layout: only its dimensions follow the mesh.
    m_ni = ni;
    m_nj = nj;
    return;
  }
  Values regridded(static_cast<std::size_t>(ni) * nj * m_nk);
  std::size_t at = 0;
  for (int k = 0; k < m_nk; ++k)
    for (int j = 0; j < nj; ++j)
      for (int i = 0; i < ni; ++i) regridded[at++] = value(i, j, k);
  // Values and dimensions are replaced only after the loop, because the function being called
  // still reads the old layout through Old. The ranges are not recomputed.
  m_values = std::move(regridded);
  m_ni = ni;
  m_nj = nj;
  m_count = static_cast<int>(m_values.size());
}

void CVariable::InsertILine(int i, double fraction) {
  if (i < 0 || i >= m_ni - 1) return;
  Regrid(m_ni + 1, m_nj, [&](int c, int j, int k) {
    if (c <= i) return Old(c, j, k);
    if (c > i + 1) return Old(c - 1, j, k);
    // Only the new column i + 1 gets here: inserting at i = 0 with fraction 0.25 turns 10, 20, 40
    // into 10, 12.5, 20, 40.
    return Old(i, j, k) + (Old(i + 1, j, k) - Old(i, j, k)) * fraction;
  });
}

void CVariable::DeleteILine(int i) {
  if (i < 0 || i >= m_ni) return;
  // Columns from i on read one further along, so deleting column 1 of 10, 20, 40 leaves 10, 40.
  Regrid(m_ni - 1, m_nj, [&](int c, int j, int k) { return Old(c < i ? c : c + 1, j, k); });
}

void CVariable::InsertJLine(int j, double fraction) {
  if (j < 0 || j >= m_nj - 1) return;
  Regrid(m_ni, m_nj + 1, [&](int c, int r, int k) {
    if (r <= j) return Old(c, r, k);
    if (r > j + 1) return Old(c, r - 1, k);
    return Old(c, j, k) + (Old(c, j + 1, k) - Old(c, j, k)) * fraction;
  });
}

void CVariable::DeleteJLine(int j) {
  if (j < 0 || j >= m_nj) return;
  Regrid(m_ni, m_nj - 1, [&](int c, int r, int k) { return Old(c, r < j ? r : r + 1, k); });
}

void CVariable::PrependRows(int n) {
  if (n < 1 || m_nj < 1) return;
  // The clamp makes the n new rows repeat the first one.
  Regrid(m_ni, m_nj + n, [&](int c, int r, int k) { return Old(c, std::max(r - n, 0), k); });
}

void CVariable::AppendRows(int n) {
  if (n < 1 || m_nj < 1) return;
  const int last = m_nj - 1;
  // New rows repeat the last old one: adding 2 rows to 3 makes rows 3 and 4 read row 2.
  Regrid(m_ni, m_nj + n, [&](int c, int r, int k) { return Old(c, std::min(r, last), k); });
}
