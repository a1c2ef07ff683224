// The digest that tells two files' bytes apart without keeping either.

#include "io/ContentDigest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

ContentDigestValue DigestOf(const std::string& bytes, std::size_t piece) {
  CContentDigest digest;
  for (std::size_t at = 0; at < bytes.size(); at += piece)
    digest.Add(bytes.data() + at, std::min(piece, bytes.size() - at));
  return digest.Value();
}

// Bytes of every value, long enough to cross several stripes and end inside one.
std::string Sample(std::size_t length) {
  std::string bytes(length, '\0');
  for (std::size_t i = 0; i < length; ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 251);
  return bytes;
}

TEST(ContentDigest, DoesNotDependOnHowTheBytesArrive) {
  for (std::size_t length : {0u, 1u, 7u, 31u, 32u, 33u, 100u, 1000u}) {
    SCOPED_TRACE(length);
    const std::string bytes = Sample(length);
    const ContentDigestValue whole = DigestOf(bytes, bytes.size() + 1);
    for (std::size_t piece : {1u, 3u, 8u, 31u, 32u, 33u, 64u})
      EXPECT_EQ(DigestOf(bytes, piece), whole);
    EXPECT_EQ(whole.length, length);
  }
}

TEST(ContentDigest, TellsApartBytesThatDifferAnywhere) {
  const std::string base = Sample(1000);
  std::vector<std::string> variants = {base, base.substr(0, 999), base + '\0',
                                       std::string(1, '\0') + base};
  for (std::size_t at : {0u, 1u, 31u, 32u, 500u, 990u, 999u}) {
    std::string changed = base;
    changed[at] = static_cast<char>(changed[at] ^ 1);
    variants.push_back(changed);
  }
  std::string swapped = base;  // the same bytes, two of them in the other order
  std::swap(swapped[100], swapped[101]);
  variants.push_back(swapped);
  std::string lanes = base;  // two words that trade lanes
  std::swap_ranges(lanes.begin(), lanes.begin() + 8, lanes.begin() + 8);
  variants.push_back(lanes);

  for (std::size_t a = 0; a < variants.size(); ++a)
    for (std::size_t b = a + 1; b < variants.size(); ++b) {
      const ContentDigestValue da = DigestOf(variants[a], 64), db = DigestOf(variants[b], 64);
      EXPECT_NE(da, db) << a << " and " << b;
      EXPECT_NE(da.high, db.high) << a << " and " << b;
      EXPECT_NE(da.low, db.low) << a << " and " << b;
    }
}

}  // namespace
