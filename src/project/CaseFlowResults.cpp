#include "project/CaseFlowResults.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <span>
#include <utility>

#include "formats/FlowResultsFile.h"
#include "model/CaseData.h"
#include "platform/ProgressBar.h"
#include "project/CaseMesh.h"
#include "project/ProjectFileSupport.h"

namespace {

constexpr double kGravity = 9.8;

// The flow variables in the order they are made, each under its id; the id is also the
// variable's slot in the case's variable table (all but the initial bed, which has none).
enum FlowVariable : int {
  kInitialBed,
  kWaterSurface,
  kWaterDepth,
  kVelocityU,
  kVelocityV,
  kVelocityMagnitude,
  kDischargeU,
  kDischargeV,
  kDischargeTotal,
  kShearX,
  kShearY,
  kShearTotal,
  kEddyViscosity,
  kFroudeNumber,
  kFlowBedElevation,
  kBankX,
  kBankY,
  kFlowVariableCount
};

// U, V, E, WS, ZB, TX and TY come from the file as arrays of their own.
constexpr int kFileColumnCount = 7;

struct FlowVariableName {
  const char* name;
  int id;
};

constexpr std::array<FlowVariableName, kFlowVariableCount> kFlowVariables = {{
    {"IniBed", 49},
    {"Water Surface", 6},
    {"Water Depth", 7},
    {"U Velocity (x)", 8},
    {"V Velocity (y)", 9},
    {"Velocity Magnitude", 10},
    {"U Specific Discharge", 11},
    {"V Specific Discharge", 12},
    {"Total Specific Discharge", 13},
    {"X Shear Stress", 14},
    {"Y Shear Stress", 15},
    {"Total Shear Stress", 16},
    {"Eddy Viscosity", 17},
    {"Froude Number", 18},
    {"Flw Bed Elevation", 25},
    {"Bank_X", 26},
    {"Bank_Y", 27},
}};

// The thirteen values derived per node, Water Surface to Froude Number.
constexpr int kFirstDerived = kWaterSurface;
constexpr int kDerivedCount = kFroudeNumber - kWaterSurface + 1;

struct Range {
  double min = CVariable::kEmptyMin;
  double max = CVariable::kEmptyMax;
  void Widen(double value) {
    min = std::min(min, value);
    max = std::max(max, value);
  }
};

std::vector<std::uint8_t> WetNodes(const CMeshBlock& mesh) {
  std::vector<std::uint8_t> wet(mesh.Nodes().size());
  for (std::size_t n = 0; n < wet.size(); ++n) wet[n] = mesh.Nodes()[n].code != mesh.deadCode;
  return wet;
}

bool HoldsNodes(const CVariable* variable, std::size_t count) {
  return variable && variable->GetValues().size() >= count;
}

}  // namespace

CCaseFlowResults::CCaseFlowResults(CCaseMesh& caseMesh, CCaseDataList* store)
    : m_caseMesh(caseMesh), m_store(store) {}

int CCaseFlowResults::LoadFlowResults(const std::string& path, const std::string& dataSetName) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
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
    std::future<std::vector<CVariable::Values>> fresh = std::async(
        std::launch::async, [count, needed = FreshArraysNeeded(*m_caseMesh.m_pMeshData, count)] {
          std::vector<CVariable::Values> arrays;
          for (int n = 0; n < needed; ++n) arrays.push_back(PrefaultedArray<double>(count));
          return arrays;
        });
    read = ReadFlowResultsFile(path, {mesh->ni, mesh->nj, wet, [&progress] { progress.StepIt(); }});
    if (read.Ok()) Commit(read.record, wet, fresh.get());
  }
  if (!ReportFileOutcome(read.outcome)) return 0;
  m_caseMesh.m_dCurrentTime = read.record.header.secondTime;
  m_caseMesh.m_nFlowHeaderInteger = read.record.header.headerInteger;
  m_caseMesh.m_strDataSetName = dataSetName;
  return 1;
}

int CCaseFlowResults::FreshArraysNeeded(const CDataSet& data, std::size_t count) const {
  int replaced = 0;
  for (const FlowVariableName& entry : kFlowVariables) {
    const CVariable* old = data.PeekVariable(entry.name);
    if (old && old->GetValues().size() == count) ++replaced;
  }
  return std::max(0, kFlowVariableCount - kFileColumnCount - replaced);
}

std::vector<CVariable::Values> CCaseFlowResults::TakeReplacedValues(CDataSet& data,
                                                                    std::size_t count) {
  std::vector<CVariable::Values> blocks;
  for (const FlowVariableName& entry : kFlowVariables) {
    CVariable* old = data.PeekVariable(entry.name);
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
  std::array<CVariable::Values, kFlowVariableCount> values;
  values[kWaterSurface] = std::move(flow.waterSurface);
  values[kVelocityU] = std::move(flow.u);
  values[kVelocityV] = std::move(flow.v);
  values[kShearX] = std::move(flow.shearX);
  values[kShearY] = std::move(flow.shearY);
  values[kEddyViscosity] = std::move(flow.eddyViscosity);
  values[kFlowBedElevation] = std::move(flow.bedElevation);
  for (int v = 0; v < kFlowVariableCount; ++v) {
    if (values[v].size() == count) continue;
    if (!spare.empty()) {
      values[v] = std::move(spare.back());
      spare.pop_back();
    }
    // Appended node by node below, so that new memory is written once, never zeroed first.
    values[v].clear();
    values[v].reserve(count);
  }
  spare.clear();

  // Dead nodes hold zeros in every column, which give zeros for every derived value too.
  const double* surface = values[kWaterSurface].data();
  const double* velocityU = values[kVelocityU].data();
  const double* velocityV = values[kVelocityV].data();
  const double* shearX = values[kShearX].data();
  const double* shearY = values[kShearY].data();
  const double* bedElevation = values[kFlowBedElevation].data();
  std::array<Range, kDerivedCount + 1> wetRange;  // the derived values, then the bed
  Range activeBed;
  for (std::size_t n = 0; n < count; ++n) {
    const double u = velocityU[n], v = velocityV[n], bed = bedElevation[n];
    const double depth = surface[n] - bed;
    const double magnitude = std::sqrt(u * u + v * v);
    const double qx = depth * u, qy = depth * v;
    const double tx = shearX[n], ty = shearY[n];
    values[kInitialBed].push_back(bed);
    values[kWaterDepth].push_back(depth);
    values[kVelocityMagnitude].push_back(magnitude);
    values[kDischargeU].push_back(qx);
    values[kDischargeV].push_back(qy);
    values[kDischargeTotal].push_back(std::sqrt(qx * qx + qy * qy));
    values[kShearTotal].push_back(std::sqrt(tx * tx + ty * ty));
    values[kFroudeNumber].push_back(depth > 0.0 ? magnitude / std::sqrt(kGravity * std::abs(depth))
                                                : 0.0);
    values[kBankX].push_back(0.0);
    values[kBankY].push_back(0.0);
    if (!wet[n]) continue;
    activeBed.Widen(bed);
    if (depth > 0.0) {
      for (int d = 0; d < kDerivedCount; ++d) wetRange[d].Widen(values[kFirstDerived + d][n]);
      wetRange[kDerivedCount].Widen(bed);
    }
  }
  {
    CMeshNodeEdit nodes = mesh.EditNodes();
    for (std::size_t n = 0; n < count; ++n)
      if (wet[n]) nodes[n].z = bedElevation[n];
  }

  for (const FlowVariableName& entry : kFlowVariables) data.RemoveVariableByName(entry.name);
  std::vector<CVariable*>& table = m_caseMesh.m_pHistoryVariables;
  if (table.size() < static_cast<std::size_t>(CCaseMesh::kHistoryVariableSlots))
    table.resize(CCaseMesh::kHistoryVariableSlots, nullptr);
  for (int v = 0; v < kFlowVariableCount; ++v) {
    const FlowVariableName& entry = kFlowVariables[v];
    data.AddVariable(entry.name, entry.id, ni, nj, 1, std::move(values[v]));
    CVariable* added = data.PeekVariable(entry.name);
    if (v != kInitialBed) table[static_cast<std::size_t>(entry.id)] = added;
    if (v >= kFirstDerived && v < kFirstDerived + kDerivedCount) {
      const Range& range = wetRange[v - kFirstDerived];
      added->SetTime(flow.header.time);
      added->SetXYPair(range.min, range.max);
      added->SetRange(range.min, range.max);
      added->SetInitialRange(range.min, range.max);
    } else if (v == kFlowBedElevation || v == kInitialBed) {
      // Both ranges as storing every active node's bed would widen them; the flow bed shows
      // the wet nodes' range besides.
      added->SetXYPair(activeBed.min, activeBed.max);
      added->SetRange(activeBed.min, activeBed.max);
      if (v == kFlowBedElevation) {
        const Range& range = wetRange[kDerivedCount];
        added->SetXYPair(range.min, range.max);
        added->SetInitialRange(range.min, range.max);
      }
    }
  }
}

int CCaseFlowResults::SaveFlowResults(const std::string& path, const std::string& meshName,
                                      int resetFlag) {
  if (resetFlag != 0) return ResetFlowResultsTimes(path).Ok() ? 1 : 0;
  return WriteAll(path, meshName);
}

int CCaseFlowResults::WriteAll(const std::string& path, const std::string& meshName) {
  CMeshBlock* mesh = NamedMeshBlock(m_store, meshName);
  CDataSet* data = NamedDataSet(m_store, meshName);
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
  const auto column = [](const CVariable* variable) {
    return std::span<const double>(variable->GetValues().data(), variable->GetValues().size());
  };
  const FlowResultsHeader header{surface->GetTime(), m_caseMesh.m_dCurrentTime,
                                 m_caseMesh.m_nFlowHeaderInteger};
  CProgressBar progress("Saving Flow Results...", kProgressWidthPercent, mesh->nj, true, 0);
  const FlowResultsColumns columns{column(u),   column(v),  column(eddy), column(surface),
                                   column(bed), column(tx), column(ty)};
  return WriteFlowResultsFile(path, header, columns,
                              {mesh->ni, mesh->nj, wet, [&progress] { progress.StepIt(); }})
                 .Ok()
             ? 1
             : 0;
}
