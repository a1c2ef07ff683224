#pragma once
// One record of the solver's cohesive history: the time T (double) and C, the class count
// (int32), then per active node in mesh order: an int32, the total concentration, the C
// fractional concentrations, an int32 and C floats that nothing reads, and per cohesive bed
// layer (L, which the file does not state) an int32, the thickness, dry density and bed shear
// strength and the layer's C class fractions. Floats are 32-bit; everything little-endian.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "formats/FileOutcome.h"
#include "formats/LittleEndianBytes.h"

class CTextWriter;

inline constexpr std::uint64_t kCohesiveHistoryHeaderBytes = 12;

struct CohesiveHistoryHeader {
  double time = 0.0;
  std::int32_t classes = 0;
};

inline CohesiveHistoryHeader DecodeCohesiveHistoryHeader(const std::uint8_t* record) {
  return {LoadLittleEndianDouble(record), LoadLittleEndianInt32(record + 8)};
}

// Where the values of a record of C classes and L layers over N active nodes lie.
class CCohesiveHistoryLayout {
 public:
  // Nothing for negative counts or a size beyond 64 bits.
  static std::optional<CCohesiveHistoryLayout> Of(int classes, int layers,
                                                  std::uint64_t activeNodes);

  int Classes() const { return m_classes; }
  int Layers() const { return m_layers; }
  // 12 + N (12 + 8 C + L (16 + 4 C)).
  std::uint64_t RecordBytes() const { return m_recordBytes; }

  float Total(const std::uint8_t* record, std::size_t m) const { return At(record, m, 4); }
  float Fraction(const std::uint8_t* record, std::size_t m, int c) const {
    return At(record, m, 8 + 4 * static_cast<std::uint64_t>(c));
  }
  // value 0 thickness, 1 dry density, 2 bed shear strength.
  float LayerValue(const std::uint8_t* record, std::size_t m, int l, int value) const {
    return At(record, m, LayerStart(l) + 4 + 4 * static_cast<std::uint64_t>(value));
  }
  float LayerFraction(const std::uint8_t* record, std::size_t m, int l, int c) const {
    return At(record, m, LayerStart(l) + 16 + 4 * static_cast<std::uint64_t>(c));
  }

  // The record as a text frame, appended to writer: the time TAB C, then per node the line of
  // the first integer, the total and the fractions, the line of the second integer and the C
  // values after it, each value followed by a TAB, and per layer the line of its integer and
  // three values and the line of its fractions, TABs between; scientific with 8 decimals.
  void WriteFrame(CTextWriter& writer, const std::uint8_t* record) const;

 private:
  std::uint64_t LayerStart(int l) const {
    return 12 + 8 * static_cast<std::uint64_t>(m_classes) +
           static_cast<std::uint64_t>(l) * m_layerBytes;
  }
  float At(const std::uint8_t* record, std::size_t m, std::uint64_t offset) const {
    return LoadLittleEndianFloat(record + kCohesiveHistoryHeaderBytes + m * m_nodeBytes + offset);
  }
  std::int32_t IntAt(const std::uint8_t* record, std::size_t m, std::uint64_t offset) const {
    return LoadLittleEndianInt32(record + kCohesiveHistoryHeaderBytes + m * m_nodeBytes + offset);
  }

  int m_classes = 0, m_layers = 0;
  std::uint64_t m_activeNodes = 0, m_layerBytes = 0, m_nodeBytes = 0, m_recordBytes = 0;
};

// The record as a text file of its own, written beside path and renamed over it (CR LF).
// Missing when it cannot be made, refused when a write fails.
FileOutcome WriteCohesiveHistoryFrameFile(const std::string& path, const std::uint8_t* record,
                                          const CCohesiveHistoryLayout& layout);
