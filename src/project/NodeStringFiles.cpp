#include "project/NodeStringFiles.h"

#include <filesystem>
#include <vector>

#include "formats/NodeStringFile.h"
#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "project/BoundaryState.h"
#include "project/CaseMesh.h"
#include "project/NodeStringPicker.h"
#include "project/NodeStringPicking.h"
#include "project/ProjectFileSupport.h"

namespace {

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

// A series file named without its folder (as the sample reach's strings name theirs) is looked
// for beside the strings file, whatever folder the program was started in.
std::string BesideStrings(const std::string& path, const std::string& folder) {
  if (path.empty() || folder.empty() || CanReadSeriesFile(path) ||
      std::filesystem::path(ToNativePath(path)).is_absolute())
    return path;
  const std::string beside = folder + "/" + ToNativePath(path);
  return CanReadSeriesFile(beside) ? beside : path;
}

// The flow condition of a string whose series file cannot be opened goes, and its kind too.
void TakeFlowCondition(const NodeStringRecord& r, const std::string& folder,
                       CNodeStringSegment& s) {
  s.flowAngle = r.flowAngle;
  if (r.HasBcValue()) s.bcValue = r.bcValue;
  if (r.HasTidalLine()) s.tidalFlag = r.tidalFlag;
  if (!r.HasFlowSeries()) return;
  std::string& file = r.kind == 1 ? s.hydrographFile : s.outletSeriesFile;
  file = BesideStrings(r.flowSeriesFile, folder);
  if (CanReadSeriesFile(file)) return;
  s.kind = 0;
  s.flowBCType = 0;
  s.flowAngle = 0.0;
  file.clear();
}

// A sediment file that cannot be opened drops the string's whole sediment condition; one
// that can is remembered in the settings as the last of its kind.
void TakeSedimentCondition(const NodeStringRecord& r, const NodeStringFileSettings& settings,
                           const std::string& folder, CNodeStringSegment& s) {
  bool missing = false;
  const auto take = [&missing, &folder](const std::string& named, std::string& field,
                                        std::string* remembered) {
    const std::string path = BesideStrings(named, folder);
    field = path;
    if (!CanReadSeriesFile(path)) {
      missing = true;
      return;
    }
    if (remembered) *remembered = path;
  };
  if (r.HasBedloadFile()) take(r.bedloadFile, s.bedloadFile, settings.bedloadBcFile);
  if (r.HasSuspendedLoadFile())
    take(r.suspendedLoadFile, s.suspendedLoadFile, settings.suspendedBcFile);
  if (!missing) return;
  s.sedimentBCType = 0;
  s.bedloadFile.clear();
  s.suspendedLoadFile.clear();
}

// The range, kinds and end points of the record, and the conditions whose files are there.
void FillSegment(const NodeStringRecord& r, const CMeshBlock& mesh,
                 const NodeStringFileSettings& settings, const std::string& folder,
                 CNodeStringSegment& s) {
  s.SetIndexRange(r.I1, r.J1, r.I2, r.J2);
  s.kind = r.kind;
  s.flowBCType = r.flowBCType;
  s.sedimentBCType = r.sedimentBCType;
  const auto position = [&](int i, int j, double& x, double& y) {
    const CMeshNode& node = mesh.Node(i, j);
    x = node.x, y = node.y;
    if (settings.mapEnds) settings.transform.ToMap(node.x, node.y, x, y);
  };
  double x = 0.0, y = 0.0;
  position(r.I1, r.J1, x, y);
  s.SetStartPoint(x, y);
  position(r.I2, r.J2, x, y);
  s.SetEndPoint(x, y);
  if (!r.IsInletOrOutlet()) return;
  TakeFlowCondition(r, folder, s);
  TakeSedimentCondition(r, settings, folder, s);
}

// Moves a string whose ends are off the boundary to the nearest parallel line, toward the
// nearer edge (the upper one from exactly halfway), whose nodes at both ends are boundary
// nodes; true when it moved.
bool MoveOntoBoundary(const CCaseMesh& caseMesh, NodeStringRecord& r) {
  const CMeshBlock* mesh = caseMesh.m_pMesh;
  if (IsBoundaryNode(mesh, r.I1, r.J1) && IsBoundaryNode(mesh, r.I2, r.J2)) return false;
  const auto search = [](int at, int count, auto qualifies) {
    const int step = at < count - at ? -1 : 1;
    for (int c = at + step; c >= 0 && c < count; c += step)
      if (qualifies(c)) return c;
    return -1;
  };
  if (r.I1 == r.I2) {
    const int c = search(r.I1, caseMesh.m_nI, [&](int c) {
      return IsBoundaryNode(mesh, c, r.J1) && IsBoundaryNode(mesh, c, r.J2);
    });
    if (c < 0) return false;
    r.I1 = r.I2 = c;
    return true;
  }
  if (r.J1 == r.J2) {
    const int c = search(r.J1, caseMesh.m_nJ, [&](int c) {
      return IsBoundaryNode(mesh, r.I1, c) && IsBoundaryNode(mesh, r.I2, c);
    });
    if (c < 0) return false;
    r.J1 = r.J2 = c;
    return true;
  }
  return false;
}

}  // namespace

NodeStringFileSettings NodeStringFileSettings::Of(CGlobalSettings* settings) {
  NodeStringFileSettings of;
  of.mapEnds = false;
  if (!settings) return of;
  of.mapEnds = settings->meshRotated == 0;
  of.transform = MapTransform::Of(settings);
  of.bedloadBcFile = &settings->bedloadBcFile;
  of.suspendedBcFile = &settings->suspendedBcFile;
  return of;
}

int CNodeStringFiles::SaveNodeStringFile(const std::string& path) {
  constexpr int kNothingToWrite = -1;
  CCaseData* caseData = MainCaseData(m_store);
  CNodeStringGroup* group = caseData ? caseData->PeekNodeStringGroupById(0) : nullptr;
  if (!group) return kNothingToWrite;
  // Asked before the file is touched, so that No leaves the file on disk as it was.
  if (group->GetSegmentCount() == 0 &&
      !AskYesNo("No boundray condition is found! \nDo you want to write boundary condition files?",
                "QOVA_GUI-Question"))
    return kNothingToWrite;
  NodeStringFileContent content;
  for (const auto& segment : *group) content.strings.push_back(RecordOf(*segment));
  if (!WriteNodeStringFile(path, content).Ok()) return 0;
  return m_solverFiles.WriteSolverBoundaryFiles(path);
}

int CNodeStringFiles::LoadNodeStringFile(const std::string& path) {
  const CMeshBlock* mesh = m_caseMesh.m_pMesh;
  const NodeStringFileLimits limits =
      NodeStringFileLimits::Mesh(mesh ? mesh->ni : 0, mesh ? mesh->nj : 0);
  FileRead<NodeStringFileContent> read = ReadNodeStringFile(path, limits);
  if (read.outcome.status == FileStatus::Missing) return 0;
  CCaseData* caseData = MainCaseData(m_store);
  if (!caseData || !read.Ok()) {
    if (caseData) ReportFileOutcome(read.outcome);
    return 0;
  }

  if (CNodeStringGroup* old = caseData->PeekNodeStringGroupById(0)) {
    for (const auto& segment : *old) m_picking.Forget(segment.get());
    caseData->RemoveNodeStringGroupById(0);
  }
  caseData->AddNodeStringGroup(m_caseMesh.m_strMeshName, 0);
  CNodeStringGroup* group = caseData->PeekNodeStringGroupById(0);
  if (!group) return 0;
  ReportFileOutcome(read.outcome);  // a file of no strings says so

  std::vector<CNodeStringGroup*> inletCompanions;
  for (const char* name : {"WQBNDSTRING", "CHBNDSTRING", "CSBNDSTRING"})
    if (CNodeStringGroup* companion = caseData->PeekNodeStringGroup(name))
      inletCompanions.push_back(companion);
  int inlets = 0;
  bool moved = false;
  for (NodeStringRecord& r : read.record.strings) {
    CNodeStringSegment* s = group->AddSegment();
    m_picking.m_pCurrentNodeString = s;
    moved |= MoveOntoBoundary(m_caseMesh, r);
    FillSegment(r, *mesh, m_settings, FolderOf(path), *s);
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
