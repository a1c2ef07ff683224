#pragma once
// The yardstick of the text-reader benchmarks: every number of a text read with bare
// std::from_chars from bytes already in memory.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>

#include "BlockNumbers.h"
#include "io/TextFields.h"
#include "model/LargeArrays.h"

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Calls take(value) for every number of the bytes, read with bare std::from_chars.
template <typename Take>
void ForEachNumber(const std::string& bytes, Take take) {
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  while (p < end) {
    while (p < end && IsFieldSeparator(*p)) ++p;
    double value;
    const auto result = std::from_chars(p, end, value);
    if (result.ec != std::errc()) break;
    take(value);
    p = result.ptr;
  }
}

inline double SumWithFromChars(const std::string& bytes) {
  double sum = 0;
  ForEachNumber(bytes, [&sum](double value) { sum += value; });
  return sum;
}

// What a load cannot do without: every number of the file parsed, and `freshBytes` of memory
// the process does not hold, taken the way the model's large arrays take it and written in full,
// the numbers first.
inline double BareLoad(const std::string& bytes, std::size_t freshBytes) {
  void* block = AllocateLargeBlock(freshBytes);
  double* values = static_cast<double*>(block);
  const std::size_t capacity = freshBytes / sizeof(double);
  std::size_t count = 0;
  double sum = 0;
  ForEachNumber(bytes, [&](double value) {
    if (count == capacity) count = 0;
    values[count++] = value;
    sum += value;
  });
  std::fill(values + count, values + capacity, 0.0);
  sum += values[capacity / 2];
  FreeLargeBlock(block, freshBytes);
  return sum;
}

// BareLoad from the file itself, read in blocks as the readers read it, so that a pass in a
// process of its own starts where a load starts: at the disk.
inline double BareLoadFromFile(const std::string& path, std::size_t freshBytes) {
  void* block = AllocateLargeBlock(freshBytes);
  double* values = static_cast<double*>(block);
  const std::size_t capacity = freshBytes / sizeof(double);
  std::size_t count = 0;
  double sum = 0;
  CBlockNumbers numbers(path);
  for (double value; numbers.Next(value);) {
    if (count == capacity) count = 0;
    values[count++] = value;
    sum += value;
  }
  std::fill(values + count, values + capacity, 0.0);
  sum += values[capacity / 2];
  FreeLargeBlock(block, freshBytes);
  return sum;
}
