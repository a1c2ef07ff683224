#pragma once
// The revision of a piece of data that drawing caches compare: a number that changes with
// every change of the data and that no other object, and no earlier state of this one, ever
// had. A cache keyed by an object's address and revision therefore stays right when the object
// is freed and another one is made at the same address, or when a copy takes its place.
//
// Raising only marks the value stale; a fresh number is drawn when the value is next read, so
// a loop that stores a million values pays a store per value and one draw in all. Like the
// rest of the data model, an object is read and changed on one thread only.

#include <atomic>
#include <cstdint>

class CRevision {
 public:
  CRevision() = default;
  // A copy is other data: it gets a number of its own.
  CRevision(const CRevision&) {}
  CRevision& operator=(const CRevision&) {
    Raise();
    return *this;
  }

  void Raise() { m_stale = true; }
  std::uint64_t Value() const {
    if (m_stale) {
      m_value = s_next.fetch_add(1, std::memory_order_relaxed);
      m_stale = false;
    }
    return m_value;
  }

 private:
  static inline std::atomic<std::uint64_t> s_next{1};
  mutable std::uint64_t m_value = 0;
  mutable bool m_stale = true;
};
