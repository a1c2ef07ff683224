/*
 * Decodes flow history records held in memory and writes one of them out as a text results file.
 * The layout fixes the block size, from which NodeBlock finds any node directly, so nodes can be
 * decoded in any order and one at a time. The frame writer decodes the times, then node after
 * node, into a text writer; the file version wraps it in a replacement file. The decoders check no
 * bounds: the caller must hold the whole record and keep m below its node count.
 */
#include "formats/FlowHistoryRecord.h"

#include <algorithm>

#include "formats/LittleEndianBytes.h"
#include "io/ReplacementFile.h"
#include "io/TextWriter.h"

namespace {

// Four 4-byte integers and eight 4-byte floats; the bank-erosion block has two floats more.
constexpr std::uint64_t kFlowNodeBytes = 48;
constexpr std::uint64_t kBankNodeBytes = 56;
constexpr std::size_t kIndexBytes = 16;

float LoadFloat(const std::uint8_t* bytes) { return LoadLittleEndianFloat(bytes); }
double LoadDouble(const std::uint8_t* bytes) { return LoadLittleEndianDouble(bytes); }
std::int32_t LoadInt32(const std::uint8_t* bytes) { return LoadLittleEndianInt32(bytes); }

// Block 2 of a flow record begins at 16 + 2 x 48 = 112, of a bank-erosion record at 16 + 2 x 56 =
// 128.
const std::uint8_t* NodeBlock(const std::uint8_t* record, FlowHistoryLayout layout, std::size_t m) {
  return record + kFlowHistoryTimeBytes + FlowHistoryNodeBytes(layout) * m;
}

}  // namespace

std::uint64_t FlowHistoryNodeBytes(FlowHistoryLayout layout) {
  return layout == FlowHistoryLayout::BankErosion ? kBankNodeBytes : kFlowNodeBytes;
}

// The negative count is raised to 0 before the cast, which would otherwise wrap it. 1000 nodes
// take 48016 bytes, or 56016 with bank positions.
std::uint64_t FlowHistoryRecordBytes(FlowHistoryLayout layout, std::int64_t activeNodes) {
  return kFlowHistoryTimeBytes +
         FlowHistoryNodeBytes(layout) *
             static_cast<std::uint64_t>(std::max<std::int64_t>(activeNodes, 0));
}

FlowHistoryTimes DecodeFlowHistoryTimes(const std::uint8_t* record) {
  return {LoadDouble(record), LoadDouble(record + 8)};
}

// Fields are loaded one by one from fixed offsets, so neither the alignment nor the padding of
// FlowHistoryNode matters.
FlowHistoryNode DecodeFlowHistoryNode(const std::uint8_t* record, FlowHistoryLayout layout,
                                      std::size_t m) {
  const std::uint8_t* block = NodeBlock(record, layout, m);
  FlowHistoryNode node;
  for (int k = 0; k < 4; ++k) node.index[k] = LoadInt32(block + 4 * k);
  const std::uint8_t* floats = block + kIndexBytes;
  node.u = LoadFloat(floats);
  node.v = LoadFloat(floats + 4);
  node.eddyViscosity = LoadFloat(floats + 8);
  node.waterSurface = LoadFloat(floats + 12);
  node.bed = LoadFloat(floats + 16);
  node.shearX = LoadFloat(floats + 20);
  node.shearY = LoadFloat(floats + 24);
  node.fifth = LoadFloat(floats + 28);
  // In the flow layout these offsets already belong to the next block, or lie past the record's
  // end, so bankX and bankY stay 0.
  if (layout == FlowHistoryLayout::BankErosion) {
    node.bankX = LoadFloat(floats + 32);
    node.bankY = LoadFloat(floats + 36);
  }
  return node;
}

std::int32_t DecodeFlowHistoryNodeIndex(const std::uint8_t* record, FlowHistoryLayout layout,
                                        std::size_t m) {
  // Reads just these four bytes, without decoding the block; the result equals index[1] of the
  // decoded node.
  return LoadInt32(NodeBlock(record, layout, m) + 4);
}

void WriteFlowHistoryFrame(CTextWriter& writer, const std::uint8_t* record,
                           FlowHistoryLayout layout, std::size_t activeNodes) {
  const FlowHistoryTimes times = DecodeFlowHistoryTimes(record);
  writer.Scientific8(times.time).Tab().Scientific8(times.secondTime).Tab().Int(0).EndLine();
  for (std::size_t m = 0; m < activeNodes; ++m) {
    const FlowHistoryNode node = DecodeFlowHistoryNode(record, layout, m);
    writer.Int(node.index[0]).Tab().Int(node.index[1]).Tab().Int(node.index[2]).Tab();
    writer.Int(node.index[3]).EndLine();
    writer.Scientific8(node.u).Tab().Scientific8(node.v).Tab().Scientific8(node.eddyViscosity);
    writer.EndLine();
    writer.Scientific8(node.waterSurface).Tab().Scientific8(node.bed).Tab();
    writer.Scientific8(node.shearX).Tab().Scientific8(node.shearY).Tab().Scientific8(node.fifth);
    // The tab comes first because the line so far ends without one.
    if (layout == FlowHistoryLayout::BankErosion)
      writer.Tab().Scientific8(node.bankX).Tab().Scientific8(node.bankY);
    writer.EndLine();
  }
}

FileOutcome WriteFlowHistoryFrameFile(const std::string& path, const std::uint8_t* record,
                                      FlowHistoryLayout layout, std::size_t activeNodes) {
  CReplacementFile file(path, LineEnd::CrLf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  WriteFlowHistoryFrame(file.Writer(), record, layout, activeNodes);
  // The old file is replaced only by Commit, so it comes after the whole frame is written.
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}
