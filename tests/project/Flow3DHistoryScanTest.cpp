// The opener's pass over a 3D flow history, read in pieces and large histories in parts side by
// side, must give the ranges a scan of each whole record gives, frame after frame, and stop at
// the first frame the file does not hold whole.

#include "project/Flow3DHistoryScan.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>

#include "FlowHistoryBytes.h"
#include "TempFolder.h"
#include "formats/Flow3DHistoryRecord.h"
#include "io/BinaryReader.h"

namespace {

// A record of `columns` columns of two levels whose values change with the column, so that
// every piece holds its own least and greatest; one column per frame holds the extremes.
std::string Record(int frame, std::size_t columns, bool pressure) {
  std::string bytes;
  AppendDouble(bytes, 60.0 * frame);
  const std::size_t extreme = (columns / 3) * static_cast<std::size_t>(frame) % columns;
  for (std::size_t m = 0; m < columns; ++m) {
    for (int value : {static_cast<int>(m) + 1, 0, 0, 0}) AppendInt32(bytes, value);
    const float wave = static_cast<float>(m % 97) * 0.01f + (m == extreme ? 5.0f * frame : 0.0f);
    for (int k = 0; k < 2; ++k) {
      for (float value : {1.0f * k, wave, -wave, 0.5f * k, 0.1f + wave}) AppendFloat(bytes, value);
      if (pressure) AppendFloat(bytes, 100.0f - wave);
    }
    for (float value : {10.0f + wave, 2.0f - wave, wave, 0.5f, -wave}) AppendFloat(bytes, value);
  }
  return bytes;
}

Flow3DHistorySpans RecordByRecord(const std::string& history, const Flow3DRecordLayout& layout,
                                  int frames) {
  Flow3DHistorySpans spans;
  const std::uint64_t size = Flow3DHistoryRecordBytes(layout);
  for (int f = 0; f < frames; ++f) {
    const Flow3DRecordSpans record = ScanFlow3DHistoryRecord(
        reinterpret_cast<const std::uint8_t*>(history.data()) + f * size, layout);
    for (int q = 0; q < kFlow3DQuantities; ++q)
      spans.quantities[q].Widen({record.quantityMin[q], record.quantityMax[q]});
    for (int c = 0; c < kFlow3DColumnVariables; ++c)
      spans.columns[c].Widen({record.columnMin[c], record.columnMax[c]});
  }
  return spans;
}

void ExpectSame(const Flow3DHistorySpans& a, const Flow3DHistorySpans& b) {
  for (int q = 0; q < kFlow3DQuantities; ++q) {
    EXPECT_EQ(a.quantities[q].min, b.quantities[q].min) << "quantity " << q;
    EXPECT_EQ(a.quantities[q].max, b.quantities[q].max) << "quantity " << q;
  }
  for (int c = 0; c < kFlow3DColumnVariables; ++c) {
    EXPECT_EQ(a.columns[c].min, b.columns[c].min) << "column value " << c;
    EXPECT_EQ(a.columns[c].max, b.columns[c].max) << "column value " << c;
  }
}

struct ScanCase {
  const char* name;
  std::size_t columns;  // beyond one piece, and with three frames beyond one part
  bool pressure;
};

void PrintTo(const ScanCase& scan, std::ostream* out) { *out << scan.name; }

class Flow3DHistoryScan : public testing::TestWithParam<ScanCase> {};

}  // namespace

TEST_P(Flow3DHistoryScan, InPiecesGivesTheRangesOfEveryWholeRecordAndStopsAtACutOne) {
  const ScanCase scan = GetParam();
  const Flow3DRecordLayout layout{scan.columns, 2, scan.pressure};
  const std::uint64_t size = Flow3DHistoryRecordBytes(layout);
  std::string history;
  for (int f = 1; f <= 3; ++f) history += Record(f, scan.columns, scan.pressure);
  CTempFolder folder;
  const std::string path = folder.Write("river.flw3d_his", history);
  CBinaryReader file(path);
  ExpectSame(ScanFlow3DHistory(file, path, layout, size, 3), RecordByRecord(history, layout, 3));

  // Frame 3 cut short: the ranges are frames 1 and 2's, even when asked for three.
  const std::string cut = history.substr(0, static_cast<std::size_t>(2 * size + size / 2));
  const std::string cutPath = folder.Write("cut.flw3d_his", cut);
  CBinaryReader cutFile(cutPath);
  ExpectSame(ScanFlow3DHistory(cutFile, cutPath, layout, size, 3),
             RecordByRecord(history, layout, 2));
}

INSTANTIATE_TEST_SUITE_P(Histories, Flow3DHistoryScan,
                         testing::Values(ScanCase{"InOnePiece", 5, false},
                                         ScanCase{"InSeveralPiecesWithPressure", 2500, true},
                                         ScanCase{"BeyondOnePart", 50000, false}),
                         [](const testing::TestParamInfo<ScanCase>& info) {
                           return std::string(info.param.name);
                         });
