#pragma once
// The yardstick of the text-reader benchmarks: every number of a text read with bare
// std::from_chars from bytes already in memory.

#include <charconv>
#include <fstream>
#include <iterator>
#include <string>

#include "io/TextFields.h"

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
