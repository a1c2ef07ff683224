#include "project/CaseMeshFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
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
#include "project/HistoryStreams.h"
#include "project/MeshPlanes.h"
#include "project/NodeStringPicking.h"
#include "project/ProjectFileSupport.h"

namespace {

constexpr int kUnstructuredHeader = 4;
constexpr int kLevelsHeader = 3;
constexpr int kThreeDMode = 6;
constexpr int kTwoDMode = 0;
// The id under which a mesh is read before it takes the place of the old one.
constexpr int kStagingId = -999999;

std::string LayerFilePath(const std::string& geometryPath, const std::string& baseName) {
  return FolderOf(geometryPath) + "/" + baseName + ".fuz";
}

void AddPoint(MeshExtent& extent, double x, double y) {
  extent.xMin = std::min(extent.xMin, x), extent.xMax = std::max(extent.xMax, x);
  extent.yMin = std::min(extent.yMin, y), extent.yMax = std::max(extent.yMax, y);
}

void AddElevation(MeshExtent& extent, double z) {
  extent.zMin = std::min(extent.zMin, z), extent.zMax = std::max(extent.zMax, z);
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

  bool Create(int ni, int nj) {
    m_created = true;
    m_caseData.AddMeshBlock(StagingName(), kStagingId, ni, nj, 1);
    m_caseData.AddDataSet(StagingName(), kStagingId, ni, nj, 1);
    block = m_caseData.GetMeshBlockById(kStagingId);
    data = m_caseData.GetDataSetById(kStagingId);
    return block && data;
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

MainVariables AddMainVariables(CDataSet& data, int ni, int nj) {
  data.AddVariable("Initial Water Surface", 0, ni, nj, 1);
  data.AddVariable("Initial Bed Elevation", 1, ni, nj, 1);
  data.AddVariable("Bed Roughness", 2, ni, nj, 1);
  data.AddVariable("IniBed", 49, ni, nj, 1);
  return {data.GetVariable("Initial Water Surface"), data.GetVariable("Initial Bed Elevation"),
          data.GetVariable("Bed Roughness"), data.GetVariable("IniBed")};
}

// The nodes of the geometry file straight into the staged mesh and its four variables. The
// edit of the block's nodes stays open until the plane meshes have been built, which lower the
// main nodes; its close builds the cell list once.
class CMainMeshReader : public IGeometryNodeSink {
 public:
  explicit CMainMeshReader(CStagedMesh& staged) : m_staged(staged) {}

  bool Begin(const GeometryHeader& header) override {
    if (!m_staged.Create(header.ni, header.nj)) return false;
    m_deadCode = m_staged.block->deadCode;
    m_main = AddMainVariables(*m_staged.data, header.ni, header.nj);
    m_nodes.emplace(*m_staged.block);
    m_progress.emplace("Loading Mesh...", kProgressWidthPercent, header.nj, true, 0);
    return true;
  }
  void TakeNode(int n, const GeometryNode& node) override {
    (*m_nodes)[static_cast<std::size_t>(n)].Set(node.x, node.y, node.bedElevation, node.code);
    m_main.waterSurface->SetValue(n, node.waterSurface);
    m_main.bed->SetValue(n, node.bedElevation);
    m_main.roughness->SetValue(n, node.roughness);
    m_main.initialBed->SetValue(n, node.bedElevation);
    if (node.code == m_deadCode) return;
    ++m_wetNodes;
    AddPoint(m_extent, node.x, node.y);
    AddElevation(m_extent, node.bedElevation);
  }
  void EndRow(int /*j*/) override { m_progress->StepIt(); }

  void EndProgress() { m_progress.reset(); }
  void CloseNodes() { m_nodes.reset(); }

  CMeshNodeEdit& Nodes() { return *m_nodes; }
  const MainVariables& Main() const { return m_main; }
  int WetNodes() const { return m_wetNodes; }
  MeshExtent& Extent() { return m_extent; }

 private:
  CStagedMesh& m_staged;
  int m_deadCode = 0;
  MainVariables m_main;
  std::optional<CMeshNodeEdit> m_nodes;
  std::optional<CProgressBar> m_progress;
  int m_wetNodes = 0;
  MeshExtent m_extent;
};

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
    for (double elevation : column) AddElevation(extent, elevation);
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
void SetUpPlanes(CCaseData& caseData, const CStagedMesh& staged, CMainMeshReader& reader,
                 const VerticalLayerFileContent& layers, MeshLoadResult& result) {
  const CMeshBlock& mesh = *staged.block;
  const int levelCount = layers.levelCount;
  result.modelMode = kThreeDMode;
  const SLevelVariables variables = AddLevelVariables(*staged.data, mesh.ni, mesh.nj, levelCount);
  MeshExtent& extent = reader.Extent();
  const std::vector<double> lastOpen = FillLevels(mesh, variables, layers, extent);
  result.levels =
      lastOpen.empty() ? std::vector<double>(static_cast<std::size_t>(levelCount)) : lastOpen;
  BuildPlaneMeshes(caseData, mesh, reader.Nodes(), variables, levelCount,
                   extent.zMax - extent.zMin);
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

// sech((k / n - centre) x factor) ^ exponent, the first set to 0, summed up to 1.
std::vector<double> StretchedHeights(int n, int exponent, double centre, double factor) {
  std::vector<double> weights(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) {
    const double x = (static_cast<double>(k) / n - centre) * factor;
    weights[k] = std::pow(2.0 / (std::exp(-x) + std::exp(x)), exponent);
  }
  weights[0] = 0.0;
  double sum = 0.0;
  for (double w : weights) sum += w;
  double running = 0.0;
  for (double& w : weights) {
    running += sum > 0.0 ? w / sum : 0.0;
    w = running;
  }
  return weights;
}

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
  settings.modelMode = modelMode;
  if (levels) settings.levels = *levels;
  if (bedCounts) bedCounts->ApplyTo(settings);
  StoreExtent(settings, extent);
}

MeshSaveInputs MeshSaveInputs::Of(const CGlobalSettings& settings) {
  MeshSaveInputs inputs;
  inputs.transform = MapTransform::Of(&settings);
  inputs.threeD = settings.modelMode == kThreeDMode;
  inputs.levelCount = settings.levelCount;
  SplitPath(settings.projectBasePath, inputs.baseName, 1);
  return inputs;
}

CCaseMeshFiles::CCaseMeshFiles(CCaseMesh& caseMesh, CCaseDataList* store, CBoundaryState& boundary,
                               CNodeStringPicking& picking, CHistoryStreams& histories,
                               std::unique_ptr<CModelParameterSet>& parameters)
    : m_caseMesh(caseMesh),
      m_store(store),
      m_boundary(boundary),
      m_picking(picking),
      m_histories(histories),
      m_parameters(parameters) {}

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
  // Read: both files whole into the staged mesh before anything else changes.
  CStagedMesh staged(*caseData, meshName);
  CMainMeshReader reader(staged);
  const bool levelsInHeader = inputs.geoHeaderCount == kLevelsHeader;
  const FileRead<GeometryHeader> geometry =
      ReadGeometryFile(path, {GeometryLines::Numbers, levelsInHeader}, reader);
  reader.EndProgress();
  if (!ReportFileOutcome(geometry.outcome)) return result;
  const GeometryHeader& header = geometry.record;
  const int headerLevels = levelsInHeader ? header.layers + 1 : 0;
  const int levelCount = headerLevels > 0 ? headerLevels : inputs.levelCount;
  std::optional<VerticalLayerFileContent> layers;
  if ((levelsInHeader || levelCount > 0) &&
      !ReadLayers(LayerFilePath(path, inputs.baseName),
                  {reader.WetNodes(), levelCount, header.NodeCount()}, layers))
    return result;
  staged.Commit();

  // Apply: the files are sound, from here on the project takes the new mesh.
  TakeStagedMesh(m_caseMesh, meshName, header, staged, reader.Main());
  ReplaceParameterSet(inputs.baseName, FolderOf(path));
  m_histories.CloseAll();
  result.planeCountJK = header.ni;
  result.planeCountKI = header.nj;
  result.meshRotated = inputs.transform.cosine != 1.0 && inputs.transform.sine != 0.0 ? 1 : 0;
  if (headerLevels > 0) result.levelCount = headerLevels;
  if (layers) {
    SetUpPlanes(*caseData, staged, reader, *layers, result);
  } else {
    result.modelMode = kTwoDMode;
    RemovePlaneMeshes(*caseData);
  }
  const MainVariables& main = reader.Main();
  for (CVariable* variable : {main.waterSurface, main.bed, main.roughness})
    variable->KeepInitialRange();
  reader.CloseNodes();
  result.bedCounts = LoadCaseBed(inputs);
  result.extent = reader.Extent();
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
  std::vector<std::uint8_t> wet(mesh.Nodes().size());
  for (std::size_t n = 0; n < wet.size(); ++n) wet[n] = mesh.Nodes()[n].code != mesh.deadCode;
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
  const FileRead<GeometryHeader> read = ReadGeometryHeader(casePath);
  const GeometryHeader& header = read.record;
  if (read.outcome.status == FileStatus::Missing || header.entries < 2) return 0;
  return header.ni == ni && header.nj == nj ? 1 : 0;
}
