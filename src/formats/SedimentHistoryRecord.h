#pragma once
// One record of the solver's 2D sediment history (.sed): the binary form of one sediment
// results file. A 24-byte header (time as a double; transport mode, minimum layer thickness as
// a float, layer count L and class count C), then three sections, each over every active node
// in mesh order:
//   A: per layer four integers (n, j, i, l), the layer's thickness and C floats (for layer 1
//      the final bed composition);
//   B: three integers, D50, the bed change and C floats;
//   C: the bed-load part (unless the transport mode is 2, 5 or 6), then the suspended-load part
//      (unless it is 1 or 4), each three integers, the rate, C fractions, three integers, a
//      float and C floats.
// Little-endian throughout. The record's size follows from its own header.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/FileOutcome.h"

class CTextWriter;

inline constexpr std::uint64_t kSedimentHistoryHeaderBytes = 24;

struct SedimentHistoryHeader {
  double time = 0.0;
  int transportMode = 0;
  float minThickness = 0.0f;
  int layers = 0;
  int classes = 0;
};

SedimentHistoryHeader DecodeSedimentHistoryHeader(const std::uint8_t* record);

// Where the values of a record of that header over that many active nodes lie.
class CSedimentHistoryLayout {
 public:
  // Nothing for counts no record can have (below 1, or a size beyond 64 bits).
  static std::optional<CSedimentHistoryLayout> Of(const SedimentHistoryHeader& header,
                                                  std::uint64_t activeNodes);

  std::uint64_t RecordBytes() const { return m_recordBytes; }
  int Layers() const { return m_layers; }
  int Classes() const { return m_classes; }
  bool BedLoad() const { return m_bedLoad; }
  bool SuspendedLoad() const { return m_suspendedLoad; }
  // Whether another record's header gives the same layout.
  bool Matches(const SedimentHistoryHeader& header) const;

  // The first integer of node m's first layer line (its stored linear index).
  std::int32_t NodeIndex(const std::uint8_t* record, std::uint64_t m) const;
  float FinalFraction(const std::uint8_t* record, std::uint64_t m, int c) const;
  float D50(const std::uint8_t* record, std::uint64_t m) const;
  float BedChange(const std::uint8_t* record, std::uint64_t m) const;
  // part 0 the bed load, 1 the suspended load; only a part the record holds.
  float Rate(const std::uint8_t* record, std::uint64_t m, int part) const;
  float PartFraction(const std::uint8_t* record, std::uint64_t m, int part, int c) const;

  // The record as a sediment results file, appended to writer: every stored integer in plain
  // decimal followed by a TAB, every float scientific with eight decimals.
  void WriteFrame(CTextWriter& writer, const std::uint8_t* record) const;

 private:
  const std::uint8_t* SectionA(const std::uint8_t* record, std::uint64_t m) const;
  const std::uint8_t* SectionB(const std::uint8_t* record, std::uint64_t m) const;
  const std::uint8_t* Part(const std::uint8_t* record, std::uint64_t m, int part) const;

  int m_layers = 0, m_classes = 0, m_transportMode = 0;
  bool m_bedLoad = false, m_suspendedLoad = false;
  std::uint64_t m_activeNodes = 0;
  std::uint64_t m_nodeA = 0, m_nodeB = 0, m_part = 0, m_nodeC = 0;
  std::uint64_t m_recordBytes = 0;
};

// The record as a sediment results file of its own, written beside path and renamed over it
// (CR LF). Missing when it cannot be made.
FileOutcome WriteSedimentHistoryFrameFile(const std::string& path, const std::uint8_t* record,
                                          const CSedimentHistoryLayout& layout);
