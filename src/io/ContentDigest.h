#pragma once
// A 128-bit digest of a file's bytes, taken while a reader streams them, so that a second file
// can be known to hold the same bytes by reading it raw instead of parsing it. Four independent
// 64-bit lanes over 32-byte stripes keep the processor busy at several bytes a cycle, far below
// the cost of parsing the same text. Not cryptographic: it tells accidental differences apart
// (two different files agree with odds of about 2^-128), which is what comparing model files
// needs; the length is part of the value.

#include <array>
#include <cstddef>
#include <cstdint>

struct ContentDigestValue {
  std::uint64_t high = 0;
  std::uint64_t low = 0;
  std::uint64_t length = 0;  // bytes digested

  bool operator==(const ContentDigestValue&) const = default;
};

class CContentDigest {
 public:
  CContentDigest();

  // The bytes in order; how the stream is cut into calls does not change the value.
  void Add(const char* bytes, std::size_t count);
  ContentDigestValue Value() const;

 private:
  static constexpr std::size_t kStripe = 32;

  void AddStripe(const unsigned char* stripe);

  std::array<std::uint64_t, 4> m_lanes;
  std::array<unsigned char, kStripe> m_pending{};
  std::size_t m_pendingCount = 0;
  std::uint64_t m_length = 0;
};
