/*
 * Loads, saves, plays and exports the water-quality constituents of the case's mesh. A single
 * results file is copied to or from the data set at once, while a history stays open as a
 * HistoryStream that keeps the constituent numbers in shape and the mesh nodes of its records in
 * activeNodes. OpenWaterQualityHistory fills that stream and must have succeeded before frames are
 * read or exported. MakeVariables supplies one target variable per constituent, and StoreRecord
 * maps a record's columns to them and measures their spans. A flow history beside the file is
 * moved along frame by frame when it fits.
 */
#include "project/CaseWaterQualityResults.h"

#include <optional>
#include <vector>

#include "formats/FlowHistoryRecord.h"
#include "formats/ReadProgress.h"
#include "formats/WaterQualityHistoryRecord.h"
#include "formats/WaterQualityParameterFiles.h"
#include "formats/WaterQualityResultsFile.h"
#include "io/BinaryReader.h"
#include "io/Paths.h"
#include "io/ReplacementFile.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/CaseFlowHistory.h"
#include "project/CaseMesh.h"
#include "project/NodeChunks.h"
#include "project/ProjectFileSupport.h"
#include "project/ValueSpan.h"

namespace {

// The length of the per-constituent arrays here. A history may hold fewer constituents, so loops
// over its columns run to its own count.
constexpr int kCount = kWaterQualityConstituents;

int RefuseHistory() {
  ShowError(CCaseWaterQualityResults::kHistoryRefusal, CCaseWaterQualityResults::kFileErrorCaption);
  return 0;
}

std::string FolderOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("/\\");
  return separator == std::string::npos ? "." : path.substr(0, separator);
}

// Companion files are found by the project's base name, not by the name of the history, which
// matters here for its folder alone.
std::string BesideHistory(const std::string& path, const char* extension) {
  return FolderOf(path) + "/" + ProjectBaseName() + extension;
}

// The status-bar bar of a load: one step per mesh row.
class CRowProgress : public IReadProgress {
 public:
  CRowProgress(const char* caption, int rows) : m_bar(caption, kProgressWidthPercent, rows, true) {}
  // Nothing to do, as the bar received its number of rows when it was made.
  void Begin(int) override {}
  void Step() override { m_bar.StepIt(); }

 private:
  CProgressBar m_bar;
};

// The numbers the history's first record holds under count M, when the file holds that record.
std::optional<WaterQualityNumbers> NumbersUnder(CBinaryReader& file, int count,
                                                std::size_t activeNodes) {
  // Size and content both have to agree with the count, which makes this a test of a guessed count
  // as well as a reader. An impossible count or a file shorter than one record gives nothing.
  const auto size = WaterQualityHistoryRecordBytes(count, activeNodes);
  if (!size || file.Size() < *size) return std::nullopt;
  // The part read is 8 bytes and then 4 per constituent, so 20 bytes for 3 of them.
  std::vector<std::uint8_t> head(8 + 4 * static_cast<std::size_t>(count));
  if (!file.Seek(0) || !file.ReadBytes(head.data(), head.size())) return std::nullopt;
  return DecodeWaterQualityNumbers(head.data(), count);
}

// Rebuilds the numbers from the open stream so that they can be compared whole with those decoded
// from a frame. Entries past the count keep their defaults.
WaterQualityNumbers NumbersOf(const HistoryStream& history) {
  WaterQualityNumbers numbers;
  numbers.count = static_cast<int>(history.shape.size());
  for (std::size_t c = 0; c < history.shape.size() && c < numbers.number.size(); ++c)
    numbers.number[c] = history.shape[c];
  return numbers;
}

// One pass over the record, node by node: per column of the record its span in the frame, and
// with kWrite its values stored at out[c] (every out[c] then points at values past nodeCount).
template <bool kWrite>
std::array<ValueSpan, kCount> PassOver(const std::uint8_t* record, int count,
                                       const std::vector<std::uint32_t>& active,
                                       std::size_t nodeCount,
                                       const std::array<double*, kCount>& out,
                                       std::size_t first = 0,
                                       std::size_t last = static_cast<std::size_t>(-1)) {
  // Kept in locals, not in the spans, so that the stores of values cannot be taken as
  // changing them.
  std::array<double, kCount> low, high;
  // Starting from the empty bounds lets the first ordinary value replace both. A NaN fails both
  // comparisons below, so it is stored but never becomes a bound.
  low.fill(CVariable::kEmptyMin);
  high.fill(CVariable::kEmptyMax);
  std::array<std::uint32_t, kCount> lowest{}, highest{};
  const auto columns = static_cast<std::size_t>(count);
  // The default last is the largest size_t, which this cuts to the number of active nodes, giving
  // the whole record.
  last = std::min(last, active.size());
  for (std::size_t m = first; m < last; ++m) {
    // m is the node's place in the record and n its place in the mesh; values are decoded by m and
    // stored by n.
    const std::uint32_t n = active[m];
    if (n >= nodeCount) continue;
    for (std::size_t c = 0; c < columns; ++c) {
      const double value = DecodeWaterQualityValue(record, count, m, static_cast<int>(c));
      if constexpr (kWrite) out[c][n] = value;
      // The node is chosen before the bound changes, since both lines compare with the old bound.
      // Strict comparison keeps the first node among equals: values 2, 1, 1 at nodes 4, 5, 6 give
      // 5 as the lowest.
      lowest[c] = value < low[c] ? n : lowest[c];
      low[c] = value < low[c] ? value : low[c];
      highest[c] = value > high[c] ? n : highest[c];
      high[c] = value > high[c] ? value : high[c];
    }
  }
  std::array<ValueSpan, kCount> spans;
  // Columns past the count keep a default span.
  for (std::size_t c = 0; c < columns; ++c) spans[c] = {low[c], high[c], lowest[c], highest[c]};
  return spans;
}

// The stored pass over a large mesh in chunks of nodes side by side, each with its own spans,
// merged in node order: a later chunk's bound wins only when it is beyond, as in one pass.
std::array<ValueSpan, kCount> StoreInChunks(const std::uint8_t* record, int count,
                                            const std::vector<std::uint32_t>& active,
                                            std::size_t nodeCount,
                                            const std::array<double*, kCount>& out) {
  // The work is measured in values, not nodes: 10000 nodes with 8 constituents count as 80000.
  const std::size_t chunks = NodeChunkCount(active.size() * static_cast<std::size_t>(count));
  std::vector<std::array<ValueSpan, kCount>> parts(chunks);
  // Each chunk writes its own span array and its own stretch of active nodes. That keeps chunks
  // apart as long as no node is listed twice.
  ForEachNodeChunk(active.size(), chunks, [&](std::size_t c, std::size_t first, std::size_t last) {
    parts[c] = PassOver<true>(record, count, active, nodeCount, out, first, last);
  });
  // Needs at least one chunk, also for a mesh without active nodes.
  std::array<ValueSpan, kCount> spans = parts[0];
  for (std::size_t c = 1; c < chunks; ++c)
    for (std::size_t k = 0; k < static_cast<std::size_t>(count); ++k) {
      const ValueSpan& part = parts[c][k];
      // An equal bound does not win, so the node of the earlier chunk stays: a minimum of 1 at
      // node 5 is kept when a later chunk has 1 at node 90.
      if (part.min < spans[k].min) {
        spans[k].min = part.min;
        spans[k].lowest = part.lowest;
      }
      if (part.max > spans[k].max) {
        spans[k].max = part.max;
        spans[k].highest = part.highest;
      }
    }
  return spans;
}

// Stores the record's values into the targets of their numbers; per constituent the span of
// the frame (empty for one the record does not hold).
std::array<ValueSpan, kCount> StoreRecord(const std::uint8_t* record,
                                          const WaterQualityNumbers& numbers,
                                          const std::vector<std::uint32_t>& active,
                                          std::size_t nodeCount,
                                          const std::array<CVariable*, kCount>* targets) {
  const int count = numbers.count;
  // Leads from a column of the record to the constituent's index. With numbers 3 and 1, column 0
  // goes to index 2 and column 1 to index 0. The numbers must lie in 1 to kCount, or the index
  // leaves the arrays.
  std::array<std::size_t, kCount> slotOf{};
  for (int c = 0; c < count; ++c)
    slotOf[static_cast<std::size_t>(c)] =
        static_cast<std::size_t>(numbers.number[static_cast<std::size_t>(c)] - 1);
  std::array<ValueSpan, kCount> columns;
  // Without targets the record is measured and nothing is stored, which is how the later frames of
  // a history are scanned on opening.
  if (!targets) {
    columns = PassOver<false>(record, count, active, nodeCount, {});
  } else {
    // The holders give direct access to the variables' values and last to the end of this branch.
    // The ranges are widened after that, once the variables have their values back.
    std::array<std::optional<CHeldValues>, kCount> held;
    std::array<double*, kCount> out{};
    bool every = true;
    for (std::size_t c = 0; c < static_cast<std::size_t>(count); ++c) {
      held[c].emplace((*targets)[slotOf[c]], nodeCount);
      out[c] = held[c]->Data();
      // PassOver writes all columns without testing the pointers, so one missing pointer means
      // that none is written.
      every = every && out[c];
    }
    // A target too short for the mesh is not written (it cannot be, as the targets are made).
    columns = every ? StoreInChunks(record, count, active, nodeCount, out)
                    : PassOver<false>(record, count, active, nodeCount, {});
  }  // the values are given back here
  std::array<ValueSpan, kCount> spans;
  for (std::size_t c = 0; c < static_cast<std::size_t>(count); ++c) {
    // From here on the spans are in constituent order, which is how the callers pair them with
    // their targets.
    spans[slotOf[c]] = columns[c];
    if (targets && (*targets)[slotOf[c]]) columns[c].WidenRangesOf(*(*targets)[slotOf[c]]);
  }
  return spans;
}

}  // namespace

CCaseWaterQualityResults::CCaseWaterQualityResults(CCaseMesh& caseMesh, CCaseDataList* store,
                                                   CHistoryStreams& histories,
                                                   CModelParameterSet* parameters)
    : m_caseMesh(caseMesh), m_store(store), m_histories(histories), m_parameters(parameters) {}

// Returns the variables by constituent index and points the history table at them. With lookUp a
// fitting variable is kept, along with the ranges it has gathered while playing; without it, each
// is added again.
CCaseWaterQualityResults::Targets CCaseWaterQualityResults::MakeVariables(bool lookUp) {
  Targets targets{};
  CDataSet* data = m_caseMesh.m_pMeshData;
  const CMeshBlock* mesh = m_caseMesh.m_pMesh;
  // The targets are all null in this case, so callers check mesh and data set before they use
  // them.
  if (!data || !mesh) return targets;
  const std::size_t count = mesh->Nodes().size();
  std::vector<CVariable*>& table = m_caseMesh.m_pHistoryVariables;
  if (table.size() < static_cast<std::size_t>(CCaseMesh::kHistoryVariableSlots))
    table.resize(CCaseMesh::kHistoryVariableSlots, nullptr);
  for (std::size_t k = 0; k < kWaterQualityVariables.size(); ++k) {
    const WaterQualityVariable& entry = kWaterQualityVariables[k];
    const CVariable* old = data->PeekVariable(entry.name);
    // Name, id and size must all agree. A variable left from another mesh size fails here and is
    // removed before the new one is added.
    const bool fits = old && old->GetId() == entry.id && old->GetValues().size() == count;
    if (old && !fits) data->RemoveVariableByName(entry.name);
    if (!fits || !lookUp) data->AddVariable(entry.name, entry.id, mesh->ni, mesh->nj, 1);
    targets[k] = data->PeekVariable(entry.name);
    table[static_cast<std::size_t>(entry.id)] = targets[k];
  }
  return targets;
}

int CCaseWaterQualityResults::LoadWaterQualityResults(const std::string& path,
                                                      const std::string& dataSetName) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  CDataSet* data = m_caseMesh.m_pMeshData;
  if (!mesh || !data) return ReportFileOutcome(WaterQualityResultsNotLoaded()), 0;
  const std::vector<std::uint32_t> active = ActiveNodesOf(*mesh);
  FileRead<WaterQualityResultsContent> read;
  {
    // The bar lives in this inner block so that it is gone before a failure is reported.
    CRowProgress progress("Loading Water Quality Results...", mesh->nj);
    read = ReadWaterQualityResultsFile(path, active, mesh->ni, &progress);
  }
  // The file has been read completely by now, so a refused one leaves the old results in the data
  // set.
  if (!read.Ok()) return ReportFileOutcome(read.outcome), 0;

  m_caseMesh.m_strDataSetName = dataSetName;
  // Made anew, so every value the file does not give (the dead nodes) is 0.
  for (const WaterQualityVariable& entry : kWaterQualityVariables)
    data->RemoveVariableByName(entry.name);
  const Targets targets = MakeVariables(false);
  // The values lie node by node with all constituents of a node together, in the order of the
  // active nodes. The pointer simply walks on, so both loops must keep that nesting and the reader
  // must have supplied active.size() * kCount values.
  const double* value = read.record.values.data();
  std::array<ValueSpan, kCount> spans;
  for (const std::uint32_t n : active)
    for (int c = 0; c < kCount; ++c, ++value) {
      targets[static_cast<std::size_t>(c)]->WriteValueInPlace(static_cast<int>(n), *value);
      spans[static_cast<std::size_t>(c)].Take(n, *value);
    }
  for (int c = 0; c < kCount; ++c) {
    targets[static_cast<std::size_t>(c)]->SetTime(read.record.time);
    // The spans were gathered during the store because WriteValueInPlace is paired with a separate
    // update of the ranges, done here once per variable.
    spans[static_cast<std::size_t>(c)].WidenRangesOf(*targets[static_cast<std::size_t>(c)]);
  }
  if (g_pGlobalSettings) g_pGlobalSettings->wqResultStage = 1;
  return 1;
}

int CCaseWaterQualityResults::SaveWaterQualityResults(const std::string& path) {
  const CMeshBlock* mesh = m_caseMesh.m_pMesh;
  CDataSet* data = m_caseMesh.m_pMeshData;
  if (!mesh || !data) return 0;
  const std::size_t count = mesh->Nodes().size();
  std::vector<CVariable*>& table = m_caseMesh.m_pHistoryVariables;
  if (table.size() < static_cast<std::size_t>(CCaseMesh::kHistoryVariableSlots))
    table.resize(CCaseMesh::kHistoryVariableSlots, nullptr);
  Targets variables{};
  for (std::size_t k = 0; k < kWaterQualityVariables.size(); ++k) {
    // Fetched and checked for all constituents before any value is gathered, so a refusal leaves
    // the file on disk as it was.
    variables[k] = data->PeekVariable(kWaterQualityVariables[k].name);
    // A missing constituent would be written as zeros over results on disk.
    if (!variables[k] || variables[k]->GetValues().size() != count) return 0;
    table[static_cast<std::size_t>(kWaterQualityVariables[k].id)] = variables[k];
  }
  WaterQualityResultsContent content;
  // One time stands for all constituents; loading gives them all the same one.
  content.time = variables[0]->GetTime();
  const std::vector<std::uint32_t> active = ActiveNodesOf(*mesh);
  content.values.reserve(active.size() * kCount);
  {
    CProgressBar progress("Writing Water Quality Results...", kProgressWidthPercent, mesh->nj,
                          true);
    std::uint32_t row = 0;
    // At least 1, because the row of a node is found by dividing by it.
    const std::uint32_t ni = mesh->ni > 0 ? static_cast<std::uint32_t>(mesh->ni) : 1u;
    for (const std::uint32_t n : active) {
      // Catches up over rows without active nodes. With ni 10, node 25 lies in row 2, so the bar
      // is stepped until row is 3, however many rows were passed over.
      for (; row <= n / ni; ++row) progress.StepIt();
      for (const CVariable* variable : variables) content.values.push_back(variable->GetValue(n));
    }
  }
  return WriteWaterQualityResultsFile(path, content).Ok() ? 1 : 0;
}

// The number of constituents per record, or 0 when none can be confirmed. Each candidate has to
// pass NumbersUnder, so a count from another run is not taken on its word.
int CCaseWaterQualityResults::ConstituentCount(const std::string& path, std::size_t activeNodes) {
  CBinaryReader file;
  if (!file.Open(path)) return 0;
  const int settingsCount = g_pGlobalSettings ? g_pGlobalSettings->wqConstituentCount : 0;
  // The settings' count is tried first, and the options file is read when it does not fit.
  if (settingsCount > 0 && NumbersUnder(file, settingsCount, activeNodes)) return settingsCount;
  // The run's own options beside the history say how many it simulated.
  SWaterQualityParameters scratch;
  // Read into a scratch set, so that finding the count leaves the project's parameters as they
  // are.
  const MirroredRead<int> options = ReadWqOptionFile(BesideHistory(path, ".wq_opt"), scratch);
  if (!options.outcome.Ok() || !options.mirrored) return 0;
  const int optionsCount = *options.mirrored;
  return NumbersUnder(file, optionsCount, activeNodes) ? optionsCount : 0;
}

bool CCaseWaterQualityResults::FlowPlaysAlong(const HistoryStream& quality) const {
  const HistoryStream& flow = m_histories.Get(HistoryKind::Flow2D);
  // The paths are compared as text. A flow history opened from another folder, or under another
  // spelling of this one, does not play along.
  return flow.stream.IsOpen() && flow.nodeCount == quality.nodeCount &&
         flow.path == BesideHistory(quality.path, ".his");
}

int CCaseWaterQualityResults::OpenWaterQualityHistory(const std::string& path) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  if (!mesh || !m_caseMesh.m_pMeshData) return RefuseHistory();
  std::vector<std::uint32_t> active = ActiveNodesOf(*mesh);
  const int count = ConstituentCount(path, active.size());
  if (count == 0) return RefuseHistory();
  // The size exists, because ConstituentCount confirmed this count with the same number of nodes.
  const std::uint64_t size = *WaterQualityHistoryRecordBytes(count, active.size());

  // The flow history beside it plays along when it fits the mesh; without one, the frames
  // show the constituents alone.
  const std::string flowPath = BesideHistory(path, ".his");
  CCaseFlowHistory flowHistory(m_caseMesh, m_store, m_histories, m_parameters);
  // The result of opening is not needed: FlowPlaysAlong looks at the flow stream itself whenever a
  // frame is read or exported.
  if (FileExists(flowPath) && flowHistory.CheckFlowHistoryMesh(mesh->ni, mesh->nj, flowPath))
    flowHistory.OpenFlowHistory(flowPath);

  HistoryStream& history = m_histories.Get(HistoryKind::WaterQuality);
  if (!history.stream.Open(path)) return RefuseHistory();
  history.path = path;
  history.recordSize = static_cast<int>(size);
  history.frameCount = HistoryFramesBegun(history.stream.Size(), size);
  history.currentFrame = 0;
  history.nodeCount = mesh->Nodes().size();
  // Frames are numbered from 1. The file was found to hold at least one whole record, which the
  // decoding below depends on.
  ReadHistoryRecord(history, 1);
  const WaterQualityNumbers numbers = *DecodeWaterQualityNumbers(history.record.data(), count);
  history.shape.assign(numbers.number.begin(), numbers.number.begin() + count);
  // The local list is empty after the move, so the code below goes through history.activeNodes.
  history.activeNodes = std::move(active);

  const Targets targets = MakeVariables(false);
  const double time = DecodeWaterQualityHistoryTime(history.record.data());
  for (CVariable* target : targets) target->SetTime(time);
  // The first frame is stored in the variables and starts the span of the whole history; the later
  // frames can only widen it.
  std::array<ValueSpan, kCount> whole =
      StoreRecord(history.record.data(), numbers, history.activeNodes, history.nodeCount, &targets);
  const int frames = WholeHistoryFrames(history);
  for (int frame = 2; frame <= frames; ++frame) {
    if (!ReadHistoryRecord(history, frame)) break;
    // A frame with other constituent numbers would put its columns on the wrong constituents, so
    // it is left out of the ranges. An unreadable frame ends the scan instead.
    if (DecodeWaterQualityNumbers(history.record.data(), count) != numbers) continue;
    const auto spans = StoreRecord(history.record.data(), numbers, history.activeNodes,
                                   history.nodeCount, nullptr);
    for (int c = 0; c < kCount; ++c)
      whole[static_cast<std::size_t>(c)].Widen(spans[static_cast<std::size_t>(c)]);
  }
  for (int c = 0; c < kCount; ++c) {
    const ValueSpan& span = whole[static_cast<std::size_t>(c)];
    // The span of all frames scanned becomes the variable's range and its initial range, which
    // keeps one scale for the whole history.
    targets[static_cast<std::size_t>(c)]->SetXYPair(span.Low(), span.High());
    targets[static_cast<std::size_t>(c)]->SetInitialRange(span.Low(), span.High());
  }
  // The scan has gone through the frames, and the position is put back to the start.
  history.currentFrame = 0;
  return 1;
}

// Shows one frame, or writes it to a file when writeFlag is set. Whatever can fail comes first:
// the record, its numbers, the flow frame, the output file. The constituents change after that, so
// a refused frame leaves them as they were.
int CCaseWaterQualityResults::ReadWaterQualityHistoryFrame(const HistoryFrameRequest& request) {
  HistoryStream& history = m_histories.Get(HistoryKind::WaterQuality);
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  // The mesh may have been replaced since the history was opened, and then activeNodes no longer
  // belongs to it.
  if (!mesh || !m_caseMesh.m_pMeshData || mesh->Nodes().size() != history.nodeCount ||
      history.shape.empty())
    return 0;
  // Kept because reading the record moves the position. The restore below puts back the frame
  // number but not the record's bytes.
  const int before = history.currentFrame;
  const WaterQualityNumbers numbers = NumbersOf(history);
  if (!ReadHistoryRecord(history, request.frame)) return 0;
  const auto restore = [&history, before] {
    history.currentFrame = before;
    return 0;
  };
  if (DecodeWaterQualityNumbers(history.record.data(), numbers.count) != numbers) return restore();
  const std::uint8_t* record = history.record.data();
  const bool write = request.writeFlag != 0;
  if (FlowPlaysAlong(history)) {
    HistoryStream& flow = m_histories.Get(HistoryKind::Flow2D);
    if (write) {
      // When writing, the flow frame is not read; the flow history must merely hold it, and its
      // position follows.
      if (request.frame > WholeHistoryFrames(flow)) return restore();
      flow.currentFrame = request.frame;
    } else {
      // The flow frame is read whole before any constituent changes.
      HistoryFrameRequest flowFrame = request;
      // With the name cleared, the flow reader receives no output file meant for the constituents.
      flowFrame.outFile.clear();
      if (!CCaseFlowHistory(m_caseMesh, m_store, m_histories, m_parameters)
               .ReadFlowHistoryFrame(flowFrame))
        return restore();
    }
  }
  if (write && !WriteWaterQualityHistoryFrameFile(request.outFile, record, numbers.count,
                                                  history.activeNodes.size())
                    .Ok()) {
    ReportHistoryWriteFailure(request.outFile);
    return restore();
  }
  // Looks the variables up, so that a fitting one keeps its range; rangeMode 1, for example,
  // depends on that.
  const Targets targets = MakeVariables(true);
  // Writing a frame leaves the variables' time alone, although the values are stored in both
  // cases.
  if (!write)
    for (CVariable* target : targets) target->SetTime(DecodeWaterQualityHistoryTime(record));
  const auto spans = StoreRecord(record, numbers, history.activeNodes, history.nodeCount, &targets);
  for (int c = 0; c < kCount; ++c) {
    CVariable* target = targets[static_cast<std::size_t>(c)];
    const ValueSpan& span = spans[static_cast<std::size_t>(c)];
    // Mode 0 fits the range to this frame: values from 2 to 5 give 2 to 5 even if the history
    // spans 0 to 9. Mode 2 takes the request's bounds. Other modes keep the range as StoreRecord
    // widened it.
    if (request.rangeMode == 0)
      target->SetRange(span.Low(), span.High());
    else if (request.rangeMode == 2)
      target->SetRange(request.min, request.max);
  }
  return 1;
}

int CCaseWaterQualityResults::ExportWaterQualityHistoryAsText(const std::string& outFile) {
  HistoryStream& history = m_histories.Get(HistoryKind::WaterQuality);
  if (!history.stream.IsOpen() || history.shape.empty()) return 0;
  // The text is built in a replacement file, and the early exits leave outFile as it was; Commit
  // puts the new one in place.
  CReplacementFile file(outFile, LineEnd::CrLf);
  if (!file.IsOpen()) {
    ReportHistoryWriteFailure(outFile);
    return 0;
  }
  const WaterQualityNumbers numbers = NumbersOf(history);
  const bool flowAlong = FlowPlaysAlong(history);
  HistoryStream& flow = m_histories.Get(HistoryKind::Flow2D);
  const int frames = WholeHistoryFrames(history);
  // The number of frames comes first, ahead of the frames themselves.
  file.Writer().Int(frames).EndLine();
  for (int frame = 1; frame <= frames; ++frame) {
    if (!ReadHistoryRecord(history, frame)) break;
    // The flow record is read for its time alone, which becomes the case's current time before the
    // frame is written. After the loop that is the time of the last flow frame read.
    if (flowAlong && ReadHistoryRecord(flow, frame))
      m_caseMesh.m_dCurrentTime = DecodeFlowHistoryTimes(flow.record.data()).secondTime;
    WriteWaterQualityHistoryFrame(file.Writer(), history.record.data(), numbers.count,
                                  history.activeNodes.size());
  }
  // Success is known only here, so a failed commit is reported just like a file that could not be
  // opened.
  if (file.Commit()) return 1;
  ReportHistoryWriteFailure(outFile);
  return 0;
}
