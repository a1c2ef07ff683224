#pragma once
// One record of the solver's water-quality history (.wq_his1): the time T (double), the
// numbers (1 to 8, int32) of the M constituents the run simulated, in the order their values
// follow, then per active node in mesh order M floats, one per number. Little-endian; a file is
// records of one size and nothing else. M is not in the file: the run's options give it.
//
// A record can be written as a text frame: the time line, the numbers each followed by a TAB,
// then per node its M values each followed by a TAB; scientific with eight decimals, CR LF.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/FileOutcome.h"
#include "formats/LittleEndianBytes.h"

class CTextWriter;

inline constexpr int kWaterQualityHistoryNumbers = 8;

// 8 + 4 M + 4 M N; nothing for M outside 1 .. 8 or a size beyond 64 bits.
std::optional<std::uint64_t> WaterQualityHistoryRecordBytes(int count, std::uint64_t activeNodes);

// The constituent numbers of a record.
struct WaterQualityNumbers {
  int count = 0;
  std::array<int, kWaterQualityHistoryNumbers> number{};
  bool operator==(const WaterQualityNumbers&) const = default;
};

double DecodeWaterQualityHistoryTime(const std::uint8_t* record);
// The record's M numbers; nothing when one lies outside 1 .. 8 or repeats. record holds at
// least 8 + 4 count bytes.
std::optional<WaterQualityNumbers> DecodeWaterQualityNumbers(const std::uint8_t* record, int count);
// Value c (from 0, in the order of the numbers) of active node m.
inline float DecodeWaterQualityValue(const std::uint8_t* record, int count, std::size_t m, int c) {
  const std::size_t at = 8 + 4 * static_cast<std::size_t>(count) * (1 + m) + 4 * c;
  return LoadLittleEndianFloat(record + at);
}

// The record as a text frame, appended to writer.
void WriteWaterQualityHistoryFrame(CTextWriter& writer, const std::uint8_t* record, int count,
                                   std::size_t activeNodes);
// The record as a text file of its own, written beside path and renamed over it. Missing when
// it cannot be made, refused when a write fails; the old file stays either way.
FileOutcome WriteWaterQualityHistoryFrameFile(const std::string& path, const std::uint8_t* record,
                                              int count, std::size_t activeNodes);
