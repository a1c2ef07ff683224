/*
 * Digests a byte stream into two 64-bit halves and a length. Add cuts the stream into 32-byte
 * stripes, whose four words each feed a lane of their own, and holds an incomplete stripe back in
 * m_pending. Value mixes copies of the lanes with the length and the held bytes, so it changes no
 * state and more bytes may be added after it. The arithmetic is unsigned and relies on wrapping
 * modulo 2^64.
 */
#include "io/ContentDigest.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace {

constexpr std::uint64_t kPrime1 = 0x9E3779B185EBCA87ull;
constexpr std::uint64_t kPrime2 = 0xC2B2AE3D27D4EB4Full;
constexpr std::uint64_t kPrime3 = 0x165667B19E3779F9ull;
constexpr std::uint64_t kPrime4 = 0x85EBCA77C2B2AE63ull;
constexpr std::uint64_t kPrime5 = 0x27D4EB2F165667C5ull;

std::uint64_t Round(std::uint64_t lane, std::uint64_t word) {
  lane += word * kPrime2;
  lane = std::rotl(lane, 31);
  return lane * kPrime1;
}

// Multiplying after each lane makes the order of the lanes count.
std::uint64_t Merge(std::uint64_t hash, std::uint64_t lane) {
  hash ^= Round(0, lane);
  return hash * kPrime1 + kPrime4;
}

// A product carries differences only towards higher bits; the right shifts bring them back down,
// so that the low bits depend on them too.
std::uint64_t Avalanche(std::uint64_t hash) {
  hash ^= hash >> 33;
  hash *= kPrime2;
  hash ^= hash >> 29;
  hash *= kPrime3;
  hash ^= hash >> 32;
  return hash;
}

// Values are compared within one run of the program only, so the host's byte order serves.
std::uint64_t Word(const unsigned char* bytes) {
  std::uint64_t word;
  std::memcpy(&word, bytes, sizeof word);
  return word;
}

// The bytes left after the last whole stripe, folded into one half of the value.
std::uint64_t FoldTail(std::uint64_t hash, const unsigned char* tail, std::size_t count,
                       std::uint64_t spice) {
  // A tail of 13 bytes goes in as one 8-byte word and then five single bytes.
  std::size_t i = 0;
  for (; i + 8 <= count; i += 8) {
    hash ^= Round(spice, Word(tail + i));
    hash = std::rotl(hash, 27) * kPrime1 + kPrime4;
  }
  for (; i < count; ++i) {
    hash ^= (tail[i] + spice) * kPrime5;
    hash = std::rotl(hash, 11) * kPrime1;
  }
  return Avalanche(hash);
}

}  // namespace

CContentDigest::CContentDigest()
    : m_lanes{kPrime1 + kPrime2, kPrime2, 0, static_cast<std::uint64_t>(0) - kPrime1} {}

void CContentDigest::AddStripe(const unsigned char* stripe) {
  for (std::size_t lane = 0; lane < m_lanes.size(); ++lane)
    m_lanes[lane] = Round(m_lanes[lane], Word(stripe + 8 * lane));
}

void CContentDigest::Add(const char* bytes, std::size_t count) {
  const auto* in = reinterpret_cast<const unsigned char*>(bytes);
  m_length += count;
  // Fewer than 32 bytes are held between calls. With 20 held, another 20 give 12 to complete the
  // stripe and leave 8 to be held.
  if (m_pendingCount > 0) {
    const std::size_t taken = std::min(count, kStripe - m_pendingCount);
    std::memcpy(m_pending.data() + m_pendingCount, in, taken);
    m_pendingCount += taken;
    in += taken;
    count -= taken;
    if (m_pendingCount < kStripe) return;
    AddStripe(m_pending.data());
    m_pendingCount = 0;
  }
  for (; count >= kStripe; in += kStripe, count -= kStripe) AddStripe(in);
  std::memcpy(m_pending.data(), in, count);
  m_pendingCount = count;
}

ContentDigestValue CContentDigest::Value() const {
  const auto& v = m_lanes;
  std::uint64_t high =
      std::rotl(v[0], 1) + std::rotl(v[1], 7) + std::rotl(v[2], 12) + std::rotl(v[3], 18);
  std::uint64_t low =
      std::rotl(v[0], 29) ^ std::rotl(v[1], 3) ^ std::rotl(v[2], 41) ^ std::rotl(v[3], 17);
  for (std::uint64_t lane : v) high = Merge(high, lane);
  // The low half takes the lanes in reverse and with other rotations, so that it does not repeat
  // the high half.
  for (auto lane = v.rbegin(); lane != v.rend(); ++lane) low = Merge(low ^ kPrime5, *lane);
  high += m_length;
  low += m_length * kPrime3;
  ContentDigestValue value;
  value.high = FoldTail(high, m_pending.data(), m_pendingCount, 0);
  value.low = FoldTail(low, m_pending.data(), m_pendingCount, kPrime3);
  value.length = m_length;
  return value;
}
