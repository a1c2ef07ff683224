// Loading and saving the case mesh: the geometry file with its vertical layer file, the 3D
// plane meshes built from the levels, and the default bed of a case without a bed file.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/ReplacementFile.h"
#include "io/TextFields.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "formats/ModelParameterSet.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/MeshPlanes.h"
#include "project/Project.h"
#include "project/ProjectFileSupport.h"

namespace {

// The geoHeaderCount at which LoadMesh returns 0 at once, without a message.
constexpr int kUnstructuredHeader = 4;
// Values of the settings' modelMode: SetUpLevels stores one after a load, and SaveMesh tests it to
// decide on the third header entry and the layer file.
constexpr int kThreeDMode = 6;
constexpr int kTwoDMode = 0;
// A node line holds six numbers and their separators; a layer entry at least one character
// and a separator per value.
constexpr std::uintmax_t kShortestNodeLine = 12;
constexpr std::uintmax_t kShortestLayerValue = 2;
// The integers ahead of a node's elevations. Only the second, the bed level, is used on reading.
constexpr int kLayerEntryIntegers = 5;
// The id under which a mesh is read before it takes the place of the old one.
constexpr int kStagingId = -999999;
constexpr std::size_t kBedLineLimit = 200;

const char* const kOpenCaption = "QOVA_GUI-Geometry File Open Error";
const char* const kReadingCaption = "QOVA_GUI-Geometry File Reading Error";
const char* const kHeaderMessage = "Line No. 1 should contain two or three entries.";
const char* const kLineCountMessage =
    "The number of lines in file do not match the Imax and Jmax given.";
const char* const kLayerMessage =
    "The vertical layer file does not hold an entry for every wet node of the mesh.";

struct SMeshHeader {
  int ni = 0, nj = 0;
  int levelCount = 0;  // 0 for a 2D header
};

// Starts inside out, so that the first value added becomes both minimum and maximum.
struct SExtent {
  double xMin = 1e20, xMax = -1e20, yMin = 1e20, yMax = -1e20, zMin = 1e20, zMax = -1e20;
  void AddPoint(double x, double y) {
    xMin = std::min(xMin, x), xMax = std::max(xMax, x);
    yMin = std::min(yMin, y), yMax = std::max(yMax, y);
  }
  void AddElevation(double z) { zMin = std::min(zMin, z), zMax = std::max(zMax, z); }
};

std::string FolderOf(const std::string& path) {
  std::string folder;
  SplitPath(path, folder, 0);
  return folder;
}

// The layer file takes its folder from the geometry file but its name from the project:
// "/a/old.geo" in the project "river" leads to "/a/river.fuz".
std::string LayerFilePath(const std::string& geometryPath) {
  return FolderOf(geometryPath) + "/" + ProjectBaseName() + ".fuz";
}

// The header counts are checked against the file before anything is made of them: the
// message that refuses the file, or null.
const char* ReadMeshHeader(CLineReader& in, int headerCount, std::uintmax_t fileSize,
                           SMeshHeader& header) {
  if (!in.ReadInt(header.ni) || !in.ReadInt(header.nj)) return kHeaderMessage;
  if (headerCount == 3) {
    int layers = 0;
    // The file counts layers, the program levels, so 10 layers give 11 levels. The upper bound
    // keeps the addition from overflowing.
    if (!in.ReadInt(layers) || layers < 1 || layers >= std::numeric_limits<int>::max())
      return kHeaderMessage;
    header.levelCount = layers + 1;
  }
  if (header.ni < 1 || header.nj < 1) return kHeaderMessage;
  // Multiplied in the wide type, since two large int counts could overflow. A 100 by 50 mesh has
  // 5000 nodes and is refused when its file is shorter than 60000 bytes.
  const std::uintmax_t nodes = static_cast<std::uintmax_t>(header.ni) * header.nj;
  return nodes <= fileSize / kShortestNodeLine ? nullptr : kLineCountMessage;
}

// The mesh block and data set being read, under a name and id nobody uses, so that a file that
// fails half way can be dropped and an older mesh of the same name survives until the new one
// is complete.
class CStagedMesh {
 public:
  CStagedMesh(CCaseData& caseData, const std::string& meshName, int ni, int nj)
      : m_caseData(caseData), m_meshName(meshName) {
    caseData.AddMeshBlock(StagingName(), kStagingId, ni, nj, 1);
    caseData.AddDataSet(StagingName(), kStagingId, ni, nj, 1);
    // Either pointer may be null when the staged pair could not be added; LoadMesh tests both
    // before it reads a node.
    block = caseData.GetMeshBlockById(kStagingId);
    data = caseData.GetDataSetById(kStagingId);
  }
  // An early return from LoadMesh ends here, which removes the half-read pair. After Commit the
  // pair belongs to the case data and must stay.
  ~CStagedMesh() {
    if (m_committed) return;
    m_caseData.RemoveMeshBlockById(kStagingId);
    m_caseData.RemoveDataSetById(kStagingId);
  }
  CStagedMesh(const CStagedMesh&) = delete;
  CStagedMesh& operator=(const CStagedMesh&) = delete;

  // The old mesh and data set of the name go; the staged ones take their name and id 0.
  void Commit() {
    // The removal has to come before the renaming, or the search by name would find the staged
    // pair as well. It loops because more than one block or data set may bear the name. The staged
    // objects themselves are only renamed, and LoadMesh goes on using the same pointers.
    while (m_caseData.RemoveMeshBlockByName(m_meshName)) {
    }
    while (CDataSet* old = m_caseData.GetDataSet(m_meshName)) m_caseData.RemoveDataSetById(old->GetId());
    block->SetName(m_meshName);
    block->SetId(0);
    data->SetName(m_meshName);
    data->SetId(0);
    m_committed = true;
  }

  CMeshBlock* block = nullptr;
  CDataSet* data = nullptr;

 private:
  // Differs from the mesh name, so the removals by name in Commit pass over the staged pair.
  std::string StagingName() const { return m_meshName + "\n(loading)"; }

  CCaseData& m_caseData;
  std::string m_meshName;
  bool m_committed = false;
};

struct SMainVariables {
  CVariable* waterSurface = nullptr;
  CVariable* bed = nullptr;
  CVariable* roughness = nullptr;
  CVariable* initialBed = nullptr;
};

// SaveMesh and WriteVerticalLayers find these variables by name, so a name changed here must
// change there too.
SMainVariables AddMainVariables(CDataSet& data, int ni, int nj) {
  data.AddVariable("Initial Water Surface", 0, ni, nj, 1);
  data.AddVariable("Initial Bed Elevation", 1, ni, nj, 1);
  data.AddVariable("Bed Roughness", 2, ni, nj, 1);
  data.AddVariable("IniBed", 49, ni, nj, 1);
  return {data.GetVariable("Initial Water Surface"), data.GetVariable("Initial Bed Elevation"),
          data.GetVariable("Bed Roughness"), data.GetVariable("IniBed")};
}

// Reads the node lines, and in 3D the layer entry of every wet node, into the staged mesh.
class CMeshNodeReader {
 public:
  // layers: the layer file of a 3D mesh with levelCount levels, else null.
  CMeshNodeReader(CLineReader& geometry, CLineReader* layers, int levelCount,
                  const SMeshHeader& header, CStagedMesh& staged)
      : m_geometry(geometry), m_layers(layers), m_header(header), m_block(*staged.block) {
    m_main = AddMainVariables(*staged.data, header.ni, header.nj);
    if (layers) {
      // LoadMesh passes a layer file only with a level count of at least 1, so the column is never
      // empty when ReadLayerEntry takes its front and back.
      m_levelVariables = AddLevelVariables(*staged.data, header.ni, header.nj, levelCount);
      m_column.resize(static_cast<std::size_t>(levelCount));
    }
  }

  // "" when every node was read, else the message that refuses the file.
  std::string ReadNodes() {
    CProgressBar progress("Loading Mesh...", kProgressWidthPercent, m_header.nj, true, 0);
    auto nodes = m_block.EditNodes();
    // The node index runs along i first, n = j * ni + i: with ni = 10, the node i = 2, j = 3 is
    // number 32. SaveMesh writes in the same order.
    int n = 0;
    for (int j = 0; j < m_header.nj; ++j) {
      for (int i = 0; i < m_header.ni; ++i, ++n) {
        if (!ReadNode(n, nodes)) return kLineCountMessage;
        // The node line must be read first because its code tells whether a layer entry follows.
        // Dead nodes have none; reading one for them would shift the entries of the nodes after
        // them.
        if (m_layers && m_block.Nodes()[n].code != m_block.deadCode && !ReadLayerEntry(n))
          return kLayerMessage;
      }
      progress.StepIt();
    }
    return std::string();
  }

  const SExtent& Extent() const { return m_extent; }
  const SMainVariables& MainVariables() const { return m_main; }
  const SLevelVariables& LevelVariables() const { return m_levelVariables; }
  // The column of the last wet node whose top lies above its bottom; empty when none.
  const std::vector<double>& LastOpenColumn() const { return m_lastOpenColumn; }

 private:
  // The order is x, y, water surface, bed, code, roughness, as SaveMesh writes it. The bed
  // elevation is kept in the node and in two variables, "Initial Bed Elevation" and "IniBed".
  bool ReadNode(int n, CMeshNodeEdit& nodes) {
    double x, y, waterSurface, bed, roughness;
    int code;
    if (!m_geometry.ReadDouble(x) || !m_geometry.ReadDouble(y) ||
        !m_geometry.ReadDouble(waterSurface) || !m_geometry.ReadDouble(bed) ||
        !m_geometry.ReadInt(code) || !m_geometry.ReadDouble(roughness))
      return false;
    nodes[n].Set(x, y, bed, code);
    m_main.waterSurface->SetValue(n, waterSurface);
    m_main.bed->SetValue(n, bed);
    m_main.roughness->SetValue(n, roughness);
    m_main.initialBed->SetValue(n, bed);
    // A dead node keeps its place in the mesh but stays out of the extent, so its coordinates
    // cannot widen the view. Its levels are set to 0 because the layer file has no values for it.
    if (code == m_block.deadCode) {
      for (CVariable* level : m_levelVariables.levels) level->SetValue(n, 0.0);
      return true;
    }
    m_extent.AddPoint(x, y);
    m_extent.AddElevation(bed);
    return true;
  }

  // Entries are matched to wet nodes by their order; the node number in entry[0] is read but not
  // compared.
  bool ReadLayerEntry(int n) {
    int entry[kLayerEntryIntegers];
    for (int& value : entry)
      if (!m_layers->ReadInt(value)) return false;
    // The file counts levels from 1.
    m_levelVariables.bedLevel->SetValue(n, entry[1] - 1);
    for (double& elevation : m_column) {
      if (!m_layers->ReadDouble(elevation)) return false;
      m_extent.AddElevation(elevation);
    }
    // A column whose top is not above its bottom is flattened: 2.0, 2.5, 1.9 is stored as 2.0 on
    // the three levels, while 2.0, 2.5, 3.0 is stored as read. Only the second kind can become the
    // settings' levels.
    const bool open = m_column.back() > m_column.front();
    if (open) m_lastOpenColumn = m_column;
    for (std::size_t k = 0; k < m_column.size(); ++k)
      m_levelVariables.levels[k]->SetValue(n, open ? m_column[k] : m_column.front());
    return true;
  }

  CLineReader& m_geometry;
  CLineReader* m_layers;  // null for a 2D mesh
  SMeshHeader m_header;
  CMeshBlock& m_block;
  SMainVariables m_main;
  SLevelVariables m_levelVariables;
  std::vector<double> m_column;
  std::vector<double> m_lastOpenColumn;
  SExtent m_extent;
};

// The origin is taken from the bare extent, before the margins go on. Wet nodes from x = 100 to
// 300 give originX 100 and, with 5 percent added at both ends, a model and view range of 90 to
// 310. The z range gets no margin.
void StoreExtent(CGlobalSettings& settings, const SExtent& extent) {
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

// A bed file is used when its first line holds anything.
bool HasBedEntries(const std::string& path) {
  CLineReader in(path);
  std::string_view line;
  return in.IsOpen() && in.ReadLine(line, kBedLineLimit) && CountFields(line) > 0;
}

// With alsoById a group that holds the id under another name goes too. This matters for the group
// named after the mesh, as an earlier mesh may have left id 0 under a different name.
void ReplaceGroup(CCaseData& caseData, const std::string& name, int id, bool alsoById) {
  caseData.RemoveNodeStringGroupByName(name);
  if (alsoById) caseData.RemoveNodeStringGroupById(id);
  caseData.AddNodeStringGroup(name, id);
}

// The value of a node variable at n, 0 when the data set lacks it.
double ValueOf(const CVariable* variable, int n) { return variable ? variable->GetValue(n) : 0.0; }

// Writes what ReadLayerEntry expects: five integers, then the elevations from the bottom up. Node
// numbers count from 1 in the file, and the bed level must come in already counted that way.
void WriteLayerEntry(CTextWriter& out, int n, int bedLevelAsWritten,
                     const std::vector<double>& elevations) {
  out.Int(n + 1).Tab().Int(bedLevelAsWritten).Tab().Int(0).Tab().Int(1).Tab().Int(0).EndLine();
  for (double elevation : elevations) out.Fixed8(elevation).EndLine();
}

// sech((k / n - centre) x factor) ^ exponent, the first set to 0, summed up to 1.
std::vector<double> StretchedHeights(int n, int exponent, double centre, double factor) {
  // A weight is the share of the depth between a level and the one below it, so the first must be
  // 0 for the lowest level to lie on the bed. With n = 5 and factor 0 the weights are 0, 1, 1, 1,
  // 1 and the heights 0, 0.25, 0.5, 0.75, 1. With n = 1 the sum is 0, and the test before the
  // division keeps the single height at 0. The caller must pass n of at least 1.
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

// A new parameter set for the case of the geometry file, read from its files.
void ReplaceParameterSet(CProject& project, const std::string& geometryPath) {
  // ReadAll takes no arguments, so the case name and folder have to be in the new set before it is
  // called.
  project.ReplaceModelParameters();
  CModelParameterSet& parameters = project.ModelParameters();
  parameters.caseName = ProjectBaseName();
  parameters.caseFolder = FolderOf(geometryPath);
  parameters.ReadAll();
}

// levelCount 0: a 2D mesh, which has no plane meshes.
void SetUpLevels(CGlobalSettings& settings, CCaseData& caseData, CMeshBlock& mesh,
                 const CMeshNodeReader& reader, int levelCount) {
  if (levelCount == 0) {
    settings.modelMode = kTwoDMode;
    // Plane meshes left by an earlier 3D mesh would otherwise stay beside the 2D one.
    RemovePlaneMeshes(caseData);
    return;
  }
  settings.modelMode = kThreeDMode;
  settings.AllocateVerticalLevels(levelCount);
  // Without an open column the levels stay as AllocateVerticalLevels left them.
  if (!reader.LastOpenColumn().empty()) settings.levels = reader.LastOpenColumn();
  const SExtent& extent = reader.Extent();
  BuildPlaneMeshes(caseData, mesh, reader.LevelVariables(), levelCount,
                   extent.zMax - extent.zMin);
}

}  // namespace

int CProject::ActivateMesh(const std::string& geometryPath) {
  if (!g_pGlobalSettings || !m_pDataStore) return 0;
  CGlobalSettings& settings = *g_pGlobalSettings;
  // Sets the transform that SaveMesh applies to the coordinates to identity, so a mesh saved after
  // this keeps the coordinates it was read with.
  settings.geoX0 = settings.geoY0 = 0.0;
  settings.geoCos = 1.0;
  settings.geoSin = 0.0;
  // Case data 0 is replaced before the file is read, so here, unlike in a direct call of LoadMesh,
  // the old mesh does not outlast a refused file.
  m_pDataStore->RemoveById(0);
  m_pDataStore->AddCaseData(settings.projectBasePath, 0);
  return LoadMesh(geometryPath, settings.projectBasePath);
}

// Works in three stages: the header and the level count are checked against the file sizes, the
// nodes are read into a staged mesh, and only after its commit do the project and settings change.
// Returns 1 when the mesh is in place, else 0.
int CProject::LoadMesh(const std::string& path, const std::string& meshName) {
  if (!g_pGlobalSettings) return 0;
  CGlobalSettings& settings = *g_pGlobalSettings;
  if (settings.geoHeaderCount == kUnstructuredHeader) return 0;
  CCaseData* caseData = MainCaseData(m_pDataStore);
  CLineReader geometry(path);
  if (!geometry.IsOpen() || !caseData) {
    ShowError("Geometry file is not present.", kOpenCaption);
    return 0;
  }
  SMeshHeader header;
  if (const char* fault = ReadMeshHeader(geometry, settings.geoHeaderCount, FileSizeOf(path),
                                         header)) {
    ShowError(fault, kReadingCaption);
    return 0;
  }
  const std::string layerPath = LayerFilePath(path);
  CLineReader layerFile(layerPath);
  // The header's level count goes before the one in the settings. A two-entry header still loads
  // as 3D when a layer file lies beside it and the settings hold a level count; a three-entry
  // header without a layer file loads as 2D.
  const int levelCount = header.levelCount > 0 ? header.levelCount : settings.levelCount;
  const bool threeD = layerFile.IsOpen() && (settings.geoHeaderCount == 3 || levelCount > 0);
  // Checked before the column is allocated. The last value needs no separator, hence the + 1: 11
  // one-digit values take 21 bytes, and 21 / 2 + 1 allows 11.
  if (threeD && (levelCount < 1 ||
                 static_cast<std::uintmax_t>(levelCount) >
                     FileSizeOf(layerPath) / kShortestLayerValue + 1)) {
    ShowError(kLayerMessage, kReadingCaption);
    return 0;
  }

  CStagedMesh staged(*caseData, meshName, header.ni, header.nj);
  if (!staged.block || !staged.data) return 0;
  CMeshNodeReader reader(geometry, threeD ? &layerFile : nullptr, levelCount, header, staged);
  const std::string fault = reader.ReadNodes();
  if (!fault.empty()) {
    ShowError(fault, kReadingCaption);
    return 0;
  }
  staged.Commit();

  // The file is sound: from here on the project and the settings take the new mesh.
  m_caseMesh.m_strMeshName = meshName;
  ReplaceParameterSet(*this, path);
  CloseHistories();
  m_caseMesh.m_nI = header.ni;
  m_caseMesh.m_nJ = header.nj;
  m_caseMesh.m_pMesh = staged.block;
  m_caseMesh.m_pMeshData = staged.data;
  // One JK plane for each i and one KI plane for each j.
  settings.planeCountJK = header.ni;
  settings.planeCountKI = header.nj;
  settings.meshRotated = (settings.geoCos != 1.0 && settings.geoSin != 0.0) ? 1 : 0;
  const SMainVariables& main = reader.MainVariables();
  // The old pointers led into the replaced data set, so the slots are cleared. Slots 0 to 2 are
  // filled here; CreateDefaultBed expects 3 to 5 to be filled by FillBedVariables.
  m_caseMesh.m_pHistoryVariables.assign(kHistoryVariableSlots, nullptr);
  m_caseMesh.m_pHistoryVariables[0] = main.waterSurface;
  m_caseMesh.m_pHistoryVariables[1] = main.bed;
  m_caseMesh.m_pHistoryVariables[2] = main.roughness;

  // A two-entry header leaves the settings' level count as it was.
  if (header.levelCount > 0) settings.levelCount = header.levelCount;
  SetUpLevels(settings, *caseData, *m_caseMesh.m_pMesh, reader, threeD ? levelCount : 0);
  for (CVariable* variable : {main.waterSurface, main.bed, main.roughness})
    variable->KeepInitialRange();
  m_caseMesh.m_pMesh->BuildCellList();
  // Needs the mesh, data set and mesh name set above, because the bed variables are created in and
  // looked up from that data set.
  LoadCaseBed(meshName);
  StoreExtent(settings, reader.Extent());
  ReplaceNodeStringGroups(*caseData, meshName);
  return 1;
}

void CProject::LoadCaseBed(const std::string& meshName) {
  // With the base path "/p/river" and the run "Case-2" this is "/p/river_Case-2/river.bed".
  const std::string bedPath = g_pGlobalSettings->projectBasePath + "_" +
                              g_pGlobalSettings->meshRunName + "/" + ProjectBaseName() + ".bed";
  m_caseMesh.m_pBedComponents.clear();  // they belonged to the old data set
  if (HasBedEntries(bedPath)) LoadBedProperties(bedPath, meshName);
  // A refused bed file leaves the bed to the defaults: every mesh has its bed variables.
  if (!m_caseMesh.m_pMeshData->GetVariable("Bed Erodibility")) CreateDefaultBed();
}

void CProject::CreateDefaultBed() {
  // A negative count is taken as 0, as the counts size arrays and place the component slots.
  const int layers = std::max(g_pGlobalSettings->bedLayerCount, 0);
  const int classes = std::max(g_pGlobalSettings->sizeClassCount, 0);
  // Has to run first: history slots 3 to 5 and the bed components used below must be filled by
  // then.
  FillBedVariables(layers, classes);
  CVariable* erodibility = m_caseMesh.m_pHistoryVariables[3];
  CVariable* deposition = m_caseMesh.m_pHistoryVariables[4];
  CVariable* erosion = m_caseMesh.m_pHistoryVariables[5];
  // One flag per node, 1 where it is not dead; the defaults below are set only at flagged nodes.
  std::vector<std::uint8_t> wet(static_cast<std::size_t>(std::max(m_caseMesh.m_nI * m_caseMesh.m_nJ, 0)));
  for (std::size_t n = 0; n < wet.size(); ++n)
    wet[n] = m_caseMesh.m_pMesh->Nodes()[n].code != m_caseMesh.m_pMesh->deadCode;
  erodibility->SetValueWhere(wet, 1.0);
  deposition->SetValueWhere(wet, 90.0);
  erosion->SetValueWhere(wet, -90.0);
  for (int l = 0; l < layers; ++l) {
    // A layer's thickness sits in slot l and its sample in slot layers + l, the order
    // LinkBedComponents sets up.
    m_caseMesh.m_pBedComponents[l]->SetValueWhere(wet, 0.05);
    m_caseMesh.m_pBedComponents[layers + l]->SetValueWhere(wet, 1.0);
  }
  for (CVariable* variable : {erodibility, deposition, erosion}) variable->KeepInitialRange();
}

// The slots hold the thicknesses, the samples and then the classes. For 3 layers and 2 classes
// there are 14: 0 to 2 thickness, 3 to 5 sample, 6 and 7 initial composition, while 8 to 13 stay
// null here.
void CProject::LinkBedComponents(int layers, int classes) {
  m_caseMesh.m_pBedComponents.assign(static_cast<std::size_t>(2 * layers + 4 * classes), nullptr);
  CField* thickness = m_caseMesh.m_pMeshData->GetField("Layer Thickness");
  CField* sample = m_caseMesh.m_pMeshData->GetField("Layer Sample");
  CField* composition = m_caseMesh.m_pMeshData->GetField("Initial Bed Composition");
  const auto link = [this](CField* field, int count, int first, const std::string& prefix) {
    // A field the data set lacks is passed over, which leaves its slots null.
    for (int c = 0; field && c < count; ++c) {
      CVariable* component = field->GetComponent(c);
      component->SetSourceName(m_caseMesh.m_strMeshName);
      component->SetName(prefix + std::to_string(c + 1));
      m_caseMesh.m_pBedComponents[first + c] = component;
    }
  };
  link(thickness, layers, 0, "Layer ");
  link(sample, layers, layers, "Layer ");
  link(composition, classes, 2 * layers, "Class ");
}

void CProject::ReplaceNodeStringGroups(CCaseData& caseData, const std::string& meshName) {
  ReplaceGroup(caseData, meshName, 0, true);
  ReplaceGroup(caseData, "OneLineDike", 4, false);
  ReplaceGroup(caseData, "WQBNDSTRING", 1, true);
  ReplaceGroup(caseData, "CHBNDSTRING", 2, true);
  ReplaceGroup(caseData, "CSBNDSTRING", 5, true);
  ReplaceGroup(caseData, "POINTDISCHARGE", 6, false);
  // Looked up afresh because the earlier pointers led to the groups just removed.
  m_boundary.m_pWaterQualityGroup = caseData.GetNodeStringGroup("WQBNDSTRING");
  m_boundary.m_pChemicalGroup = caseData.GetNodeStringGroup("CHBNDSTRING");
  m_boundary.m_pCohesiveGroup = caseData.GetNodeStringGroup("CSBNDSTRING");
  m_boundary.m_pPointDischargeGroup = caseData.GetNodeStringGroup("POINTDISCHARGE");
  m_boundary.m_nWaterQualityFlag = m_boundary.m_nChemicalFlag = m_boundary.m_nCohesiveFlag = m_boundary.m_nPointDischargeFlag = 0;
  // The segments of the replaced groups are gone.
  m_picking.m_pCurrentNodeString = m_picking.m_pCurrentStructure = m_picking.m_pCurrentPointDischarge = nullptr;
  m_picking.m_pBoundaryStringRead = nullptr;
}

// Both files are written as replacements and take effect only at their commits at the end, so an
// early return leaves the old pair in place. Returns 1 once the geometry file is committed.
int CProject::SaveMesh(const std::string& path) {
  if (!g_pGlobalSettings) return 0;
  const CGlobalSettings& settings = *g_pGlobalSettings;
  CMeshBlock* mesh = NamedMeshBlock(m_pDataStore, m_caseMesh.m_strMeshName);
  CDataSet* data = NamedDataSet(m_pDataStore, m_caseMesh.m_strMeshName);
  if (!mesh || !data) return 0;
  const bool threeD = settings.modelMode == kThreeDMode;
  const int levelCount = settings.levelCount;
  const CVariable* waterSurface = data->GetVariable("Initial Water Surface");
  const CVariable* bed = data->GetVariable("Initial Bed Elevation");
  const CVariable* roughness = data->GetVariable("Bed Roughness");
  const CVariable* bedLevel = threeD ? data->GetVariable("3D_ID") : nullptr;
  const SLevelVariables levels =
      bedLevel ? FindLevelVariables(*data, levelCount) : SLevelVariables{};

  CReplacementFile geometryFile(path);
  if (!geometryFile.IsOpen()) return 0;
  std::unique_ptr<CReplacementFile> layerFile;
  if (bedLevel) {
    layerFile = std::make_unique<CReplacementFile>(LayerFilePath(path));
    if (!layerFile->IsOpen()) return 0;
  }
  CProgressBar progress("Saving Mesh...", kProgressWidthPercent, mesh->nj, true, 0);
  CTextWriter& out = geometryFile.Writer();
  out.Int(mesh->ni).Tab().Int(mesh->nj);
  // The file holds layers, so 11 levels are written as 10 and ReadMeshHeader adds the 1 back.
  if (threeD) out.Tab().Int(levelCount - 1);
  out.EndLine();
  std::vector<double> column(static_cast<std::size_t>(std::max(levelCount, 0)));
  for (int j = 0, n = 0; j < mesh->nj; ++j) {
    for (int i = 0; i < mesh->ni; ++i, ++n) {
      const CMeshNode& node = mesh->Nodes()[n];
      // Turns the node by the stored angle and then shifts it. With cosine 0, sine 1 and the shift
      // 100, 200, the node (3, 4) is written as (96, 203). The mesh in memory keeps its own
      // coordinates.
      out.Fixed8(settings.geoCos * node.x - settings.geoSin * node.y + settings.geoX0).Tab();
      out.Fixed8(settings.geoSin * node.x + settings.geoCos * node.y + settings.geoY0).Tab();
      out.Fixed8(ValueOf(waterSurface, n)).Tab().Fixed8(ValueOf(bed, n)).Tab();
      out.Int(node.code).Tab().Fixed8(ValueOf(roughness, n)).EndLine();
      // The loader expects no layer entry for a dead node, so none is written.
      if (!layerFile || node.code == mesh->deadCode) continue;
      for (int k = 0; k < levelCount; ++k) column[k] = ValueOf(levels.levels[k], n);
      // The loader counts levels from 0, the file from 1.
      WriteLayerEntry(layerFile->Writer(), n, static_cast<int>(bedLevel->GetValue(n)) + 1, column);
    }
    progress.StepIt();
  }
  // The layer file goes first; when it cannot be replaced, the geometry file is not committed
  // either.
  if (layerFile && !layerFile->Commit()) return 0;
  return geometryFile.Commit() ? 1 : 0;
}

// Spreads the levels of each wet node between its bed and water surface, writes them as a layer
// file and then saves the mesh. The stretched heights are the same for the whole mesh; only bottom
// and top differ from node to node.
int CProject::WriteVerticalLayers(const std::string& path, int exponent, double centre,
                                  double factor) {
  if (!g_pGlobalSettings) return 0;
  CGlobalSettings& settings = *g_pGlobalSettings;
  const int n = settings.levelCount;
  CMeshBlock* mesh = NamedMeshBlock(m_pDataStore, m_caseMesh.m_strMeshName);
  CDataSet* data = NamedDataSet(m_pDataStore, m_caseMesh.m_strMeshName);
  if (n < 1 || !mesh || !data) return 0;
  const std::string folder = FolderOf(path);
  // An older layer file is kept under the ending ".fuz0". When this copy fails the work goes on
  // without it.
  if (FileExists(path)) {
    std::error_code error;
    std::filesystem::copy_file(path, folder + "/" + ProjectBaseName() + ".fuz0",
                               std::filesystem::copy_options::overwrite_existing, error);
  }
  // Computed results are used only when both bed and surface exist, so that a column never runs
  // from a computed bed to an initial surface or the other way round.
  const bool results = data->GetVariable("Flw Bed Elevation") && data->GetVariable("Water Surface");
  const CVariable* bed = data->GetVariable(results ? "Flw Bed Elevation" : "Initial Bed Elevation");
  const CVariable* surface = data->GetVariable(results ? "Water Surface" : "Initial Water Surface");
  const CVariable* bedLevel = data->GetVariable("3D_ID");
  const SLevelVariables levels = FindLevelVariables(*data, n);
  const std::vector<double> heights = StretchedHeights(n, exponent, centre, factor);
  settings.AllocateVerticalLevels(n);

  CReplacementFile file(path);
  if (!file.IsOpen()) return 0;
  std::vector<double> column(static_cast<std::size_t>(n));
  const int nodeCount = mesh->ni * mesh->nj;
  for (int index = 0; index < nodeCount; ++index) {
    if (mesh->Nodes()[index].code == mesh->deadCode) continue;
    const double bottom = ValueOf(bed, index);
    const double top = ValueOf(surface, index);
    for (int k = 0; k < n; ++k) {
      // With the bottom at 2, the top at 6 and a height of 0.25 the level lies at 3.
      column[k] = bottom + (top - bottom) * heights[k];
      // Overwritten node by node, so the settings end up with the column of the last wet node.
      settings.levels[k] = column[k];
      // The variables must take the new levels too, because SaveMesh writes its layer file from
      // them.
      if (CVariable* level = levels.levels[k]) level->SetValue(index, column[k]);
    }
    // Without the "3D_ID" variable the bed level is written as 1, the lowest in the file's count.
    const int written = bedLevel ? static_cast<int>(bedLevel->GetValue(index)) + 1 : 1;
    WriteLayerEntry(file.Writer(), index, written, column);
  }
  if (!file.Commit()) return 0;
  // In 3D mode with a "3D_ID" variable this also writes the layer file beside the geometry file,
  // from the levels stored above.
  return SaveMesh(folder + "/" + ProjectBaseName() + ".geo");
}

// Tells whether the case's geometry file has the given node counts, and first copies the project's
// geometry there when the case has none. A file starting with "120 45" matches ni = 120 and nj =
// 45; a third header entry is not compared. A failed copy or an unreadable count gives 0, just as
// a mismatch does.
int CProject::CheckCaseMeshHeader(int ni, int nj, const std::string& name,
                                  const std::string& caseFolder) {
  const std::string casePath = caseFolder + "/" + name + ".geo";
  if (!FileExists(casePath)) {
    if (!g_pGlobalSettings) return 0;
    std::error_code error;
    std::filesystem::copy_file(g_pGlobalSettings->projectBasePath + ".geo", casePath, error);
    if (error) return 0;
  }
  CLineReader in(casePath);
  int fileNi = 0, fileNj = 0;
  if (!in.ReadInt(fileNi) || !in.ReadInt(fileNj)) return 0;
  return fileNi == ni && fileNj == nj ? 1 : 0;
}
