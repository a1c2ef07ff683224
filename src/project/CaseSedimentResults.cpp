/*
 * Moves 2D sediment results between a results file and the sediment variables and fields of the
 * case's main data set. Loading checks the mesh, the bed file's class count and the whole results
 * file, then lets the caller's loadBed read the bed, and last has Commit replace the variables and
 * fields. Saving checks the data set, gathers the wet nodes' values into the same
 * SedimentResultsContent and hands it to the writer. Values in that content lie in wet-node order
 * (index m), those in a variable by mesh node (index n), and Pass pairs the two. The bed has to be
 * in place before Commit, which takes the layer count from it.
 */
#include "project/CaseSedimentResults.h"

#include <cstdint>
#include <optional>
#include <vector>

#include "formats/BedFile.h"
#include "formats/ModelParameterSet.h"
#include "formats/SedimentResultsFile.h"
#include "io/LineReader.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "platform/ProgressBar.h"
#include "project/CaseMesh.h"
#include "project/ProjectFileSupport.h"

namespace {

// The data set finds its variables and fields by these exact strings, so loading and saving meet
// through them. The flow bed elevation, the initial bed elevation and the layer thickness are
// looked up here but never made.
const char* const kBedElevation = "Bed Elevation";
const char* const kBedChange = "Bed Change";
const char* const kD50 = "D50 Distribution";
const char* const kSuspendedLoad = "Suspended Load Concentration";
const char* const kBedLoad = "Bed Load Transport Rate";
const char* const kFinalComposition = "Final Bed Composition";
const char* const kSuspendedFractions = "Suspended Load Fractional Concentration";
const char* const kBedLoadFractions = "Bed Load Fractional Transport Rate";
const char* const kFlowBedElevation = "Flw Bed Elevation";
const char* const kInitialBedElevation = "Initial Bed Elevation";
const char* const kLayerThickness = "Layer Thickness";

// Each id serves twice, as the variable's id in the data set and as its index in
// m_pHistoryVariables, so a changed id moves both. The flow bed elevation has a slot alone,
// because its variable is not made here.
constexpr int kBedElevationId = 19, kBedChangeId = 20, kD50Id = 21, kSuspendedLoadId = 22,
              kBedLoadId = 23, kFlowBedElevationSlot = 25;
// These go to AddField and index no table; the components' places in the bed-component table are
// worked out in Commit.
constexpr int kFinalCompositionId = 3, kSuspendedFractionsId = 4, kBedLoadFractionsId = 5;
// Each pass over the nodes steps the bar once per row: sections A, B and C.
constexpr int kPasses = 3;

int Refuse() {
  ReportFileOutcome(SedimentResultsNotLoaded());
  return 0;
}

std::vector<std::uint8_t> WetNodes(const CMeshBlock& mesh) {
  std::vector<std::uint8_t> wet(mesh.Nodes().size());
  for (std::size_t n = 0; n < wet.size(); ++n) wet[n] = mesh.Nodes()[n].code != mesh.deadCode;
  return wet;
}

// The bed file of the case beside the results: their folder and the project's file name.
std::string BedFileBeside(const std::string& path) {
  // Both kinds of separator count and the last one wins. "/runs/a.sdm" gives "/runs", a bare
  // "a.sdm" gives ".", and "/a.sdm" gives an empty folder, which the slash added below turns back
  // into the root.
  const std::size_t separator = path.find_last_of("/\\");
  const std::string folder = separator == std::string::npos ? "." : path.substr(0, separator);
  return folder + "/" + ProjectBaseName() + ".bed";
}

// The class count the bed loader will give the project (a bed of 0 classes has one), or
// nothing when the file states none.
std::optional<int> BedFileClasses(const std::string& bedPath) {
  if (!BedFileHasEntries(bedPath)) return std::nullopt;
  CLineReader in(bedPath);
  int classes = 0;
  if (!in.ReadInt(classes)) return std::nullopt;
  // Negative counts are raised as well: 0 and -2 both give 1, while 4 stays 4.
  return classes < 1 ? 1 : classes;
}

// A variable larger than the mesh passes, since callers read its first count values; null and
// shorter ones fail.
bool HoldsNodes(const CVariable* variable, int count) {
  return variable && variable->GetCount() >= count;
}

// The first `count` components of the field, or nothing when it lacks one of them or a
// component does not cover the mesh.
std::optional<std::vector<const CVariable*>> Components(CDataSet& data, const char* name, int count,
                                                        int nodes) {
  CField* field = data.GetField(name);
  // Extra components are ignored. A count of 0 gives an empty list, which is not the same as
  // nothing and passes the callers' tests.
  if (!field || field->GetComponentCount() < count) return std::nullopt;
  std::vector<const CVariable*> components;
  for (int c = 0; c < count; ++c) {
    const CVariable* component = field->GetComponent(c);
    if (!HoldsNodes(component, nodes)) return std::nullopt;
    components.push_back(component);
  }
  return components;
}

// Walks the wet nodes in node order, row by row, stepping the bar after each row.
template <typename Apply>
void Pass(const std::vector<int>& nodes, int ni, int nj, CProgressBar& progress, Apply apply) {
  // m is not reset between rows, so nodes must be in ascending order. With ni 4 and nodes 1, 3, 6,
  // row 0 ends at 4 and takes 1 and 3, and row 1 ends at 8 and takes 6. A node at or past ni * nj
  // is never visited.
  std::size_t m = 0;
  for (int j = 0; j < nj; ++j) {
    const long long rowEnd = static_cast<long long>(j + 1) * ni;
    for (; m < nodes.size() && nodes[m] < rowEnd; ++m) apply(m, nodes[m]);
    // Rows without a wet node step the bar too, so a pass makes exactly nj steps.
    progress.StepIt();
  }
}

}  // namespace

CCaseSedimentResults::CCaseSedimentResults(CCaseMesh& caseMesh, CCaseDataList* store,
                                           const CModelParameterSet* parameters)
    : m_caseMesh(caseMesh), m_store(store), m_parameters(parameters) {}

int CCaseSedimentResults::LoadSedimentResults(
    const std::string& path, const std::function<int(const std::string&)>& loadBed) {
  // The file is read by the block's size but Commit makes the variables by the case's m_nI and
  // m_nJ, so the two must agree before either is used.
  const CMeshBlock* mesh = m_caseMesh.m_pMesh;
  if (!mesh || !m_caseMesh.m_pMeshData || mesh->ni != m_caseMesh.m_nI ||
      mesh->nj != m_caseMesh.m_nJ)
    return Refuse();
  // Everything is checked before anything changes: the bed beside the results, then the whole
  // results file against the bed's classes. The bed is read (and may ask its question) only
  // for a file that will be taken.
  const std::string bedPath = BedFileBeside(path);
  // Taken from the bed file directly, without loading it, so that the results can be tested
  // against the class count while the case still holds its old bed.
  const std::optional<int> bedClasses = BedFileClasses(bedPath);
  if (!bedClasses) return Refuse();
  const std::vector<std::uint8_t> wet = WetNodes(*mesh);
  const FileRead<SedimentResultsContent> read =
      ReadSedimentResultsFile(path, {mesh->ni, mesh->nj, wet, *bedClasses});
  // The outcome has been reported by this call, so a plain 0 follows and not Refuse, which would
  // report a second time.
  if (!ReportFileOutcome(read.outcome)) return 0;
  if (!loadBed(bedPath)) return 0;
  // The bed loader gives the class count read above; should the bed have changed since, the
  // results no longer fit it and are not taken.
  if (m_caseMesh.m_nSizeClasses != read.record.header.classes) return Refuse();
  Commit(read.record);
  return 1;
}

// Has no way to fail, so its caller must have finished all checks. The order matters: header
// values, old objects out, new ones in, tables pointed at them, then the node values.
void CCaseSedimentResults::Commit(const SedimentResultsContent& results) {
  CDataSet& data = *m_caseMesh.m_pMeshData;
  const SedimentResultsHeader& header = results.header;
  const int ni = m_caseMesh.m_nI, nj = m_caseMesh.m_nJ;
  const int classes = header.classes;
  // The layers are the bed's: the file's count only drove its reading, and the bed-component
  // table and the layer fields are sized by the bed.
  const int layers = m_caseMesh.m_nBedLayers;
  m_caseMesh.m_dCurrentTime = header.time;
  m_caseMesh.m_nTransportMode = header.transportMode;
  // The project's own parameter set takes precedence over the file's header for the minimum
  // thickness.
  m_caseMesh.m_dMinLayerThickness = m_parameters ? m_parameters->minThickness : header.minThickness;
  // WriteFullFile reads this copy back to decide which loads it saves.
  if (g_pGlobalSettings) g_pGlobalSettings->sedimentResultOption = header.transportMode;

  // The old objects go first because the new results may have another class count. The slots still
  // refer to the removed variables until they are set again below, so nothing may use them in
  // between.
  for (const char* name : {kBedElevation, kBedChange, kD50, kSuspendedLoad, kBedLoad})
    data.RemoveVariableByName(name);
  for (const char* name : {kFinalComposition, kSuspendedFractions, kBedLoadFractions})
    data.RemoveFieldByName(name);
  data.AddVariable(kBedElevation, kBedElevationId, ni, nj, 1);
  data.AddVariable(kBedChange, kBedChangeId, ni, nj, 1);
  data.AddVariable(kD50, kD50Id, ni, nj, 1);
  data.AddVariable(kSuspendedLoad, kSuspendedLoadId, ni, nj, 1);
  data.AddVariable(kBedLoad, kBedLoadId, ni, nj, 1);
  data.AddField(kFinalComposition, kFinalCompositionId, classes, ni, nj, 1);
  data.AddField(kSuspendedFractions, kSuspendedFractionsId, classes, ni, nj, 1);
  data.AddField(kBedLoadFractions, kBedLoadFractionsId, classes, ni, nj, 1);

  std::vector<CVariable*>& slots = m_caseMesh.m_pHistoryVariables;
  // The table is grown when short and never cut, so pointers in its other slots stay as they are.
  if (slots.size() < static_cast<std::size_t>(CCaseMesh::kHistoryVariableSlots))
    slots.resize(CCaseMesh::kHistoryVariableSlots, nullptr);
  CVariable* bedElevation = slots[kBedElevationId] = data.GetVariable(kBedElevation);
  CVariable* bedChange = slots[kBedChangeId] = data.GetVariable(kBedChange);
  CVariable* d50 = slots[kD50Id] = data.GetVariable(kD50);
  CVariable* suspendedLoad = slots[kSuspendedLoadId] = data.GetVariable(kSuspendedLoad);
  CVariable* bedLoad = slots[kBedLoadId] = data.GetVariable(kBedLoad);
  // Null when the data set has no flow bed elevation; the slot then becomes null as well.
  CVariable* flowBed = slots[kFlowBedElevationSlot] = data.GetVariable(kFlowBedElevation);
  for (CVariable* variable : {bedElevation, bedChange, d50, suspendedLoad, bedLoad})
    variable->SetTime(header.time);

  CField* composition = data.GetField(kFinalComposition);
  CField* bedLoadFractions = data.GetField(kBedLoadFractions);
  CField* suspendedFractions = data.GetField(kSuspendedFractions);
  std::vector<CVariable*>& table = m_caseMesh.m_pBedComponents;
  const auto link = [&](CField* field, int first) {
    for (int c = 0; c < classes; ++c) {
      CVariable* component = field->GetComponent(c);
      component->SetSourceName(m_caseMesh.m_strMeshName);
      component->SetName("Class " + std::to_string(c + 1));
      component->SetTime(header.time);
      // An entry past the end of the table is dropped without growing it; the component is still
      // named and timed.
      const std::size_t entry = static_cast<std::size_t>(first) + c;
      if (entry < table.size()) table[entry] = component;
    }
  };
  // The table holds composition, then bed load, then suspended load, which is not the order of the
  // field ids. With 3 layers and 2 classes they start at 8, 10 and 12 and take two entries each.
  link(composition, 2 * layers + classes);
  link(bedLoadFractions, 2 * layers + 2 * classes);
  link(suspendedFractions, 2 * layers + 3 * classes);

  // The flow's bed elevation is preferred and the initial one is the fallback. With neither, the
  // bed elevation keeps the values it was made with.
  const CVariable* bedSource = flowBed ? flowBed : data.GetVariable(kInitialBedElevation);
  const auto fill = [classes](CField* field, const std::vector<double>& values, std::size_t m,
                              int n) {
    // The classes of one node lie side by side: with 3 classes, class index 1 of wet node 2 is
    // values[2 * 3 + 1], the entry at 7.
    for (int c = 0; c < classes; ++c) field->GetComponent(c)->SetValue(n, values[m * classes + c]);
  };
  CProgressBar progress("Loading Sediment Results...", kProgressWidthPercent, kPasses * nj, true,
                        0);
  Pass(results.nodes, ni, nj, progress,
       [&](std::size_t m, int n) { fill(composition, results.finalFractions, m, n); });
  Pass(results.nodes, ni, nj, progress, [&](std::size_t m, int n) {
    bedChange->SetValue(n, results.bedChange[m]);
    d50->SetValue(n, results.d50[m]);
    // The source was not sized here, so it may be shorter than the mesh; nodes beyond its end are
    // left alone.
    if (bedSource && n < bedSource->GetCount()) bedElevation->SetValue(n, bedSource->GetValue(n));
  });
  Pass(results.nodes, ni, nj, progress, [&](std::size_t m, int n) {
    // Without bed load in the file, its values are not indexed at all. The variable and field were
    // made above all the same and keep their starting values; the suspended load below follows the
    // same rule.
    if (results.bedLoad) {
      bedLoad->SetValue(n, results.bedLoadRate[m]);
      fill(bedLoadFractions, results.bedLoadFractions, m, n);
    }
    if (results.suspendedLoad) {
      suspendedLoad->SetValue(n, results.suspendedRate[m]);
      fill(suspendedFractions, results.suspendedFractions, m, n);
    }
  });
}

int CCaseSedimentResults::SaveSedimentResults(const std::string& path, const std::string& baseName,
                                              int reset) {
  // A reset touches the file's time alone, so baseName and the data in memory play no part in it.
  if (reset != 0) return ResetSedimentResultsTime(path).Ok() ? 1 : 0;
  return WriteFullFile(path, baseName);
}

int CCaseSedimentResults::WriteFullFile(const std::string& path, const std::string& baseName) {
  CMeshBlock* mesh = NamedMeshBlock(m_store, baseName);
  CDataSet* data = NamedDataSet(m_store, baseName);
  if (!mesh || !data) return 0;
  // Both become current before the checks that follow, so they stay current even when one of those
  // returns 0.
  m_caseMesh.m_pMesh = mesh;
  m_caseMesh.m_pMeshData = data;

  SedimentResultsContent content;
  // The header comes from the case, not from the data set; its layer and class counts then set how
  // many components the data set must supply.
  content.header = {m_caseMesh.m_dCurrentTime, m_caseMesh.m_nTransportMode,
                    m_caseMesh.m_dMinLayerThickness, m_caseMesh.m_nBedLayers,
                    m_caseMesh.m_nSizeClasses};
  // The settings' copy of the mode decides the loads written, as the Variable View shows them.
  const int mode =
      g_pGlobalSettings ? g_pGlobalSettings->sedimentResultOption : m_caseMesh.m_nTransportMode;
  content.bedLoad = CarriesBedLoad(mode);
  content.suspendedLoad = CarriesSuspendedLoad(mode);
  const int ni = mesh->ni, nj = mesh->nj, nodes = ni * nj;
  const int layers = content.header.layers, classes = content.header.classes;

  // A data set without what the file carries is not written over the old file.
  const auto thickness = Components(*data, kLayerThickness, layers, nodes);
  const auto composition = Components(*data, kFinalComposition, classes, nodes);
  const CVariable* bedChange = data->GetVariable(kBedChange);
  const CVariable* d50 = data->GetVariable(kD50);
  if (!thickness || !composition || !HoldsNodes(bedChange, nodes) || !HoldsNodes(d50, nodes))
    return 0;
  // These stay empty for a load the mode does not carry. The last pass dereferences them under the
  // same two flags, so flags and checks have to change together.
  std::optional<std::vector<const CVariable*>> bedLoadFractions, suspendedFractions;
  const CVariable* bedLoad = data->GetVariable(kBedLoad);
  const CVariable* suspendedLoad = data->GetVariable(kSuspendedLoad);
  if (content.bedLoad) {
    bedLoadFractions = Components(*data, kBedLoadFractions, classes, nodes);
    if (!bedLoadFractions || !HoldsNodes(bedLoad, nodes)) return 0;
  }
  if (content.suspendedLoad) {
    suspendedFractions = Components(*data, kSuspendedFractions, classes, nodes);
    if (!suspendedFractions || !HoldsNodes(suspendedLoad, nodes)) return 0;
  }

  // Ascending node order is what Pass relies on to split the list into rows.
  for (int n = 0; n < nodes; ++n)
    if (mesh->Nodes()[n].code != mesh->deadCode) content.nodes.push_back(n);
  CProgressBar progress("Saving Sediment Results...", kProgressWidthPercent, kPasses * nj, true, 0);
  // Appending node by node gives the layout Commit reads: with 2 classes, both values of the first
  // wet node come before those of the second.
  Pass(content.nodes, ni, nj, progress, [&](std::size_t, int n) {
    for (const CVariable* layer : *thickness) content.layerThickness.push_back(layer->GetValue(n));
    for (const CVariable* component : *composition)
      content.finalFractions.push_back(component->GetValue(n));
  });
  Pass(content.nodes, ni, nj, progress, [&](std::size_t, int n) {
    content.d50.push_back(d50->GetValue(n));
    content.bedChange.push_back(bedChange->GetValue(n));
  });
  Pass(content.nodes, ni, nj, progress, [&](std::size_t, int n) {
    if (content.bedLoad) {
      content.bedLoadRate.push_back(bedLoad->GetValue(n));
      for (const CVariable* component : *bedLoadFractions)
        content.bedLoadFractions.push_back(component->GetValue(n));
    }
    if (content.suspendedLoad) {
      content.suspendedRate.push_back(suspendedLoad->GetValue(n));
      for (const CVariable* component : *suspendedFractions)
        content.suspendedFractions.push_back(component->GetValue(n));
    }
  });
  // The writer is reached with the content complete, so the early returns above leave the old file
  // untouched.
  return WriteSedimentResultsFile(path, ni, content).Ok() ? 1 : 0;
}
