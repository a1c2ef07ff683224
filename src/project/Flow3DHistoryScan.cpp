/*
 * Finds the least and greatest of each quantity and column value over a run of records, taking the
 * columns of all frames as one numbered sequence that is split into chunks. Each chunk keeps its
 * spans and unread flags per frame in storage of its own, so the threads share nothing they write.
 * The frames are merged in file order only after the chunks are done, and there the first
 * unreadable one ends the result.
 */
#include "project/Flow3DHistoryScan.h"

#include <algorithm>
#include <vector>

#include "io/BinaryReader.h"
#include "project/NodeChunks.h"

namespace {

constexpr std::uint64_t kTimeBytes = 8;
constexpr std::size_t kPieceColumns = 1024;

// What one piece or frame spans, merged in any order: only least and greatest are kept.
struct Spans {
  Flow3DRecordSpans spans;
  // The bounds start inverted, so a chunk that read nothing of a frame changes nothing when
  // merged.
  Spans() {
    spans.quantityMin.fill(1e20);
    spans.quantityMax.fill(-1e20);
    spans.columnMin.fill(1e20);
    spans.columnMax.fill(-1e20);
  }
  void Merge(const Flow3DRecordSpans& other) {
    for (std::size_t q = 0; q < other.quantityMin.size(); ++q) {
      spans.quantityMin[q] = std::min(spans.quantityMin[q], other.quantityMin[q]);
      spans.quantityMax[q] = std::max(spans.quantityMax[q], other.quantityMax[q]);
      spans.columnMin[q] = std::min(spans.columnMin[q], other.columnMin[q]);
      spans.columnMax[q] = std::max(spans.columnMax[q], other.columnMax[q]);
    }
  }
};

}  // namespace

Flow3DHistorySpans ScanFlow3DHistory(CBinaryReader& file, const std::string& path,
                                     const Flow3DRecordLayout& layout, std::uint64_t recordBytes,
                                     int frames) {
  Flow3DHistorySpans result;
  const std::size_t columns = layout.activeColumns;
  // Past this check the column count is a safe divisor for the sizes and item numbers below.
  if (frames < 1 || columns == 0 || layout.levels < 1) return result;
  // The size of a column follows from the layout; the step from one record to the next is the
  // caller's recordBytes.
  const std::uint64_t columnBytes =
      (Flow3DHistoryRecordBytes(layout) - kTimeBytes) / static_cast<std::uint64_t>(columns);
  const std::size_t count = static_cast<std::size_t>(frames);
  const std::size_t items = count * columns;
  const std::size_t chunks = NodeChunkCount(items);
  std::vector<std::vector<Spans>> spans(chunks, std::vector<Spans>(count));
  std::vector<std::vector<std::uint8_t>> unread(chunks, std::vector<std::uint8_t>(count, 0));
  // The readers and their pieces are made here, so that a chunk's thread only reads. A piece
  // keeps a record's time bytes in front of its columns, so it is scanned as a record of them.
  std::vector<CBinaryReader> others(chunks - 1);
  std::vector<std::vector<std::uint8_t>> pieces(
      chunks, std::vector<std::uint8_t>(kTimeBytes + kPieceColumns * columnBytes));
  std::vector<std::uint8_t> opened(chunks, 0);
  opened[0] = file.IsOpen();
  for (std::size_t c = 1; c < chunks; ++c) opened[c] = others[c - 1].Open(path);
  ForEachNodeChunk(items, chunks, [&](std::size_t c, std::size_t begin, std::size_t end) {
    CBinaryReader& reader = c == 0 ? file : others[c - 1];
    std::uint8_t* piece = pieces[c].data();
    for (std::size_t item = begin; item < end;) {
      const std::size_t frame = item / columns, m = item % columns;
      // A piece stops at the end of the chunk, of the frame or of the buffer, whichever is
      // nearest. With 3000 columns, item 5500 is column 2500 of frame 1, so at most 500 columns
      // are taken.
      const std::size_t take = std::min({end - item, columns - m, kPieceColumns});
      const std::uint64_t offset = frame * recordBytes + kTimeBytes + m * columnBytes;
      if (opened[c] && reader.Seek(offset) &&
          reader.ReadBytes(piece + kTimeBytes, take * columnBytes))
        spans[c][frame].Merge(
            ScanFlow3DHistoryRecord(piece, {take, layout.levels, layout.pressure}));
      else
        unread[c][frame] = 1;
      // A failed piece is stepped over too, so the loop still ends.
      item += take;
    }
  });
  for (std::size_t frame = 0; frame < count; ++frame) {
    Spans merged;
    for (std::size_t c = 0; c < chunks; ++c) {
      // A frame can be spread over several chunks, so one failed piece drops it whole; result
      // already holds the frames before it.
      if (unread[c][frame]) return result;
      merged.Merge(spans[c][frame].spans);
    }
    const Flow3DRecordSpans& whole = merged.spans;
    for (int q = 0; q < kFlow3DQuantities; ++q)
      result.quantities[q].Widen({whole.quantityMin[q], whole.quantityMax[q]});
    for (int v = 0; v < kFlow3DColumnVariables; ++v)
      result.columns[v].Widen({whole.columnMin[v], whole.columnMax[v]});
  }
  return result;
}
