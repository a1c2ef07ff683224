/*
 * Turns a history type number into a caption, a frame count or a call of the frame reader, all
 * through one table lookup. Numbers outside the table give null there, which the other functions
 * turn into an empty caption or 0.
 */
#include "project/HistoryFrames.h"

#include "project/Project.h"

namespace {

// The type number is used as the index, so each row's place must equal its first field.
// HistoryKind has an order of its own: type 2 is BankErosion, whose enum value is 5, so the two
// must not be swapped.
constexpr HistoryTypeEntry kHistoryTypes[kHistoryTypeCount] = {
    {0, "Flow History File", HistoryKind::Flow2D, &CProject::ReadFlowHistoryFrame},
    {1, "Sediment History File", HistoryKind::Sediment, &CProject::ReadSedimentHistoryFrame},
    {2, "Bank Erosion History File", HistoryKind::BankErosion,
     &CProject::ReadBankErosionHistoryFrame},
    {3, "Water Quality History File", HistoryKind::WaterQuality,
     &CProject::ReadWaterQualityHistoryFrame},
    {4, "Chemical History File", HistoryKind::Chemical, &CProject::ReadChemicalHistoryFrame},
    {5, "Cohesive Sediment History File", HistoryKind::Cohesive,
     &CProject::ReadCohesiveHistoryFrame},
    {6, "3D Flow History File", HistoryKind::Flow3D, &CProject::Read3DFlowHistoryFrame, ".flw3d"},
    {7, "3D Concentration History File", HistoryKind::Concentration3D,
     &CProject::Read3DConcentrationHistoryFrame, ".con3d"},
    {8, "3D SS Load Concentration History File", HistoryKind::SuspendedLoad3D,
     &CProject::Read3DSSConcentrationHistoryFrame},
};

}  // namespace

const HistoryTypeEntry* FindHistoryType(int type) {
  return type >= 0 && type < kHistoryTypeCount ? &kHistoryTypes[type] : nullptr;
}

std::string HistoryCaption(int type) {
  const HistoryTypeEntry* entry = FindHistoryType(type);
  return entry ? entry->caption : std::string();
}

int HistoryFrameCount(CProject& project, int type) {
  const HistoryTypeEntry* entry = FindHistoryType(type);
  return entry ? project.History(entry->kind).frameCount : 0;
}

int ReadHistoryFrame(CProject& project, int type, const HistoryFrameRequest& request) {
  const HistoryTypeEntry* entry = FindHistoryType(type);
  // The caller gets the same 0 for an unknown type, a missing reader and a frame the reader could
  // not read.
  if (!entry || !entry->reader) return 0;
  return (project.*(entry->reader))(request);
}
