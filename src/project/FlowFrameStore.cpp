#include "project/FlowFrameStore.h"

#include <algorithm>
#include <cstdint>
#include <span>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "formats/LittleEndianBytes.h"
#include "io/BinaryReader.h"
#include "model/MeshBlock.h"
#include "project/NodeChunks.h"

using namespace FlowVariable;

namespace {

constexpr std::size_t kIndexBytes = 16;
// The nodes a scan reads at once: a piece stays in the processor's cache while it is decoded.
constexpr std::size_t kScanPieceNodes = std::size_t{1} << 14;

// A running least and greatest as SetValue keeps them: of equal values the first stays, and a
// value that compares with nothing (NaN) never enters.
inline double Least(double least, double value) { return value < least ? value : least; }
inline double Greatest(double greatest, double value) {
  return value > greatest ? value : greatest;
}

// The least and greatest values of some nodes, over all of them and over those under water.
struct NodeSpans {
  std::array<double, kCount> low, high, wetLow, wetHigh;
  bool bedChanged = false;

  NodeSpans() {
    low.fill(CVariable::kEmptyMin);
    wetLow.fill(CVariable::kEmptyMin);
    high.fill(CVariable::kEmptyMax);
    wetHigh.fill(CVariable::kEmptyMax);
  }
  // Those of nodes after these: the result is what one pass over both would give.
  void Merge(const NodeSpans& later) {
    for (int k = 0; k < kCount; ++k) {
      low[k] = Least(low[k], later.low[k]);
      high[k] = Greatest(high[k], later.high[k]);
      wetLow[k] = Least(wetLow[k], later.wetLow[k]);
      wetHigh[k] = Greatest(wetHigh[k], later.wetHigh[k]);
    }
    bedChanged = bedChanged || later.bedChanged;
  }
  FlowFrameRanges Ranges() const {
    FlowFrameRanges ranges;
    for (int k = 0; k < kCount; ++k) {
      ranges.active[k] = {low[k], high[k]};
      ranges.underWater[k] = {wetLow[k], wetHigh[k]};
    }
    return ranges;
  }
};

using FlowArrays = std::array<double*, kCount>;

// The nodes decoded at once: their values, a block per variable, stay in the processor's
// nearest cache until they are spanned and stored.
constexpr std::size_t kBlockNodes = 256;

struct BlockValues {
  alignas(64) std::array<std::array<double, kBlockNodes>, kCount> value;
};

// Whether the nodes of a block are all under water, all out of it, or some of each.
enum class BlockWater { Wet, Dry, Mixed };

BlockWater WaterOf(const double* depth, std::size_t count) {
  std::size_t wet = 0;
  for (std::size_t i = 0; i < count; ++i) wet += depth[i] > 0.0 ? 1 : 0;
  return wet == count ? BlockWater::Wet : wet == 0 ? BlockWater::Dry : BlockWater::Mixed;
}

// The least and greatest of count values, into low and high. Two values at a time where the
// processor has it, each half keeping those of every other value.
void WidenByValues(const double* x, std::size_t count, double& low, double& high) {
  std::size_t i = 0;
#if defined(__SSE2__)
  if (count >= 4) {
    // min(a, b) is a < b ? a : b, as Least(b, a).
    __m128d low0 = _mm_set1_pd(low), low1 = low0;
    __m128d high0 = _mm_set1_pd(high), high1 = high0;
    for (; i + 4 <= count; i += 4) {
      const __m128d first = _mm_loadu_pd(x + i), second = _mm_loadu_pd(x + i + 2);
      low0 = _mm_min_pd(first, low0);
      low1 = _mm_min_pd(second, low1);
      high0 = _mm_max_pd(first, high0);
      high1 = _mm_max_pd(second, high1);
    }
    alignas(16) double halves[8];
    _mm_store_pd(halves, low0);
    _mm_store_pd(halves + 2, low1);
    _mm_store_pd(halves + 4, high0);
    _mm_store_pd(halves + 6, high1);
    for (int h = 0; h < 4; ++h) {
      low = Least(low, halves[h]);
      high = Greatest(high, halves[4 + h]);
    }
  }
#endif
  for (; i < count; ++i) {
    low = Least(low, x[i]);
    high = Greatest(high, x[i]);
  }
}

// The same over the values of nodes under water (a depth above zero) only: a node out of water
// widens by the empty bounds, which changes nothing, so the pass has no branch on the water.
void WidenByWetValues(const double* x, const double* depth, std::size_t count, double& low,
                      double& high) {
  std::size_t i = 0;
#if defined(__SSE2__)
  if (count >= 2) {
    const __m128d emptyMin = _mm_set1_pd(CVariable::kEmptyMin);
    const __m128d emptyMax = _mm_set1_pd(CVariable::kEmptyMax);
    const __m128d zero = _mm_setzero_pd();
    __m128d wetLow = _mm_set1_pd(low), wetHigh = _mm_set1_pd(high);
    for (; i + 2 <= count; i += 2) {
      const __m128d value = _mm_loadu_pd(x + i);
      const __m128d wet = _mm_cmpgt_pd(_mm_loadu_pd(depth + i), zero);
      const __m128d wetValue = _mm_and_pd(wet, value);
      wetLow = _mm_min_pd(_mm_or_pd(wetValue, _mm_andnot_pd(wet, emptyMin)), wetLow);
      wetHigh = _mm_max_pd(_mm_or_pd(wetValue, _mm_andnot_pd(wet, emptyMax)), wetHigh);
    }
    alignas(16) double halves[4];
    _mm_store_pd(halves, wetLow);
    _mm_store_pd(halves + 2, wetHigh);
    for (int h = 0; h < 2; ++h) {
      low = Least(low, halves[h]);
      high = Greatest(high, halves[2 + h]);
    }
  }
#endif
  for (; i < count; ++i) {
    const bool wet = depth[i] > 0.0;
    low = Least(low, wet ? x[i] : CVariable::kEmptyMin);
    high = Greatest(high, wet ? x[i] : CVariable::kEmptyMax);
  }
}

// Widens the spans of variable k by the block's values x: every node's with kSpanAll, those
// under water in the wet spans. A block all under water (the usual one) spans its values once.
template <bool kSpanAll>
void SpanBlock(const double* x, const double* depth, std::size_t count, BlockWater water, int k,
               NodeSpans& spans) {
  if (water == BlockWater::Mixed) {
    if constexpr (kSpanAll) WidenByValues(x, count, spans.low[k], spans.high[k]);
    WidenByWetValues(x, depth, count, spans.wetLow[k], spans.wetHigh[k]);
    return;
  }
  if (!kSpanAll && water == BlockWater::Dry) return;
  double low = CVariable::kEmptyMin, high = CVariable::kEmptyMax;
  WidenByValues(x, count, low, high);
  if constexpr (kSpanAll) {
    spans.low[k] = Least(spans.low[k], low);
    spans.high[k] = Greatest(spans.high[k], high);
  }
  if (water == BlockWater::Wet) {
    spans.wetLow[k] = Least(spans.wetLow[k], low);
    spans.wetHigh[k] = Greatest(spans.wetHigh[k], high);
  }
}

// Whether any of the block's values of one variable differs from the one at its node.
bool DiffersFrom(const double* out, const std::uint32_t* nodes, const double* x,
                 std::size_t count) {
  bool differs = false;
  for (std::size_t i = 0; i < count; ++i) differs = differs || !(out[nodes[i]] == x[i]);
  return differs;
}

// The block's values of one variable at their nodes. Nodes that follow one another (every
// node of a mesh without dead ones) are written past the caches where the processor can: a
// frame's arrays are far larger than the caches, and fetching the lines they overwrite would
// double what goes to memory.
void StoreBlock(double* out, const std::uint32_t* nodes, const double* x, std::size_t count) {
  if (count == 0) return;
  const bool run = nodes[count - 1] - nodes[0] == count - 1;
  if (!run) {
    for (std::size_t i = 0; i < count; ++i) out[nodes[i]] = x[i];
    return;
  }
  double* to = out + nodes[0];
  std::size_t i = 0;
#if defined(__SSE2__)
  if (reinterpret_cast<std::uintptr_t>(to) % 16 != 0) {
    to[0] = x[0];
    i = 1;
  }
  for (; i + 2 <= count; i += 2) _mm_stream_pd(to + i, _mm_loadu_pd(x + i));
#endif
  for (; i < count; ++i) to[i] = x[i];
}

// One node's value, or a pair's, in a block's column.
template <typename Real>
Real LoadColumn(const double* at);
template <>
inline double LoadColumn<double>(const double* at) {
  return *at;
}
inline void StoreColumn(double* at, double value) { *at = value; }
#if defined(__SSE2__)
template <>
inline __m128d LoadColumn<__m128d>(const double* at) {
  return _mm_loadu_pd(at);
}
inline void StoreColumn(double* at, __m128d values) { _mm_storeu_pd(at, values); }
#endif

// Derived values of node i of the block, and of node i + 1 for a pair.
template <typename Real>
void DeriveAt(BlockValues& block, std::size_t i) {
  auto& value = block.value;
  const auto load = [&value, i](int k) { return LoadColumn<Real>(value[k].data() + i); };
  const auto store = [&value, i](int k, Real x) { StoreColumn(value[k].data() + i, x); };
  const DerivedFlowOf<Real> derived =
      DeriveFlowOf<Real>(load(kWaterSurface), load(kFlowBedElevation), load(kVelocityU),
                         load(kVelocityV), load(kShearX), load(kShearY));
  store(kWaterDepth, derived.depth);
  store(kVelocityMagnitude, derived.magnitude);
  store(kDischargeU, derived.dischargeU);
  store(kDischargeV, derived.dischargeV);
  store(kDischargeTotal, derived.dischargeTotal);
  store(kShearTotal, derived.shearTotal);
  store(kFroudeNumber, derived.froude);
}

// The block's nodes decoded into their variables' columns: the record's floats (U, V, E, WS,
// ZB, TX, TY, R past each node's four index integers, then BX and BY for the bank erosion)
// first, then what they give, two nodes at a time where the processor has it.
template <bool kBank>
void DecodeBlock(const std::uint8_t* floats, std::size_t count, bool zeroDryNodes,
                 BlockValues& block) {
  constexpr std::size_t kBlockBytes = kBank ? 56 : 48;
  auto& value = block.value;
  for (std::size_t i = 0; i < count; ++i, floats += kBlockBytes) {
    const auto load = [floats](int k) {
      return static_cast<double>(LoadLittleEndianFloat(floats + 4 * k));
    };
    value[kVelocityU][i] = load(0);
    value[kVelocityV][i] = load(1);
    value[kEddyViscosity][i] = load(2);
    value[kWaterSurface][i] = load(3);
    value[kFlowBedElevation][i] = load(4);
    value[kShearX][i] = load(5);
    value[kShearY][i] = load(6);
    if constexpr (kBank) {
      value[kBankX][i] = load(8);
      value[kBankY][i] = load(9);
    }
  }
  std::size_t i = 0;
#if defined(__SSE2__)
  for (; i + 2 <= count; i += 2) DeriveAt<__m128d>(block, i);
#endif
  for (; i < count; ++i) DeriveAt<double>(block, i);
  if (!zeroDryNodes) return;
  // A dry node shows no velocity, eddy viscosity, shear or Froude number; it keeps its
  // magnitudes.
  constexpr std::array<int, 9> kZeroed = {kVelocityU,  kVelocityV,  kEddyViscosity,
                                          kShearX,     kShearY,     kFroudeNumber,
                                          kDischargeU, kDischargeV, kDischargeTotal};
  const double* depth = value[kWaterDepth].data();
  for (std::size_t n = 0; n < count; ++n)
    if (!(depth[n] > 0.0))
      for (const int k : kZeroed) value[k][n] = 0.0;
}

// The pass over count node blocks from `blocks`, the block of nodes[0] first (nodes in mesh
// order). Writing, it stores every value at its node in the arrays given; it spans every node
// with kSpanAll and those under water always.
template <bool kWrite, bool kSpanAll, bool kBank>
void StoreNodes(const std::uint8_t* blocks, const std::uint32_t* nodes, std::size_t count,
                bool zeroDryNodes, const FlowArrays& arrays, NodeSpans& spans) {
  constexpr std::size_t kBlockBytes = kBank ? 56 : 48;
  constexpr int kLast = kBank ? kBankY : kFlowBedElevation;
  BlockValues block;
  const std::uint8_t* floats = blocks + kIndexBytes;
  // Blocks begin at a multiple of their size in the arrays, so that a run of nodes is written
  // in whole cache lines.
  std::size_t length = count == 0 ? 0 : kBlockNodes - nodes[0] % kBlockNodes;
  for (std::size_t first = 0; first < count; first += length, length = kBlockNodes) {
    length = std::min(length, count - first);
    DecodeBlock<kBank>(floats, length, zeroDryNodes, block);
    floats += length * kBlockBytes;
    const double* depth = block.value[kWaterDepth].data();
    const BlockWater water = WaterOf(depth, length);
    for (int k = kWaterSurface; k <= kLast; ++k) {
      const double* x = block.value[k].data();
      SpanBlock<kSpanAll>(x, depth, length, water, k, spans);
      if constexpr (kWrite) {
        if (!arrays[k]) continue;
        if (k == kFlowBedElevation && !spans.bedChanged)
          spans.bedChanged = DiffersFrom(arrays[k], nodes + first, x, length);
        StoreBlock(arrays[k], nodes + first, x, length);
      }
    }
  }
#if defined(__SSE2__)
  // The stores past the caches are seen by other threads once this thread is joined.
  if constexpr (kWrite) _mm_sfence();
#endif
}

void StoreNodesAs(const FlowFrameStore& store, bool write, const std::uint8_t* blocks,
                  const std::uint32_t* nodes, std::size_t count, const FlowArrays& arrays,
                  NodeSpans& spans) {
  const bool bank = store.layout == FlowHistoryLayout::BankErosion;
  const bool zero = store.zeroDryNodes;
  if (write && bank) return StoreNodes<true, true, true>(blocks, nodes, count, zero, arrays, spans);
  if (write) return StoreNodes<true, true, false>(blocks, nodes, count, zero, arrays, spans);
  // The bank-erosion history's ranges take in its dry nodes.
  if (bank) return StoreNodes<false, true, true>(blocks, nodes, count, zero, arrays, spans);
  StoreNodes<false, false, false>(blocks, nodes, count, zero, arrays, spans);
}

}  // namespace

std::vector<std::uint32_t> ActiveNodesOf(const CMeshBlock& mesh) {
  std::vector<std::uint32_t> active;
  const auto& nodes = mesh.Nodes();
  active.reserve(nodes.size());
  for (std::size_t n = 0; n < nodes.size(); ++n)
    if (nodes[n].code != mesh.deadCode) active.push_back(static_cast<std::uint32_t>(n));
  return active;
}

FlowFrameRanges StoreFlowFrame(const std::uint8_t* record, const FlowFrameStore& store,
                               const std::vector<std::uint32_t>& active,
                               const FlowTargets& targets) {
  if (active.empty()) return {};
  const std::size_t needed = static_cast<std::size_t>(active.back()) + 1;
  const bool write = std::any_of(targets.begin(), targets.end(), [](CVariable* t) { return t; });
  FlowArrays arrays{};
  for (int k = 0; k < kCount; ++k) {
    if (!targets[k]) continue;
    const std::span<double> values = targets[k]->ValuesInPlace();
    if (values.size() >= needed) arrays[k] = values.data();
  }
  const std::size_t chunks = NodeChunkCount(active.size());
  std::vector<NodeSpans> spans(chunks);
  const std::uint8_t* blocks = record + kFlowHistoryTimeBytes;
  const std::uint64_t blockBytes = FlowHistoryNodeBytes(store.layout);
  ForEachNodeChunk(active.size(), chunks, [&](std::size_t c, std::size_t first, std::size_t last) {
    StoreNodesAs(store, write, blocks + first * blockBytes, active.data() + first, last - first,
                 arrays, spans[c]);
  });
  for (std::size_t c = 1; c < chunks; ++c) spans[0].Merge(spans[c]);
  const NodeSpans& whole = spans[0];
  for (int k = 0; k < kCount; ++k)
    if (arrays[k] && whole.low[k] <= whole.high[k])
      targets[k]->WidenRangesBy(whole.low[k], whole.high[k]);
  FlowFrameRanges ranges = whole.Ranges();
  ranges.bedChanged = !arrays[kFlowBedElevation] || whole.bedChanged;
  return ranges;
}

std::vector<FlowFrameRanges> ScanFlowHistoryFrames(CBinaryReader& file, const std::string& path,
                                                   const FlowFrameStore& store,
                                                   std::uint64_t recordBytes,
                                                   const std::vector<std::uint32_t>& active,
                                                   int first, int last) {
  if (first < 1 || last < first) return {};
  const std::size_t frames = static_cast<std::size_t>(last - first + 1);
  const std::size_t nodes = active.size();
  const std::uint64_t blockBytes = FlowHistoryNodeBytes(store.layout);
  // The work is every node of every frame, in file order; each chunk reads its own part of
  // the file with a reader of its own.
  const std::size_t items = frames * nodes;
  const std::size_t chunks = NodeChunkCount(items);
  std::vector<std::vector<NodeSpans>> spans(chunks, std::vector<NodeSpans>(frames));
  std::vector<std::vector<std::uint8_t>> unread(chunks, std::vector<std::uint8_t>(frames, 0));
  // The readers and their buffers are made here, so that a chunk's thread only reads.
  std::vector<CBinaryReader> others(chunks - 1);
  std::vector<std::vector<std::uint8_t>> pieces(
      chunks, std::vector<std::uint8_t>(items > 0 ? kScanPieceNodes * blockBytes : 0));
  std::vector<std::uint8_t> opened(chunks, 0);
  opened[0] = file.IsOpen();
  for (std::size_t c = 1; c < chunks; ++c) opened[c] = others[c - 1].Open(path);
  ForEachNodeChunk(items, chunks, [&](std::size_t c, std::size_t begin, std::size_t end) {
    CBinaryReader& reader = c == 0 ? file : others[c - 1];
    std::vector<std::uint8_t>& piece = pieces[c];
    for (std::size_t item = begin; item < end;) {
      const std::size_t frame = item / nodes, m = item % nodes;
      const std::size_t count = std::min({end - item, nodes - m, kScanPieceNodes});
      const std::uint64_t offset = (static_cast<std::uint64_t>(first) - 1 + frame) * recordBytes +
                                   kFlowHistoryTimeBytes + m * blockBytes;
      if (opened[c] && reader.Seek(offset) && reader.ReadBytes(piece.data(), count * blockBytes))
        StoreNodesAs(store, false, piece.data(), active.data() + m, count, {}, spans[c][frame]);
      else
        unread[c][frame] = 1;
      item += count;
    }
  });
  std::vector<FlowFrameRanges> ranges;
  for (std::size_t frame = 0; frame < frames; ++frame) {
    NodeSpans merged = spans[0][frame];
    bool whole = !unread[0][frame];
    for (std::size_t c = 1; c < chunks; ++c) {
      merged.Merge(spans[c][frame]);
      whole = whole && !unread[c][frame];
    }
    if (!whole) break;
    ranges.push_back(merged.Ranges());
  }
  return ranges;
}

void FollowFlowBed(CMeshBlock& mesh, const std::vector<std::uint32_t>& active,
                   const CVariable& bed) {
  const auto& nodes = mesh.Nodes();
  const double* z = bed.GetValues().data();
  if (bed.GetValues().size() < nodes.size()) return;
  // The first active node whose z differs, looked for by every chunk in its own nodes.
  const std::size_t chunks = NodeChunkCount(active.size());
  std::vector<std::size_t> differs(chunks, active.size());
  ForEachNodeChunk(active.size(), chunks, [&](std::size_t c, std::size_t first, std::size_t last) {
    for (std::size_t m = first; m < last; ++m)
      if (nodes[active[m]].z != z[active[m]]) {
        differs[c] = m;
        return;
      }
  });
  std::size_t m = *std::min_element(differs.begin(), differs.end());
  if (m == active.size()) return;
  CMeshNodeEdit edit = mesh.EditNodes();
  for (; m < active.size(); ++m) edit[active[m]].z = z[active[m]];
}
