/*
 * Opens a history file against the current mesh and settings, keeps the stream and its layout in
 * the shared HistoryStream of its kind, and turns single records into plane variables or a results
 * file. Opening comes first, because the frame readers cut records with the node list, levels and
 * flags that the opener stored there. A flow record goes straight into the planes where possible
 * and is otherwise staged in arrays first, while the concentration and the suspended load share
 * one staged path. Ranges differ by caller: an opener shows the span of the scanned frames, a
 * frame reader the one its request asks for.
 */
#include "project/Case3DHistories.h"

#include <algorithm>
#include <vector>

#include "formats/Concentration3DFiles.h"
#include "formats/Flow3DHistoryRecord.h"
#include "io/BinaryReader.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "platform/Platform.h"
#include "project/Case3DResults.h"
#include "project/CaseFlowHistory.h"
#include "project/CaseMesh.h"
#include "project/Flow3DFramePlanes.h"
#include "project/Flow3DHistoryScan.h"

namespace {

// Where the record's level and column values go among the staged quantities and columns.
constexpr std::array<int, 5> kLevelQuantity = {0, 1, 2, 4, 5};
// The water depth and the total shear are absent here, because FinishFlowStaging derives them from
// these five.
constexpr std::array<int, 5> kColumnVariable = {kColumnWaterSurface, kColumnFlowBed, kColumnXShear,
                                                kColumnYShear, kColumnZShear};

// Missing and Short are kept apart because the openers return silently on the first and show their
// refusal message on the second.
enum class StreamOpen { Opened, Missing, Short };

// The history's stream on the file when it holds a whole first record; its frames are those
// whose time the file holds.
StreamOpen OpenStream(HistoryStream& history, const std::string& path, std::uint64_t recordSize) {
  {
    // A reader of its own measures the file, so a missing or short one is turned down before the
    // history's stream, path or frame count change. A file of exactly one record passes. The inner
    // scope ends this reader before the stream opens the same path.
    CBinaryReader check;
    if (!check.Open(path)) return StreamOpen::Missing;
    if (check.Size() < recordSize || recordSize == 0) return StreamOpen::Short;
  }
  if (!history.stream.Open(path)) return StreamOpen::Missing;
  history.path = path;
  // The staging arrays start from zeros: the dead columns of this mesh are never written.
  history.staged.clear();
  history.recordSize = static_cast<int>(recordSize);
  // This count can include a last frame that is cut short, so the range scans of the openers take
  // WholeHistoryFrames instead.
  history.frameCount = HistoryFramesBegun(history.stream.Size(), recordSize);
  history.currentFrame = 0;
  return StreamOpen::Opened;
}

// Turns the list of live node indices into one byte per node, the form FinishFlowStaging takes.
// With 5 nodes and the list {1, 3} the result is 0, 1, 0, 1, 0. Each index must be below
// nodeCount, as nothing here checks it.
std::vector<std::uint8_t> ActiveFlags(const HistoryStream& history) {
  std::vector<std::uint8_t> flags(history.nodeCount, 0);
  for (std::uint32_t n : history.activeNodes) flags[n] = 1;
  return flags;
}

// Rebuilt from what the opener stored in the stream and not from the settings, so a level count or
// pressure flag changed since then does not alter how the open file's records are cut.
Flow3DRecordLayout FlowLayout(const HistoryStream& history) {
  return {history.activeNodes.size(), history.levels, history.pressureFlag > 0};
}

// The history's staging arrays lent to a frame and given back after it: playing allocates
// nothing, and new memory is not touched for the first time at every frame.
class CStagingLoan {
 public:
  // The arrays change hands by swapping buffers, so no values are copied. The quantities take the
  // first slots and the columns follow: with seven quantities, column 2 lives in slot 9. The
  // destructor has to use the same slots.
  CStagingLoan(HistoryStream& history, Flow3DStaged& staged)
      : m_history(history), m_staged(staged) {
    // After OpenStream cleared the list, this makes empty arrays that get their size at the first
    // frame; later it changes nothing.
    m_history.staged.resize(kFlow3DQuantities + kFlow3DColumnVariables);
    for (int q = 0; q < kFlow3DQuantities; ++q) m_staged.quantities[q].swap(m_history.staged[q]);
    for (int c = 0; c < kFlow3DColumnVariables; ++c)
      m_staged.columns[c].swap(m_history.staged[kFlow3DQuantities + c]);
  }
  // The same swaps a second time undo the first ones, and arrays that grew during the frame go
  // back with their new size. This runs on whichever return leaves the frame reader.
  ~CStagingLoan() {
    for (int q = 0; q < kFlow3DQuantities; ++q) m_staged.quantities[q].swap(m_history.staged[q]);
    for (int c = 0; c < kFlow3DColumnVariables; ++c)
      m_staged.columns[c].swap(m_history.staged[kFlow3DQuantities + c]);
  }
  // A copy would swap the same arrays back once more when it is destroyed, so copying is ruled
  // out.
  CStagingLoan(const CStagingLoan&) = delete;
  CStagingLoan& operator=(const CStagingLoan&) = delete;

 private:
  HistoryStream& m_history;
  Flow3DStaged& m_staged;
};

// The history's last record read, staged with every derived value and range.
void StageFlowRecord(const HistoryStream& history, Flow3DStaged& staged) {
  const std::size_t count = history.nodeCount;
  const std::size_t levels = static_cast<std::size_t>(history.levels);
  Flow3DRecordTargets targets;
  for (int v = 0; v < 5; ++v) {
    auto& values = staged.quantities[kLevelQuantity[v]];
    // An array that already has the right size keeps its contents. The decoding overwrites the
    // live columns and the dead ones still hold the zeros of the first allocation, so nothing
    // needs clearing per frame.
    ZeroedToSize(values, count * levels);
    targets.levels[v] = values.data();
    auto& column = staged.columns[kColumnVariable[v]];
    ZeroedToSize(column, count);
    targets.columns[v] = column.data();
  }
  // The targets are raw pointers into the arrays sized above, so those must not be resized before
  // the decoding is done.
  DecodeFlow3DHistoryRecord(history.record.data(), FlowLayout(history), history.activeNodes,
                            targets);
  // Runs after the decoding, since magnitude, depth, total shear and the ranges are computed from
  // the decoded values.
  FinishFlowStaging(staged, ActiveFlags(history), history.levels);
}

// Only ever widens: an extent of -5 to 2 given 0 to 3 becomes -5 to 3. A pair with min above max
// stands for a range that met no value and is skipped.
void WidenModelExtent(CGlobalSettings& settings, double min, double max) {
  if (min > max) return;
  settings.modelZMin = std::min(settings.modelZMin, min);
  settings.modelZMax = std::max(settings.modelZMax, max);
}

PlaneRange Union(PlaneRange a, const PlaneRange& b) {
  a.Widen(b);
  return a;
}

}  // namespace

CCase3DHistories::CCase3DHistories(CCaseMesh& caseMesh, CHistoryStreams& histories,
                                   CGlobalSettings& settings)
    : m_caseMesh(caseMesh), m_histories(histories), m_settings(settings) {}

// Works in a fixed order: size the record from mesh and settings, open the stream, store the
// layout, scan the whole frames for ranges, then show frame 1 with those ranges. Until OpenStream
// succeeds, the variables and settings are left alone.
int CCase3DHistories::Open3DFlowHistory(const std::string& path) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  CDataSet* data = m_caseMesh.m_pMeshData;
  if (!mesh || !data || m_settings.levelCount < 1) return 0;
  // Needed before the file is opened, because the record holds live columns alone and its size
  // follows from their count.
  std::vector<std::uint32_t> active = ActiveNodesOf(*mesh);
  // Load3DFlowResults stores this value from a results file; above 0 the records are taken to hold
  // the pressure too, which changes their size.
  const int pressureFlag = m_settings.flow3DExtraValue;
  const Flow3DRecordLayout layout{active.size(), m_settings.levelCount, pressureFlag > 0};
  HistoryStream& history = m_histories.Get(HistoryKind::Flow3D);
  switch (OpenStream(history, path, Flow3DHistoryRecordBytes(layout))) {
    case StreamOpen::Missing:
      return 0;
    case StreamOpen::Short:
      ShowError(kFlowRefusal, kFileErrorCaption);
      return 0;
    case StreamOpen::Opened:
      break;
  }
  history.nodeCount = mesh->Nodes().size();
  // The layout took the count, not the list, so the list can be moved away here while the layout
  // stays in use below.
  history.activeNodes = std::move(active);
  history.levels = layout.levels;
  history.pressureFlag = pressureFlag;

  // The ranges over every whole frame, from one pass over the file in pieces.
  const Flow3DHistorySpans whole = ScanFlow3DHistory(
      history.stream, path, layout, Flow3DHistoryRecordBytes(layout), WholeHistoryFrames(history));
  const std::array<PlaneRange, kFlow3DQuantities>& quantities = whole.quantities;
  const std::array<PlaneRange, kFlow3DColumnVariables>& columns = whole.columns;
  WidenModelExtent(m_settings, columns[kColumnFlowBed].min, columns[kColumnFlowBed].max);

  // The scan leaves no promise about the record buffer, so frame 1 is read anew; OpenStream has
  // already refused a file without a whole first record.
  ReadHistoryRecord(history, 1);
  const double time = DecodeFlow3DHistoryTime(history.record.data());
  const PlaneGrid grid{mesh->ni, mesh->nj, history.levels};
  const auto variables = FlowColumnVariables(m_caseMesh);
  Flow3DStaged staged;
  // True means the planes are filled and the staging of the level values can be skipped. On false
  // the record is staged in full and BuildFlowPlanes makes the planes further down, with the same
  // whole-history ranges.
  const bool cut = DecodeFlow3DFrameIntoPlanes(*data, grid, history.record.data(), layout,
                                               history.activeNodes, staged, &quantities, time);
  if (!cut) StageFlowRecord(history, staged);
  // Gives the variables the ranges of frame 1, which the loop below then replaces with those of
  // the whole history. In the other order the frame's narrower ranges would win.
  StoreFlowColumns(staged, variables, time);
  // The flow bed keeps the range of frame 1.
  for (int v = 0; v < kFlow3DColumnVariables; ++v) {
    if (v == kColumnFlowBed || !variables[v]) continue;
    variables[v]->SetXYPair(columns[v].min, columns[v].max);
    variables[v]->SetInitialRange(columns[v].min, columns[v].max);
  }
  // Reads the column ranges back from the variables, so it has to follow the loop that sets them.
  FillFlowRangeTable(m_settings, variables, quantities);
  if (!cut) BuildFlowPlanes(*data, grid, staged, &quantities, &quantities, time);
  CopyLevelElevations(*data, grid);
  // The counter stays at 0 after opening although frame 1 is on show.
  history.currentFrame = 0;
  return 1;
}

// Reads one record, then either writes it out or shows it. The checks and the read come before any
// change to the variables, so a frame that cannot be had leaves the display as it was.
int CCase3DHistories::Read3DFlowHistoryFrame(const HistoryFrameRequest& request) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  CDataSet* data = m_caseMesh.m_pMeshData;
  HistoryStream& history = m_histories.Get(HistoryKind::Flow3D);
  // The stored node indices belong to the mesh the history was opened with, so a mesh with another
  // node count is turned away before they are used as subscripts.
  if (!mesh || !data || history.levels < 1 || mesh->Nodes().size() != history.nodeCount) return 0;
  if (!ReadHistoryRecord(history, request.frame)) return 0;
  // Writing ends the call in both outcomes, so a frame sent to a file alters no variable, plane or
  // range.
  if (request.writeFlag != 0) {
    if (WriteFlow3DHistoryFrameFile(request.outFile, history.record.data(), FlowLayout(history),
                                    history.activeNodes, mesh->ni)
            .Ok())
      return 1;
    ReportHistoryWriteFailure(request.outFile);
    return 0;
  }
  Flow3DStaged staged;
  // Declared after the staging it lends to, so it is destroyed first and can still swap the arrays
  // back.
  CStagingLoan loan(history, staged);
  const double time = DecodeFlow3DHistoryTime(history.record.data());
  const PlaneGrid grid{mesh->ni, mesh->nj, history.levels};
  const auto variables = FlowColumnVariables(m_caseMesh);
  // The planes straight from the record; staged only when a plane entry cannot be had.
  const bool cut =
      DecodeFlow3DFrameIntoPlanes(*data, grid, history.record.data(), FlowLayout(history),
                                  history.activeNodes, staged, nullptr, time);
  if (!cut) StageFlowRecord(history, staged);
  // Storing a frame's values widens what the column variables spanned before.
  std::array<PlaneRange, kFlow3DColumnVariables> values, display;
  // The spans are saved now because StoreFlowColumns overwrites them with those of this frame; the
  // loop after it joins the two.
  for (int v = 0; v < kFlow3DColumnVariables; ++v) {
    if (!variables[v]) continue;
    values[v] = {variables[v]->GetValueMin(), variables[v]->GetValueMax()};
    display[v] = {variables[v]->GetRangeMin(), variables[v]->GetRangeMax()};
  }
  StoreFlowColumns(staged, variables, time);
  for (int v = 0; v < kFlow3DColumnVariables; ++v) {
    CVariable* variable = variables[v];
    if (!variable) continue;
    const PlaneRange& local = staged.columnRanges[v];
    const PlaneRange value = Union(values[v], local);
    // With 0 to 4 shown before and a frame of 1 to 6, mode 0 shows 1 to 6, mode 2 shows the
    // request's limits and any other mode 0 to 6. The flow bed takes the joined range whatever the
    // mode.
    PlaneRange shown = Union(display[v], local);
    if (v != kColumnFlowBed && request.rangeMode == 0) shown = local;
    if (v != kColumnFlowBed && request.rangeMode == 2) shown = {request.min, request.max};
    variable->SetXYPair(value.min, value.max);
    variable->SetRange(shown.min, shown.max);
  }
  WidenModelExtent(m_settings, staged.beds.min, staged.beds.max);
  if (!cut)
    BuildFlowPlanes(*data, grid, staged, &staged.quantityRanges, &staged.quantityRanges, time);
  return 1;
}

int CCase3DHistories::Open3DConcentrationHistory(const std::string& path) {
  return OpenScalarHistory(HistoryKind::Concentration3D, path, kConcentrationRefusal);
}

int CCase3DHistories::Read3DConcentrationHistoryFrame(const HistoryFrameRequest& request) {
  return ReadScalarFrame(HistoryKind::Concentration3D, request);
}

int CCase3DHistories::Open3DSSConcentrationHistory(const std::string& path) {
  return OpenScalarHistory(HistoryKind::SuspendedLoad3D, path, kSuspendedLoadRefusal);
}

int CCase3DHistories::Read3DSSConcentrationHistoryFrame(const HistoryFrameRequest& request) {
  return ReadScalarFrame(HistoryKind::SuspendedLoad3D, request);
}

namespace {

// The last record read, staged: one array for the concentration, one per class for the
// suspended load; the span of the values read comes back.
RecordSpan StageScalarRecord(const HistoryStream& history, bool suspended,
                             std::vector<LargeVector<double>>& staged) {
  const std::size_t size = history.nodeCount * static_cast<std::size_t>(history.levels);
  // The list gets its final length before pointers into its arrays are collected, so those
  // pointers stay valid during the decoding.
  staged.resize(suspended ? static_cast<std::size_t>(history.classes) : 1);
  std::vector<double*> targets;
  for (LargeVector<double>& values : staged) {
    // Zeros are written first because the decoding is given live nodes alone, and the dead columns
    // must read as 0.
    values.assign(size, 0.0);
    targets.push_back(values.data());
  }
  if (suspended)
    return DecodeSuspendedLoad3DRecord(history.record.data(), history.levels, history.activeNodes,
                                       targets);
  return DecodeConcentration3DRecord(history.record.data(), history.levels, history.activeNodes,
                                     targets[0]);
}

// The suspended load becomes one field with an array per size class, the concentration a single
// plane quantity. The spans only view the staged arrays, which therefore must live until the
// planes are built.
void BuildScalarPlanes(CDataSet& data, const PlaneGrid& grid, bool suspended,
                       const std::vector<LargeVector<double>>& staged, const PlaneRanges& ranges,
                       double time) {
  if (suspended) {
    const std::vector<std::span<const double>> classes(staged.begin(), staged.end());
    BuildPlaneFields(data, grid, kSuspendedLoad3DName, classes, ranges, time);
    return;
  }
  const PlaneQuantity quantity{kConcentration3DName, staged[0], ranges};
  BuildPlaneVariables(data, grid, std::span<const PlaneQuantity>(&quantity, 1), time);
}

}  // namespace

int CCase3DHistories::OpenScalarHistory(HistoryKind kind, const std::string& path,
                                        const char* refusal) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  CDataSet* data = m_caseMesh.m_pMeshData;
  if (!mesh || !data || m_settings.levelCount < 1) return 0;
  const bool suspended = kind == HistoryKind::SuspendedLoad3D;
  std::vector<std::uint32_t> active = ActiveNodesOf(*mesh);
  const int levels = m_settings.levelCount;
  // A class count of 0 in the settings still gives one class for the suspended load, while the
  // concentration stores 0. The same number sizes the record and later decodes it.
  const int classes = suspended ? std::max(1, m_settings.sizeClassCount) : 0;
  const std::uint64_t size = suspended ? SuspendedLoad3DRecordBytes(active.size(), levels, classes)
                                       : Concentration3DRecordBytes(active.size(), levels);
  HistoryStream& history = m_histories.Get(kind);
  switch (OpenStream(history, path, size)) {
    case StreamOpen::Missing:
      return 0;
    case StreamOpen::Short:
      ShowError(refusal, kFileErrorCaption);
      return 0;
    case StreamOpen::Opened:
      break;
  }
  history.nodeCount = mesh->Nodes().size();
  history.activeNodes = std::move(active);
  history.levels = levels;
  history.pressureFlag = 0;
  history.classes = classes;

  PlaneRange overall;
  const int frames = WholeHistoryFrames(history);
  for (int frame = 1; frame <= frames; ++frame) {
    // A failed read ends the scan, and the range then covers the frames read up to that point;
    // opening still goes on.
    if (!ReadHistoryRecord(history, frame)) break;
    const RecordSpan span =
        suspended
            ? ScanSuspendedLoad3DRecord(history.record.data(), levels, history.activeNodes.size(),
                                        classes)
            : ScanConcentration3DRecord(history.record.data(), levels, history.activeNodes.size());
    overall.Widen({span.min, span.max});
  }
  // The scan left a later frame in the buffer, so the first one is read again to be shown.
  ReadHistoryRecord(history, 1);
  std::vector<LargeVector<double>> staged;
  // The returned span is dropped, because the range over the scanned frames is the one to show.
  StageScalarRecord(history, suspended, staged);
  // The dead columns' zeros of the first frame count in the opener's range.
  if (history.activeNodes.size() < history.nodeCount) overall.Widen(0.0);
  const double time = Decode3DRecordTime(history.record.data());
  BuildScalarPlanes(*data, {mesh->ni, mesh->nj, levels}, suspended, staged, {overall, overall},
                    time);
  if (suspended) {
    m_settings.suspended3DMin = overall.min;
    m_settings.suspended3DMax = overall.max;
  } else {
    StoreConcentrationRange(m_settings, overall);
  }
  history.currentFrame = 0;
  return 1;
}

// Follows the flow reader's order of checks, read, then write or show, but builds its planes from
// freshly allocated arrays instead of borrowed ones.
int CCase3DHistories::ReadScalarFrame(HistoryKind kind, const HistoryFrameRequest& request) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  CDataSet* data = m_caseMesh.m_pMeshData;
  HistoryStream& history = m_histories.Get(kind);
  const bool suspended = kind == HistoryKind::SuspendedLoad3D;
  if (!mesh || !data || history.levels < 1 || mesh->Nodes().size() != history.nodeCount) return 0;
  // Refused before the read, so the record in the buffer stays the one read last.
  if (suspended && request.writeFlag != 0) return 0;
  if (!ReadHistoryRecord(history, request.frame)) return 0;
  if (request.writeFlag != 0) {
    if (WriteConcentration3DFrameFile(request.outFile, history.record.data(), history.levels,
                                      history.activeNodes.size(), mesh->ni, mesh->nj)
            .Ok())
      return 1;
    ReportHistoryWriteFailure(request.outFile);
    return 0;
  }
  std::vector<LargeVector<double>> staged;
  const RecordSpan span = StageScalarRecord(history, suspended, staged);
  PlaneRange local{span.min, span.max};
  // The suspended load's dead columns count in its frames' range, as in its opener's.
  if (suspended && history.activeNodes.size() < history.nodeCount) local.Widen(0.0);
  // Mode 0 passes the frame's own range and mode 2 the request's limits. In any other mode no
  // display range is handed on, and the third range is left unset in each mode.
  PlaneRanges ranges;
  if (request.rangeMode == 0) ranges.display = local;
  if (request.rangeMode == 2) ranges.display = PlaneRange{request.min, request.max};
  BuildScalarPlanes(*data, {mesh->ni, mesh->nj, history.levels}, suspended, staged, ranges,
                    Decode3DRecordTime(history.record.data()));
  return 1;
}
