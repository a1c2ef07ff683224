/*
 * Locates and prints the values of a binary sediment record in memory without unpacking it into
 * structures. CSedimentHistoryLayout::Of turns a decoded header and the number of active nodes
 * into byte sizes per node, and SectionA, SectionB and Part turn those into addresses for the
 * getters and WriteFrame. The layout does not hold the record: the caller passes it each time, and
 * it must be RecordBytes() long with a header that Matches. Node, class and part indices must lie
 * within the layout.
 */
#include "formats/SedimentHistoryRecord.h"

#include <limits>

#include "formats/LittleEndianBytes.h"
#include "formats/SedimentResultsFile.h"
#include "io/ReplacementFile.h"
#include "io/TextWriter.h"

namespace {

constexpr std::uint64_t kWord = 4;
// No record of a real river model has more layers or classes; larger counts are a broken file.
constexpr int kCountLimit = 10000;

// Tests by division, as the product itself could wrap. The check for a = 0 also keeps the division
// from dividing by zero. On failure product is left alone.
bool MultiplyWithin(std::uint64_t a, std::uint64_t b, std::uint64_t& product) {
  if (a != 0 && b > std::numeric_limits<std::uint64_t>::max() / a) return false;
  product = a * b;
  return true;
}

// Ends with a TAB and no line end, so the caller can go on with a float on the same line.
void WriteIntegers(CTextWriter& writer, const std::uint8_t* at, int count) {
  for (int k = 0; k < count; ++k) writer.Int(LoadLittleEndianInt32(at + kWord * k)).Tab();
}

void WriteClassLine(CTextWriter& writer, const std::uint8_t* at, int classes) {
  for (int c = 0; c < classes; ++c) writer.Scientific8(LoadLittleEndianFloat(at + kWord * c)).Tab();
  writer.EndLine();
}

}  // namespace

SedimentHistoryHeader DecodeSedimentHistoryHeader(const std::uint8_t* record) {
  // A double and four 4-byte fields end at byte 24, the header size. The values fill the struct in
  // its order of declaration, so its members cannot be reordered alone.
  return {LoadLittleEndianDouble(record), LoadLittleEndianInt32(record + 8),
          LoadLittleEndianFloat(record + 12), LoadLittleEndianInt32(record + 16),
          LoadLittleEndianInt32(record + 20)};
}

std::optional<CSedimentHistoryLayout> CSedimentHistoryLayout::Of(
    const SedimentHistoryHeader& header, std::uint64_t activeNodes) {
  // These limits also keep the sizes per node small, so only the product with the node count below
  // needs an overflow test.
  if (header.layers < 1 || header.classes < 1 || header.layers > kCountLimit ||
      header.classes > kCountLimit)
    return std::nullopt;
  CSedimentHistoryLayout layout;
  layout.m_layers = header.layers;
  layout.m_classes = header.classes;
  layout.m_transportMode = header.transportMode;
  layout.m_bedLoad = CarriesBedLoad(header.transportMode);
  layout.m_suspendedLoad = CarriesSuspendedLoad(header.transportMode);
  layout.m_activeNodes = activeNodes;
  const std::uint64_t c = static_cast<std::uint64_t>(header.classes);
  // Each layer takes four integers and a thickness (20 bytes) and its class floats. With 3 layers
  // and 5 classes that is 3 * (20 + 20) = 120 bytes a node.
  layout.m_nodeA = static_cast<std::uint64_t>(header.layers) * (20 + kWord * c);
  layout.m_nodeB = 20 + kWord * c;
  // A part is two halves of 16 + 4C bytes, each three integers, a float and C floats: 72 bytes for
  // 5 classes.
  layout.m_part = 32 + 2 * kWord * c;
  layout.m_nodeC = layout.m_part * ((layout.m_bedLoad ? 1 : 0) + (layout.m_suspendedLoad ? 1 : 0));
  std::uint64_t nodes = 0;
  // The second test leaves room for the header, whose bytes are added after the product.
  if (!MultiplyWithin(activeNodes, layout.m_nodeA + layout.m_nodeB + layout.m_nodeC, nodes) ||
      nodes > std::numeric_limits<std::uint64_t>::max() - kSedimentHistoryHeaderBytes)
    return std::nullopt;
  // With 3 layers, 5 classes and both loads a node takes 120 + 40 + 144 = 304 bytes, so 100 nodes
  // give 24 + 30400 = 30424.
  layout.m_recordBytes = kSedimentHistoryHeaderBytes + nodes;
  return layout;
}

// Compares the loads carried, not the mode itself, because the mode affects the sizes only through
// them. Time and minimum thickness do not matter.
bool CSedimentHistoryLayout::Matches(const SedimentHistoryHeader& header) const {
  return header.layers == m_layers && header.classes == m_classes &&
         CarriesBedLoad(header.transportMode) == m_bedLoad &&
         CarriesSuspendedLoad(header.transportMode) == m_suspendedLoad;
}

const std::uint8_t* CSedimentHistoryLayout::SectionA(const std::uint8_t* record,
                                                     std::uint64_t m) const {
  return record + kSedimentHistoryHeaderBytes + m_nodeA * m;
}

const std::uint8_t* CSedimentHistoryLayout::SectionB(const std::uint8_t* record,
                                                     std::uint64_t m) const {
  // Section B starts after the A entries of all nodes, not after those of node m.
  return record + kSedimentHistoryHeaderBytes + m_nodeA * m_activeNodes + m_nodeB * m;
}

const std::uint8_t* CSedimentHistoryLayout::Part(const std::uint8_t* record, std::uint64_t m,
                                                 int part) const {
  // The suspended part follows the bed part only when there is one; otherwise it comes first in
  // the node's entry. Part 0 must not be asked for then, as it would give the same address.
  const std::uint64_t first = part == 1 && m_bedLoad ? m_part : 0;
  return record + kSedimentHistoryHeaderBytes + (m_nodeA + m_nodeB) * m_activeNodes + m_nodeC * m +
         first;
}

std::int32_t CSedimentHistoryLayout::NodeIndex(const std::uint8_t* record, std::uint64_t m) const {
  return LoadLittleEndianInt32(SectionA(record, m));
}

float CSedimentHistoryLayout::FinalFraction(const std::uint8_t* record, std::uint64_t m,
                                            int c) const {
  // No step over layers is made, so these are the fractions of the node's first layer.
  return LoadLittleEndianFloat(SectionA(record, m) + 20 + kWord * static_cast<std::uint64_t>(c));
}

float CSedimentHistoryLayout::D50(const std::uint8_t* record, std::uint64_t m) const {
  return LoadLittleEndianFloat(SectionB(record, m) + 12);
}

float CSedimentHistoryLayout::BedChange(const std::uint8_t* record, std::uint64_t m) const {
  return LoadLittleEndianFloat(SectionB(record, m) + 16);
}

float CSedimentHistoryLayout::Rate(const std::uint8_t* record, std::uint64_t m, int part) const {
  // Skips the three integers of the part's first half; PartFraction reads the floats right after
  // this rate.
  return LoadLittleEndianFloat(Part(record, m, part) + 12);
}

float CSedimentHistoryLayout::PartFraction(const std::uint8_t* record, std::uint64_t m, int part,
                                           int c) const {
  return LoadLittleEndianFloat(Part(record, m, part) + 16 + kWord * static_cast<std::uint64_t>(c));
}

void CSedimentHistoryLayout::WriteFrame(CTextWriter& writer, const std::uint8_t* record) const {
  const SedimentHistoryHeader header = DecodeSedimentHistoryHeader(record);
  writer.Scientific8(header.time).EndLine();
  writer.Int(header.transportMode).EndLine();
  writer.Scientific8(header.minThickness).Tab().Int(header.layers).Tab().Int(header.classes);
  writer.EndLine();
  const std::uint64_t classBytes = kWord * static_cast<std::uint64_t>(m_classes);
  for (std::uint64_t m = 0; m < m_activeNodes; ++m) {
    const std::uint8_t* at = SectionA(record, m);
    // The step is the size of one layer, so at runs through the node's layers without a new
    // address calculation.
    for (int l = 0; l < m_layers; ++l, at += 20 + classBytes) {
      WriteIntegers(writer, at, 4);
      writer.Scientific8(LoadLittleEndianFloat(at + 16)).EndLine();
      WriteClassLine(writer, at + 20, m_classes);
    }
  }
  for (std::uint64_t m = 0; m < m_activeNodes; ++m) {
    const std::uint8_t* at = SectionB(record, m);
    WriteIntegers(writer, at, 3);
    writer.Scientific8(LoadLittleEndianFloat(at + 12)).Tab();
    writer.Scientific8(LoadLittleEndianFloat(at + 16)).EndLine();
    WriteClassLine(writer, at + 20, m_classes);
  }
  for (std::uint64_t m = 0; m < m_activeNodes; ++m) {
    // Both parts of a node are written before the next node, bed load first, as they lie in the
    // record.
    for (int part = 0; part < 2; ++part) {
      if ((part == 0 && !m_bedLoad) || (part == 1 && !m_suspendedLoad)) continue;
      const std::uint8_t* at = Part(record, m, part);
      for (int half = 0; half < 2; ++half, at += 16 + classBytes) {
        WriteIntegers(writer, at, 3);
        writer.Scientific8(LoadLittleEndianFloat(at + 12)).EndLine();
        WriteClassLine(writer, at + 16, m_classes);
      }
    }
  }
}

FileOutcome WriteSedimentHistoryFrameFile(const std::string& path, const std::uint8_t* record,
                                          const CSedimentHistoryLayout& layout) {
  // The text goes to a file beside path, and only Commit puts it in place, so a failed write is
  // not taken for a finished frame.
  CReplacementFile file(path, LineEnd::CrLf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  layout.WriteFrame(file.Writer(), record);
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}
