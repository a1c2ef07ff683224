// The case's node-string file: the main boundary group written to and rebuilt from the .nsg.

#include <string>
#include <vector>

#include "formats/NodeStringFile.h"
#include "io/ReplacementFile.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "project/Project.h"

namespace {

const char* const kFileErrorCaption = "QOVA_GUI-File Error";

NodeStringRecord RecordOf(const CNodeStringSegment& s) {
  NodeStringRecord r;
  r.I1 = s.I1, r.J1 = s.J1, r.I2 = s.I2, r.J2 = s.J2;
  r.kind = s.kind;
  r.flowBCType = s.flowBCType;
  r.sedimentBCType = s.sedimentBCType;
  r.flowAngle = s.flowAngle;
  r.bcValue = s.bcValue;
  r.tidalFlag = s.tidalFlag;
  r.flowSeriesFile = s.kind == 1 ? s.hydrographFile : s.outletSeriesFile;
  r.bedloadFile = s.bedloadFile;
  r.suspendedLoadFile = s.suspendedLoadFile;
  return r;
}

bool LiesInMesh(const NodeStringRecord& r, int ni, int nj) {
  const auto inside = [](int index, int count) { return index >= 0 && index < count; };
  return inside(r.I1, ni) && inside(r.I2, ni) && inside(r.J1, nj) && inside(r.J2, nj);
}

std::string RangeText(const NodeStringRecord& r) {
  return "From (I,J) = " + std::to_string(r.I1 + 1) + ", " + std::to_string(r.J1 + 1) +
         ";  To (I,J) = " + std::to_string(r.I2 + 1) + ", " + std::to_string(r.J2 + 1);
}

// Whether the file can become the main boundary group; says why not.
bool FitsTheMesh(const std::string& path, NodeStringFileResult result, int announced,
                 const std::vector<NodeStringRecord>& records, const CMeshBlock* mesh) {
  if (result == NodeStringFileResult::Incomplete) {
    ShowError("The node-string file\n" + path + "\nannounces " + std::to_string(announced) +
                  " node strings but holds only " + std::to_string(records.size()) +
                  " complete ones.\nThe boundary conditions won't be loaded!",
              kFileErrorCaption);
    return false;
  }
  for (const NodeStringRecord& r : records) {
    if (mesh && LiesInMesh(r, mesh->ni, mesh->nj)) continue;
    ShowError("The node string " + RangeText(r) + " of the file\n" + path +
                  "\nlies outside the mesh.\nThe boundary conditions won't be loaded!",
              kFileErrorCaption);
    return false;
  }
  return true;
}

void MapIfNotRotated(double& x, double& y) {
  const CGlobalSettings* s = g_pGlobalSettings;
  if (!s || s->meshRotated != 0) return;
  const double mappedX = s->geoCos * x - s->geoSin * y + s->geoX0;
  y = s->geoSin * x + s->geoCos * y + s->geoY0;
  x = mappedX;
}

// The flow condition of a string whose series file cannot be opened goes, and its kind too.
void ReadFlowCondition(const NodeStringRecord& r, CNodeStringSegment& s) {
  s.flowAngle = r.flowAngle;
  if (r.HasBcValue()) s.bcValue = r.bcValue;
  if (r.HasTidalLine()) s.tidalFlag = r.tidalFlag;
  if (!r.HasFlowSeries()) return;
  std::string& file = r.kind == 1 ? s.hydrographFile : s.outletSeriesFile;
  file = r.flowSeriesFile;
  if (CanReadSeriesFile(file)) return;
  s.kind = 0;
  s.flowBCType = 0;
  s.flowAngle = 0.0;
  file.clear();
}

void ReadSedimentCondition(const NodeStringRecord& r, CNodeStringSegment& s) {
  bool missing = false;
  const auto take = [&missing](const std::string& path, std::string& field,
                               std::string CGlobalSettings::*remembered) {
    field = path;
    if (!CanReadSeriesFile(path)) {
      missing = true;
      return;
    }
    if (g_pGlobalSettings) g_pGlobalSettings->*remembered = path;
  };
  if (r.HasBedloadFile()) take(r.bedloadFile, s.bedloadFile, &CGlobalSettings::bedloadBcFile);
  if (r.HasSuspendedLoadFile())
    take(r.suspendedLoadFile, s.suspendedLoadFile, &CGlobalSettings::suspendedBcFile);
  if (!missing) return;
  s.sedimentBCType = 0;
  s.bedloadFile.clear();
  s.suspendedLoadFile.clear();
}

// Moves a string whose ends are off the boundary to the nearest parallel line, toward the
// nearer edge, whose nodes at both ends are boundary nodes; true when it moved.
// The range, kinds and end points of the record, and the conditions whose files are there.
void FillSegment(const NodeStringRecord& r, const CMeshBlock& mesh, CNodeStringSegment& s) {
  s.SetIndexRange(r.I1, r.J1, r.I2, r.J2);
  s.kind = r.kind;
  s.flowBCType = r.flowBCType;
  s.sedimentBCType = r.sedimentBCType;
  double x = mesh.Node(r.I1, r.J1).x, y = mesh.Node(r.I1, r.J1).y;
  MapIfNotRotated(x, y);
  s.SetStartPoint(x, y);
  x = mesh.Node(r.I2, r.J2).x, y = mesh.Node(r.I2, r.J2).y;
  MapIfNotRotated(x, y);
  s.SetEndPoint(x, y);
  if (!r.IsInletOrOutlet()) return;
  ReadFlowCondition(r, s);
  ReadSedimentCondition(r, s);
}

bool MoveOntoBoundary(const CProject& project, NodeStringRecord& r) {
  if (project.IsBoundaryNode(r.I1, r.J1) && project.IsBoundaryNode(r.I2, r.J2)) return false;
  const auto search = [](int at, int count, auto qualifies) {
    const int step = at < count - at ? -1 : 1;
    for (int c = at + step; c >= 0 && c < count; c += step)
      if (qualifies(c)) return c;
    return -1;
  };
  if (r.I1 == r.I2) {
    const int c = search(r.I1, project.CaseMesh().m_nI, [&](int c) {
      return project.IsBoundaryNode(c, r.J1) && project.IsBoundaryNode(c, r.J2);
    });
    if (c < 0) return false;
    r.I1 = r.I2 = c;
    return true;
  }
  if (r.J1 == r.J2) {
    const int c = search(r.J1, project.CaseMesh().m_nJ, [&](int c) {
      return project.IsBoundaryNode(r.I1, c) && project.IsBoundaryNode(r.I2, c);
    });
    if (c < 0) return false;
    r.J1 = r.J2 = c;
    return true;
  }
  return false;
}

}  // namespace

void CProject::SaveNodeStringFile(const std::string& path) {
  CNodeStringGroup* group = GetMainBoundaryGroup();
  if (!group) return;
  // Asked before the file is touched, so that No leaves the file on disk as it was.
  if (group->GetSegmentCount() == 0 &&
      !AskYesNo("No boundray condition is found! \nDo you want to write boundary condition files?",
                "QOVA_GUI-Question"))
    return;
  std::vector<NodeStringRecord> records;
  for (const auto& segment : *group) records.push_back(RecordOf(*segment));
  CReplacementFile file(path);
  if (!file.IsOpen()) return;
  WriteNodeStringRecords(file.Writer(), records);
  if (!file.Commit()) return;
  WriteSolverBoundaryFiles(path);
}

int CProject::LoadNodeStringFile(const std::string& path) {
  std::vector<NodeStringRecord> records;
  int announced = 0;
  const NodeStringFileResult result = ReadNodeStringFile(path, records, announced);
  if (result == NodeStringFileResult::Missing) return 0;
  CCaseData* caseData = m_pDataStore ? m_pDataStore->GetCaseData(0) : nullptr;
  if (!caseData || !FitsTheMesh(path, result, announced, records, m_caseMesh.m_pMesh)) return 0;

  if (CNodeStringGroup* old = caseData->GetNodeStringGroupById(0)) {
    for (const auto& segment : *old) ForgetSegment(segment.get());
    caseData->RemoveNodeStringGroupById(0);
  }
  caseData->AddNodeStringGroup(m_caseMesh.m_strMeshName, 0);
  CNodeStringGroup* group = caseData->GetNodeStringGroupById(0);
  if (!group) return 0;
  if (records.empty()) ShowError("No boundary condition is found!", kFileErrorCaption);

  std::vector<CNodeStringGroup*> inletCompanions;
  for (const char* name : {"WQBNDSTRING", "CHBNDSTRING", "CSBNDSTRING"})
    if (CNodeStringGroup* companion = caseData->GetNodeStringGroup(name))
      inletCompanions.push_back(companion);
  int inlets = 0;
  bool moved = false;
  for (NodeStringRecord& r : records) {
    CNodeStringSegment* s = group->AddSegment();
    m_picking.m_pCurrentNodeString = s;
    moved |= MoveOntoBoundary(*this, r);
    FillSegment(r, *m_caseMesh.m_pMesh, *s);
    if (r.kind == 1) {
      // Every inlet is also an inlet of the water-quality, chemical and cohesive models.
      for (CNodeStringGroup* companion : inletCompanions)
        if (!companion->FindSegment(r.I1, r.J1, r.I2, r.J2))
          companion->AddSegment()->SetIndexRange(r.I1, r.J1, r.I2, r.J2);
      ++inlets;
    }
  }
  m_boundary.m_nWaterQualityInlets.fill(inlets);
  m_boundary.m_nChemicalInlets = inlets;
  if (moved) SaveNodeStringFile(path);
  return 1;
}
