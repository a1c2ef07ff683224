#include "model/LargeArrays.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

namespace {

// Doubles enough for a block of its own.
constexpr std::size_t kLarge = kLargeBlockBytes / sizeof(double) + 1000;

TEST(LargeVector, LargeAndSmallArraysHoldTheirValues) {
  for (const std::size_t n : {std::size_t{10}, kLarge, 3 * kLarge}) {
    LargeVector<double> values(n, 2.5);
    values.back() = -1.0;
    EXPECT_EQ(std::count(values.begin(), values.end(), 2.5), static_cast<long>(n - 1)) << n;
    LargeVector<double> copy = values;
    EXPECT_EQ(copy, values);
  }
}

// A block given back is handed out again for the next array of its size: that array must not
// see the values of the one before.
TEST(LargeVector, AnArrayOnAReusedBlockStartsWithItsOwnValues) {
  const double* first = nullptr;
  {
    LargeVector<double> old(kLarge, 9.0);
    first = old.data();
  }
  LargeVector<double> zeros(kLarge);
  EXPECT_EQ(zeros.data(), first) << "the freed block is reused";
  EXPECT_EQ(std::count(zeros.begin(), zeros.end(), 0.0), static_cast<long>(kLarge));
  LargeVector<double> grown;
  grown.assign(kLarge, 0.0);
  grown.resize(2 * kLarge, 4.0);
  EXPECT_EQ(grown[kLarge - 1], 0.0);
  EXPECT_EQ(grown[2 * kLarge - 1], 4.0);
}

// Blocks freed beyond what is kept push the oldest out; the newest stays for the next array.
TEST(LargeVector, FreedBlocksPastTheKeptAmountPushOutTheOldest) {
  constexpr std::size_t kBytes = std::size_t{200} << 20;  // reserved only, never touched
  std::vector<LargeVector<char>> blocks(4);
  for (LargeVector<char>& block : blocks) block.reserve(kBytes);
  const char* last = blocks.back().data();
  for (LargeVector<char>& block : blocks) LargeVector<char>().swap(block);  // freed in order
  LargeVector<char> again;
  again.reserve(kBytes);
  EXPECT_EQ(again.data(), last);
  again.assign(kBytes / 8, 'x');
  EXPECT_EQ(again[kBytes / 8 - 1], 'x');
}

}  // namespace
