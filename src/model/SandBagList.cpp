/*
 * Keeps sand bags as records in one array, where a block is a run of neighbouring records, and
 * finds or deletes them by position. Each record carries the start and dimensions of its block, so
 * a hit on one bag is enough to locate the run. Single and block removals both go through
 * RemoveRange, which keeps the later start indexes in step.
 */
#include "model/SandBagList.h"

#include <algorithm>
#include <climits>

#include "model/PointInPolygon.h"

SandBagRecord* CSandBagList::GetAt(int index) {
  return index >= 0 && index < GetCount() ? &m_records[index] : nullptr;
}

void CSandBagList::AddEmpty() { m_records.emplace_back(); }

void CSandBagList::AddEmptyRecords(const int& n) {
  SandBagRecord fresh;
  fresh.active = 1;
  if (n > 0) m_records.insert(m_records.end(), n, fresh);
}

void CSandBagList::RemoveRange(long long first, long long n) {
  const long long count = GetCount();
  const long long begin = std::clamp(first, 0LL, count);
  // A negative first uses up part of n: first -2 and n 5 on 10 records remove [0, 3). Capping n by
  // count - first keeps a huge n from overflowing the sum.
  const long long end = n < 1 ? begin : std::max(begin, first + std::min(n, count - first));
  const long long removed = end - begin;
  if (removed == 0) return;
  m_records.erase(m_records.begin() + begin, m_records.begin() + end);
  // Saturated: a file may hold any int here.
  for (auto it = m_records.begin() + begin; it != m_records.end(); ++it)
    it->blockStart = static_cast<int>(std::max<long long>(INT_MIN, it->blockStart - removed));
}

namespace {

// The recorded size of a bag's block, capped above the list's length so the product of three
// numbers from a file cannot overflow; 0 when a count is not positive.
long long BlockSize(const SandBagRecord& r, int listLength) {
  if (r.countI < 1 || r.countJ < 1 || r.layers < 1) return 0;
  // With 10 records, 100 x 100 bags in 2 layers give 11 * 2 = 22, still longer than the list.
  const long long across = std::min<long long>(1LL * r.countI * r.countJ, listLength + 1LL);
  return across * r.layers;
}

}  // namespace

void CSandBagList::RemoveAt(const int& index) {
  if (index < 0 || index >= GetCount()) return;
  RemoveRange(index, 1);
}

int CSandBagList::HitTest(const double& x, const double& y, const int& useTop) const {
  for (int n = 0; n < GetCount(); ++n) {
    const SandBagRecord& r = m_records[n];
    const bool hit = useTop ? IsPointInPolygon(4, x, y, r.topX, r.topY)
                            : IsPointInPolygon(4, x, y, r.outlineX, r.outlineY);
    if (hit) return n;
  }
  return -1;
}

int CSandBagList::DeleteBlockAt(const double& x, const double& y) {
  const int hit = HitTest(x, y, 0);
  if (hit < 0) return 0;
  const SandBagRecord& r = m_records[hit];
  // Start and size are copied out first, because the erase shifts the records under r.
  const long long first = r.blockStart;
  const long long size = BlockSize(r, GetCount());
  // Hit 7 with start 4 and size 4 removes 4 to 7; with start 1 and size 1 the run misses the hit,
  // so only record 7 goes.
  if (first <= hit && hit < first + size)
    RemoveRange(first, size);
  else
    RemoveRange(hit, 1);
  return 1;
}
