#pragma once
// The bytes of a flow history (.his) as the solver writes it: one record per frame, the two
// times then one 48-byte block per active node (four index integers, eight floats), all
// little-endian. The node blocks carry the node's 1-based index and a water surface of 1.

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

inline void AppendLittleEndian(std::string& bytes, std::uint64_t value, int size) {
  for (int b = 0; b < size; ++b) bytes.push_back(static_cast<char>((value >> (8 * b)) & 0xFF));
}

inline void AppendDouble(std::string& bytes, double value) {
  AppendLittleEndian(bytes, std::bit_cast<std::uint64_t>(value), 8);
}

// One record per time; the second time of each record is the first plus 0.5.
inline std::string FlowHistoryBytes(int activeNodes, const std::vector<double>& times) {
  std::string bytes;
  for (const double time : times) {
    AppendDouble(bytes, time);
    AppendDouble(bytes, time + 0.5);
    for (int node = 0; node < activeNodes; ++node) {
      for (const int index : {node + 1, node + 1, 1, 1})
        AppendLittleEndian(bytes, static_cast<std::uint32_t>(index), 4);
      for (int value = 0; value < 8; ++value)
        AppendLittleEndian(bytes, std::bit_cast<std::uint32_t>(value == 3 ? 1.0f : 0.0f), 4);
    }
  }
  return bytes;
}
