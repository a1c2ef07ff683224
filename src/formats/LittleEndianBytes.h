#pragma once
// Fields of a record already read into memory: little-endian 32-bit integers, floats and
// 64-bit doubles at a byte address, whatever the host's byte order.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

template <typename Word>
Word LoadLittleEndianWord(const std::uint8_t* bytes) {
  if constexpr (std::endian::native == std::endian::little) {
    Word word;
    std::memcpy(&word, bytes, sizeof word);
    return word;
  }
  Word word = 0;
  for (std::size_t b = 0; b < sizeof(Word); ++b)
    word = static_cast<Word>(word | (static_cast<Word>(bytes[b]) << (8 * b)));
  return word;
}

inline float LoadLittleEndianFloat(const std::uint8_t* bytes) {
  return std::bit_cast<float>(LoadLittleEndianWord<std::uint32_t>(bytes));
}

inline double LoadLittleEndianDouble(const std::uint8_t* bytes) {
  return std::bit_cast<double>(LoadLittleEndianWord<std::uint64_t>(bytes));
}

inline std::int32_t LoadLittleEndianInt32(const std::uint8_t* bytes) {
  return static_cast<std::int32_t>(LoadLittleEndianWord<std::uint32_t>(bytes));
}
