/*
 * Keeps the objects of a 3D plane in step with its index when planes are inserted or dropped. The
 * objects are tied together only by their names, so Find collects them by name and Renumber or
 * Drop then acts on that collection. Shift does this for a run of planes, and its order of moves
 * keeps a new name from meeting one still in use. The added-plane list holds plane numbers from 1
 * and is moved separately by ShiftAddedPlanes.
 */
#include "view/PlaneRenumbering.h"

#include <algorithm>
#include <charconv>
#include <string_view>
#include <system_error>
#include <vector>

#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/IdList.h"
#include "render/PlotLayerGroup.h"
#include "view/PlaneLayers.h"

namespace {

// The position is the slot number: the bed must stay at kPlaneBedSlot, since PlaneSlotId gives
// that slot a different id.
const char* const kSlotNames[kPlaneVariableSlots] = {
    "U Velocity (x)", "V Velocity (y)", "W Velocity (z)", "Velocity Magnitude",
    "Eddy Viscosity", "Pressure",       "Concentration",  "Initial Bed Elevation"};

std::string Numbered(const char* prefix, int index) { return prefix + std::to_string(index); }

// The family's plane meshes first .. count - 1 by index, each the one a lookup by its name finds
// (the first from the head), in one walk of the case's meshes instead of one walk per plane.
std::vector<CMeshBlock*> PlaneMeshes(const CCaseData& caseData, const PlaneFamily& family,
                                     int first, int count) {
  // A range with first at or beyond count gives an empty result instead of a negative size.
  std::vector<CMeshBlock*> meshes(static_cast<std::size_t>(std::max(count - first, 0)), nullptr);
  const std::string_view prefix = family.meshPrefix;
  for (const auto& mesh : caseData.MeshBlocks()) {
    const std::string& name = mesh->GetName();
    if (!name.starts_with(prefix) || name.size() == prefix.size()) continue;
    int index = -1;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + prefix.size(), end, index);
    // Only the names Numbered writes: digits, no sign, no leading zero.
    if (error != std::errc() || stop != end || name[prefix.size()] == '-' ||
        (name[prefix.size()] == '0' && name.size() > prefix.size() + 1))
      continue;
    if (index < first || index >= count) continue;
    CMeshBlock*& slot = meshes[static_cast<std::size_t>(index - first)];
    // A later mesh of the same name is passed over, which matches what a lookup by name returns.
    if (!slot) slot = mesh.get();
  }
  return meshes;
}

}  // namespace

const char* PlaneSlotName(int slot) {
  return slot >= 0 && slot < kPlaneVariableSlots ? kSlotNames[slot] : "";
}

// Index 0 gives the bed id -1 and index 4 gives -5, so bed ids are negative and cannot meet the
// ids of the other slots, which are the index itself.
int PlaneSlotId(int slot, int index) { return slot == kPlaneBedSlot ? -1 - index : index; }

namespace PlaneRenumbering {

namespace {

// Find with the plane's mesh already looked up.
PlaneObjects FindBeside(CMeshBlock* mesh, CDataSet* data, CPlotLayerGroup* group,
                        const PlaneFamily& family, int index) {
  PlaneObjects plane;
  plane.mesh = mesh;
  if (group) {
    const std::string name = Numbered(family.layerPrefix, index);
    plane.layer =
        group->Layers().PeekFirst([&name](const CPlotLayer& l) { return l.GetName() == name; });
  }
  // Without a data set the variables and the field stay null, and mesh and layer can still be
  // renumbered.
  if (!data) return plane;
  const std::string suffix = family.infix + std::to_string(index);
  for (int s = 0; s < kPlaneVariableSlots; ++s)
    plane.variables[s] = data->PeekVariable(kSlotNames[s] + suffix);
  plane.field = data->PeekField(kSuspendedLoadParent + suffix);
  return plane;
}

}  // namespace

PlaneObjects Find(CCaseData& caseData, CDataSet* data, CPlotLayerGroup* group,
                  const PlaneFamily& family, int index) {
  return FindBeside(caseData.PeekMeshBlock(Numbered(family.meshPrefix, index)), data, group, family,
                    index);
}

// Variables and the field are renamed through their data set, which receives name and id together;
// mesh and layer are renamed directly. The target index must be free, as nothing here checks for a
// plane already using it.
void Renumber(const PlaneObjects& plane, CDataSet* data, const PlaneFamily& family, int index) {
  if (plane.mesh) {
    plane.mesh->SetName(Numbered(family.meshPrefix, index));
    plane.mesh->SetId(index);
  }
  if (plane.layer) {
    plane.layer->SetName(Numbered(family.layerPrefix, index));
    plane.layer->SetId(index);
  }
  if (!data) return;
  const std::string suffix = family.infix + std::to_string(index);
  for (int s = 0; s < kPlaneVariableSlots; ++s)
    if (plane.variables[s])
      data->RekeyVariable(plane.variables[s], kSlotNames[s] + suffix, PlaneSlotId(s, index));
  if (plane.field) data->RekeyField(plane.field, kSuspendedLoadParent + suffix, index);
}

// count is the number of planes before the move. To open a gap at 2 among 5 planes, step +1 moves
// 4 to 5, 3 to 4, then 2 to 3. After plane 2 was dropped, first 3 and step -1 move 3 to 2, then 4
// to 3. The opposite order would give a plane the name of one not yet moved.
void Shift(CCaseData& caseData, CDataSet* data, CPlotLayerGroup* group, const PlaneFamily& family,
           int first, int count, int step) {
  // Renumbering makes no name below the one looked up next, so the meshes may be found first.
  const std::vector<CMeshBlock*> meshes = PlaneMeshes(caseData, family, first, count);
  auto move = [&](int i) {
    Renumber(FindBeside(meshes[static_cast<std::size_t>(i - first)], data, group, family, i), data,
             family, i + step);
  };
  if (step > 0) {
    for (int i = count - 1; i >= first; --i) move(i);
  } else {
    for (int i = first; i < count; ++i) move(i);
  }
}

// The names are read from the objects just before each removal, so the plane must not have been
// renumbered since it was found. Its pointers are invalid afterwards.
void Drop(CCaseData& caseData, CDataSet* data, CPlotLayerGroup* group, const PlaneObjects& plane) {
  if (data) {
    for (CVariable* variable : plane.variables)
      if (variable) data->RemoveVariableByName(variable->GetName());
    if (plane.field) data->RemoveFieldByName(plane.field->GetName());
  }
  if (plane.mesh) caseData.RemoveMeshBlockByName(plane.mesh->GetName());
  if (plane.layer && group) group->RemoveLayer(plane.layer->GetName());
}

// Numbers are compared before they move: dropping 4 from 2, 4, 5 with firstMoved 5 and step -1
// leaves 2, 4, where the 4 is the former 5.
void ShiftAddedPlanes(CIdList& added, int firstMoved, int step, int dropped) {
  std::vector<int> kept;
  for (int n : added.values) {
    if (dropped > 0 && n == dropped) continue;
    kept.push_back(n >= firstMoved ? n + step : n);
  }
  added.values = kept;
  // The list stores its length beside the values, so both must change together.
  added.count = static_cast<int>(kept.size());
}

}  // namespace PlaneRenumbering
