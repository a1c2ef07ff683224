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

StructurePointMapping PickedStructureMapping(const CGlobalSettings* settings) {
  if (!settings) return {};
  return {true, settings->geoX0, settings->geoY0, settings->geoCos, settings->geoSin};
}

StructurePointMapping ReadStructureMapping(const CGlobalSettings* settings) {
  if (!settings || settings->meshRotated != 0) return {};
  return PickedStructureMapping(settings);
}

namespace {

struct MapPoint {
  double x, y;
};

MapPoint Mapped(double x, double y, const StructurePointMapping& m) {
  if (!m.mapped) return {x, y};
  return {x * m.cosine - y * m.sine + m.x0, y * m.cosine + x * m.sine + m.y0};
}

}  // namespace

void SetLineEnds(CNodeStringSegment& segment, const CMeshBlock& mesh,
                 const StructurePointMapping& mapping) {
  const CMeshNode& first = mesh.Node(segment.I1, segment.J1);
  const CMeshNode& last = mesh.Node(segment.I2, segment.J2);
  const MapPoint start = Mapped(first.x, first.y, mapping);
  const MapPoint end = Mapped(last.x, last.y, mapping);
  segment.SetStartPoint(start.x, start.y);
  segment.SetEndPoint(end.x, end.y);
}

void SetBlockCorners(CNodeStringSegment& segment, const CMeshBlock& mesh,
                     const StructurePointMapping& mapping) {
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
  const MapPoint low = Mapped(xMin, yMin, mapping);
  const MapPoint high = Mapped(xMax, yMax, mapping);
  segment.SetStartPoint(low.x, low.y);
  segment.SetEndPoint(high.x, high.y);
}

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

double SeriesValue(const CVariable* series, int k) {
  return k >= 0 && k < SeriesLength(series) ? series->GetValue(k) : 0.0;
}
