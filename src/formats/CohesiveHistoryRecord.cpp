/*
 * Computes the byte layout of a binary record of per-node and per-layer floats and turns such a
 * record into text. Of builds the layout from the counts and refuses sizes it cannot represent;
 * WriteFrame then indexes the record by the stored sizes with no bounds checks, so the caller must
 * supply RecordBytes() bytes. WriteCohesiveHistoryFrameFile runs WriteFrame into a replacement
 * file and commits it.
 */
#include "formats/CohesiveHistoryRecord.h"

#include <limits>

#include "io/ReplacementFile.h"
#include "io/TextWriter.h"

std::optional<CCohesiveHistoryLayout> CCohesiveHistoryLayout::Of(int classes, int layers,
                                                                 std::uint64_t activeNodes) {
  if (classes < 0 || layers < 0) return std::nullopt;
  CCohesiveHistoryLayout layout;
  layout.m_classes = classes;
  layout.m_layers = layers;
  layout.m_activeNodes = activeNodes;
  const std::uint64_t c = static_cast<std::uint64_t>(classes);
  // With 2 classes, 3 layers and 10 nodes, a layer takes 24 bytes, a node 12 + 16 + 72 = 100 and
  // the record 12 + 1000 = 1012.
  layout.m_layerBytes = 16 + 4 * c;
  layout.m_nodeBytes = 12 + 8 * c + static_cast<std::uint64_t>(layers) * layout.m_layerBytes;
  const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() / 2;
  // Dividing tests the product before it is formed, as an unsigned multiplication would wrap
  // silently.
  if (activeNodes > 0 && layout.m_nodeBytes > (limit - kCohesiveHistoryHeaderBytes) / activeNodes)
    return std::nullopt;
  layout.m_recordBytes = kCohesiveHistoryHeaderBytes + activeNodes * layout.m_nodeBytes;
  return layout;
}

void CCohesiveHistoryLayout::WriteFrame(CTextWriter& out, const std::uint8_t* record) const {
  const CohesiveHistoryHeader header = DecodeCohesiveHistoryHeader(record);
  out.Scientific8(header.time).Tab().Int(header.classes).EndLine();
  // The loops go by the layout's class count; the count in the record is only printed.
  const std::uint64_t c = static_cast<std::uint64_t>(m_classes);
  for (std::size_t m = 0; m < m_activeNodes; ++m) {
    out.Int(IntAt(record, m, 0)).Tab().Scientific8(Total(record, m)).Tab();
    for (int k = 0; k < m_classes; ++k) out.Scientific8(Fraction(record, m, k)).Tab();
    out.EndLine();
    // With 2 classes this integer lies at offset 16, its floats at 20 and 24, and the layers start
    // at 28.
    out.Int(IntAt(record, m, 8 + 4 * c)).Tab();
    for (std::uint64_t k = 0; k < c; ++k) out.Scientific8(At(record, m, 12 + 4 * c + 4 * k)).Tab();
    out.EndLine();
    for (int l = 0; l < m_layers; ++l) {
      out.Int(IntAt(record, m, LayerStart(l)));
      for (int v = 0; v < 3; ++v) out.Tab().Scientific8(LayerValue(record, m, l, v));
      out.EndLine();
      for (int k = 0; k < m_classes; ++k) {
        if (k > 0) out.Tab();
        out.Scientific8(LayerFraction(record, m, l, k));
      }
      out.EndLine();
    }
  }
}

FileOutcome WriteCohesiveHistoryFrameFile(const std::string& path, const std::uint8_t* record,
                                          const CCohesiveHistoryLayout& layout) {
  CReplacementFile file(path, LineEnd::CrLf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  layout.WriteFrame(file.Writer(), record);
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}
