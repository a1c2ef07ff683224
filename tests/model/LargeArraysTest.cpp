#include "model/LargeArrays.h"

#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

// Doubles enough for a block of its own.
constexpr std::size_t kLarge = kLargeBlockBytes / sizeof(double) + 1000;

TEST(LargeArrays, LargeAndSmallArraysHoldTheirValues) {
  for (const std::size_t n : {std::size_t{10}, kLarge, 3 * kLarge}) {
    LargeVector<double> values(n, 2.5);
    values.back() = -1.0;
    EXPECT_EQ(std::count(values.begin(), values.end(), 2.5), static_cast<long>(n - 1)) << n;
    LargeVector<double> copy = values;
    EXPECT_EQ(copy, values);
  }
}

// An array made where an earlier one lived must not see the values of the one before, and a
// grown array keeps the values it had.
TEST(LargeArrays, AnArrayWhereAnotherWasStartsWithItsOwnValues) {
  { LargeVector<double> old(kLarge, 9.0); }
  LargeVector<double> zeros(kLarge);
  EXPECT_EQ(std::count(zeros.begin(), zeros.end(), 0.0), static_cast<long>(kLarge));
  LargeVector<double> grown;
  grown.assign(kLarge, 0.0);
  grown.resize(2 * kLarge, 4.0);
  EXPECT_EQ(grown[kLarge - 1], 0.0);
  EXPECT_EQ(grown[2 * kLarge - 1], 4.0);
}

// Whether every page of the range is mapped into the process.
bool IsWhollyMapped(const void* begin, std::size_t bytes) {
  const std::size_t page = static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
  std::vector<unsigned char> resident((bytes + page - 1) / page);
  const auto start = reinterpret_cast<std::uintptr_t>(begin) & ~(page - 1);
  return mincore(reinterpret_cast<void*>(start), bytes, resident.data()) == 0 || errno != ENOMEM;
}

// A closed project must not keep the memory of its mesh: a large block freed is unmapped at
// once, not kept for a later array.
TEST(LargeArrays, AFreedLargeBlockGoesBackToTheSystem) {
  const double* block = nullptr;
  {
    LargeVector<double> values(kLarge, 1.0);
    block = values.data();
    ASSERT_TRUE(IsWhollyMapped(block, kLarge * sizeof(double)));
  }
  EXPECT_FALSE(IsWhollyMapped(block, kLarge * sizeof(double)));
}

}  // namespace
