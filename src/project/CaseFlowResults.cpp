/*
 * Moves flow results between a results file and the case's data set and mesh. Loading parses the
 * whole file into a record first, and Commit replaces the variables after that succeeds, so a
 * refused file changes nothing. Value arrays are moved rather than copied on their way into the
 * data set, and the arrays of replaced variables are reused for the values derived from the file.
 * Saving goes the other way: it checks that the needed variables cover the mesh, then hands views
 * of them to the writer, with the times and header integer that loading stored.
 */
#include "project/CaseFlowResults.h"

#include <algorithm>
#include <array>
#include <future>
#include <span>
#include <utility>

#include "formats/FlowResultsFile.h"
#include "model/CaseData.h"
#include "platform/ProgressBar.h"
#include "project/CaseMesh.h"
#include "project/FlowVariables.h"
#include "project/ProjectFileSupport.h"

using namespace FlowVariable;

namespace {

// U, V, E, WS, ZB, TX and TY come from the file as arrays of their own.
constexpr int kFileColumnCount = 7;
// Bank_X and Bank_Y are zeros their variables set up themselves.
constexpr int kBankColumnCount = 2;

// Indexed by the same column constants as FlowValues, so entry v names the variable that column v
// becomes.
constexpr const auto& kFlowVariables = kFlowVariableNames;

// One byte per node in node order, 1 where the code differs from the block's dead code. Its size
// serves as the node count in loading.
std::vector<std::uint8_t> WetNodes(const CMeshBlock& mesh) {
  std::vector<std::uint8_t> wet(mesh.Nodes().size());
  for (std::size_t n = 0; n < wet.size(); ++n) wet[n] = mesh.Nodes()[n].code != mesh.deadCode;
  return wet;
}

// Accepts null, so the result of a failed lookup can be passed straight in; an array longer than
// the node count passes too.
bool HoldsNodes(const CVariable* variable, std::size_t count) {
  return variable && variable->GetValues().size() >= count;
}

}  // namespace

CCaseFlowResults::CCaseFlowResults(CCaseMesh& caseMesh, CCaseDataList* store)
    : m_caseMesh(caseMesh), m_store(store) {}

int CCaseFlowResults::LoadFlowResults(const std::string& path, const std::string& dataSetName) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  // The file is read with the block's dimensions while Commit makes the variables with the case's,
  // so the two must agree before anything starts.
  if (!mesh || !m_caseMesh.m_pMeshData || mesh->ni != m_caseMesh.m_nI ||
      mesh->nj != m_caseMesh.m_nJ) {
    ReportFileOutcome(FlowResultsNotLoaded());
    return 0;
  }
  const std::vector<std::uint8_t> wet = WetNodes(*mesh);
  FileRead<FlowResultsContent> read;
  {
    CWaitCursor wait;
    CProgressBar progress("Loading Flow Results...", kProgressWidthPercent, mesh->nj, true, 0);
    // New memory for the derived values is mapped on a thread of its own while the file is
    // parsed; a file that is refused gives it back.
    const std::size_t count = wet.size();
    // FreshArraysNeeded runs in the capture, on the calling thread, so the task itself never
    // touches the data set. When the file is refused, get() is not called and the future's
    // destructor waits for the task to end.
    std::future<std::vector<CVariable::Values>> fresh = std::async(
        std::launch::async, [count, needed = FreshArraysNeeded(*m_caseMesh.m_pMeshData, count)] {
          std::vector<CVariable::Values> arrays;
          for (int n = 0; n < needed; ++n) arrays.push_back(PrefaultedArray<double>(count));
          return arrays;
        });
    read = ReadFlowResultsFile(path, {mesh->ni, mesh->nj, wet, [&progress] { progress.StepIt(); }});
    // Commit moves the columns out of the record but leaves its header, which is still read below.
    if (read.Ok()) Commit(read.record, wet, fresh.get());
  }
  if (!ReportFileOutcome(read.outcome)) return 0;
  m_caseMesh.m_dCurrentTime = read.record.header.secondTime;
  m_caseMesh.m_nFlowHeaderInteger = read.record.header.headerInteger;
  m_caseMesh.m_strDataSetName = dataSetName;
  return 1;
}

// Must test variables exactly as TakeReplacedValues does, or the number of arrays made ahead will
// not fit. When every variable outside the banks is replaced at the same size, replaced is kCount
// - 2 and the difference is -7, hence the floor of zero.
int CCaseFlowResults::FreshArraysNeeded(const CDataSet& data, std::size_t count) const {
  int replaced = 0;
  for (int v = 0; v < kCount; ++v) {
    const CVariable* old = IsBankColumn(v) ? nullptr : data.PeekVariable(kFlowVariables[v].name);
    if (old && old->GetValues().size() == count) ++replaced;
  }
  return std::max(0, kCount - kFileColumnCount - kBankColumnCount - replaced);
}

// The variables stay in the data set without their arrays until Commit removes them, so nothing
// may read their values in between.
std::vector<CVariable::Values> CCaseFlowResults::TakeReplacedValues(CDataSet& data,
                                                                    std::size_t count) {
  std::vector<CVariable::Values> blocks;
  for (int v = 0; v < kCount; ++v) {
    CVariable* old = IsBankColumn(v) ? nullptr : data.PeekVariable(kFlowVariables[v].name);
    if (old && old->GetValues().size() == count) blocks.push_back(old->TakeValues());
  }
  return blocks;
}

void CCaseFlowResults::Commit(FlowResultsContent& flow, const std::vector<std::uint8_t>& wet,
                              std::vector<CVariable::Values> fresh) {
  CDataSet& data = *m_caseMesh.m_pMeshData;
  CMeshBlock& mesh = *m_caseMesh.m_pMesh;
  const int ni = m_caseMesh.m_nI, nj = m_caseMesh.m_nJ;
  const std::size_t count = wet.size();

  // The file's own columns become variables as they are; the others take the memory of the
  // variables they replace, which a reload then never has to ask the system for.
  std::vector<CVariable::Values> spare = TakeReplacedValues(data, count);
  for (CVariable::Values& array : fresh) spare.push_back(std::move(array));
  FlowValues frame;
  frame[kWaterSurface] = std::move(flow.waterSurface);
  frame[kVelocityU] = std::move(flow.u);
  frame[kVelocityV] = std::move(flow.v);
  frame[kShearX] = std::move(flow.shearX);
  frame[kShearY] = std::move(flow.shearY);
  frame[kEddyViscosity] = std::move(flow.eddyViscosity);
  frame[kFlowBedElevation] = std::move(flow.bedElevation);
  for (int v = 0; v < kCount; ++v) {
    CVariable::Values& array = frame[v];
    // Columns the file filled already have count values and are skipped. Recycled arrays still
    // carry the values of the variables they came from, so their contents mean nothing until the
    // derivation has filled them.
    if (array.size() == count || IsBankColumn(v) || spare.empty()) continue;
    array = std::move(spare.back());
    spare.pop_back();
  }
  // After a reload at the same size, kCount - 2 arrays were taken and kCount - 9 used; the seven
  // left over are released here, before the derivation.
  spare.clear();
  // The banks' variables take no values below and set up their zeros themselves.
  DerivedFlow derived = DeriveFlowVariables(std::move(frame), wet, BankColumns::Left);
  FlowValues& values = derived.values;
  const FlowRanges& ranges = derived.ranges;
  {
    // Has to come before the loop that adds the variables, since that moves the bed array away.
    // Dry nodes keep the elevation they had.
    const CVariable::Values& bedElevation = values[kFlowBedElevation];
    CMeshNodeEdit nodes = mesh.EditNodes();
    for (std::size_t n = 0; n < count; ++n)
      if (wet[n]) nodes[n].z = bedElevation[n];
  }

  for (const FlowVariableName& entry : kFlowVariables) data.RemoveVariableByName(entry.name);
  std::vector<CVariable*>& table = m_caseMesh.m_pHistoryVariables;
  // The table only grows here; slots beyond its old size start as null.
  if (table.size() < static_cast<std::size_t>(CCaseMesh::kHistoryVariableSlots))
    table.resize(CCaseMesh::kHistoryVariableSlots, nullptr);
  for (int v = 0; v < kCount; ++v) {
    const FlowVariableName& entry = kFlowVariables[v];
    data.AddVariable(entry.name, entry.id, ni, nj, 1, std::move(values[v]));
    CVariable* added = data.PeekVariable(entry.name);
    // The table is indexed by variable id, not by column, and holds plain pointers, so it must be
    // pointed at the new variables after the old ones are removed. The initial bed gets no entry.
    if (v != kInitialBed) table[static_cast<std::size_t>(entry.id)] = added;
    // Relies on the column constants from water surface to Froude number being consecutive; a
    // constant inserted between them would get a time and an underwater range as well.
    if (v >= kWaterSurface && v <= kFroudeNumber) {
      const FlowRange& range = ranges.underWater[v];
      added->SetTime(flow.header.time);
      added->SetXYPair(range.min, range.max);
      added->SetRange(range.min, range.max);
      added->SetInitialRange(range.min, range.max);
    } else if (v == kFlowBedElevation || v == kInitialBed) {
      // Both ranges as storing every active node's bed would widen them; the flow bed shows
      // the wet nodes' range besides.
      added->SetXYPair(ranges.wetBed.min, ranges.wetBed.max);
      added->SetRange(ranges.wetBed.min, ranges.wetBed.max);
      if (v == kFlowBedElevation) {
        const FlowRange& range = ranges.underWater[kFlowBedElevation];
        added->SetXYPair(range.min, range.max);
        added->SetInitialRange(range.min, range.max);
      }
    }
  }
}

int CCaseFlowResults::SaveFlowResults(const std::string& path, const std::string& meshName,
                                      int resetFlag) {
  // A reset works on the existing file alone: meshName is not used and the current mesh stays as
  // it is.
  if (resetFlag != 0) return ResetFlowResultsTimes(path).Ok() ? 1 : 0;
  return WriteAll(path, meshName);
}

int CCaseFlowResults::WriteAll(const std::string& path, const std::string& meshName) {
  CMeshBlock* mesh = NamedMeshBlock(m_store, meshName);
  CDataSet* data = NamedDataSet(m_store, meshName);
  // Both lookups must succeed before either pointer is switched, so an unknown name leaves the
  // current mesh and data set in place.
  if (!mesh || !data) return 0;
  m_caseMesh.m_pMesh = mesh;
  m_caseMesh.m_pMeshData = data;
  const std::size_t count = mesh->Nodes().size();
  const CVariable* surface = data->PeekVariable(kFlowVariables[kWaterSurface].name);
  const CVariable* u = data->PeekVariable(kFlowVariables[kVelocityU].name);
  const CVariable* v = data->PeekVariable(kFlowVariables[kVelocityV].name);
  const CVariable* eddy = data->PeekVariable(kFlowVariables[kEddyViscosity].name);
  const CVariable* bed = data->PeekVariable(kFlowVariables[kFlowBedElevation].name);
  const CVariable* tx = data->PeekVariable(kFlowVariables[kShearX].name);
  const CVariable* ty = data->PeekVariable(kFlowVariables[kShearY].name);
  // A data set without what the file carries is not written over the old file.
  for (const CVariable* variable : {surface, u, v, eddy, bed, tx, ty})
    if (!HoldsNodes(variable, count)) return 0;

  const std::vector<std::uint8_t> wet = WetNodes(*mesh);
  // The spans do not own the values, so the variables must stay unchanged until the write has
  // finished.
  const auto column = [](const CVariable* variable) {
    return std::span<const double>(variable->GetValues().data(), variable->GetValues().size());
  };
  // The first time comes from the water surface variable, where Commit put it with SetTime; the
  // second is the case's current time.
  const FlowResultsHeader header{surface->GetTime(), m_caseMesh.m_dCurrentTime,
                                 m_caseMesh.m_nFlowHeaderInteger};
  CProgressBar progress("Saving Flow Results...", kProgressWidthPercent, mesh->nj, true, 0);
  // Filled by position with values of one type, so swapping two of them would still compile and
  // write the wrong columns.
  const FlowResultsColumns columns{column(u),   column(v),  column(eddy), column(surface),
                                   column(bed), column(tx), column(ty)};
  return WriteFlowResultsFile(path, header, columns,
                              {mesh->ni, mesh->nj, wet, [&progress] { progress.StepIt(); }})
                 .Ok()
             ? 1
             : 0;
}
