/*
 * Opens a case's binary flow and bank-erosion histories, shows single frames in the case's
 * variables and mesh, and exports the whole frames as text. An open first checks the file's size
 * against the current mesh, then fills a shared HistoryStream with path, record size, frame count
 * and active nodes, loads frame 1 and gathers ranges over the whole frames. Frame reads and
 * exports work from that stream, so the matching open has to come first. The bank-erosion open
 * also builds a mesh block per whole frame. Both layouts share MakeVariables, ReadFrame and
 * Export, told apart by the layout or a bank flag.
 */
#include "project/CaseFlowHistory.h"

#include <algorithm>
#include <limits>
#include <new>

#include "formats/ModelParameterSet.h"
#include "io/BinaryReader.h"
#include "io/ReplacementFile.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/MeshBlock.h"
#include "platform/Platform.h"
#include "project/CaseMesh.h"
#include "project/ProjectFileSupport.h"

using namespace FlowVariable;

namespace {

constexpr const char* kSaveErrorCaption = "QOVA_GUI-File Save Error";
// The part of a record that must be present for HistoryFramesBegun to count it.
constexpr std::uint64_t kTimeBytes = 8;

// The variables whose ranges a history shows and follows with its range mode: the thirteen
// derived from the water surface to the Froude number, and the flow bed.
bool FollowsRangeMode(int v) {
  return (v >= kWaterSurface && v <= kFroudeNumber) || v == kFlowBedElevation;
}

bool IsBankVariable(int v) { return v == kBankX || v == kBankY; }

// Decides which variables a layout fills. The bank coordinates join for bank erosion, but they
// stay outside FollowsRangeMode, so no history range is set on them.
bool BelongsTo(int v, bool bank) { return FollowsRangeMode(v) || (bank && IsBankVariable(v)); }

// Remembers the revisions of mesh and bed at a moment when they agree. ReadFrame compares them
// later to tell whether something else has changed either one since.
void NoteMeshFollowsBed(HistoryStream& history, const CMeshBlock& mesh, const CVariable& bed) {
  history.followedMesh = mesh.Revision();
  history.followedBed = bed.Revision();
}

// The bank mesh of one record: model positions by the inverse georeference, the bed as z,
// dead where the main mesh is dead and special on the outer rows and columns.
void FillBankNodes(const std::uint8_t* record, const CMeshBlock& mesh,
                   const std::vector<std::uint32_t>& active, const HistoryGeoreference& geo,
                   LargeVector<CMeshNode>& nodes) {
  // Starts with all nodes dead, so those without a block in the record stay dead at the origin.
  for (CMeshNode& node : nodes) node.Set(0.0, 0.0, 0.0, mesh.deadCode);
  const double scale = geo.cos * geo.cos + geo.sin * geo.sin;
  for (std::size_t m = 0; m < active.size(); ++m) {
    const std::uint32_t n = active[m];
    const FlowHistoryNode block = DecodeFlowHistoryNode(record, FlowHistoryLayout::BankErosion, m);
    // Node numbers run along i first: with ni = 5, node 12 is i = 2, j = 2.
    const int i = static_cast<int>(n % static_cast<std::uint32_t>(mesh.ni));
    const int j = static_cast<int>(n / static_cast<std::uint32_t>(mesh.ni));
    const bool outer = i == 0 || j == 0 || i == mesh.ni - 1 || j == mesh.nj - 1;
    const double dx = block.bankX - geo.x0, dy = block.bankY - geo.y0;
    // Dividing by cos² + sin² keeps the inverse right even when the pair is not of unit length.
    // With cos 0, sin 1 and origin (10, 17), the bank point (10, 20) gives dx = 0, dy = 3 and so x
    // = 3, y = 0. A zero pair has no inverse and puts the node at the origin.
    const double x = scale != 0.0 ? (dx * geo.cos + dy * geo.sin) / scale : 0.0;
    const double y = scale != 0.0 ? (dy * geo.cos - dx * geo.sin) / scale : 0.0;
    nodes[n].Set(x, y, block.bed, outer ? mesh.specialCode : mesh.normalCode);
  }
}

}  // namespace

// Loads one frame, counted from 1, into history.record. It fails for a last record that is cut
// short, even though frameCount may include it, and currentFrame moves on only after a complete
// read.
bool ReadHistoryRecord(HistoryStream& history, int frame) {
  if (frame < 1 || frame > history.frameCount || history.recordSize <= 0 ||
      !history.stream.IsOpen())
    return false;
  const std::uint64_t size = static_cast<std::uint64_t>(history.recordSize);
  // Widened to 64 bits before multiplying, so offsets in histories beyond 2 GB do not overflow.
  const std::uint64_t offset = static_cast<std::uint64_t>(frame - 1) * size;
  if (offset + size > history.stream.Size()) return false;
  history.record.resize(size);
  if (!history.stream.Seek(offset) || !history.stream.ReadBytes(history.record.data(), size))
    return false;
  history.currentFrame = frame;
  return true;
}

// Counts a last record as soon as its time is there. With records of 100 bytes, a file of 208
// bytes gives (208 - 8) / 100 + 1 = 3 frames, one of 207 bytes gives 2.
int HistoryFramesBegun(std::uint64_t fileSize, std::uint64_t recordSize) {
  if (fileSize < kTimeBytes || recordSize == 0) return 0;
  const std::uint64_t count = (fileSize - kTimeBytes) / recordSize + 1;
  return static_cast<int>(std::min<std::uint64_t>(count, std::numeric_limits<int>::max()));
}

// Counts complete records, so it can be one less than frameCount: 208 bytes in records of 100 give
// 2 here against 3 begun. The cap at frameCount keeps the result within the count taken at
// opening.
int WholeHistoryFrames(const HistoryStream& history) {
  if (history.recordSize <= 0 || !history.stream.IsOpen()) return 0;
  const std::uint64_t whole =
      history.stream.Size() / static_cast<std::uint64_t>(history.recordSize);
  return static_cast<int>(std::min<std::uint64_t>(whole, history.frameCount));
}

void ReportHistoryWriteFailure(const std::string& path) {
  ShowError("The file " + path + " may be write protected or used by other application.",
            kSaveErrorCaption);
}

CCaseFlowHistory::CCaseFlowHistory(CCaseMesh& caseMesh, CCaseDataList* store,
                                   CHistoryStreams& histories, CModelParameterSet* parameters)
    : m_caseMesh(caseMesh), m_store(store), m_histories(histories), m_parameters(parameters) {}

int CCaseFlowHistory::CheckFlowHistoryMesh(int ni, int nj, const std::string& path) {
  return CheckMesh(FlowHistoryLayout::Flow, ni, nj, path);
}

int CCaseFlowHistory::CheckBankHistoryMesh(int ni, int nj, const std::string& path) {
  return CheckMesh(FlowHistoryLayout::BankErosion, ni, nj, path);
}

// Tells whether a history fits the current mesh by its dimensions and the node numbers of the
// first record; later records are not looked at. A mismatch returns 0 without a message, and a
// match also sets the case's current time.
int CCaseFlowHistory::CheckMesh(FlowHistoryLayout layout, int ni, int nj, const std::string& path) {
  const CMeshBlock* mesh = m_caseMesh.m_pMesh;
  if (!mesh || mesh->ni != ni || mesh->nj != nj) return 0;
  const std::vector<std::uint32_t> active = ActiveNodesOf(*mesh);
  const std::uint64_t size =
      FlowHistoryRecordBytes(layout, static_cast<std::int64_t>(active.size()));
  CBinaryReader file;
  if (!file.Open(path) || file.Size() < size) return 0;
  std::vector<std::uint8_t> record(size);
  if (!file.ReadBytes(record.data(), size)) return 0;
  // The file numbers nodes from 1 while the active list counts from 0, hence the + 1. Order counts
  // too: block m must belong to the m-th active node.
  for (std::size_t m = 0; m < active.size(); ++m)
    if (DecodeFlowHistoryNodeIndex(record.data(), layout, m) !=
        static_cast<std::int64_t>(active[m]) + 1)
      return 0;
  m_caseMesh.m_dCurrentTime = DecodeFlowHistoryTimes(record.data()).secondTime;
  return 1;
}

// Readies the variables of a layout in the data set and returns them by variable number, with null
// for those the layout does not use. The caller must have checked that the mesh and its data
// exist.
FlowTargets CCaseFlowHistory::MakeVariables(bool bank) {
  CDataSet& data = *m_caseMesh.m_pMeshData;
  const CMeshBlock& mesh = *m_caseMesh.m_pMesh;
  const std::size_t count = mesh.Nodes().size();
  std::vector<CVariable*>& table = m_caseMesh.m_pHistoryVariables;
  // The table only grows here, so entries beyond the history slots survive.
  if (table.size() < static_cast<std::size_t>(CCaseMesh::kHistoryVariableSlots))
    table.resize(CCaseMesh::kHistoryVariableSlots, nullptr);
  FlowTargets targets{};
  for (int v = 0; v < kCount; ++v) {
    if (!BelongsTo(v, bank)) continue;
    const FlowVariableName& entry = kFlowVariableNames[static_cast<std::size_t>(v)];
    // A variable of that name stays with its ranges emptied when it has this id and a value
    // per node; any other gives way.
    const CVariable* old = data.PeekVariable(entry.name);
    if (old && (old->GetId() != entry.id || old->GetValues().size() != count))
      data.RemoveVariableByName(entry.name);
    data.AddVariable(entry.name, entry.id, mesh.ni, mesh.nj, 1);
    targets[v] = data.PeekVariable(entry.name);
    // The table is indexed by the variable's id, whereas targets is indexed by its number v.
    table[static_cast<std::size_t>(entry.id)] = targets[v];
  }
  return targets;
}

int CCaseFlowHistory::OpenFlowHistory(const std::string& path) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  const auto refuse = [] {
    ShowError(kFlowRefusal, kFileErrorCaption);
    return 0;
  };
  if (!mesh || !m_caseMesh.m_pMeshData) return refuse();
  std::vector<std::uint32_t> active = ActiveNodesOf(*mesh);
  const std::uint64_t size =
      FlowHistoryRecordBytes(FlowHistoryLayout::Flow, static_cast<std::int64_t>(active.size()));
  // Fetched before the file is checked but not altered until the checks have passed.
  HistoryStream& history = m_histories.Get(HistoryKind::Flow2D);
  {
    // A separate reader tests the file, so a missing or too short one is refused while the history
    // already open stays as it was.
    CBinaryReader check;
    if (!check.Open(path) || check.Size() < size) return refuse();
  }
  if (!history.stream.Open(path)) return refuse();
  history.path = path;
  history.recordSize = static_cast<int>(size);
  history.frameCount = HistoryFramesBegun(history.stream.Size(), size);
  history.currentFrame = 0;
  history.nodeCount = mesh->Nodes().size();

  const bool firstRead = ReadHistoryRecord(history, 1);
  const std::uint8_t* record = history.record.data();
  const FlowHistoryTimes times = DecodeFlowHistoryTimes(record);
  m_caseMesh.m_dCurrentTime = times.secondTime;
  const FlowTargets targets = MakeVariables(false);
  // The flow bed lies outside this span and gets no time here.
  for (int v = kWaterSurface; v <= kFroudeNumber; ++v) targets[v]->SetTime(times.time);
  const FlowFrameStore store{FlowHistoryLayout::Flow, false};
  const FlowFrameRanges first = StoreFlowFrame(record, store, active, targets);
  // Brings the mesh into line with the bed just stored from frame 1.
  FollowFlowBed(*mesh, active, *targets[kFlowBedElevation]);

  // The ranges over every whole frame, under water only: the first frame's from its store, the
  // others' from one pass over the rest of the file.
  std::array<FlowRange, kCount> whole;
  const auto widen = [&whole](const FlowFrameRanges& ranges) {
    for (int v = 0; v < kCount; ++v) {
      whole[v].Widen(ranges.underWater[v].min);
      whole[v].Widen(ranges.underWater[v].max);
    }
  };
  const int frames = WholeHistoryFrames(history);
  // Frame 1 was measured when it was stored, so the scan starts at frame 2. If the first read
  // failed, the ranges stay as they were made.
  if (firstRead && frames >= 1) {
    widen(first);
    for (const FlowFrameRanges& ranges :
         ScanFlowHistoryFrames(history.stream, path, store, size, active, 2, frames))
      widen(ranges);
  }
  if (m_parameters) m_parameters->wqFlowFrameCount = history.frameCount;
  for (int v = 0; v < kCount; ++v) {
    if (!FollowsRangeMode(v)) continue;
    targets[v]->SetXYPair(whole[v].min, whole[v].max);
    targets[v]->SetInitialRange(whole[v].min, whole[v].max);
  }
  // Noted after the last change made here to bed and mesh, so the next ReadFrame compares with the
  // state this open leaves behind.
  NoteMeshFollowsBed(history, *mesh, *targets[kFlowBedElevation]);
  history.activeNodes = std::move(active);
  // Reading frame 1 set this to 1; a freshly opened history goes back to 0.
  history.currentFrame = 0;
  return 1;
}

int CCaseFlowHistory::OpenBankErosionHistory(const std::string& path,
                                             const HistoryGeoreference& georeference) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  CCaseData* caseData = MainCaseData(m_store);
  const auto refuse = [] {
    ShowError(kBankRefusal, kFileErrorCaption);
    return 0;
  };
  if (!mesh || !m_caseMesh.m_pMeshData || !caseData) return refuse();
  std::vector<std::uint32_t> active = ActiveNodesOf(*mesh);
  const std::uint64_t size = FlowHistoryRecordBytes(FlowHistoryLayout::BankErosion,
                                                    static_cast<std::int64_t>(active.size()));
  HistoryStream& history = m_histories.Get(HistoryKind::BankErosion);
  std::uint64_t fileSize = 0;
  {
    CBinaryReader check;
    if (!check.Open(path) || check.Size() < size) return refuse();
    fileSize = check.Size();
  }
  // Every bank mesh is made before anything changes: a history whose meshes do not fit in
  // memory is refused whole.
  const std::uint64_t wholeFrames = fileSize / size;
  std::vector<LargeVector<CMeshNode>> bankNodes;
  try {
    bankNodes.resize(wholeFrames);
    // Reserves the nodes of all meshes at once, the largest demand on memory here, while refusing
    // still costs nothing.
    for (LargeVector<CMeshNode>& nodes : bankNodes) nodes.resize(mesh->Nodes().size());
  } catch (const std::bad_alloc&) {
    return refuse();
  } catch (const std::length_error&) {
    return refuse();
  }
  if (!history.stream.Open(path)) return refuse();
  history.path = path;
  history.recordSize = static_cast<int>(size);
  history.frameCount = HistoryFramesBegun(history.stream.Size(), size);
  history.currentFrame = 0;
  history.nodeCount = mesh->Nodes().size();

  ReadHistoryRecord(history, 1);
  const FlowHistoryTimes times = DecodeFlowHistoryTimes(history.record.data());
  m_caseMesh.m_dCurrentTime = times.secondTime;
  const FlowTargets targets = MakeVariables(true);
  // Unlike the flow open, this stamps all variables of the layout, flow bed and bank coordinates
  // included; the null entries are those the layout does not use.
  for (CVariable* target : targets)
    if (target) target->SetTime(times.time);
  const FlowFrameStore store{FlowHistoryLayout::BankErosion, false};
  StoreFlowFrame(history.record.data(), store, active, targets);

  // Dry nodes count in the bank-erosion history's ranges.
  std::array<FlowRange, kCount> whole;
  const int frames = WholeHistoryFrames(history);
  for (int frame = 1; frame <= frames; ++frame) {
    if (!ReadHistoryRecord(history, frame)) break;
    // Passing no targets makes this a measuring pass: the variables keep frame 1 while the ranges
    // of the later frames are gathered.
    const FlowFrameRanges ranges = StoreFlowFrame(history.record.data(), store, active, {});
    for (int v = 0; v < kCount; ++v) {
      whole[v].Widen(ranges.active[v].min);
      whole[v].Widen(ranges.active[v].max);
    }
    // Frame numbers start at 1, bankNodes at 0. Filling the nodes in the same pass saves reading
    // the file twice.
    FillBankNodes(history.record.data(), *mesh, active, georeference,
                  bankNodes[static_cast<std::size_t>(frame - 1)]);
  }
  for (int v = 0; v < kCount; ++v) {
    if (!FollowsRangeMode(v)) continue;
    targets[v]->SetXYPair(whole[v].min, whole[v].max);
    targets[v]->SetInitialRange(whole[v].min, whole[v].max);
  }
  for (int k = 1; k <= frames; ++k) {
    const std::string name = "BankMesh_" + std::to_string(k);
    // A block left under this name by an earlier open is removed first, so the one looked up below
    // is new.
    caseData->RemoveMeshBlockByName(name);
    caseData->AddMeshBlock(name, -k, 0, 0, 0);
    CMeshBlock* bank = caseData->PeekMeshBlock(name);
    if (!bank) continue;
    // The block is added empty and gets its size and nodes here. The nodes are moved, not copied,
    // so bankNodes[k - 1] must not be used afterwards.
    bank->SetUp(name, -k, mesh->ni, mesh->nj, 1,
                std::move(bankNodes[static_cast<std::size_t>(k - 1)]));
    bank->BuildCellList();
  }
  history.activeNodes = std::move(active);
  // The scan left this at the last frame it read.
  history.currentFrame = 0;
  return 1;
}

int CCaseFlowHistory::ReadFlowHistoryFrame(const HistoryFrameRequest& request) {
  return ReadFrame(m_histories.Get(HistoryKind::Flow2D), FlowHistoryLayout::Flow, request);
}

int CCaseFlowHistory::ReadBankErosionHistoryFrame(const HistoryFrameRequest& request) {
  return ReadFrame(m_histories.Get(HistoryKind::BankErosion), FlowHistoryLayout::BankErosion,
                   request);
}

// Shows one frame or writes it to a file, for either layout. The node count must still equal the
// one at opening, since the stored active node numbers index the current mesh and its variables.
int CCaseFlowHistory::ReadFrame(HistoryStream& history, FlowHistoryLayout layout,
                                const HistoryFrameRequest& request) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  CDataSet* data = m_caseMesh.m_pMeshData;
  if (!mesh || !data || mesh->Nodes().size() != history.nodeCount) return 0;
  if (!ReadHistoryRecord(history, request.frame)) return 0;
  const std::uint8_t* record = history.record.data();
  const FlowHistoryTimes times = DecodeFlowHistoryTimes(record);
  m_caseMesh.m_dCurrentTime = times.secondTime;
  // Writing ends here either way, so the variables and the mesh keep the frame they show; only the
  // record, the frame number and the current time have moved on.
  if (request.writeFlag != 0) {
    if (WriteFlowHistoryFrameFile(request.outFile, record, layout, history.activeNodes.size()).Ok())
      return 1;
    ReportHistoryWriteFailure(request.outFile);
    return 0;
  }

  const bool bank = layout == FlowHistoryLayout::BankErosion;
  const CVariable* shownBed = data->PeekVariable(kFlowVariableNames[kFlowBedElevation].name);
  // Has to be worked out before the variables are remade or filled below, because that can change
  // the bed's revision and hide whether the mesh was in step.
  const bool meshFollowsBed = shownBed && shownBed->Revision() == history.followedBed &&
                              mesh->Revision() == history.followedMesh;
  FlowTargets targets{};
  for (int v = 0; v < kCount; ++v) {
    if (!BelongsTo(v, bank)) continue;
    CVariable* variable = data->PeekVariable(kFlowVariableNames[static_cast<std::size_t>(v)].name);
    // Variables some other load replaced by ones of another size are made again.
    if (!variable || variable->GetValues().size() != history.nodeCount) {
      // One unfit variable is enough to have the full set made again. MakeVariables returns all
      // targets, so the loop can stop.
      targets = MakeVariables(bank);
      break;
    }
    targets[v] = variable;
  }
  for (int v = 0; v < kCount; ++v) {
    // In the flow layout the bed keeps its time and range at this point; its range may still be
    // set by the range mode below.
    if (!targets[v] || (!bank && v == kFlowBedElevation)) continue;
    targets[v]->SetTime(times.time);
    targets[v]->SetRange(CVariable::kEmptyMin, CVariable::kEmptyMax);
  }
  const FlowFrameRanges ranges =
      StoreFlowFrame(record, {layout, false}, history.activeNodes, targets);
  CVariable& bed = *targets[kFlowBedElevation];
  // Skips the mesh update when the bed is the same as in the frame before and nothing else has
  // touched mesh or bed since.
  if (!meshFollowsBed || ranges.bedChanged) FollowFlowBed(*mesh, history.activeNodes, bed);
  for (int v = 0; v < kCount; ++v) {
    if (!FollowsRangeMode(v)) continue;
    // Bank-erosion ranges count all active nodes, dry ones too; flow ranges count those under
    // water, the same choice as in the two opens.
    const FlowRange& frame = bank ? ranges.active[v] : ranges.underWater[v];
    // Mode 0 fits the range to this frame and mode 2 takes the limits of the request. Other modes
    // set no range here.
    if (request.rangeMode == 0)
      targets[v]->SetRange(frame.min, frame.max);
    else if (request.rangeMode == 2)
      targets[v]->SetRange(request.min, request.max);
  }
  NoteMeshFollowsBed(history, *mesh, bed);
  return 1;
}

int CCaseFlowHistory::ExportFlowHistoryAsText(const std::string& outFile) {
  return Export(m_histories.Get(HistoryKind::Flow2D), FlowHistoryLayout::Flow, outFile);
}

int CCaseFlowHistory::ExportBankErosionHistoryAsText(const std::string& outFile) {
  return Export(m_histories.Get(HistoryKind::BankErosion), FlowHistoryLayout::BankErosion, outFile);
}

// Writes the whole frames of an open history as text. It returns 0 silently when no history is
// open and after a message when the file cannot be written. The history's frame number and the
// case's current time end at the last frame read.
int CCaseFlowHistory::Export(HistoryStream& history, FlowHistoryLayout layout,
                             const std::string& outFile) {
  if (!history.stream.IsOpen()) return 0;
  CReplacementFile file(outFile, LineEnd::CrLf);
  if (!file.IsOpen()) {
    ReportHistoryWriteFailure(outFile);
    return 0;
  }
  // A short last record holds no whole frame to write.
  const int frames = WholeHistoryFrames(history);
  // The frame count heads the file, so it has to be known before the first frame is written.
  file.Writer().Int(frames).EndLine();
  for (int frame = 1; frame <= frames; ++frame) {
    if (!ReadHistoryRecord(history, frame)) break;
    m_caseMesh.m_dCurrentTime = DecodeFlowHistoryTimes(history.record.data()).secondTime;
    WriteFlowHistoryFrame(file.Writer(), history.record.data(), layout, history.activeNodes.size());
  }
  // Success depends on Commit, not on the writes before it, so a failure while writing is reported
  // here.
  if (file.Commit()) return 1;
  ReportHistoryWriteFailure(outFile);
  return 0;
}
