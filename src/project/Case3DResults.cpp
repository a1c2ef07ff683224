/*
 * Loads 3D flow, concentration and suspended-load results into the variables and planes of the
 * case, saves the flow back, and provides the flow staging steps that history playback also uses.
 * A flow load parses the file, moves its arrays into a Flow3DStaged, derives the missing values
 * and ranges, stores the columns and builds the planes. That order matters, because each step
 * reads what the one before it left. The value ranges end up in the shared settings, and so does
 * the pressure flag of the file, which saving and opening a history rely on later.
 */
#include "project/Case3DResults.h"

#include <cmath>
#include <future>
#include <utility>

#include "formats/Concentration3DFiles.h"
#include "formats/Flow3DResultsFile.h"
#include "io/Paths.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "platform/ProgressBar.h"
#include "project/CaseMesh.h"
#include "project/ProjectFileSupport.h"

namespace {

// Where the file's level values go among the seven quantities.
constexpr std::array<int, kFlow3DLevelValues> kLevelQuantity = {0, 1, 2, 4, 5};
// Quantities 3 and 6 are the gaps in kLevelQuantity: this one is computed from the three velocity
// values, the next is only provided as a zeroed array.
constexpr int kMagnitude = 3;
constexpr int kConcentration = 6;
// The entry of value3DMin and value3DMax in which StoreConcentrationRange repeats the
// concentration range.
constexpr int kConcentrationSlot = 12;
// Where the file's column values go among the column variables.
constexpr std::array<int, kFlow3DColumnValues> kColumnVariable = {
    kColumnWaterSurface, kColumnFlowBed, kColumnXShear, kColumnYShear, kColumnZShear};

// An inverted range, as left when no live column was met, must not reach the model extent, so it
// is skipped.
void WidenModelExtent(CGlobalSettings& settings, const PlaneRange& range) {
  if (range.min > range.max) return;
  settings.modelZMin = std::min(settings.modelZMin, range.min);
  settings.modelZMax = std::max(settings.modelZMax, range.max);
}

// The vertical-layer file beside the results: their folder and the project's name.
std::string LayerFileBeside(const std::string& resultsPath, const std::string& basePath) {
  // The two paths give one part each: results at runs/a.flw3d and a base path of work/basin lead
  // to runs/basin.fuz.
  std::string folder, name;
  SplitPath(resultsPath, folder, 0);
  SplitPath(basePath, name, 1);
  return folder + "/" + name + ".fuz";
}

}  // namespace

// Gives 1 for a node whose code differs from the mesh's dead code and 0 for the others, in node
// order. Without a mesh the list is empty. It is a snapshot, so it has to be made again after the
// node codes change.
std::vector<std::uint8_t> ActiveColumns(const CCaseMesh& caseMesh) {
  std::vector<std::uint8_t> active;
  if (!caseMesh.m_pMesh) return active;
  const CMeshBlock& mesh = *caseMesh.m_pMesh;
  active.resize(mesh.Nodes().size());
  for (std::size_t n = 0; n < active.size(); ++n) active[n] = mesh.Nodes()[n].code != mesh.deadCode;
  return active;
}

// Fetches the variable of each flow column and enters it in the history table under its id. An
// entry may be null, as may the whole result when mesh or data are absent, so callers test each
// one before use.
std::array<CVariable*, kFlow3DColumnVariables> FlowColumnVariables(CCaseMesh& caseMesh) {
  std::array<CVariable*, kFlow3DColumnVariables> variables{};
  if (!caseMesh.m_pMesh || !caseMesh.m_pMeshData) return variables;
  const CMeshBlock& mesh = *caseMesh.m_pMesh;
  std::vector<CVariable*>& table = caseMesh.m_pHistoryVariables;
  // The table is only enlarged, which keeps the entries other code put there; the new slots start
  // as null.
  if (table.size() < static_cast<std::size_t>(CCaseMesh::kHistoryVariableSlots))
    table.resize(CCaseMesh::kHistoryVariableSlots, nullptr);
  for (int v = 0; v < kFlow3DColumnVariables; ++v) {
    const Flow3DColumnName& entry = kFlow3DColumnNames[static_cast<std::size_t>(v)];
    variables[v] = PlaneEntry(*caseMesh.m_pMeshData, entry.name, entry.id, mesh.ni, mesh.nj);
    table[static_cast<std::size_t>(entry.id)] = variables[v];
  }
  return variables;
}

// Despite its name it clears nothing when the size already fits: 12 values asked for at 12 are
// kept as they are, and 15 asked for give 15 zeros. The staging counts on this to keep values that
// were decoded or moved in before.
void ZeroedToSize(LargeVector<double>& values, std::size_t count) {
  if (values.size() != count) values.assign(count, 0.0);
}

// Makes the four arrays that the results file does not supply. FinishFlowStaging then finds them
// at the right size and does not allocate them again.
void ZeroDerivedStaging(Flow3DStaged& staged, const PlaneGrid& grid) {
  const std::size_t count = grid.Columns();
  // A negative level count would turn into a huge size when converted, so it is cut to 0 first.
  const std::size_t perColumn = static_cast<std::size_t>(std::max(grid.levels, 0));
  ZeroedToSize(staged.quantities[kMagnitude], count * perColumn);
  ZeroedToSize(staged.quantities[kConcentration], count * perColumn);
  ZeroedToSize(staged.columns[kColumnWaterDepth], count);
  ZeroedToSize(staged.columns[kColumnTotalShear], count);
}

// Computes the derived values and the ranges over the live columns in one pass. The arrays of the
// file's values must already be sized for the columns and levels, because the loops index them
// unchecked.
void FinishFlowStaging(Flow3DStaged& staged, std::span<const std::uint8_t> active, int levels) {
  const std::size_t count = active.size();
  const std::size_t perColumn = static_cast<std::size_t>(levels);
  auto& q = staged.quantities;
  ZeroedToSize(q[kMagnitude], count * perColumn);
  ZeroedToSize(q[kConcentration], count * perColumn);
  auto& c = staged.columns;
  ZeroedToSize(c[kColumnWaterDepth], count);
  ZeroedToSize(c[kColumnTotalShear], count);
  // The ranges are kept in locals, so that the stores cannot touch them.
  std::array<double, kFlow3DQuantities> low, high;
  // Starting values that any ordinary number replaces. If no column is live they stay, and the
  // range comes out inverted, from 1e20 to -1e20.
  low.fill(1e20);
  high.fill(-1e20);
  // The pointers are taken after the resizing above, which could have moved the arrays.
  const std::array<const double*, kFlow3DQuantities> from = {
      q[0].data(), q[1].data(), q[2].data(), q[3].data(), q[4].data(), q[5].data(), q[6].data()};
  double* magnitude = q[kMagnitude].data();
  staged.columnRanges.fill(PlaneRange{});
  staged.beds = PlaneRange{};
  for (std::size_t n = 0; n < count; ++n) {
    if (!active[n]) continue;
    // The levels of one column lie side by side: with 5 levels, column 2 covers the entries 10 to
    // 14.
    const std::size_t first = n * perColumn, last = first + perColumn;
    for (std::size_t k = first; k < last; ++k) {
      const double u = from[0][k], v = from[1][k], w = from[2][k];
      // Computed before the range loop below, which includes the magnitude. Velocities of 1, 2 and
      // 2 give 3.
      magnitude[k] = std::sqrt(u * u + v * v + w * w);
    }
    for (int quantity = 0; quantity < kFlow3DQuantities; ++quantity) {
      const double* values = from[static_cast<std::size_t>(quantity)];
      double lo = low[quantity], hi = high[quantity];
      for (std::size_t k = first; k < last; ++k) {
        // A value that is not a number fails both comparisons, so it leaves the range as it was.
        lo = values[k] < lo ? values[k] : lo;
        hi = values[k] > hi ? values[k] : hi;
      }
      low[quantity] = lo;
      high[quantity] = hi;
    }
    // Depth and total shear are filled in before the column ranges are widened, because those
    // cover the derived columns too. A surface at 2.5 over a bed at -1.5 gives a depth of 4.
    c[kColumnWaterDepth][n] = c[kColumnWaterSurface][n] - c[kColumnFlowBed][n];
    const double x = c[kColumnXShear][n], y = c[kColumnYShear][n], z = c[kColumnZShear][n];
    c[kColumnTotalShear][n] = std::sqrt(x * x + y * y + z * z);
    for (int v = 0; v < kFlow3DColumnVariables; ++v) staged.columnRanges[v].Widen(c[v][n]);
    staged.beds.Widen(c[kColumnFlowBed][n]);
  }
  for (int quantity = 0; quantity < kFlow3DQuantities; ++quantity)
    staged.quantityRanges[quantity] = {low[quantity], high[quantity]};
}

// Copies the staged columns into their variables together with range and time. A missing variable
// or an empty array is passed over, so that variable keeps its former values.
void StoreFlowColumns(const Flow3DStaged& staged,
                      const std::array<CVariable*, kFlow3DColumnVariables>& variables,
                      double time) {
  for (int v = 0; v < kFlow3DColumnVariables; ++v) {
    CVariable* variable = variables[v];
    const auto& values = staged.columns[v];
    if (!variable || values.empty()) continue;
    variable->SetValues(values.data(), static_cast<int>(values.size()));
    // Dead columns hold 0 outside the ranges.
    const PlaneRange& range = staged.columnRanges[v];
    // The live range is set after the values on purpose: a water surface of 10 to 12 with zeros in
    // the dead columns would otherwise seem to reach from 0 to 12.
    variable->SetXYPair(range.min, range.max);
    variable->SetRange(range.min, range.max);
    variable->SetTime(time);
  }
}

// The column ranges are read back from the variables and the quantity ranges come from the caller,
// so the variables need their final ranges before this call.
void FillFlowRangeTable(CGlobalSettings& settings,
                        const std::array<CVariable*, kFlow3DColumnVariables>& variables,
                        const std::array<PlaneRange, kFlow3DQuantities>& quantities) {
  for (int v = 0; v < kFlow3DColumnVariables; ++v) {
    if (!variables[v]) continue;
    const int slot = kFlow3DColumnNames[static_cast<std::size_t>(v)].rangeSlot;
    settings.value3DMin[slot] = variables[v]->GetValueMin();
    settings.value3DMax[slot] = variables[v]->GetValueMax();
  }
  for (int q = 0; q < kFlow3DQuantities; ++q) {
    settings.value3DMin[kFlow3DQuantitySlots[q]] = quantities[q].min;
    settings.value3DMax[kFlow3DQuantitySlots[q]] = quantities[q].max;
  }
}

// Pairs each staged quantity with its name and ranges and hands them on together. A null display
// or third leaves that range unset in the request; planeBuilt is passed through, and the loader
// uses it to move its progress bar.
void BuildFlowPlanes(CDataSet& data, const PlaneGrid& grid, const Flow3DStaged& staged,
                     const std::array<PlaneRange, kFlow3DQuantities>* display,
                     const std::array<PlaneRange, kFlow3DQuantities>* third, double time,
                     const PlaneBuilt& planeBuilt) {
  std::array<PlaneQuantity, kFlow3DQuantities> quantities;
  for (int q = 0; q < kFlow3DQuantities; ++q) {
    PlaneRanges ranges;
    if (display) ranges.display = (*display)[q];
    if (third) ranges.third = (*third)[q];
    quantities[q] = {kFlow3DQuantityNames[q], staged.quantities[q], ranges};
  }
  BuildPlaneVariables(data, grid, quantities, time, planeBuilt);
}

CCase3DResults::CCase3DResults(CCaseMesh& caseMesh, CGlobalSettings& settings)
    : m_caseMesh(caseMesh), m_settings(settings) {}

int CCase3DResults::Load3DFlowResults(const std::string& path) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  CDataSet* data = m_caseMesh.m_pMeshData;
  if (!mesh || !data || m_settings.levelCount < 1) return 0;
  const std::vector<std::uint8_t> active = ActiveColumns(m_caseMesh);
  const Flow3DLayout layout{mesh->ni, mesh->nj, m_settings.levelCount, active};
  const PlaneGrid grid{mesh->ni, mesh->nj, m_settings.levelCount};
  CWaitCursor wait;
  // One nj of the steps is for the parse and the rest for the planes. With ni 10, nj 20 and 5
  // levels that is 55 steps, 20 of them taken right after the parse.
  CProgressBar progress("Loading 3D Flow Results...", kProgressWidthPercent,
                        mesh->ni + 2 * mesh->nj + grid.levels, true, 0);
  // While the results are parsed, a thread of its own scans the layer file and makes the
  // zeroed arrays of the values the file does not hold, which the parse leaves alone.
  Flow3DStaged staged;
  // The thread touches only the derived arrays of staged, while the parse fills a record of its
  // own, so the two need no lock. It holds references to locals of this function, which must not
  // go away before it has ended; the layer path is built before it starts.
  std::future<std::optional<LevelExtent>> layerExtent = std::async(
      std::launch::async,
      [&layout, &staged, &grid, layerPath = LayerFileBeside(path, m_settings.projectBasePath)] {
        ZeroDerivedStaging(staged, grid);
        return ReadLevelExtent(layerPath, layout);
      });
  FileRead<Flow3DResultsContent> read = ReadFlow3DResultsFile(path, layout);
  // Waits for the thread before the outcome is looked at, so even a failed parse returns with the
  // thread finished and staged is free to be filled below.
  const std::optional<LevelExtent> levels = layerExtent.get();
  if (!read.Ok()) {
    ReportFileOutcome(read.outcome);
    return 0;
  }
  for (int j = 0; j < mesh->nj; ++j) progress.StepIt();
  Flow3DResultsContent& file = read.record;
  // Moving hands over the buffers without copying; the time and the pressure flag in the record
  // are still read afterwards.
  for (int v = 0; v < kFlow3DLevelValues; ++v)
    staged.quantities[kLevelQuantity[v]] = std::move(file.levels[v]);
  for (int v = 0; v < kFlow3DColumnValues; ++v)
    staged.columns[kColumnVariable[v]] = std::move(file.columns[v]);
  // Needs the moved arrays in place. The sizes match those the thread made, so they are not
  // allocated twice.
  FinishFlowStaging(staged, active, grid.levels);

  // Kept for later calls: Save3DFlowResults writes it back and uses it to decide on the pressure
  // planes, and Open3DFlowHistory sizes its records with it.
  m_settings.flow3DExtraValue = file.pressureFlag;
  const auto columns = FlowColumnVariables(m_caseMesh);
  StoreFlowColumns(staged, columns, file.time);
  WidenModelExtent(m_settings, staged.beds);
  // The layer file is optional: without its extent the load still succeeds, and the beds alone
  // widen the model.
  if (levels) WidenModelExtent(m_settings, {levels->min, levels->max});
  FillFlowRangeTable(m_settings, columns, staged.quantityRanges);
  BuildFlowPlanes(*data, grid, staged, &staged.quantityRanges, &staged.quantityRanges, file.time,
                  [&progress] { progress.StepIt(); });
  CopyLevelElevations(*data, grid);
  return 1;
}

// Gathers pointers to the values already held by the case and writes them, so nothing is staged.
// Any column or level plane that is absent or shorter than the node count ends the save with 0
// before the file is written.
int CCase3DResults::Save3DFlowResults(const std::string& path) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  CDataSet* data = m_caseMesh.m_pMeshData;
  if (!mesh || !data || m_settings.levelCount < 1) return 0;
  const std::size_t count = mesh->Nodes().size();
  Flow3DResultsSource source;
  source.pressureFlag = m_settings.flow3DExtraValue;
  std::array<CVariable*, kFlow3DColumnValues> columns{};
  for (int v = 0; v < kFlow3DColumnValues; ++v) {
    const Flow3DColumnName& entry =
        kFlow3DColumnNames[static_cast<std::size_t>(kColumnVariable[v])];
    columns[v] = data->PeekVariable(entry.name);
    if (!columns[v] || columns[v]->GetValues().size() < count) return 0;
    source.columns[v] = std::span<const double>(columns[v]->GetValues().data(), count);
  }
  std::array<std::vector<const double*>, kFlow3DLevelValues> planes;
  // With a pressure flag of 0 the last level value, quantity 5, is left out, so its planes need
  // not exist.
  const int levelValues = source.pressureFlag != 0 ? kFlow3DLevelValues : kFlow3DLevelValues - 1;
  for (int v = 0; v < levelValues; ++v) {
    for (int k = 0; k < m_settings.levelCount; ++k) {
      // The level number in the name counts from 0, so 3 levels are looked up as _IJ_0, _IJ_1 and
      // _IJ_2, and the pointers are collected in that order.
      const CVariable* plane = data->PeekVariable(
          std::string(kFlow3DQuantityNames[kLevelQuantity[v]]) + "_IJ_" + std::to_string(k));
      if (!plane || plane->GetValues().size() < count) return 0;
      planes[v].push_back(plane->GetValues().data());
    }
    // Assigned once the list is complete, since adding to it could move its storage. The lists
    // have to live until the file is written.
    source.planes[v] = planes[v];
  }
  std::vector<CVariable*>& table = m_caseMesh.m_pHistoryVariables;
  if (table.size() < static_cast<std::size_t>(CCaseMesh::kHistoryVariableSlots))
    table.resize(CCaseMesh::kHistoryVariableSlots, nullptr);
  // Done after the checks, so a save refused for missing values leaves the table's entries as they
  // were.
  for (int v = 0; v < kFlow3DColumnValues; ++v)
    table[static_cast<std::size_t>(kFlow3DColumnNames[kColumnVariable[v]].id)] = columns[v];
  // The time of the file is that of the water surface, the first column in the list.
  source.time = columns[0]->GetTime();
  const std::vector<std::uint8_t> active = ActiveColumns(m_caseMesh);
  CProgressBar progress("Saving 3D Flow Results...", kProgressWidthPercent, mesh->nj, true, 0);
  const FileOutcome written =
      WriteFlow3DResultsFile(path, source, {mesh->ni, mesh->nj, m_settings.levelCount, active});
  return written.Ok() ? 1 : 0;
}

// The range is kept in two places, and both are set here so that they agree; opening a
// concentration history uses it too.
void StoreConcentrationRange(CGlobalSettings& settings, const PlaneRange& range) {
  settings.concentration3DMin = settings.value3DMin[kConcentrationSlot] = range.min;
  settings.concentration3DMax = settings.value3DMax[kConcentrationSlot] = range.max;
}

// Takes the number of levels from the file instead of the settings, which is why it does not ask
// for a level count first as the other loaders do.
int CCase3DResults::Load3DConcentrationResults(const std::string& path) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  CDataSet* data = m_caseMesh.m_pMeshData;
  if (!mesh || !data) return 0;
  const std::vector<std::uint8_t> active = ActiveColumns(m_caseMesh);
  FileRead<Concentration3DContent> read =
      ReadConcentration3DFile(path, {mesh->ni, mesh->nj, active});
  if (!read.Ok()) {
    ReportFileOutcome(read.outcome);
    return 0;
  }
  const Concentration3DContent& file = read.record;
  const PlaneGrid grid{mesh->ni, mesh->nj, file.levels};
  CWaitCursor wait;
  CProgressBar progress("Loading 3D Concentration...", kProgressWidthPercent,
                        mesh->ni + 2 * mesh->nj + file.levels, true, 0);
  // The range the reader found serves as both plane ranges here and goes into the settings below.
  const PlaneRange range{file.min, file.max};
  const PlaneQuantity quantity{kConcentration3DName, file.staged, {range, range}};
  BuildPlaneVariables(*data, grid, std::span<const PlaneQuantity>(&quantity, 1), file.time,
                      [&progress] { progress.StepIt(); });
  StoreConcentrationRange(m_settings, range);
  return 1;
}

int CCase3DResults::Load3DSSConcentrationResults(const std::string& path) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  CDataSet* data = m_caseMesh.m_pMeshData;
  if (!mesh || !data || m_settings.levelCount < 1) return 0;
  const std::vector<std::uint8_t> active = ActiveColumns(m_caseMesh);
  // At least one class is read, even when the settings hold 0.
  const int classes = std::max(1, m_settings.sizeClassCount);
  FileRead<SuspendedLoad3DContent> read =
      ReadSuspendedLoad3DFile(path, {mesh->ni, mesh->nj, active}, m_settings.levelCount, classes);
  if (!read.Ok()) {
    ReportFileOutcome(read.outcome);
    return 0;
  }
  const SuspendedLoad3DContent& file = read.record;
  const PlaneGrid grid{mesh->ni, mesh->nj, m_settings.levelCount};
  CWaitCursor wait;
  CProgressBar progress("Loading 3D SS Concentration...", kProgressWidthPercent,
                        mesh->ni + mesh->nj + grid.levels + classes, true, 0);
  // The parse reports no progress of its own, so one step per class is taken once it is done; the
  // remaining steps are left for the planes.
  for (int c = 0; c < classes; ++c) progress.StepIt();
  // These are views into the record that was read, which stays alive until the planes are built.
  std::vector<std::span<const double>> staged(file.classes.begin(), file.classes.end());
  const PlaneRange range{file.min, file.max};
  BuildPlaneFields(*data, grid, kSuspendedLoad3DName, staged, {range, range}, file.time,
                   [&progress] { progress.StepIt(); });
  m_settings.suspended3DMin = range.min;
  m_settings.suspended3DMax = range.max;
  return 1;
}
