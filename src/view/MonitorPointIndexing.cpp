/*
 * Keeps the monitor points on their grid lines when a line is added or deleted, and puts saved
 * ones back. The points come from the current plot layer's "Monitor" list or, when that is empty,
 * from the project's ".mon" file. Results go to the file, and also to the list if it held points.
 * Callers change the mesh first, because the reading limits, node numbers and coordinates are
 * taken from the mesh as it then stands.
 */
#include "view/MonitorPointIndexing.h"

#include "formats/MonitorPointFile.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/NodeList.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/EditedCase.h"
#include "view/ViewContext.h"
#include "view/ViewProject.h"
#include "view/ViewState.h"

namespace {

void Reindex(CMonitorIndex& point, int kind, int line) {
  int i = point.i - 1, j = point.j - 1;
  switch (kind) {
    case CMonitorPointIndexing::kILineInserted:
      if (i > line) ++i;
      break;
    case CMonitorPointIndexing::kILineDeleted:
      if (i >= line && i > 0) --i;
      break;
    case CMonitorPointIndexing::kJLineInserted:
      if (j > line) ++j;
      break;
    case CMonitorPointIndexing::kJLineDeleted:
      if (j >= line && j > 0) --j;
      break;
    default:
      break;
  }
  point.i = i + 1;
  point.j = j + 1;
}

}  // namespace

CNodeList* CMonitorPointIndexing::MonitorList() const {
  CPlotLayer* layer = m_context.scene ? m_context.scene->GetCurrentPlotLayer() : nullptr;
  return layer ? layer->GetNodeList("Monitor") : nullptr;
}

std::string CMonitorPointIndexing::MonitorFile() const {
  const CGlobalSettings& settings = *m_context.settings;
  // Base path "work/p", run name "m1" and project name "a" give "work/p_m1/a.mon".
  return settings.projectBasePath + "_" + settings.meshRunName + "/" +
         ViewProjectName(m_context, m_state) + ".mon";
}

std::vector<CMonitorIndex> CMonitorPointIndexing::FilePoints() const {
  const CMeshBlock* mesh = CEditedCase::Of(m_context).mesh;
  if (!mesh) return {};
  // The file was written for the mesh before the edit, one line larger after a deletion.
  const FileRead<MonitorPointFileContent> read =
      ReadMonitorPointFile(MonitorFile(), {mesh->ni + 1, mesh->nj + 1});
  std::vector<CMonitorIndex> points;
  // An unreadable file counts as having no points.
  if (!read.Ok()) return points;
  for (const MonitorPoint& point : read.record.points) points.push_back({point.i, point.j});
  return points;
}

std::vector<CMonitorIndex> CMonitorPointIndexing::Points() const {
  const CNodeList* list = MonitorList();
  if (!list || list->GetCount() == 0) return FilePoints();
  std::vector<CMonitorIndex> points;
  for (const CNodePoint& point : *list) points.push_back({point.GetI(), point.GetJ()});
  return points;
}

void CMonitorPointIndexing::ReindexMonitorPoints(int kind, int line) {
  const CNodeList* list = MonitorList();
  if (!list) return;
  std::vector<CMonitorIndex> points = Points();
  if (points.empty()) return;
  for (CMonitorIndex& point : points) Reindex(point, kind, line);
  // An empty list stays empty: points that came from the file go back only to the file.
  Store(points, list->GetCount() > 0);
}

void CMonitorPointIndexing::PutBack(const std::vector<CMonitorIndex>& points) {
  const CNodeList* list = MonitorList();
  if (!list) return;
  const bool intoList = list->GetCount() > 0;
  // With nothing to put back and nothing present, no file is written. If points are present, an
  // empty set still clears them.
  if (points.empty() && Points().empty()) return;
  Store(points, intoList);
}

void CMonitorPointIndexing::Store(const std::vector<CMonitorIndex>& points, bool intoList) {
  const CMeshBlock* mesh = CEditedCase::Of(m_context).mesh;
  CNodeList* list = MonitorList();
  if (!mesh || !list) return;
  const CGlobalSettings& settings = *m_context.settings;
  if (intoList) {
    // The nodes added below are numbered from 1, row by row, with the edited mesh's ni: for ni 10,
    // point (3, 2) is node 13.
    list->RemoveAll();
    // AddNode puts each at the head: the last one added first keeps the order.
    for (auto it = points.rbegin(); it != points.rend(); ++it)
      list->AddNode(it->i, it->j, 1, (it->j - 1) * mesh->ni + it->i);
    for (CNodePoint& point : *list) {
      const int i = point.GetI() - 1, j = point.GetJ() - 1;
      // A point outside the mesh stays in the list and the file but gets no coordinates here, as
      // it has no node to read.
      if (i < 0 || j < 0 || i >= mesh->ni || j >= mesh->nj) continue;
      const CMeshNode& node = mesh->Node(i, j);
      // The list holds positions relative to the settings' origin, while mesh nodes are absolute.
      point.SetXYZ(node.x - settings.originX, node.y - settings.originY, node.z - settings.originZ);
    }
  }
  MonitorPointFileContent content;
  for (const CMonitorIndex& point : points) content.points.push_back({point.i, point.j});
  WriteMonitorPointFile(MonitorFile(), content);
}
