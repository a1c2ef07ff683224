#include "view/PlaneRenumbering.h"

#include <algorithm>

#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/IdList.h"
#include "render/PlotLayerGroup.h"
#include "view/PlaneLayers.h"

namespace {

const char* const kSlotNames[kPlaneVariableSlots] = {
    "U Velocity (x)", "V Velocity (y)", "W Velocity (z)", "Velocity Magnitude",
    "Eddy Viscosity", "Pressure",       "Concentration",  "Initial Bed Elevation"};

std::string Numbered(const char* prefix, int index) { return prefix + std::to_string(index); }

}  // namespace

const char* PlaneSlotName(int slot) {
  return slot >= 0 && slot < kPlaneVariableSlots ? kSlotNames[slot] : "";
}

int PlaneSlotId(int slot, int index) { return slot == kPlaneBedSlot ? -1 - index : index; }

namespace PlaneRenumbering {

PlaneObjects Find(CCaseData& caseData, CDataSet* data, CPlotLayerGroup* group,
                  const PlaneFamily& family, int index) {
  PlaneObjects plane;
  plane.mesh = caseData.PeekMeshBlock(Numbered(family.meshPrefix, index));
  if (group) {
    const std::string name = Numbered(family.layerPrefix, index);
    plane.layer =
        group->Layers().PeekFirst([&name](const CPlotLayer& l) { return l.GetName() == name; });
  }
  if (!data) return plane;
  const std::string suffix = family.infix + std::to_string(index);
  for (int s = 0; s < kPlaneVariableSlots; ++s)
    plane.variables[s] = data->PeekVariable(kSlotNames[s] + suffix);
  plane.field = data->PeekField(kSuspendedLoadParent + suffix);
  return plane;
}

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

void Shift(CCaseData& caseData, CDataSet* data, CPlotLayerGroup* group, const PlaneFamily& family,
           int first, int count, int step) {
  if (step > 0) {
    for (int i = count - 1; i >= first; --i)
      Renumber(Find(caseData, data, group, family, i), data, family, i + step);
  } else {
    for (int i = first; i < count; ++i)
      Renumber(Find(caseData, data, group, family, i), data, family, i + step);
  }
}

void Drop(CCaseData& caseData, CDataSet* data, CPlotLayerGroup* group, const PlaneObjects& plane) {
  if (data) {
    for (CVariable* variable : plane.variables)
      if (variable) data->RemoveVariableByName(variable->GetName());
    if (plane.field) data->RemoveFieldByName(plane.field->GetName());
  }
  if (plane.mesh) caseData.RemoveMeshBlockByName(plane.mesh->GetName());
  if (plane.layer && group) group->RemoveLayer(plane.layer->GetName());
}

void ShiftAddedPlanes(CIdList& added, int firstMoved, int step, int dropped) {
  std::vector<int> kept;
  for (int n : added.values) {
    if (dropped > 0 && n == dropped) continue;
    kept.push_back(n >= firstMoved ? n + step : n);
  }
  added.values = kept;
  added.count = static_cast<int>(kept.size());
}

}  // namespace PlaneRenumbering
