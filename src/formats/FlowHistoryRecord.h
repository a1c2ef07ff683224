#pragma once
// One record of the solver's 2D flow history (.his) or bank-erosion history (.geo_his). A
// record is the results time T and the second time T2 (doubles), then one block per active node
// in mesh order (J outer, I inner): the node's four index integers (the second is its 1-based
// linear index), then eight floats U, V, E, WS, ZB, TX, TY and R; a bank-erosion block adds the
// node's world position BX, BY. Everything little-endian; a file is records and nothing else.
//
// A record can be written as a flow results file (.flw layout): a header line T, T2, 0, then
// per node its index line, U V E and WS ZB TX TY R (with BX BY for the bank erosion), TAB
// separated, scientific with eight decimals, CR LF.

#include <cstddef>
#include <cstdint>
#include <string>

#include "formats/FileOutcome.h"

class CTextWriter;

enum class FlowHistoryLayout { Flow, BankErosion };

inline constexpr std::uint64_t kFlowHistoryTimeBytes = 16;

// 48 or 56 bytes.
std::uint64_t FlowHistoryNodeBytes(FlowHistoryLayout layout);
// 16 + 48 N or 16 + 56 N; 16 for a negative count.
std::uint64_t FlowHistoryRecordBytes(FlowHistoryLayout layout, std::int64_t activeNodes);

struct FlowHistoryTimes {
  double time = 0.0;
  double secondTime = 0.0;
};

struct FlowHistoryNode {
  std::int32_t index[4] = {0, 0, 0, 0};
  float u = 0, v = 0, eddyViscosity = 0, waterSurface = 0, bed = 0, shearX = 0, shearY = 0;
  float fifth = 0;  // carried along, never interpreted
  float bankX = 0, bankY = 0;
};

// record: at least FlowHistoryRecordBytes bytes.
FlowHistoryTimes DecodeFlowHistoryTimes(const std::uint8_t* record);
// Block m (from 0) of the record.
FlowHistoryNode DecodeFlowHistoryNode(const std::uint8_t* record, FlowHistoryLayout layout,
                                      std::size_t m);
// The stored linear index of block m (its second integer).
std::int32_t DecodeFlowHistoryNodeIndex(const std::uint8_t* record, FlowHistoryLayout layout,
                                        std::size_t m);

// The record as a results file, appended to writer.
void WriteFlowHistoryFrame(CTextWriter& writer, const std::uint8_t* record,
                           FlowHistoryLayout layout, std::size_t activeNodes);
// The record as a results file of its own, written beside path and renamed over it: a write
// that fails leaves the old file. Missing (nothing written) when it cannot be made.
FileOutcome WriteFlowHistoryFrameFile(const std::string& path, const std::uint8_t* record,
                                      FlowHistoryLayout layout, std::size_t activeNodes);
