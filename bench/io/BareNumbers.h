#pragma once
// The yardstick of the text-reader benchmarks: every number of a text read with bare
// std::from_chars from bytes already in memory.

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>

#include "io/TextFields.h"
#include "model/LargeArrays.h"

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline double SumWithFromChars(const std::string& bytes) {
  double sum = 0;
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  while (p < end) {
    while (p < end && IsFieldSeparator(*p)) ++p;
    double value;
    const auto result = std::from_chars(p, end, value);
    if (result.ec != std::errc()) break;
    sum += value;
    p = result.ptr;
  }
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
  const char* p = bytes.data();
  const char* end = p + bytes.size();
  while (p < end) {
    while (p < end && IsFieldSeparator(*p)) ++p;
    double value;
    const auto result = std::from_chars(p, end, value);
    if (result.ec != std::errc()) break;
    if (count == capacity) count = 0;
    values[count++] = value;
    sum += value;
    p = result.ptr;
  }
  std::fill(values + count, values + capacity, 0.0);
  sum += values[capacity / 2];
  FreeLargeBlock(block, freshBytes);
  return sum;
}
