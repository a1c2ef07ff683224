/*
 * Gives the project's file code its common lookups: the loaded case and its groups, node positions
 * in mesh or map coordinates, and entries of a series. Each lookup passes a missing link on as
 * null, zero or false, so callers can chain them and test once at the end. The map transform is
 * taken from the global settings at the moment of the call.
 */
#include "project/StructureSupport.h"

#include <algorithm>

#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"

CCaseData* LoadedCase(CProject& project) {
  CCaseDataList* store = project.GetDataStore();
  return store ? store->GetCaseData(0) : nullptr;
}

CNodeStringGroup* LoadedGroup(CProject& project, const std::string& name) {
  CCaseData* caseData = LoadedCase(project);
  return caseData ? caseData->GetNodeStringGroup(name) : nullptr;
}

CNodeStringGroup* LoadedMainGroup(CProject& project) {
  CCaseData* caseData = LoadedCase(project);
  return caseData ? caseData->GetNodeStringGroupById(0) : nullptr;
}

// Mesh.Node is called without a check in the placement functions below, so indexes from outside
// are to be tested here first.
bool MeshHoldsNode(const CMeshBlock* mesh, int i, int j) {
  if (!mesh || i < 0 || j < 0 || i >= mesh->ni || j >= mesh->nj) return false;
  return static_cast<std::size_t>(mesh->NodeIndex(i, j)) < mesh->Nodes().size();
}

namespace {

struct MapPoint {
  double x, y;
};

// With geoCos 0, geoSin 1 and offsets 100 and 200, the point (3, 4) becomes (0 - 4 + 100, 0 + 3 +
// 200), which is (96, 203). Without settings the point stays as it is, even when mapped is true.
MapPoint Mapped(double x, double y, bool mapped) {
  if (!mapped || !g_pGlobalSettings) return {x, y};
  const CGlobalSettings& s = *g_pGlobalSettings;
  return {x * s.geoCos - y * s.geoSin + s.geoX0, y * s.geoCos + x * s.geoSin + s.geoY0};
}

MapPoint Position(const CMeshBlock& mesh, int i, int j, bool mapped) {
  const CMeshNode& node = mesh.Node(i, j);
  return Mapped(node.x, node.y, mapped);
}

}  // namespace

void SetLineEnds(CNodeStringSegment& segment, const CMeshBlock& mesh, bool mapped) {
  const MapPoint start = Position(mesh, segment.I1, segment.J1, mapped);
  const MapPoint end = Position(mesh, segment.I2, segment.J2, mapped);
  segment.SetStartPoint(start.x, start.y);
  segment.SetEndPoint(end.x, end.y);
}

// The bounding box starts from the first node and grows over the whole block, whichever way round
// the indexes are stored. Only the two finished corners are mapped, not each node.
void SetBlockCorners(CNodeStringSegment& segment, const CMeshBlock& mesh, bool mapped) {
  const CMeshNode& first = mesh.Node(segment.I1, segment.J1);
  double xMin = first.x, xMax = first.x, yMin = first.y, yMax = first.y;
  for (int j = std::min(segment.J1, segment.J2); j <= std::max(segment.J1, segment.J2); ++j)
    for (int i = std::min(segment.I1, segment.I2); i <= std::max(segment.I1, segment.I2); ++i) {
      const CMeshNode& node = mesh.Node(i, j);
      xMin = std::min(xMin, node.x);
      xMax = std::max(xMax, node.x);
      yMin = std::min(yMin, node.y);
      yMax = std::max(yMax, node.y);
    }
  const MapPoint low = Mapped(xMin, yMin, mapped);
  const MapPoint high = Mapped(xMax, yMax, mapped);
  segment.SetStartPoint(low.x, low.y);
  segment.SetEndPoint(high.x, high.y);
}

bool ReadersMapPositions() { return !g_pGlobalSettings || g_pGlobalSettings->meshRotated == 0; }

// Returns the first variable with that name. The data set keeps ownership, so the pointer is good
// only as long as the variable stays in it.
const CVariable* FindSeries(const CDataSet* dataSet, const std::string& name) {
  if (!dataSet) return nullptr;
  for (const auto& variable : dataSet->Variables())
    if (variable->GetName() == name) return variable.get();
  return nullptr;
}

const CVariable* FindSeriesById(const CDataSet* dataSet, int id) {
  if (!dataSet) return nullptr;
  for (const auto& variable : dataSet->Variables())
    if (variable->GetId() == id) return variable.get();
  return nullptr;
}

int SeriesLength(const CVariable* series) {
  return series ? static_cast<int>(series->GetValues().size()) : 0;
}

// A null series has length 0, so the range test also keeps it from being dereferenced. For a
// series of three values, k = 3 and k = -1 both give 0.
double SeriesValue(const CVariable* series, int k) {
  return k >= 0 && k < SeriesLength(series) ? series->GetValue(k) : 0.0;
}
