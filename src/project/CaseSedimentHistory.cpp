/*
 * Plays a case's 2D sediment history into its variables and fields, one record per frame, together
 * with the flow history of the same run. OpenSedimentHistory sets up the two HistoryStream
 * entries, Sediment and Flow2D, which outlive this object and carry the state from call to call,
 * so showing or exporting frames needs an earlier opening. MakeTargets finds or creates the
 * arrays, and Store decodes a sediment record into them and returns the ranges. StoreFlow fills
 * the flow variables first for each frame shown, because Store copies the bed elevation from
 * there.
 */
#include "project/CaseSedimentHistory.h"

#include <algorithm>
#include <optional>
#include <span>

#include "formats/BedFile.h"
#include "formats/FlowHistoryRecord.h"
#include "formats/ModelParameterSet.h"
#include "formats/SedimentHistoryRecord.h"
#include "io/BinaryReader.h"
#include "io/LineReader.h"
#include "io/ReplacementFile.h"
#include "model/DataSet.h"
#include "model/Field.h"
#include "model/MeshBlock.h"
#include "platform/Platform.h"
#include "project/CaseFlowHistory.h"
#include "project/CaseMesh.h"
#include "project/ProjectFileSupport.h"

namespace {

// The id serves twice: MakeTargets reuses a variable only when it carries this id, and indexes
// m_pHistoryVariables with it.
struct SedimentVariable {
  const char* name;
  int id;
};

// By slot: Bed Elevation, Bed Change, D50, suspended load, bed load; the id is the table entry.
constexpr std::array<SedimentVariable, 5> kVariables = {{{"Bed Elevation", 19},
                                                         {"Bed Change", 20},
                                                         {"D50 Distribution", 21},
                                                         {"Suspended Load Concentration", 22},
                                                         {"Bed Load Transport Rate", 23}}};
// Slots index kVariables, Targets::variables and the first five ranges of Store alike, so the
// order here must stay that of kVariables.
enum Slot { kBedElevation, kBedChange, kD50, kSuspendedLoad, kBedLoad };
constexpr const char* kComposition = "Final Bed Composition";
constexpr const char* kSuspendedFractions = "Suspended Load Fractional Concentration";
constexpr const char* kBedLoadFractions = "Bed Load Fractional Transport Rate";
// A field of the right name but another id is removed and made again by MakeTargets.
constexpr int kCompositionId = 3, kSuspendedFractionsId = 4, kBedLoadFractionsId = 5;

// Returns 0 so that a failed check can show the message and leave in one statement.
int Refuse() {
  ShowError(CCaseSedimentHistory::kRefusal, CCaseSedimentHistory::kFileErrorCaption);
  return 0;
}

// Either separator counts, whichever comes last: "runs/a.sed" gives "runs", and a bare "a.sed"
// gives ".", so that appending "/" and a name still works.
std::string FolderOf(const std::string& path) {
  const std::size_t separator = path.find_last_of("/\\");
  return separator == std::string::npos ? "." : path.substr(0, separator);
}

// C and L of the bed file's first line (a bed of no classes has one), or nothing.
std::optional<std::array<int, 2>> BedCounts(const std::string& bedPath) {
  if (!BedFileHasEntries(bedPath)) return std::nullopt;
  CLineReader in(bedPath);
  int classes = 0, layers = 0;
  if (!in.ReadInt(classes) || !in.ReadInt(layers)) return std::nullopt;
  // A first line of "0 3" gives {1, 3}, the pair the history's header must then match. The layer
  // count is passed on as read.
  return std::array<int, 2>{classes < 1 ? 1 : classes, layers};
}

// Starts at the empty marks, and both comparisons run for each value, so the first one sets min
// and max together. A NaN fails both and leaves the range alone.
struct Span {
  double min = CVariable::kEmptyMin, max = CVariable::kEmptyMax;
  void Widen(double value) {
    if (value < min) min = value;
    if (value > max) max = value;
  }
};

// The fields change only once the file is open. The active nodes and the node count are kept with
// the stream, so that later frames are decoded by the nodes of the opening and can be refused if
// the mesh has changed size.
bool OpenStream(HistoryStream& history, const std::string& path, std::uint64_t recordSize,
                const std::vector<std::uint32_t>& active, std::size_t nodeCount) {
  if (!history.stream.Open(path)) return false;
  history.path = path;
  history.recordSize = static_cast<int>(recordSize);
  history.frameCount = HistoryFramesBegun(history.stream.Size(), recordSize);
  history.currentFrame = 0;
  history.activeNodes = active;
  history.nodeCount = nodeCount;
  return true;
}

// The layout of the record the stream last read, when it is the one the history was opened
// with.
std::optional<CSedimentHistoryLayout> LayoutOf(const HistoryStream& history) {
  const SedimentHistoryHeader header = DecodeSedimentHistoryHeader(history.record.data());
  std::optional<CSedimentHistoryLayout> layout =
      CSedimentHistoryLayout::Of(header, history.activeNodes.size());
  // Each record carries its own header, so each is tested again. One whose header implies another
  // length than the bytes read per frame cannot be decoded from them.
  if (!layout || layout->RecordBytes() != static_cast<std::uint64_t>(history.recordSize))
    return std::nullopt;
  return layout;
}

}  // namespace

// The parameter set may be null; opening then takes the minimum layer thickness from the history's
// header.
CCaseSedimentHistory::CCaseSedimentHistory(CCaseMesh& caseMesh, CCaseDataList* store,
                                           CHistoryStreams& histories,
                                           const CModelParameterSet* parameters)
    : m_caseMesh(caseMesh), m_store(store), m_histories(histories), m_parameters(parameters) {}

// Reads the header first to learn the record's length, then the whole first record to compare its
// node numbers with the mesh's active nodes. No message is shown on failure.
int CCaseSedimentHistory::CheckSedimentHistoryMesh(int ni, int nj, const std::string& path) {
  const CMeshBlock* mesh = m_caseMesh.m_pMesh;
  if (!mesh || mesh->ni != ni || mesh->nj != nj) return 0;
  const std::vector<std::uint32_t> active = ActiveNodesOf(*mesh);
  CBinaryReader file;
  std::vector<std::uint8_t> record(kSedimentHistoryHeaderBytes);
  if (!file.Open(path) || !file.ReadBytes(record.data(), record.size())) return 0;
  const SedimentHistoryHeader header = DecodeSedimentHistoryHeader(record.data());
  const auto layout = CSedimentHistoryLayout::Of(header, active.size());
  // Tested before the buffer grows, so a header with huge counts cannot ask for more memory than
  // the file has bytes.
  if (!layout || file.Size() < layout->RecordBytes()) return 0;
  record.resize(layout->RecordBytes());
  // Back to the start, because the layout's offsets count from the record's first byte, header
  // included.
  if (!file.Seek(0) || !file.ReadBytes(record.data(), record.size())) return 0;
  for (std::size_t m = 0; m < active.size(); ++m)
    if (layout->NodeIndex(record.data(), m) != static_cast<std::int64_t>(active[m]) + 1) return 0;
  // Reached only when every node matched, so a refused file leaves the project's time, mode and
  // counts as they were.
  m_caseMesh.m_dCurrentTime = header.time;
  m_caseMesh.m_nTransportMode = header.transportMode;
  m_caseMesh.m_nBedLayers = header.layers;
  m_caseMesh.m_nSizeClasses = header.classes;
  return 1;
}

// Checks first, then loads the bed, opens both streams, shows record 1 and finally scans all the
// records for ranges. The mesh pointer and active nodes taken at the top are used again after
// loadBed, so loadBed must not replace the mesh block.
int CCaseSedimentHistory::OpenSedimentHistory(
    const std::string& path, const std::function<int(const std::string&)>& loadBed) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  if (!mesh || !m_caseMesh.m_pMeshData) return Refuse();
  const std::vector<std::uint32_t> active = ActiveNodesOf(*mesh);
  // Everything is checked before anything changes: the bed beside the history, the history's
  // own header against it, and the flow history of the same run.
  const std::string folder = FolderOf(path);
  // Both companions are named after the project, not after the history: with base name "river",
  // "runs/x.sed" looks for "runs/river.bed" and "runs/river.his".
  const std::string bedPath = folder + "/" + ProjectBaseName() + ".bed";
  const std::string flowPath = folder + "/" + ProjectBaseName() + ".his";
  const auto bed = BedCounts(bedPath);
  if (!bed) return Refuse();
  std::optional<CSedimentHistoryLayout> layout;
  SedimentHistoryHeader header;
  {
    // The block closes this reader before OpenStream opens the same path for playing.
    CBinaryReader file;
    std::uint8_t head[kSedimentHistoryHeaderBytes];
    if (!file.Open(path) || !file.ReadBytes(head, sizeof head)) return Refuse();
    header = DecodeSedimentHistoryHeader(head);
    layout = CSedimentHistoryLayout::Of(header, active.size());
    if (!layout || file.Size() < layout->RecordBytes()) return Refuse();
  }
  if (header.classes != (*bed)[0] || header.layers != (*bed)[1]) return Refuse();
  // The length of a flow record follows from the number of active nodes alone, so one whole record
  // is the least the companion must hold.
  const std::uint64_t flowRecord =
      FlowHistoryRecordBytes(FlowHistoryLayout::Flow, static_cast<std::int64_t>(active.size()));
  {
    CBinaryReader flow;
    if (!flow.Open(flowPath) || flow.Size() < flowRecord) return Refuse();
  }
  // Leaves without Refuse, since the bed loader gives its own refusal and a second message would
  // follow it.
  if (!loadBed(bedPath)) return 0;
  // Should the bed have changed since it was looked at, the history no longer fits it.
  if (m_caseMesh.m_nSizeClasses != header.classes || m_caseMesh.m_nBedLayers != header.layers)
    return Refuse();
  HistoryStream& sediment = m_histories.Get(HistoryKind::Sediment);
  HistoryStream& flow = m_histories.Get(HistoryKind::Flow2D);
  const std::size_t nodes = mesh->Nodes().size();
  if (!OpenStream(sediment, path, layout->RecordBytes(), active, nodes) ||
      !OpenStream(flow, flowPath, flowRecord, active, nodes))
    return Refuse();

  m_caseMesh.m_dCurrentTime = header.time;
  m_caseMesh.m_nTransportMode = header.transportMode;
  // The parameter set goes before the header here, whereas each frame shown later takes the
  // thickness from its own record.
  m_caseMesh.m_dMinLayerThickness = m_parameters ? m_parameters->minThickness : header.minThickness;
  // The flow variables the sediment frames show beside their own, made as the flow history
  // makes them when no flow results gave them.
  CCaseFlowHistory flowHistory(m_caseMesh, m_store, m_histories, nullptr);
  // One missing or wrongly sized variable is enough to make the whole set, so the loop ends after
  // the first.
  for (int v = FlowVariable::kWaterSurface; v <= FlowVariable::kFlowBedElevation; ++v) {
    const CVariable* variable =
        m_caseMesh.m_pMeshData->PeekVariable(kFlowVariableNames[static_cast<std::size_t>(v)].name);
    if (!variable || variable->GetValues().size() != nodes) {
      flowHistory.MakeVariables(false);
      break;
    }
  }
  const Targets targets = MakeTargets(header.classes, header.time);
  // Record 1 goes into the arrays before the scan, which only gathers ranges and leaves these
  // values on show.
  ReadHistoryRecord(sediment, 1);
  Store(sediment.record.data(), *layout, targets, true);

  std::vector<std::array<double, 2>> whole;
  const int frames = WholeHistoryFrames(sediment);
  for (int frame = 1; frame <= frames; ++frame) {
    // A record that cannot be read or does not fit is left out of the ranges, and the scan goes on
    // with the next.
    if (!ReadHistoryRecord(sediment, frame) || !LayoutOf(sediment)) continue;
    const auto ranges = Store(sediment.record.data(), *layout, targets, false);
    // Sized by the first usable record: five variables and three fields, so 11 ranges for two
    // classes.
    if (whole.empty()) whole.assign(ranges.size(), {CVariable::kEmptyMin, CVariable::kEmptyMax});
    for (std::size_t k = 0; k < ranges.size(); ++k) {
      whole[k][0] = std::min(whole[k][0], ranges[k][0]);
      whole[k][1] = std::max(whole[k][1], ranges[k][1]);
    }
  }
  // The same order as in Store (variables, composition, bed load, suspended load), since ranges
  // are matched to arrays by position alone.
  std::vector<CVariable*> ranged(targets.variables.begin(), targets.variables.end());
  for (const auto* field : {&targets.composition, &targets.bedLoad, &targets.suspendedLoad})
    ranged.insert(ranged.end(), field->begin(), field->end());
  // With no usable record whole stays empty, and the bound on its size then leaves the ranges
  // untouched.
  for (std::size_t k = 0; k < ranged.size() && k < whole.size(); ++k) {
    ranged[k]->SetXYPair(whole[k][0], whole[k][1]);
    ranged[k]->SetInitialRange(whole[k][0], whole[k][1]);
  }
  // Only a flow variable whose initial range is still empty gets one, from its present values; a
  // range set earlier is kept.
  for (int v = FlowVariable::kWaterSurface; v <= FlowVariable::kFroudeNumber; ++v) {
    CVariable* variable =
        m_caseMesh.m_pMeshData->PeekVariable(kFlowVariableNames[static_cast<std::size_t>(v)].name);
    if (variable && variable->GetInitialMin() == CVariable::kEmptyMin)
      variable->SetInitialRange(variable->GetValueMin(), variable->GetValueMax());
  }
  // Opening ends with no frame current, whatever record the scan read last.
  sediment.currentFrame = 0;
  return 1;
}

// Returns pointers owned by the data set, also entered in the project's two tables. A variable is
// reused only if name, id and node count all agree; otherwise it is removed before the new one is
// added.
CCaseSedimentHistory::Targets CCaseSedimentHistory::MakeTargets(int classes, double time,
                                                                bool lookUp) {
  CDataSet& data = *m_caseMesh.m_pMeshData;
  const CMeshBlock& mesh = *m_caseMesh.m_pMesh;
  const std::size_t count = mesh.Nodes().size();
  std::vector<CVariable*>& table = m_caseMesh.m_pHistoryVariables;
  // The table only grows, so entries beyond these five variables stay as they are.
  if (table.size() < static_cast<std::size_t>(CCaseMesh::kHistoryVariableSlots))
    table.resize(CCaseMesh::kHistoryVariableSlots, nullptr);
  Targets targets;
  for (std::size_t k = 0; k < kVariables.size(); ++k) {
    const CVariable* old = data.PeekVariable(kVariables[k].name);
    const bool fits = old && old->GetId() == kVariables[k].id && old->GetValues().size() == count;
    if (old && !fits) data.RemoveVariableByName(kVariables[k].name);
    // Looked up again, a variable keeps its ranges; added again, they start anew.
    if (!fits || !lookUp)
      data.AddVariable(kVariables[k].name, kVariables[k].id, mesh.ni, mesh.nj, 1);
    targets.variables[k] = data.PeekVariable(kVariables[k].name);
    targets.variables[k]->SetTime(time);
    table[static_cast<std::size_t>(kVariables[k].id)] = targets.variables[k];
  }
  // The three fields follow one another in the component table. With 3 layers and 2 classes,
  // composition takes entries 8 and 9, bed load 10 and 11, suspended load 12 and 13. m_nBedLayers
  // must therefore already be that of the loaded bed.
  const int layers = m_caseMesh.m_nBedLayers;
  std::vector<CVariable*>& components = m_caseMesh.m_pBedComponents;
  const auto field = [&](const char* name, int id, int first, std::vector<CVariable*>& out) {
    // A field of another class count gives way; one that fits keeps its values.
    const CField* old = data.PeekField(name);
    if (old && (old->GetComponentCount() != classes || old->GetId() != id))
      data.RemoveFieldByName(name);
    if (!data.PeekField(name)) data.AddField(name, id, classes, mesh.ni, mesh.nj, 1);
    CField* made = data.PeekField(name);
    for (int c = 0; c < classes; ++c) {
      CVariable* component = made->GetComponent(c);
      component->SetSourceName(m_caseMesh.m_strMeshName);
      component->SetName("Class " + std::to_string(c + 1));
      component->SetTime(time);
      out.push_back(component);
      // An entry beyond the end of the table is skipped rather than added; the component is still
      // returned in the targets.
      const std::size_t entry = static_cast<std::size_t>(first + c);
      if (entry < components.size()) components[entry] = component;
    }
  };
  field(kComposition, kCompositionId, 2 * layers + classes, targets.composition);
  field(kBedLoadFractions, kBedLoadFractionsId, 2 * layers + 2 * classes, targets.bedLoad);
  field(kSuspendedFractions, kSuspendedFractionsId, 2 * layers + 3 * classes,
        targets.suspendedLoad);
  return targets;
}

// With write false the arrays stay untouched and only the ranges are worked out, which is how
// opening scans the history.
std::vector<std::array<double, 2>> CCaseSedimentHistory::Store(const std::uint8_t* record,
                                                               const CSedimentHistoryLayout& layout,
                                                               const Targets& targets, bool write) {
  const HistoryStream& sediment = m_histories.Get(HistoryKind::Sediment);
  const std::vector<std::uint32_t>& active = sediment.activeNodes;
  const int classes = layout.Classes();
  // The bed elevation shown is that of the flow variable as it stands, not a value decoded from
  // this record, so for a frame StoreFlow has to run first.
  const CVariable* flowBed = m_caseMesh.m_pMeshData->PeekVariable("Flw Bed Elevation");
  std::vector<Span> spans(5 + 3 * static_cast<std::size_t>(classes));
  std::vector<CVariable*> out(targets.variables.begin(), targets.variables.end());
  for (const auto* field : {&targets.composition, &targets.bedLoad, &targets.suspendedLoad})
    out.insert(out.end(), field->begin(), field->end());
  // The values go straight into the arrays, each of which then widens its ranges once by
  // what it took, as storing every value with SetValue would have. An array without a value
  // for every active node takes none.
  const std::size_t needed = active.empty() ? 0 : static_cast<std::size_t>(active.back()) + 1;
  std::vector<double*> arrays(out.size(), nullptr);
  for (std::size_t k = 0; write && !active.empty() && k < out.size(); ++k) {
    const std::span<double> values = out[k]->ValuesInPlace();
    // The size needed is the last active node plus one: a last node of 41 asks for 42 values. This
    // holds only while the active nodes are in ascending order.
    if (values.size() >= needed) arrays[k] = values.data();
  }
  const double* bed = flowBed ? flowBed->GetValues().data() : nullptr;
  const std::size_t bedCount = flowBed ? flowBed->GetValues().size() : 0;
  const auto put = [&](std::size_t k, std::uint32_t n, double value) {
    if (arrays[k]) arrays[k][n] = value;
    spans[k].Widen(value);
  };
  // First positions of the fields after the five variables; with two classes they are 5, 7 and 9.
  // They must follow the order in which out was filled.
  const std::size_t composition = 5, bedLoad = 5 + classes, suspended = 5 + 2 * classes;
  for (std::size_t m = 0; m < active.size(); ++m) {
    const std::uint32_t n = active[m];
    for (int c = 0; c < classes; ++c) put(composition + c, n, layout.FinalFraction(record, m, c));
    put(kD50, n, layout.D50(record, m));
    put(kBedChange, n, layout.BedChange(record, m));
    if (n < bedCount) put(kBedElevation, n, bed[n]);
    // Part 0 of the record is bed load and part 1 suspended load. When the layout lacks a part,
    // its arrays keep their old values and its ranges stay empty.
    if (layout.BedLoad()) {
      put(kBedLoad, n, layout.Rate(record, m, 0));
      for (int c = 0; c < classes; ++c) put(bedLoad + c, n, layout.PartFraction(record, m, 0, c));
    }
    if (layout.SuspendedLoad()) {
      put(kSuspendedLoad, n, layout.Rate(record, m, 1));
      for (int c = 0; c < classes; ++c) put(suspended + c, n, layout.PartFraction(record, m, 1, c));
    }
  }
  std::vector<std::array<double, 2>> ranges;
  for (std::size_t k = 0; k < spans.size(); ++k) {
    // An empty span has min above max and must not widen a range with its marks.
    if (arrays[k] && spans[k].min <= spans[k].max)
      out[k]->WidenRangesBy(spans[k].min, spans[k].max);
    // Added for every position, even where no array took the values, so that callers can index the
    // result by slot.
    ranges.push_back({spans[k].min, spans[k].max});
  }
  return ranges;
}

// Works on the flow variables only. The caller must already have read the frame's flow record, as
// nothing here can refuse.
void CCaseSedimentHistory::StoreFlow(const std::uint8_t* record,
                                     const std::vector<std::uint32_t>& active) {
  CDataSet& data = *m_caseMesh.m_pMeshData;
  const std::size_t count = m_caseMesh.m_pMesh->Nodes().size();
  FlowTargets targets{};
  for (int v = FlowVariable::kWaterSurface; v <= FlowVariable::kFlowBedElevation; ++v) {
    CVariable* variable = data.PeekVariable(kFlowVariableNames[static_cast<std::size_t>(v)].name);
    if (!variable || variable->GetValues().size() != count) {
      // Replaces all the targets gathered so far, since making the variables anew could leave the
      // earlier pointers stale.
      targets = CCaseFlowHistory(m_caseMesh, m_store, m_histories, nullptr).MakeVariables(false);
      break;
    }
    targets[v] = variable;
  }
  const FlowHistoryTimes times = DecodeFlowHistoryTimes(record);
  for (CVariable* target : targets) {
    // Slots the loop above did not fill are null and take no part.
    if (!target) continue;
    target->SetTime(times.time);
    // Emptied first, so the ranges of the frame shown before do not carry over into this one.
    target->SetRange(CVariable::kEmptyMin, CVariable::kEmptyMax);
  }
  const FlowFrameRanges ranges =
      StoreFlowFrame(record, {FlowHistoryLayout::Flow, true}, active, targets);
  // The water surface is the exception: its current, XY and initial ranges all come from the
  // separate underWater range, replacing what the frame gave.
  const FlowRange& surface = ranges.underWater[FlowVariable::kWaterSurface];
  CVariable* waterSurface = targets[FlowVariable::kWaterSurface];
  waterSurface->SetRange(surface.min, surface.max);
  waterSurface->SetXYPair(surface.min, surface.max);
  waterSurface->SetInitialRange(surface.min, surface.max);
}

int CCaseSedimentHistory::ReadSedimentHistoryFrame(const HistoryFrameRequest& request) {
  HistoryStream& sediment = m_histories.Get(HistoryKind::Sediment);
  HistoryStream& flow = m_histories.Get(HistoryKind::Flow2D);
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  // A mesh of another size than at opening would make the stored node indices point at wrong or
  // missing values.
  if (!mesh || !m_caseMesh.m_pMeshData || mesh->Nodes().size() != sediment.nodeCount) return 0;
  if (!ReadHistoryRecord(sediment, request.frame)) return 0;
  const std::optional<CSedimentHistoryLayout> layout = LayoutOf(sediment);
  if (!layout) return 0;
  const SedimentHistoryHeader header = DecodeSedimentHistoryHeader(sediment.record.data());
  // Writing a frame leaves the arrays alone and does not read the flow record; only the flow's
  // frame number moves, to stay level with the sediment's.
  if (request.writeFlag != 0) {
    flow.currentFrame = request.frame;
    m_caseMesh.m_dCurrentTime = header.time;
    if (WriteSedimentHistoryFrameFile(request.outFile, sediment.record.data(), *layout).Ok())
      return 1;
    ReportHistoryWriteFailure(request.outFile);
    return 0;
  }
  // Both records are read before anything changes: a frame is never half of each.
  if (flow.nodeCount != sediment.nodeCount || !ReadHistoryRecord(flow, request.frame)) return 0;
  StoreFlow(flow.record.data(), flow.activeNodes);
  m_caseMesh.m_dCurrentTime = header.time;
  m_caseMesh.m_nTransportMode = header.transportMode;
  m_caseMesh.m_dMinLayerThickness = header.minThickness;

  // Looked up, so the variables keep their ranges, which range modes other than 0 and 2 rely on.
  const Targets targets = MakeTargets(layout->Classes(), header.time, true);
  // StoreFlow gave this variable the flow record's time; it now takes the sediment record's, like
  // the variables shown with it.
  if (CVariable* flowBed = m_caseMesh.m_pMeshData->PeekVariable("Flw Bed Elevation"))
    flowBed->SetTime(header.time);
  const auto ranges = Store(sediment.record.data(), *layout, targets, true);
  std::vector<CVariable*> ranged(targets.variables.begin(), targets.variables.end());
  for (const auto* field : {&targets.composition, &targets.bedLoad, &targets.suspendedLoad})
    ranged.insert(ranged.end(), field->begin(), field->end());
  // Mode 0 narrows each range to this frame and mode 2 sets the requested limits. Any other mode
  // keeps the earlier range as Store widened it.
  for (std::size_t k = 0; k < ranged.size(); ++k) {
    if (request.rangeMode == 0)
      ranged[k]->SetRange(ranges[k][0], ranges[k][1]);
    else if (request.rangeMode == 2)
      ranged[k]->SetRange(request.min, request.max);
  }
  return 1;
}

// Goes through the open stream itself, so afterwards the current frame, time and transport mode
// are those of the last record exported.
int CCaseSedimentHistory::ExportSedimentHistoryAsText(const std::string& outFile) {
  HistoryStream& sediment = m_histories.Get(HistoryKind::Sediment);
  HistoryStream& flow = m_histories.Get(HistoryKind::Flow2D);
  if (!sediment.stream.IsOpen()) return 0;
  CReplacementFile file(outFile, LineEnd::CrLf);
  if (!file.IsOpen()) {
    ReportHistoryWriteFailure(outFile);
    return 0;
  }
  const int frames = WholeHistoryFrames(sediment);
  file.Writer().Int(frames).EndLine();
  for (int frame = 1; frame <= frames; ++frame) {
    if (!ReadHistoryRecord(sediment, frame)) break;
    const std::optional<CSedimentHistoryLayout> layout = LayoutOf(sediment);
    if (!layout) break;
    // The flow history is not read here, but its frame number follows so that the two stay in
    // step.
    flow.currentFrame = frame;
    const SedimentHistoryHeader header = DecodeSedimentHistoryHeader(sediment.record.data());
    m_caseMesh.m_dCurrentTime = header.time;
    m_caseMesh.m_nTransportMode = header.transportMode;
    layout->WriteFrame(file.Writer(), sediment.record.data());
  }
  // Success rests on Commit, so a failure in writing is reported here even when every record was
  // read.
  if (file.Commit()) return 1;
  ReportHistoryWriteFailure(outFile);
  return 0;
}
