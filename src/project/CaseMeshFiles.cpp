#include "project/CaseMeshFiles.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>
#include <utility>

#include "formats/GeometryFile.h"
#include "formats/ModelParameterSet.h"
#include "formats/VerticalLayerFile.h"
#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "platform/ProgressBar.h"
#include "project/BoundaryState.h"
#include "project/CaseMesh.h"
#include "project/GeometryArrays.h"
#include "project/GeometryReads.h"
#include "project/HistoryStreams.h"
#include "project/MeshPlanes.h"
#include "project/NodeStringPicking.h"
#include "project/ProjectFileSupport.h"
#include "project/VerticalStretching.h"

namespace {

constexpr int kUnstructuredHeader = 4;
constexpr int kLevelsHeader = 3;
// The id under which a mesh is read before it takes the place of the old one.
constexpr int kStagingId = -999999;

std::string LayerFilePath(const std::string& geometryPath, const std::string& baseName) {
  return FolderOf(geometryPath) + "/" + baseName + ".fuz";
}

// The mesh block and data set being read, under a name and id nobody uses, so that a file that
// fails half way can be dropped and an older mesh of the same name survives until the new one
// is complete.
class CStagedMesh {
 public:
  CStagedMesh(CCaseData& caseData, const std::string& meshName)
      : m_caseData(caseData), m_meshName(meshName) {}
  ~CStagedMesh() {
    if (!m_created || m_committed) return;
    m_caseData.RemoveMeshBlockById(kStagingId);
    m_caseData.RemoveDataSetById(kStagingId);
  }
  CStagedMesh(const CStagedMesh&) = delete;
  CStagedMesh& operator=(const CStagedMesh&) = delete;

  // The block and data set take over the nodes and the four initial variables.
  bool Create(GeometryArrays& arrays) {
    const int ni = arrays.header.ni, nj = arrays.header.nj;
    m_created = true;
    m_caseData.AddMeshBlock(StagingName(), kStagingId, 0, 0, 1);
    m_caseData.AddDataSet(StagingName(), kStagingId, ni, nj, 1);
    block = m_caseData.GetMeshBlockById(kStagingId);
    data = m_caseData.GetDataSetById(kStagingId);
    if (!block || !data) return false;
    block->SetUp(StagingName(), kStagingId, ni, nj, 1, std::move(arrays.nodes));
    return true;
  }

  // The old mesh and data set of the name go; the staged ones take their name and id 0.
  void Commit() {
    while (m_caseData.RemoveMeshBlockByName(m_meshName)) {
    }
    while (CDataSet* old = m_caseData.GetDataSet(m_meshName))
      m_caseData.RemoveDataSetById(old->GetId());
    block->SetName(m_meshName);
    block->SetId(0);
    data->SetName(m_meshName);
    data->SetId(0);
    m_committed = true;
  }

  CMeshBlock* block = nullptr;
  CDataSet* data = nullptr;

 private:
  std::string StagingName() const { return m_meshName + "\n(loading)"; }

  CCaseData& m_caseData;
  std::string m_meshName;
  bool m_created = false;
  bool m_committed = false;
};

struct MainVariables {
  CVariable* waterSurface = nullptr;
  CVariable* bed = nullptr;
  CVariable* roughness = nullptr;
  CVariable* initialBed = nullptr;
};

// Each variable takes its values whole, with the ranges that storing them one by one gives.
MainVariables AddMainVariables(CDataSet& data, GeometryArrays& arrays) {
  const int ni = arrays.header.ni, nj = arrays.header.nj;
  const struct {
    const char* name;
    int id;
    CVariable::Values& values;
  } added[] = {{"Initial Water Surface", 0, arrays.waterSurface},
               {"Initial Bed Elevation", 1, arrays.bed},
               {"Bed Roughness", 2, arrays.roughness},
               {"IniBed", 49, arrays.initialBed}};
  for (const auto& variable : added) {
    data.AddVariable(variable.name, variable.id, ni, nj, 1, std::move(variable.values));
    if (CVariable* made = data.GetVariable(variable.name)) made->RecomputeRanges();
  }
  return {data.GetVariable("Initial Water Surface"), data.GetVariable("Initial Bed Elevation"),
          data.GetVariable("Bed Roughness"), data.GetVariable("IniBed")};
}

// Where the arrays of a load come from: the stage of the check that came before it, the mesh
// shown when it was loaded from the same bytes, or a reading of the file now.
struct MeshSource {
  std::optional<GeometryArrays> arrays;
  std::optional<CGeometryReads::FoundMesh> shown;  // taken once the layer file has passed
  std::optional<GeometryFileRecord> record;        // the file as read, when its bytes are known
  GeometryHeader header;
};

// Line 1 as the loader reads it: a mesh with levels needs their count.
bool HeaderServesLoad(const GeometryHeader& header, bool levelsInHeader) {
  return header.NodeCount() > 0 && (!levelsInHeader || (header.entries >= 3 && header.layers >= 1 &&
                                                        header.layers < INT_MAX));
}

// The level elevations of every wet node into the level variables, dead nodes at 0. A column
// whose top is not above its bottom is dry: all its levels at the bottom. The table of the
// settings takes the last open column, when there is one.
std::vector<double> FillLevels(const CMeshBlock& mesh, const SLevelVariables& variables,
                               const VerticalLayerFileContent& layers, MeshExtent& extent) {
  std::vector<double> lastOpen;
  std::size_t entry = 0;
  for (int n = 0; n < mesh.ni * mesh.nj; ++n) {
    if (mesh.Nodes()[n].code == mesh.deadCode) {
      for (CVariable* level : variables.levels) level->SetValue(n, 0.0);
      continue;
    }
    variables.bedLevel->SetValue(n, layers.entries[entry].bedLevel - 1);
    const std::span<const double> column = layers.Column(entry++);
    for (double elevation : column) extent.AddElevation(elevation);
    const bool open = column.back() > column.front();
    if (open) lastOpen.assign(column.begin(), column.end());
    for (std::size_t k = 0; k < column.size(); ++k)
      variables.levels[k]->SetValue(n, open ? column[k] : column.front());
  }
  return lastOpen;
}

// The layer file of a mesh with levels, whole. Without one the mesh is 2D (`layers` stays
// empty); false after the message of a refused one.
bool ReadLayers(const std::string& path, VerticalLayerLimits limits,
                std::optional<VerticalLayerFileContent>& layers) {
  FileRead<VerticalLayerFileContent> read = ReadVerticalLayerFile(path, limits);
  if (read.outcome.status == FileStatus::Missing) return true;
  if (!ReportFileOutcome(read.outcome)) return false;
  layers = std::move(read.record);
  return true;
}

// The project's case mesh becomes the staged one, with its initial variables in the table.
void TakeStagedMesh(CCaseMesh& caseMesh, const std::string& meshName, const GeometryHeader& header,
                    const CStagedMesh& staged, const MainVariables& main) {
  caseMesh.m_strMeshName = meshName;
  caseMesh.m_nI = header.ni;
  caseMesh.m_nJ = header.nj;
  caseMesh.m_pMesh = staged.block;
  caseMesh.m_pMeshData = staged.data;
  caseMesh.m_pHistoryVariables.assign(CCaseMesh::kHistoryVariableSlots, nullptr);
  caseMesh.m_pHistoryVariables[0] = main.waterSurface;
  caseMesh.m_pHistoryVariables[1] = main.bed;
  caseMesh.m_pHistoryVariables[2] = main.roughness;
}

// The 3D side of the mesh: its level variables filled from the layer file, the level table,
// and the plane meshes, which lower the main nodes just beneath the bottom level.
void SetUpPlanes(CCaseData& caseData, const CStagedMesh& staged, CMeshNodeEdit& nodes,
                 MeshExtent& extent, const VerticalLayerFileContent& layers,
                 MeshLoadResult& result) {
  const CMeshBlock& mesh = *staged.block;
  const int levelCount = layers.levelCount;
  result.modelMode = ModelMode::ThreeD;
  const SLevelVariables variables = AddLevelVariables(*staged.data, mesh.ni, mesh.nj, levelCount);
  const std::vector<double> lastOpen = FillLevels(mesh, variables, layers, extent);
  result.levels =
      lastOpen.empty() ? std::vector<double>(static_cast<std::size_t>(levelCount)) : lastOpen;
  BuildPlaneMeshes(caseData, mesh, nodes, variables, levelCount, extent.zMax - extent.zMin);
}

// The bed level written for a node's 3D_ID: one more, kept within what the layer file can
// hold (0 .. levelCount) so that a saved file always reads back.
int BedLevelAsWritten(const CVariable* bedLevel, int n, int levelCount) {
  if (!bedLevel) return 1;
  const double id = bedLevel->GetValue(n);
  if (!(id >= -1.0)) return 0;
  if (id > levelCount - 1) return levelCount;
  return static_cast<int>(id) + 1;
}

// The value of a node variable at n, 0 when the data set lacks it.
double ValueOf(const CVariable* variable, int n) { return variable ? variable->GetValue(n) : 0.0; }

// The nodes of the main mesh as the file holds them: in map coordinates, with their values.
class CMeshNodeSource : public IGeometryNodeSource {
 public:
  CMeshNodeSource(const CMeshBlock& mesh, const CDataSet& data, MapTransform transform,
                  CProgressBar& progress)
      : m_mesh(mesh),
        m_transform(transform),
        m_waterSurface(data.Variables().PeekByName("Initial Water Surface")),
        m_bed(data.Variables().PeekByName("Initial Bed Elevation")),
        m_roughness(data.Variables().PeekByName("Bed Roughness")),
        m_progress(progress) {}

  GeometryNode NodeAt(int n) override {
    const CMeshNode& node = m_mesh.Nodes()[static_cast<std::size_t>(n)];
    GeometryNode out;
    out.x = m_transform.cosine * node.x - m_transform.sine * node.y + m_transform.x0;
    out.y = m_transform.sine * node.x + m_transform.cosine * node.y + m_transform.y0;
    out.waterSurface = ValueOf(m_waterSurface, n);
    out.bedElevation = ValueOf(m_bed, n);
    out.code = node.code;
    out.roughness = ValueOf(m_roughness, n);
    return out;
  }
  void EndRow(int /*j*/) override { m_progress.StepIt(); }

 private:
  const CMeshBlock& m_mesh;
  MapTransform m_transform;
  const CVariable* m_waterSurface;
  const CVariable* m_bed;
  const CVariable* m_roughness;
  CProgressBar& m_progress;
};

void StoreExtent(CGlobalSettings& settings, const MeshExtent& extent) {
  settings.modelXMin = extent.xMin, settings.modelXMax = extent.xMax;
  settings.modelYMin = extent.yMin, settings.modelYMax = extent.yMax;
  settings.modelZMin = extent.zMin, settings.modelZMax = extent.zMax;
  settings.originX = extent.xMin, settings.originY = extent.yMin, settings.originZ = extent.zMin;
  const double marginX = 0.05 * (extent.xMax - extent.xMin);
  const double marginY = 0.05 * (extent.yMax - extent.yMin);
  settings.modelXMin -= marginX, settings.modelXMax += marginX;
  settings.modelYMin -= marginY, settings.modelYMax += marginY;
  settings.viewXMin = settings.modelXMin, settings.viewXMax = settings.modelXMax;
  settings.viewYMin = settings.modelYMin, settings.viewYMax = settings.modelYMax;
  settings.viewZMin = settings.modelZMin, settings.viewZMax = settings.modelZMax;
}

void ReplaceGroup(CCaseData& caseData, const std::string& name, int id, bool alsoById) {
  caseData.RemoveNodeStringGroupByName(name);
  if (alsoById) caseData.RemoveNodeStringGroupById(id);
  caseData.AddNodeStringGroup(name, id);
}

// The staged arrays or those of the shown mesh, when the file's bytes are theirs and its line 1
// serves the load.
bool TakeKnownArrays(CGeometryReads* reads, CCaseDataList* store, const std::string& path,
                     const std::string& meshName, bool levelsInHeader, MeshSource& source) {
  if (!reads) return false;
  const GeometryFileRecord* known = reads->FindBytesOf(path);
  if (known) source.record = *known;
  std::optional<GeometryArrays> staged =
      known ? reads->TakeStaged(known->fingerprint.digest) : std::optional<GeometryArrays>();
  // Any load ends the stage: arrays of another file are not kept for later.
  reads->DropStaged();
  if (!known) return false;
  if (staged && HeaderServesLoad(staged->header, levelsInHeader)) {
    source.header = staged->header;
    source.arrays = std::move(staged);
    return true;
  }
  if (!store) return false;
  source.shown = reads->FindShownMesh(*store, meshName, source.record->fingerprint.digest);
  if (source.shown && HeaderServesLoad(source.shown->header, levelsInHeader)) {
    source.header = source.shown->header;
    return true;
  }
  source.shown.reset();
  return false;
}

// A load of arrays read before shows the bar a reading of the file shows, one step a row.
void ShowRowsTaken(int rows) {
  CProgressBar progress("Loading Mesh...", kProgressWidthPercent, rows, true, 0);
  for (int j = 0; j < rows; ++j) progress.StepIt();
}

// The file parsed now: by the check's rules when the check passed it and it has changed since,
// so that a fault gives the check's message (and a file that passes those rules in the right
// orientation counts as checked); else as the loader reads, numbers apart by any white space.
bool ReadArrays(CGeometryReads* reads, const std::string& path, bool levelsInHeader,
                MeshSource& source) {
  const bool recheck = reads && reads->ChangedSinceCheck(path);
  const GeometryLines lines = recheck ? GeometryLines::Checked : GeometryLines::Numbers;
  GeometryArrays arrays;
  CGeometryArraysReader reader(arrays, FileSize(path));
  std::optional<FileFingerprint> fingerprint;
  const FileRead<GeometryHeader> read =
      reads ? ReadGeometryFile(path, {lines, levelsInHeader}, reader, fingerprint)
            : ReadGeometryFile(path, {lines, levelsInHeader}, reader);
  reader.EndProgress();
  if (!ReportFileOutcome(read.outcome)) return false;
  source.header = read.record;
  source.arrays = std::move(arrays);
  const bool passedCheck = recheck && !source.arrays->Misoriented();
  if (fingerprint) source.record = reads->Remember(path, *fingerprint, read.record, passedCheck);
  return true;
}

}  // namespace

MeshLoadInputs MeshLoadInputs::Of(const CGlobalSettings& settings) {
  MeshLoadInputs inputs;
  inputs.geoHeaderCount = settings.geoHeaderCount;
  inputs.levelCount = settings.levelCount;
  SplitPath(settings.projectBasePath, inputs.baseName, 1);
  inputs.bedPath =
      settings.projectBasePath + "_" + settings.meshRunName + "/" + inputs.baseName + ".bed";
  inputs.transform = MapTransform::Of(&settings);
  inputs.defaultBedSizes = [&settings] {
    return DefaultBedSizes{settings.bedLayerCount, settings.sizeClassCount};
  };
  return inputs;
}

void MeshLoadResult::ApplyTo(CGlobalSettings& settings) const {
  if (!loaded) return;
  if (levelCount) settings.levelCount = *levelCount;
  settings.planeCountJK = planeCountJK;
  settings.planeCountKI = planeCountKI;
  settings.meshRotated = meshRotated;
  settings.modelMode = NumberOf(modelMode);
  if (levels) settings.levels = *levels;
  if (bedCounts) bedCounts->ApplyTo(settings);
  StoreExtent(settings, extent);
}

MeshSaveInputs MeshSaveInputs::Of(const CGlobalSettings& settings) {
  MeshSaveInputs inputs;
  inputs.transform = MapTransform::Of(&settings);
  inputs.threeD = IsThreeD(ModelModeOf(settings.modelMode));
  inputs.levelCount = settings.levelCount;
  SplitPath(settings.projectBasePath, inputs.baseName, 1);
  return inputs;
}

CCaseMeshFiles::CCaseMeshFiles(CCaseMesh& caseMesh, CCaseDataList* store, CBoundaryState& boundary,
                               CNodeStringPicking& picking, CHistoryStreams& histories,
                               std::unique_ptr<CModelParameterSet>& parameters,
                               CGeometryReads* reads)
    : m_caseMesh(caseMesh),
      m_store(store),
      m_boundary(boundary),
      m_picking(picking),
      m_histories(histories),
      m_parameters(parameters),
      m_reads(reads) {}

CCaseBedFiles CCaseMeshFiles::BedFiles() {
  return CCaseBedFiles(m_caseMesh, m_store, m_parameters.get());
}

MeshLoadResult CCaseMeshFiles::ActivateMesh(const std::string& geometryPath,
                                            const std::string& caseName,
                                            const MeshLoadInputs& inputs) {
  if (!m_store) return {};
  m_store->RemoveById(0);
  m_store->AddCaseData(caseName, 0);
  return LoadMesh(geometryPath, caseName, inputs);
}

MeshLoadResult CCaseMeshFiles::LoadMesh(const std::string& path, const std::string& meshName,
                                        const MeshLoadInputs& inputs) {
  MeshLoadResult result;
  if (inputs.geoHeaderCount == kUnstructuredHeader) return result;
  CCaseData* caseData = MainCaseData(m_store);
  if (!caseData) {
    ReportFileOutcome(GeometryFileNotPresent());
    return result;
  }
  // Read: the geometry's arrays and the layer file whole before anything else changes.
  const bool levelsInHeader = inputs.geoHeaderCount == kLevelsHeader;
  MeshSource source;
  if (TakeKnownArrays(m_reads, m_store, path, meshName, levelsInHeader, source))
    ShowRowsTaken(source.header.nj);
  else if (!ReadArrays(m_reads, path, levelsInHeader, source))
    return result;
  const GeometryHeader header = source.header;
  const int headerLevels = levelsInHeader ? header.layers + 1 : 0;
  const int levelCount = headerLevels > 0 ? headerLevels : inputs.levelCount;
  const int wetNodes =
      source.arrays ? source.arrays->wetNodes : GeometryArrays::CountWetNodes(*source.shown->mesh);
  std::optional<VerticalLayerFileContent> layers;
  if ((levelsInHeader || levelCount > 0) &&
      !ReadLayers(LayerFilePath(path, inputs.baseName), {wetNodes, levelCount, header.NodeCount()},
                  layers))
    return result;
  // The shown mesh gives its arrays only now that nothing can refuse the load.
  if (source.shown)
    source.arrays = GeometryArrays::TakeFrom(*source.shown->mesh, *source.shown->data, header);
  CStagedMesh staged(*caseData, meshName);
  if (!staged.Create(*source.arrays)) return result;
  const MainVariables main = AddMainVariables(*staged.data, *source.arrays);
  MeshExtent extent = source.arrays->extent;
  source.arrays.reset();
  staged.Commit();

  // Apply: the files are sound, from here on the project takes the new mesh. The edit of the
  // nodes stays open until the plane meshes have lowered them; its close builds the cells once.
  std::optional<CMeshNodeEdit> nodes(std::in_place, *staged.block);
  TakeStagedMesh(m_caseMesh, meshName, header, staged, main);
  ReplaceParameterSet(inputs.baseName, FolderOf(path));
  m_histories.CloseAll();
  result.planeCountJK = header.ni;
  result.planeCountKI = header.nj;
  result.meshRotated = inputs.transform.cosine != 1.0 && inputs.transform.sine != 0.0 ? 1 : 0;
  if (headerLevels > 0) result.levelCount = headerLevels;
  if (layers) {
    SetUpPlanes(*caseData, staged, *nodes, extent, *layers, result);
  } else {
    result.modelMode = ModelMode::TwoD;
    RemovePlaneMeshes(*caseData);
  }
  for (CVariable* variable : {main.waterSurface, main.bed, main.roughness})
    variable->KeepInitialRange();
  nodes.reset();
  if (m_reads && source.record)
    m_reads->SetShownMesh(*staged.block, *staged.data, meshName, *source.record);
  result.bedCounts = LoadCaseBed(inputs);
  result.extent = extent;
  ReplaceNodeStringGroups(*caseData, meshName);
  result.loaded = 1;
  return result;
}

void CCaseMeshFiles::ReplaceParameterSet(const std::string& baseName,
                                         const std::string& caseFolder) {
  m_parameters = std::make_unique<CModelParameterSet>();
  m_parameters->caseName = baseName;
  m_parameters->caseFolder = caseFolder;
  m_parameters->ReadAll();
}

std::optional<BedCounts> CCaseMeshFiles::LoadCaseBed(const MeshLoadInputs& inputs) {
  m_caseMesh.m_pBedComponents.clear();  // they belonged to the old data set
  std::optional<BedCounts> counts;
  if (BedFileHasEntries(inputs.bedPath)) counts = BedFiles().LoadBedProperties(inputs.bedPath);
  // A refused bed file leaves the bed to the defaults: every mesh has its bed variables.
  if (!m_caseMesh.m_pMeshData->Variables().PeekByName("Bed Erodibility"))
    CreateDefaultBed(inputs.defaultBedSizes());
  return counts;
}

void CCaseMeshFiles::CreateDefaultBed(DefaultBedSizes sizes) {
  const int layers = std::max(sizes.layers, 0);
  const int classes = std::max(sizes.classes, 0);
  // The bed is written with the case mesh's layer count: it must be the layers the bed has.
  m_caseMesh.m_nBedLayers = layers;
  BedFiles().SetUpBedVariables(layers, classes);
  const CMeshBlock& mesh = *m_caseMesh.m_pMesh;
  // The values are written when first read: most meshes without a bed file never show theirs.
  auto flags = std::make_shared<std::vector<std::uint8_t>>(mesh.Nodes().size());
  for (std::size_t n = 0; n < flags->size(); ++n)
    (*flags)[n] = mesh.Nodes()[n].code != mesh.deadCode;
  const std::shared_ptr<const std::vector<std::uint8_t>> wet = std::move(flags);
  CVariable* erodibility = m_caseMesh.m_pHistoryVariables[3];
  CVariable* deposition = m_caseMesh.m_pHistoryVariables[4];
  CVariable* erosion = m_caseMesh.m_pHistoryVariables[5];
  erodibility->SetValueWhere(wet, 1.0);
  deposition->SetValueWhere(wet, 90.0);
  erosion->SetValueWhere(wet, -90.0);
  for (int l = 0; l < layers; ++l) {
    m_caseMesh.m_pBedComponents[l]->SetValueWhere(wet, 0.05);
    m_caseMesh.m_pBedComponents[layers + l]->SetValueWhere(wet, 1.0);
  }
  for (CVariable* variable : {erodibility, deposition, erosion}) variable->KeepInitialRange();
}

void CCaseMeshFiles::ReplaceNodeStringGroups(CCaseData& caseData, const std::string& meshName) {
  ReplaceGroup(caseData, meshName, 0, true);
  ReplaceGroup(caseData, "OneLineDike", 4, false);
  ReplaceGroup(caseData, "WQBNDSTRING", 1, true);
  ReplaceGroup(caseData, "CHBNDSTRING", 2, true);
  ReplaceGroup(caseData, "CSBNDSTRING", 5, true);
  ReplaceGroup(caseData, "POINTDISCHARGE", 6, false);
  m_boundary.m_pWaterQualityGroup = caseData.GetNodeStringGroup("WQBNDSTRING");
  m_boundary.m_pChemicalGroup = caseData.GetNodeStringGroup("CHBNDSTRING");
  m_boundary.m_pCohesiveGroup = caseData.GetNodeStringGroup("CSBNDSTRING");
  m_boundary.m_pPointDischargeGroup = caseData.GetNodeStringGroup("POINTDISCHARGE");
  m_boundary.m_nWaterQualityFlag = m_boundary.m_nChemicalFlag = m_boundary.m_nCohesiveFlag =
      m_boundary.m_nPointDischargeFlag = 0;
  // The segments of the replaced groups are gone.
  m_picking.ForgetAll();
}

int CCaseMeshFiles::SaveMesh(const std::string& path, const MeshSaveInputs& inputs) {
  CCaseData* caseData = MainCaseData(m_store);
  const CMeshBlock* mesh = caseData ? caseData->PeekMeshBlock(m_caseMesh.m_strMeshName) : nullptr;
  const CDataSet* data = caseData ? caseData->PeekDataSet(m_caseMesh.m_strMeshName) : nullptr;
  if (!mesh || !data) return 0;
  const int levelCount = inputs.levelCount;
  const CVariable* bedLevel = inputs.threeD ? data->Variables().PeekByName("3D_ID") : nullptr;
  CProgressBar progress("Saving Mesh...", kProgressWidthPercent, mesh->nj, true, 0);
  if (bedLevel) {
    const std::vector<const CVariable*> levels = PeekLevelVariables(*data, levelCount);
    VerticalLayerFileContent layers;
    layers.levelCount = std::max(levelCount, 0);
    for (int n = 0; n < mesh->ni * mesh->nj; ++n) {
      if (mesh->Nodes()[n].code == mesh->deadCode) continue;
      // The loader counts levels from 0, the file from 1.
      layers.entries.push_back({n + 1, BedLevelAsWritten(bedLevel, n, levelCount)});
      for (const CVariable* level : levels) layers.elevations.push_back(ValueOf(level, n));
    }
    if (!WriteVerticalLayerFile(LayerFilePath(path, inputs.baseName), layers).Ok()) return 0;
  }
  GeometryHeader header;
  header.entries = inputs.threeD ? 3 : 2;
  header.ni = mesh->ni;
  header.nj = mesh->nj;
  header.layers = levelCount - 1;
  CMeshNodeSource nodes(*mesh, *data, inputs.transform, progress);
  return WriteGeometryFile(path, header, nodes).Ok() ? 1 : 0;
}

int CCaseMeshFiles::WriteVerticalLayers(const std::string& path, int exponent, double centre,
                                        double factor, const MeshSaveInputs& inputs,
                                        std::vector<double>& levels) {
  const int n = inputs.levelCount;
  CCaseData* caseData = MainCaseData(m_store);
  const CMeshBlock* mesh = caseData ? caseData->PeekMeshBlock(m_caseMesh.m_strMeshName) : nullptr;
  CDataSet* data = caseData ? caseData->PeekDataSet(m_caseMesh.m_strMeshName) : nullptr;
  if (n < 1 || !mesh || !data) return 0;
  const std::string folder = FolderOf(path);
  if (FileExists(path)) {
    std::error_code error;
    std::filesystem::copy_file(path, folder + "/" + inputs.baseName + ".fuz0",
                               std::filesystem::copy_options::overwrite_existing, error);
  }
  const auto& variables = data->Variables();
  const bool results =
      variables.PeekByName("Flw Bed Elevation") && variables.PeekByName("Water Surface");
  const CVariable* bed =
      variables.PeekByName(results ? "Flw Bed Elevation" : "Initial Bed Elevation");
  const CVariable* surface =
      variables.PeekByName(results ? "Water Surface" : "Initial Water Surface");
  const CVariable* bedLevel = variables.PeekByName("3D_ID");
  const std::vector<double> heights = StretchedHeights(n, exponent, centre, factor);
  levels.assign(static_cast<std::size_t>(n), 0.0);

  VerticalLayerFileContent layers;
  layers.levelCount = n;
  std::vector<int> wetNodes;
  for (int index = 0; index < mesh->ni * mesh->nj; ++index) {
    if (mesh->Nodes()[index].code == mesh->deadCode) continue;
    wetNodes.push_back(index);
    const double bottom = ValueOf(bed, index);
    const double top = ValueOf(surface, index);
    layers.entries.push_back({index + 1, BedLevelAsWritten(bedLevel, index, n)});
    for (int k = 0; k < n; ++k) layers.elevations.push_back(bottom + (top - bottom) * heights[k]);
  }
  const FileOutcome written = WriteVerticalLayerFile(path, layers);
  if (written.status == FileStatus::Missing) return 0;
  const SLevelVariables levelVariables = FindLevelVariables(*data, n);
  for (std::size_t e = 0; e < wetNodes.size(); ++e) {
    const std::span<const double> column = layers.Column(e);
    for (int k = 0; k < n; ++k)
      if (CVariable* level = levelVariables.levels[k]) level->SetValue(wetNodes[e], column[k]);
    levels.assign(column.begin(), column.end());
  }
  if (!written.Ok()) return 0;
  return SaveMesh(folder + "/" + inputs.baseName + ".geo", inputs);
}

int CCaseMeshFiles::CheckCaseMeshHeader(int ni, int nj, const std::string& name,
                                        const std::string& caseFolder,
                                        const std::string& projectGeometry) {
  const std::string casePath = caseFolder + "/" + name + ".geo";
  if (!FileExists(casePath)) {
    if (projectGeometry.empty()) return 0;
    std::error_code error;
    std::filesystem::copy_file(projectGeometry, casePath, error);
    if (error) return 0;
  }
  // Line 1 of a file read whole and unchanged since is known without opening it.
  const GeometryFileRecord* known = m_reads ? m_reads->FindUnchanged(casePath) : nullptr;
  const FileRead<GeometryHeader> read =
      known ? FileRead<GeometryHeader>{FileOutcome::Done(), known->header}
            : ReadGeometryHeader(casePath);
  const GeometryHeader& header = read.record;
  if (read.outcome.status == FileStatus::Missing || header.entries < 2) return 0;
  return header.ni == ni && header.nj == nj ? 1 : 0;
}
