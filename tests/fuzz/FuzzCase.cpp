/*
 * Feeds arbitrary bytes to the program's file readers and writers by planting them as files of a
 * small river case in a temporary folder. A run writes the bytes under the name the program uses,
 * loads them, and then saves, plays back or exports what came out; runs that need a mesh load a
 * generated one first. The constructor redirects the global settings and the process's current
 * folder to the case and the destructor puts both back, so two cases may nest but must not overlap
 * in any other way. The free functions at the end cut one fuzz input into files.
 */
#include "FuzzCase.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "FlowHistoryBytes.h"
#include "export/BmpToTiff.h"
#include "formats/CaseInfoFile.h"
#include "formats/ModelParameterSet.h"
#include "formats/MonitorPointFile.h"
#include "formats/SandBagFiles.h"
#include "model/CaseInfo.h"
#include "model/NodeList.h"
#include "model/SandBagList.h"
#include "project/HistoryStreams.h"
#include "project/ModelFileLoader.h"

namespace {

constexpr double kSpacing = 10.0;
// Node codes for the fifth column of a mesh row: 0 for an ordinary interior node, then one for
// dead nodes and one for the outer ring.
constexpr int kNormalCode = 0;
constexpr int kDeadCode = -10000;
constexpr int kSpecialCode = -20000;

// Answers with the agreeing button, so the program carries on past its questions. The switch has
// no default, which lets a compiler warn when a new button set is added; the Yes sets leave it by
// break and share the final return.
MessageAnswer FirstButton(MessageButtons buttons) {
  switch (buttons) {
    case MessageButtons::Ok:
    case MessageButtons::OkCancel:
      return MessageAnswer::Ok;
    case MessageButtons::YesNo:
    case MessageButtons::YesNoCancel:
      break;
  }
  return MessageAnswer::Yes;
}

// An inlet along J = 0 with a hydrograph, bedload and suspended load, an outlet along the last
// row with a rating curve and suspended load, and an outlet along I = 0 with a stage
// hydrograph and tidal effects: every series file of the solver boundary files is read.
const char* const kSeriesNodeStrings =
    "3\n"
    "1\t0\t3\t0\t1\t3\t3\t0.0\t0.0\t0.0\n"
    "0.0\triver.dhg\n"
    "river.bbc\n"
    "river.sbc\n"
    "1\t3\t3\t3\t2\t3\t2\t0.0\t0.0\t0.0\n"
    "0.0\triver.rcv\n"
    "river.sbc\n"
    "0\t1\t0\t2\t2\t4\t0\t0.0\t0.0\t0.0\n"
    "0.0\triver.shg\n"
    "1\n";

// The good bytes stand in for each series that is not under test in a run, so a reader isn't
// stopped by a neighbouring file.
struct SeriesFile {
  const char* extension;
  const char* goodBytes;
};

// SeriesExtensions lists the names in this order, and RunSeriesFile writes every entry. A new
// series needs a row here to be written at all.
const SeriesFile kSeriesFiles[] = {
    {".dhg", "2\n0\t10\n3600\t20\n"},          {".rcv", "2\n0\t1\n10\t2\n"},
    {".shg", "2\n0\t1.5\n3600\t1.75\n"},       {".bbc", "1\t2\n0\t2.5\t1\n3600\t5\t1\n"},
    {".sbc", "1\t2\n0\t0.5\t1\n3600\t1\t1\n"}, {".sgp", "1\n0.001\n"},
};

// One inlet along J = 0 with a total discharge: it becomes a string of the water-quality,
// chemical and cohesive groups too.
const char* const kBoundaryNodeStrings =
    "1\n"
    "1\t0\t3\t0\t1\t2\t0\t0.0\t0.0\t0.0\n"
    "0.0\t25.0\n";

// The index is the constituent number that RunBoundarySeriesFile hands to the project. Each slot
// needs a name: a larger constant would leave null pointers at the end, which neither the list of
// names nor the comparison there can take.
const char* const kWaterQualityExtensions[CProject::kWaterQualityConstituents] = {
    ".wq_hyd1NH3",  ".wq_hyd2NO3", ".wq_hyd3PO4", ".wq_hyd4PHYT",
    ".wq_hyd5CBOD", ".wq_hyd6DO",  ".wq_hyd7ON",  ".wq_hyd8OP"};

// Ties an extension to the member functions that read and write it, so that one RunParameterFile
// serves every parameter file.
struct ParameterFile {
  ParameterFamily family;
  const char* extension;
  void (CModelParameterSet::*read)();
  int (CModelParameterSet::*write)();
};

// Extensions have to be unique, since RunParameterFile takes the first match. The order within a
// family counts too, because PickFuzzFile chooses by position: among the five flow files a first
// byte of 7 gives 7 % 5 = 2, which is .nm_pmt. Adding or moving a row makes saved fuzz inputs pick
// other files.
const ParameterFile kParameterFiles[] = {
    {ParameterFamily::Flow, ".flw_pmt", &CModelParameterSet::ReadFlowParameters,
     &CModelParameterSet::WriteFlowParameters},
    {ParameterFamily::Flow, ".ph_pmt", &CModelParameterSet::ReadPhysicalParameters,
     &CModelParameterSet::WritePhysicalParameters},
    {ParameterFamily::Flow, ".nm_pmt", &CModelParameterSet::ReadNumericalParameters,
     &CModelParameterSet::WriteNumericalParameters},
    {ParameterFamily::Flow, ".sm_pmt", &CModelParameterSet::ReadOutputOptions,
     &CModelParameterSet::WriteOutputOptions},
    {ParameterFamily::Flow, ".b90", &CModelParameterSet::ReadBedRoughnessParameters,
     &CModelParameterSet::WriteBedRoughnessParameters},
    {ParameterFamily::Sediment, ".sed_pmt", &CModelParameterSet::ReadSedimentParameters,
     &CModelParameterSet::WriteSedimentParameters},
    {ParameterFamily::Sediment, ".sd_pmt", &CModelParameterSet::ReadSedimentGeneralParameters,
     &CModelParameterSet::WriteSedimentGeneralParameters},
    {ParameterFamily::Sediment, ".ns_pmt", &CModelParameterSet::ReadSedimentTransportOptions,
     &CModelParameterSet::WriteSedimentTransportOptions},
    {ParameterFamily::Sediment, ".sgp", &CModelParameterSet::ReadSizeClassFile,
     &CModelParameterSet::WriteSizeClassFile},
    {ParameterFamily::Sediment, ".bank", &CModelParameterSet::ReadBankErosionParameters,
     &CModelParameterSet::WriteBankErosionParameters},
    {ParameterFamily::WindAndThreeD, ".wind", &CModelParameterSet::ReadWindParameters,
     &CModelParameterSet::WriteWindParameters},
    {ParameterFamily::WindAndThreeD, ".pmt3d", &CModelParameterSet::Read3DParameters,
     &CModelParameterSet::Write3DParameters},
    {ParameterFamily::Cohesive, ".cs_sgp", &CModelParameterSet::ReadCohesiveSizeGroups,
     &CModelParameterSet::WriteCohesiveSizeGroups},
    {ParameterFamily::Cohesive, ".cs_sample", &CModelParameterSet::ReadCohesiveBedSamples,
     &CModelParameterSet::WriteCohesiveBedSamples},
    {ParameterFamily::Cohesive, ".cs_consld", &CModelParameterSet::ReadCohesiveConsolidation,
     &CModelParameterSet::WriteCohesiveConsolidation},
    {ParameterFamily::Cohesive, ".cs_pmt", &CModelParameterSet::ReadCohesiveParameters,
     &CModelParameterSet::WriteCohesiveParameters},
    {ParameterFamily::Chemical, ".ch_opt", &CModelParameterSet::ReadChemicalOptions,
     &CModelParameterSet::WriteChemicalOptions},
    {ParameterFamily::Chemical, ".ch_dif", &CModelParameterSet::ReadChemicalDispersion,
     &CModelParameterSet::WriteChemicalDispersion},
    {ParameterFamily::Chemical, ".ch_pmt", &CModelParameterSet::ReadChemicalParameters,
     &CModelParameterSet::WriteChemicalParameters},
    {ParameterFamily::Chemical, ".ch_ini", &CModelParameterSet::ReadChemicalInitialConditions,
     &CModelParameterSet::WriteChemicalInitialConditions},
    {ParameterFamily::Chemical, ".ch_bed", &CModelParameterSet::ReadChemicalBedParameters,
     &CModelParameterSet::WriteChemicalBedParameters},
    {ParameterFamily::WaterQuality, ".wq_opt", &CModelParameterSet::ReadWqOptions,
     &CModelParameterSet::WriteWqOptions},
    {ParameterFamily::WaterQuality, ".wq_pmt", &CModelParameterSet::ReadWqParameters,
     &CModelParameterSet::WriteWqParameters},
    {ParameterFamily::WaterQuality, ".wq_ini", &CModelParameterSet::ReadWqInitialConcentrations,
     &CModelParameterSet::WriteWqInitialConcentrations},
    {ParameterFamily::WaterQuality, ".wq_temp", &CModelParameterSet::ReadWqTemperature,
     &CModelParameterSet::WriteWqTemperature},
    {ParameterFamily::WaterQuality, ".wq_cli", &CModelParameterSet::ReadWqClimate,
     &CModelParameterSet::WriteWqClimate},
    {ParameterFamily::WaterQuality, ".wq_profile", &CModelParameterSet::ReadWqProfiles,
     &CModelParameterSet::WriteWqProfiles},
    {ParameterFamily::WaterQuality, ".wq_dif", &CModelParameterSet::ReadWqDispersion,
     &CModelParameterSet::WriteWqDispersion},
    {ParameterFamily::WaterQuality, ".wq_ss", &CModelParameterSet::ReadWqSuspendedSediment,
     &CModelParameterSet::WriteWqSuspendedSediment},
};

// Binary mode keeps NUL bytes and line ends as they are on every platform. The stream is a
// temporary, so it is flushed and closed when the statement ends, before a reader opens the file.
void WriteBytes(const std::string& path, std::string_view bytes) {
  std::ofstream(path, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// The callback captures this, so the object has to stay at one address for as long as the base may
// report to it.
CFuzzPlatform::CFuzzPlatform()
    : CScriptedPlatform([this](const std::string& what) { m_surprises.push_back(what); }) {}

// The answer is queued before the base class shows the message, so a scripted answer is waiting
// for whatever message the input provokes and no run has to foresee it.
MessageAnswer CFuzzPlatform::Show(const std::string& text, const std::string& caption,
                                  MessageButtons buttons, MessageIcon icon) {
  QueueAnswer(FirstButton(buttons));
  return CScriptedPlatform::Show(text, caption, buttons, icon);
}

// Writes the two sizes and then one row a node, with i running fastest. For ni = 5 and nj = 4,
// node i = 1, j = 2 gets x 10, y 20, 1.0, 0.2, code 0 and 0.03. One interior node, i = 3, j = 2,
// is dead, which leaves 19 of 20 active. GoodFlowHistory repeats the ring and dead rules and has
// to change with them.
std::string FuzzMeshText(const FuzzMesh& mesh) {
  std::string text = std::to_string(mesh.ni) + "\t" + std::to_string(mesh.nj) + "\n";
  for (int j = 0; j < mesh.nj; ++j) {
    for (int i = 0; i < mesh.ni; ++i) {
      const bool ring = i == 0 || j == 0 || i == mesh.ni - 1 || j == mesh.nj - 1;
      // The ring test matters on a thin mesh: with ni = 2 the candidate column ni - 2 is 0, which
      // lies on the ring, so no single node is made dead.
      const bool dead = mesh.allDead || (i == mesh.ni - 2 && j == mesh.nj - 2 && !ring);
      // Dead is tested before ring, so allDead covers the outer nodes as well.
      const int code = dead ? kDeadCode : ring ? kSpecialCode : kNormalCode;
      text += std::to_string(kSpacing * i) + "\t" + std::to_string(kSpacing * j) + "\t1.0\t" +
              std::to_string(0.1 * j) + "\t" + std::to_string(code) + "\t0.03\n";
    }
  }
  return text;
}

// The old settings pointer is saved in the initializer list, before the body replaces it; the
// destructor needs that value.
CFuzzCase::CFuzzCase(FuzzMesh mesh) : m_mesh(mesh), m_previousSettings(g_pGlobalSettings) {
  g_pGlobalSettings = &m_settings;
  m_settings.projectBasePath = ProjectBase();
  std::error_code error;
  std::filesystem::create_directory(CaseFolder(), error);
  // Has to be read before the next line changes it. On failure it comes back empty, which the
  // destructor takes as nothing to restore. The error_code overloads keep file system failures
  // from throwing out of the constructor.
  m_previousFolder = std::filesystem::current_path(error);
  // From here a relative path opened during a run resolves inside the temporary case folder.
  std::filesystem::current_path(CaseFolder(), error);
  m_store.AddCaseData(ProjectBase(), 0);
  m_project.SetDataStore(&m_store);
}

// The body runs before the members are destroyed, so the process has left the case folder by the
// time m_folder goes. Some platforms won't remove a folder that is still the current one.
CFuzzCase::~CFuzzCase() {
  std::error_code error;
  if (!m_previousFolder.empty()) std::filesystem::current_path(m_previousFolder, error);
  g_pGlobalSettings = m_previousSettings;
}

std::string CFuzzCase::ProjectBase() const { return m_folder.File("river"); }

std::string CFuzzCase::CaseFolder() const { return ProjectBase() + "_" + m_settings.meshRunName; }

// Case files sit inside the case folder: CaseFile(".bed") is river.bed in there, whereas
// ProjectBase() + ".geo" lies one level up, beside the folder. Mixing up the two plants the bytes
// where the program doesn't look.
std::string CFuzzCase::CaseFile(std::string_view extension) const {
  return CaseFolder() + "/river" + std::string(extension);
}

std::string CFuzzCase::WriteCaseFile(const std::string& name, std::string_view bytes) const {
  const std::string path = CaseFolder() + "/" + name;
  WriteBytes(path, bytes);
  return path;
}

std::string CFuzzCase::ReadFile(const std::string& path) { return CTempFolder::Read(path); }

// --- the program's entry points, each called from here only ---------------------------------

int CFuzzCase::LoadMesh(const std::string& geometryPath) {
  return m_project.LoadMesh(geometryPath, ProjectBase());
}

int CFuzzCase::LoadNodeStrings(const std::string& path) {
  return m_project.LoadNodeStringFile(path);
}

// Saves whatever the load returned, so the writer also meets the state that a refused file leaves
// behind. The .bnd file is looked for on disk because the result of the save isn't kept.
CFuzzCase::NodeStringRun CFuzzCase::LoadAndSaveNodeStrings(const std::string& path) {
  NodeStringRun run;
  run.loaded = LoadNodeStrings(path);
  m_project.SaveNodeStringFile(path);
  std::error_code error;
  run.solverFilesWritten = std::filesystem::exists(CaseFile(".bnd"), error);
  return run;
}

// Gives the mesh that most runs build on; they go on when it returns 1 and stop otherwise. The
// header count is set before LoadMesh, so the loader already sees it.
int CFuzzCase::LoadCaseMesh() {
  const std::string path = ProjectBase() + ".geo";
  WriteBytes(path, FuzzMeshText(m_mesh));
  m_settings.geoHeaderCount = 2;
  return LoadMesh(path);
}

// A layers value of nullopt leaves no .fuz file at all, which is a different case from an empty
// one. The check and the load both run whatever the check says, so each meets the raw bytes; the
// save overwrites the same path and needs a loaded mesh.
CFuzzCase::GeometryRun CFuzzCase::RunGeometryFiles(std::string_view geometry,
                                                   std::optional<std::string_view> layers) {
  const std::string path = ProjectBase() + ".geo";
  WriteBytes(path, geometry);
  if (layers) WriteBytes(ProjectBase() + ".fuz", *layers);
  GeometryRun run;
  CModelFileLoader loader;
  loader.importNodeStrings = 0;  // the import has a run of its own
  run.checked = loader.CheckGeometryFile(ProjectBase());
  run.loaded = LoadMesh(path);
  if (run.loaded == 1) run.saved = m_project.SaveMesh(path);
  return run;
}

// The result of the load is passed over on purpose of coverage alone: the save runs either way and
// its result is returned, or 0 when the mesh did not load.
int CFuzzCase::RunBedFile(std::string_view bed) {
  if (LoadCaseMesh() != 1) return 0;
  const std::string path = CaseFile(".bed");
  WriteBytes(path, bed);
  m_project.LoadBedProperties(path, ProjectBase());
  return m_project.SaveBedProperties(path, ProjectBase());
}

CFuzzCase::NodeStringRun CFuzzCase::RunNodeStringFile(std::string_view nodeStrings) {
  if (LoadCaseMesh() != 1) return {};
  const std::string path = CaseFile(".nsg");
  WriteBytes(path, nodeStrings);
  return LoadAndSaveNodeStrings(path);
}

// The import takes the project base, so the bytes go beside the case folder and not into it as in
// RunNodeStringFile. No mesh is loaded first.
void CFuzzCase::RunNodeStringImport(std::string_view nodeStrings) {
  WriteBytes(ProjectBase() + ".nsg", nodeStrings);
  CModelFileLoader loader;
  loader.ImportNodeStringFile(ProjectBase());
}

// Built once, on the first call, so the reference returned stays valid until the program ends.
const std::vector<std::string>& CFuzzCase::SeriesExtensions() {
  static const std::vector<std::string> extensions = [] {
    std::vector<std::string> names;
    for (const SeriesFile& file : kSeriesFiles) names.emplace_back(file.extension);
    return names;
  }();
  return extensions;
}

// Puts the bytes into one series file and good content into the others. An extension that isn't in
// the table leaves every file good.
CFuzzCase::NodeStringRun CFuzzCase::RunSeriesFile(std::string_view extension,
                                                  std::string_view bytes) {
  if (LoadCaseMesh() != 1) return {};
  // All the series files have to be in place before the node strings are loaded, because those
  // name them.
  for (const SeriesFile& file : kSeriesFiles)
    WriteBytes(CaseFile(file.extension), extension == file.extension ? bytes : file.goodBytes);
  const std::string path = CaseFile(".nsg");
  WriteBytes(path, kSeriesNodeStrings);
  return LoadAndSaveNodeStrings(path);
}

// An absent value writes no file, yet its loader is still called, so the missing file is a case of
// its own. The saves start after the third load and so work on a project that has been through all
// three.
CFuzzCase::StructureRun CFuzzCase::RunStructureFiles(std::optional<std::string_view> dikes,
                                                     std::optional<std::string_view> levees,
                                                     std::optional<std::string_view> discharges) {
  StructureRun run;
  if (LoadCaseMesh() != 1) return run;
  const std::string dikePath = CaseFile(".ldk");
  const std::string leveePath = CaseFile(".levee");
  const std::string dischargePath = CaseFile(".pdis");
  if (dikes) WriteBytes(dikePath, *dikes);
  if (levees) WriteBytes(leveePath, *levees);
  if (discharges) WriteBytes(dischargePath, *discharges);
  run.dikesLoaded = m_project.LoadOneLineDikes(dikePath);
  run.leveesLoaded = m_project.LoadLeveeBreaching(leveePath);
  run.dischargesLoaded = m_project.LoadPointDischarges(dischargePath);
  run.dikesSaved = m_project.SaveOneLineDikes(dikePath);
  run.leveesSaved = m_project.SaveLeveeBreaching(leveePath);
  run.dischargesSaved = m_project.SavePointDischarges(dischargePath);
  return run;
}

// PickFuzzFile chooses by position here too: with ten names a first byte of 12 gives 12 % 10 = 2,
// which is .wq_hyd1NH3. New names therefore belong at the end.
const std::vector<std::string>& CFuzzCase::BoundarySeriesExtensions() {
  static const std::vector<std::string> extensions = [] {
    std::vector<std::string> names = {".cs_hyd", ".ch_hyd"};
    for (const char* extension : kWaterQualityExtensions) names.emplace_back(extension);
    return names;
  }();
  return extensions;
}

// The inlet has to load first, since it supplies the strings that the series belong to. The load
// of the series is not checked and the result of the save is returned; an unknown extension ends
// in 0 after its file has been written.
int CFuzzCase::RunBoundarySeriesFile(std::string_view extension, std::string_view bytes) {
  if (LoadCaseMesh() != 1) return 0;
  if (LoadNodeStrings(WriteCaseFile("river.nsg", kBoundaryNodeStrings)) != 1) return 0;
  const std::string path = CaseFile(extension);
  WriteBytes(path, bytes);
  if (extension == ".cs_hyd") {
    m_project.LoadCohesiveBoundaryFile(path);
    return m_project.SaveCohesiveBoundaryFile(path);
  }
  if (extension == ".ch_hyd") {
    m_project.LoadChemicalBoundaryStrings(path);
    return m_project.SaveChemicalBoundaryStrings(path);
  }
  // The position of the matching name is the constituent number, so both calls below get the same
  // one.
  for (int constituent = 0; constituent < CProject::kWaterQualityConstituents; ++constituent) {
    if (extension != kWaterQualityExtensions[constituent]) continue;
    m_project.LoadWaterQualityBoundaryFile(constituent, path);
    return m_project.SaveWaterQualityBoundaryFile(constituent, path);
  }
  return 0;
}

const std::vector<std::string>& CFuzzCase::TerrainExtensions() {
  static const std::vector<std::string> extensions = {".mesh_xyz", ".mesh_mcs", ".asc"};
  return extensions;
}

// Works without the case mesh and returns the result of the load, or 0 for an unknown extension.
int CFuzzCase::RunTerrainFile(std::string_view extension, std::string_view bytes) {
  const std::string path = CaseFile(extension);
  WriteBytes(path, bytes);
  if (extension == ".mesh_xyz") return m_project.LoadScatterPoints(path);
  if (extension == ".mesh_mcs") return m_project.LoadMeasuredCrossSections(path);
  if (extension != ".asc") return 0;
  const int loaded = m_project.LoadDemAsciiGrid(path);
  // A static function that is given the path of the grid and not the loaded grid, so it runs even
  // when the load was refused.
  CProject::WriteDemBoundingMesh(CaseFolder() + "/dem.geo", path);
  return loaded;
}

// The count of runs is taken between the read and the write, so it describes what was read. The
// write follows a refused read as well.
CFuzzCase::CaseInfoRun CFuzzCase::RunCaseInfoFile(std::string_view caseInfo) {
  const std::string path = CaseFile(".cif");
  WriteBytes(path, caseInfo);
  CCaseInfo info("Case-1", 1);
  CaseInfoRun run;
  run.read = ReadCaseInfoFile(info, path);
  run.runs = info.GetRunCount();
  run.written = WriteCaseInfoFile(info, path);
  return run;
}

// The mesh size is passed in as two numbers, so the .geo file is never needed here.
CFuzzCase::MonitorPointRun CFuzzCase::RunMonitorPointFile(std::string_view monitorPoints) {
  const std::string path = CaseFile(".mon");
  WriteBytes(path, monitorPoints);
  CNodeList points;
  points.SetName("Monitor");
  MonitorPointRun run;
  run.loaded = LoadFromFile(points, path, m_mesh.ni, m_mesh.nj);
  run.points = points.GetCount();
  run.saved = SaveToFile(points, path);
  return run;
}

// Goes beyond load and save: when something was loaded, it also deletes the block at the centre of
// the first bag, so the file written may hold fewer bags than the one read.
CFuzzCase::SandBagRun CFuzzCase::RunSandBagFile(std::string_view sandBags) {
  const std::string path = CaseFile(".sdg");
  WriteBytes(path, sandBags);
  CSandBagList bags;
  SandBagRun run;
  run.loaded = LoadFromFile(bags, path);
  run.bagsLoaded = bags.GetCount();
  if (run.bagsLoaded > 0) {
    // Refers into the list, so it must not be used after DeleteBlockAt.
    const SandBagRecord& first = bags.GetRecords().front();
    double x = 0.0, y = 0.0;
    // The centre is the mean of the four corners: x of 0, 10, 10, 0 gives 5. Dividing before
    // adding keeps large input finite, as four corners at 1e308 would overflow if summed first.
    // The comma makes both sums one statement, so the loop covers x and y alike. A distorted
    // outline can have its mean outside itself, so a deletion isn't certain.
    for (int c = 0; c < 4; ++c) x += first.outlineX[c] / 4.0, y += first.outlineY[c] / 4.0;
    run.deleted = bags.DeleteBlockAt(x, y);
  }
  run.bagsLeft = bags.GetCount();
  run.saved = SaveToFile(bags, path);
  return run;
}

bool CFuzzCase::RunFlowResultsFile(std::string_view flowResults) {
  if (LoadCaseMesh() != 1) return false;
  const std::string path = CaseFile(".flw");
  WriteBytes(path, flowResults);
  if (m_project.LoadFlowResults(path, ProjectBase()) != 1) return false;
  // The save with 0 comes first, while the project still holds the loaded results; the one with 1
  // then writes over the same file.
  m_project.SaveFlowResults(path, ProjectBase(), 0);
  m_project.SaveFlowResults(path, ProjectBase(), 1);
  return true;
}

// The outcome is asked of the converter afterwards, through Written().
bool CFuzzCase::RunBmpToTiff(std::string_view bitmap) {
  const std::string path = CaseFile(".bmp");
  WriteBytes(path, bitmap);
  CBmpToTiff conversion;
  conversion.Convert(path, CaseFile(".tif"));
  return conversion.Written();
}

bool CFuzzCase::RunSedimentResultsFile(std::string_view sedimentResults) {
  if (LoadCaseMesh() != 1) return false;
  // Writes the bed file from the freshly loaded mesh, so it is in the case folder when the
  // sediment results are loaded.
  if (m_project.SaveBedProperties(CaseFile(".bed"), ProjectBase()) != 1) return false;
  const std::string path = CaseFile(".sdm");
  WriteBytes(path, sedimentResults);
  if (m_project.LoadSedimentResults(path) != 1) return false;
  m_project.SaveSedimentResults(path, ProjectBase(), 0);
  m_project.SaveSedimentResults(path, ProjectBase(), 1);
  return true;
}

namespace {

using HistoryFrameReader = int (CProject::*)(const HistoryFrameRequest&);

// A flow history of the mesh's active nodes (those FuzzMeshText does not make dead), every
// node under water.
std::string GoodFlowHistory(const FuzzMesh& mesh, int frames) {
  std::vector<HistoryNodeBytes> nodes;
  for (int j = 0; j < mesh.nj; ++j)
    for (int i = 0; i < mesh.ni; ++i) {
      const bool ring = i == 0 || j == 0 || i == mesh.ni - 1 || j == mesh.nj - 1;
      if (mesh.allDead || (i == mesh.ni - 2 && j == mesh.nj - 2 && !ring)) continue;
      HistoryNodeBytes node;
      // Node numbers start at 1 and run along i first: with ni = 5, node i = 2, j = 1 is 1 * 5 + 2
      // + 1 = 8. Skipped dead nodes leave gaps, and the later numbers don't move up.
      node.index = j * mesh.ni + i + 1;
      node.surface = 1.0f;
      node.u = 0.1f;
      nodes.push_back(node);
    }
  std::string bytes;
  // Records are 60 apart and the first is at 60, so eight frames end at 480.
  for (int frame = 1; frame <= frames; ++frame)
    bytes += FlowHistoryRecordBytes(60.0 * frame, 60.0 * frame, nodes);
  return bytes;
}

// Needs an open history, since the number of frames comes from it.
void PlayHistory(CProject& project, HistoryKind kind, HistoryFrameReader read,
                 const std::string& frameFile) {
  const int frames = project.History(kind).frameCount;
  // Runs from one before the first frame to one past the last, so both refusals are tried too.
  // With 3 frames that is frames 0 to 4 in three modes, 15 reads; an empty history still gets
  // frames 0 and 1.
  for (int frame = 0; frame <= frames + 1; ++frame)
    for (int mode = 0; mode < 3; ++mode)
      (project.*read)({0, frame, std::string(), mode, -1.0, 1.0});
  (project.*read)({1, 1, frameFile, 0, 0.0, 0.0});
}

}  // namespace

// The mesh check comes before the open, and the open before playing and exporting, which both work
// on the open history. A refusal at any step ends the run with false.
bool CFuzzCase::RunFlowHistoryFile(std::string_view history) {
  if (LoadCaseMesh() != 1) return false;
  const std::string path = CaseFile(".his");
  WriteBytes(path, history);
  if (m_project.CheckFlowHistoryMesh(m_mesh.ni, m_mesh.nj, path) != 1) return false;
  if (m_project.OpenFlowHistory(path) != 1) return false;
  PlayHistory(m_project, HistoryKind::Flow2D, &CProject::ReadFlowHistoryFrame,
              CaseFile("_frame.flw"));
  m_project.ExportFlowHistoryAsText(CaseFile("_his.txt"));
  return true;
}

// Has the same steps as the flow history, on the bank-erosion stream.
bool CFuzzCase::RunBankHistoryFile(std::string_view history) {
  if (LoadCaseMesh() != 1) return false;
  const std::string path = CaseFile(".geo_his");
  WriteBytes(path, history);
  if (m_project.CheckBankHistoryMesh(m_mesh.ni, m_mesh.nj, path) != 1) return false;
  if (m_project.OpenBankErosionHistory(path) != 1) return false;
  PlayHistory(m_project, HistoryKind::BankErosion, &CProject::ReadBankErosionHistoryFrame,
              CaseFile("_frame.flw"));
  m_project.ExportBankErosionHistoryAsText(CaseFile("_geo_his.txt"));
  return true;
}

bool CFuzzCase::RunSedimentHistoryFile(std::string_view history) {
  if (LoadCaseMesh() != 1) return false;
  if (m_project.SaveBedProperties(CaseFile(".bed"), ProjectBase()) != 1) return false;
  WriteBytes(CaseFile(".his"), GoodFlowHistory(m_mesh, 8));
  const std::string path = CaseFile(".sed");
  WriteBytes(path, history);
  if (m_project.CheckSedimentHistoryMesh(m_mesh.ni, m_mesh.nj, path) != 1) return false;
  if (m_project.OpenSedimentHistory(path) != 1) return false;
  PlayHistory(m_project, HistoryKind::Sediment, &CProject::ReadSedimentHistoryFrame,
              CaseFile("_frame.sdm"));
  m_project.ExportSedimentHistoryAsText(CaseFile("_sed.txt"));
  return true;
}

bool CFuzzCase::RunWaterQualityResultsFile(std::string_view results) {
  if (LoadCaseMesh() != 1) return false;
  const std::string path = CaseFile(".wq_mdw");
  WriteBytes(path, results);
  if (m_project.LoadWaterQualityResults(path, ProjectBase()) != 1) return false;
  m_project.SaveWaterQualityResults(path);
  return true;
}

bool CFuzzCase::RunChemicalResultsFile(std::string_view results) {
  if (LoadCaseMesh() != 1) return false;
  // Set before the load, so that the loader meets the layer count this run is meant for.
  m_settings.chemBedLayerCount = 2;
  const std::string path = CaseFile(".ch_mdw");
  WriteBytes(path, results);
  if (m_project.LoadChemicalResults(path, ProjectBase()) != 1) return false;
  m_project.SaveChemicalResults(path);
  return true;
}

// The two absent values differ: without results an empty .cs_mdw is still written, while without
// ids there is no .id_bed file at all.
bool CFuzzCase::RunCohesiveResultsFiles(std::optional<std::string_view> results,
                                        std::optional<std::string_view> ids) {
  if (LoadCaseMesh() != 1) return false;
  m_settings.cohesiveBedLayerCount = 1;
  const std::string path = CaseFile(".cs_mdw");
  WriteBytes(path, results.value_or(std::string_view()));
  if (ids) WriteBytes(CaseFile(".id_bed"), *ids);
  if (m_project.LoadCohesiveResults(path) != 1) return false;
  m_project.SaveCohesiveResults(path);
  return true;
}

// A good flow history lies beside the fuzzed file. There is no mesh check before the open, so the
// open itself has to cope with bytes of any shape.
bool CFuzzCase::RunWaterQualityHistoryFile(std::string_view history) {
  if (LoadCaseMesh() != 1) return false;
  m_settings.wqConstituentCount = 2;
  WriteBytes(CaseFile(".his"), GoodFlowHistory(m_mesh, 8));
  const std::string path = CaseFile(".wq_his1");
  WriteBytes(path, history);
  if (m_project.OpenWaterQualityHistory(path) != 1) return false;
  PlayHistory(m_project, HistoryKind::WaterQuality, &CProject::ReadWaterQualityHistoryFrame,
              CaseFile("_frame.txt"));
  m_project.ExportWaterQualityHistoryAsText(CaseFile("_wq_his.txt"));
  return true;
}

// The layer count is set before the open, and playing and exporting run under the same value.
bool CFuzzCase::RunChemicalHistoryFile(std::string_view history) {
  if (LoadCaseMesh() != 1) return false;
  m_settings.chemBedLayerCount = 2;
  const std::string path = CaseFile(".ch_his");
  WriteBytes(path, history);
  if (m_project.OpenChemicalHistory(path) != 1) return false;
  PlayHistory(m_project, HistoryKind::Chemical, &CProject::ReadChemicalHistoryFrame,
              CaseFile("_frame.ch_mdw"));
  m_project.ExportChemicalHistoryAsText(CaseFile("_ch_his.txt"));
  return true;
}

// Ends after playing the frames; unlike the other histories, this one is not exported as text.
bool CFuzzCase::RunCohesiveHistoryFile(std::string_view history) {
  if (LoadCaseMesh() != 1) return false;
  m_settings.cohesiveBedLayerCount = 1;
  const std::string path = CaseFile(".cs_his");
  WriteBytes(path, history);
  if (m_project.OpenCohesiveHistory(path) != 1) return false;
  PlayHistory(m_project, HistoryKind::Cohesive, &CProject::ReadCohesiveHistoryFrame,
              CaseFile("_frame.txt"));
  return true;
}

// Builds a new list on each call, so a caller that runs for every input does well to keep it, as
// the flow parameter target does in a static.
std::vector<std::string> CFuzzCase::ParameterExtensions(ParameterFamily family) {
  std::vector<std::string> extensions;
  for (const ParameterFile& file : kParameterFiles)
    if (file.family == family) extensions.emplace_back(file.extension);
  return extensions;
}

// Reads the bytes into a fresh parameter set and writes that set back whatever the read made of
// them, returning the result of the write. An unknown extension returns 0 before anything touches
// the disk. No mesh is needed.
int CFuzzCase::RunParameterFile(std::string_view extension, std::string_view bytes) {
  const auto file = std::find_if(std::begin(kParameterFiles), std::end(kParameterFiles),
                                 [&](const ParameterFile& f) { return extension == f.extension; });
  if (file == std::end(kParameterFiles)) return 0;
  WriteBytes(CaseFile(extension), bytes);
  CModelParameterSet parameters;
  // Name and folder have to give the same path as CaseFile, or the set would look for its file
  // elsewhere and never meet the bytes.
  parameters.caseName = "river";
  parameters.caseFolder = CaseFolder();
  (parameters.*file->read)();
  return (parameters.*file->write)();
}

// --- fuzz inputs ------------------------------------------------------------------------------

std::vector<std::optional<std::string_view>> SplitFuzzInput(const std::uint8_t* data,
                                                            std::size_t size, std::size_t files) {
  // Parts start out absent and stay so when the input ends too early. For two files, "ab" gives
  // "ab" and nothing, while "ab" with a NUL after it gives "ab" and an empty second file. The
  // parts are views into data and end with it.
  std::vector<std::optional<std::string_view>> parts(files);
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  std::size_t start = 0;
  // A start equal to the size is still allowed, for the empty part after a closing NUL. Past that,
  // substr would throw.
  for (std::size_t f = 0; f < files && start <= input.size(); ++f) {
    // The last part takes all that remains, further NUL bytes included. For the others, min turns
    // the npos of a missing NUL into the end of the input.
    const std::size_t end =
        f + 1 < files ? std::min(input.find('\0', start), input.size()) : input.size();
    parts[f] = input.substr(start, end - start);
    start = end + 1;
  }
  return parts;
}

// The first byte chooses the name and the rest is the content: with three names, a byte of 7 gives
// index 1. An input of one byte gives an empty file; an empty input or list gives nothing, which
// also keeps the remainder from dividing by zero.
std::optional<PickedFile> PickFuzzFile(const std::vector<std::string>& names,
                                       const std::uint8_t* data, std::size_t size) {
  if (size == 0 || names.empty()) return std::nullopt;
  const std::string& name = names[data[0] % names.size()];
  return PickedFile{name, std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1)};
}
