/*
 * Sizes, decodes and prints records of the water-quality history straight from their raw bytes.
 * The constituent count comes from the caller and fixes every offset, so the same count must be
 * used for sizing, decoding and printing a record. The frame file is the text frame sent through a
 * replacement file.
 */
#include "formats/WaterQualityHistoryRecord.h"

#include <limits>

#include "formats/LittleEndianBytes.h"
#include "io/ReplacementFile.h"
#include "io/TextWriter.h"

namespace {

constexpr std::uint64_t kTimeBytes = 8;

// The values start after the time and the numbers: at byte 16 for a count of 2.
const std::uint8_t* Values(const std::uint8_t* record, int count) {
  return record + kTimeBytes + 4 * static_cast<std::size_t>(count);
}

}  // namespace

std::optional<std::uint64_t> WaterQualityHistoryRecordBytes(int count, std::uint64_t activeNodes) {
  if (count < 1 || count > kWaterQualityHistoryNumbers) return std::nullopt;
  const std::uint64_t perNode = 4 * static_cast<std::uint64_t>(count);
  const std::uint64_t head = kTimeBytes + perNode;
  // Dividing instead of multiplying keeps the test itself from overflowing. For 2 constituents and
  // 3 nodes the head is 16 bytes and the record 16 + 8 x 3 = 40.
  if (activeNodes > (std::numeric_limits<std::uint64_t>::max() - head) / perNode)
    return std::nullopt;
  return head + perNode * activeNodes;
}

double DecodeWaterQualityHistoryTime(const std::uint8_t* record) {
  return LoadLittleEndianDouble(record);
}

std::optional<WaterQualityNumbers> DecodeWaterQualityNumbers(const std::uint8_t* record,
                                                             int count) {
  if (count < 1 || count > kWaterQualityHistoryNumbers) return std::nullopt;
  WaterQualityNumbers numbers;
  numbers.count = count;
  // Indexed by the number itself, from 1, hence the extra element.
  bool seen[kWaterQualityHistoryNumbers + 1] = {};
  for (int c = 0; c < count; ++c) {
    const std::int32_t n = LoadLittleEndianInt32(record + kTimeBytes + 4 * c);
    if (n < 1 || n > kWaterQualityHistoryNumbers || seen[n]) return std::nullopt;
    seen[n] = true;
    numbers.number[static_cast<std::size_t>(c)] = n;
  }
  return numbers;
}

void WriteWaterQualityHistoryFrame(CTextWriter& writer, const std::uint8_t* record, int count,
                                   std::size_t activeNodes) {
  // Nothing is checked here: the record must hold all the bytes that count and activeNodes imply.
  writer.Scientific8(DecodeWaterQualityHistoryTime(record)).EndLine();
  for (int c = 0; c < count; ++c)
    writer.Int(LoadLittleEndianInt32(record + kTimeBytes + 4 * c)).Tab();
  writer.EndLine();
  const std::uint8_t* value = Values(record, count);
  for (std::size_t m = 0; m < activeNodes; ++m) {
    // The pointer runs on across nodes and is never reset, as the values lie node after node.
    for (int c = 0; c < count; ++c, value += 4)
      writer.Scientific8(LoadLittleEndianFloat(value)).Tab();
    writer.EndLine();
  }
}

FileOutcome WriteWaterQualityHistoryFrameFile(const std::string& path, const std::uint8_t* record,
                                              int count, std::size_t activeNodes) {
  CReplacementFile file(path, LineEnd::CrLf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  WriteWaterQualityHistoryFrame(file.Writer(), record, count, activeNodes);
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}
