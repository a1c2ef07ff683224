#pragma once
// What a water-quality run takes from the case's flow history (.his) without reading it
// through: how many frames the solver saved and the times of the first and the last. The
// history is a plain sequence of records of 16 + 48 N bytes for N active nodes, each starting
// with its time in seconds (a little-endian double); a record counts as a frame as soon as its
// time can be read, so a short last record counts too.

#include <cstdint>
#include <optional>
#include <string>

struct FlowHistoryFrames {
  int frameCount = 0;
  double firstTime = 0.0;  // 0 without frames
  double lastTime = 0.0;
};

// The bytes of one record over that many active nodes.
std::uint64_t FlowHistoryRecordSize(std::int64_t activeNodes);

// Reads the two times only, at their offsets; nothing when the file cannot be opened or the
// node count is negative.
std::optional<FlowHistoryFrames> ScanFlowHistoryFrames(const std::string& path,
                                                       std::int64_t activeNodes);
