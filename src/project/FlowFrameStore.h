#pragma once
// Putting one record of a flow or bank-erosion history into the flow variables: the record's
// node blocks decoded, the derived values computed and every variable's values stored in one
// pass over the nodes, straight into the variables' arrays, with the ranges each array then
// widens by once. A large mesh is stored in chunks of nodes side by side. Scanning a history
// for its ranges reads its records in pieces, never whole.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/FlowHistoryRecord.h"
#include "project/FlowVariables.h"

class CBinaryReader;
class CMeshBlock;

// The flow variables a frame fills, by FlowVariable::Id; null for those it leaves alone.
using FlowTargets = std::array<CVariable*, FlowVariable::kCount>;

// What a stored frame spans: over every active node (what SetValue at each would widen by) and
// over the active nodes under water (a depth above zero).
struct FlowFrameRanges {
  std::array<FlowRange, FlowVariable::kCount> active;
  std::array<FlowRange, FlowVariable::kCount> underWater;
  // Whether storing changed a value of the flow bed (always, when it had no target).
  bool bedChanged = true;
};

// How a record's nodes go into the variables.
struct FlowFrameStore {
  FlowHistoryLayout layout = FlowHistoryLayout::Flow;
  // A dry node (depth not above zero) shows no velocity, eddy viscosity, shear or Froude
  // number, as the sediment history's companion frames show it.
  bool zeroDryNodes = false;
};

// The active nodes of the mesh in mesh order, as linear indices.
std::vector<std::uint32_t> ActiveNodesOf(const CMeshBlock& mesh);

// Decodes the record's node blocks into the targets at their nodes (active: in mesh order);
// nothing else changes. A target without a value for every active node is left alone.
FlowFrameRanges StoreFlowFrame(const std::uint8_t* record, const FlowFrameStore& store,
                               const std::vector<std::uint32_t>& active,
                               const FlowTargets& targets);

// The ranges of frames first to last (from 1) of the history file opened in `file` from path,
// whose records are recordBytes long, as StoreFlowFrame without targets gives them, in frame
// order; the frames before the first one that could not be read whole. A large history is
// read in parts side by side, the first through `file`, the others through readers of their
// own.
std::vector<FlowFrameRanges> ScanFlowHistoryFrames(CBinaryReader& file, const std::string& path,
                                                   const FlowFrameStore& store,
                                                   std::uint64_t recordBytes,
                                                   const std::vector<std::uint32_t>& active,
                                                   int first, int last);

// The mesh nodes take the flow bed's values where they differ; a fixed bed changes nothing, so
// no cell list is rebuilt.
void FollowFlowBed(CMeshBlock& mesh, const std::vector<std::uint32_t>& active,
                   const CVariable& bed);
