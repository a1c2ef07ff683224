/*
 * Carries chemical results between text files, a binary history, and six variables and three
 * layered fields of the main data set. Whatever the source, a result is first decoded into one
 * content record; MakeTargets then supplies the variables and components, and Store fills them at
 * the active nodes and returns a range for each. Opening a history leaves its record size, layer
 * counts and active nodes in the shared chemical stream, which reading a frame and exporting rely
 * on, so it comes first. The number of layers stored is read from the global settings at each
 * call.
 */
#include "project/CaseChemicalResults.h"

#include <algorithm>
#include <cmath>

#include "formats/ChemicalHistoryRecord.h"
#include "formats/ChemicalResultsFile.h"
#include "formats/ModelParameterSet.h"
#include "formats/ReadProgress.h"
#include "io/BinaryReader.h"
#include "io/ReplacementFile.h"
#include "model/DataSet.h"
#include "model/Field.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/CaseFlowHistory.h"
#include "project/CaseMesh.h"
#include "project/ProjectFileSupport.h"

namespace {

struct Named {
  const char* name;
  int id;
};

// The order is that of Store's first six slots: four water numbers, then two bed fractions. Each
// id is also the variable's index in m_pHistoryVariables.
constexpr std::array<Named, 6> kVariables = {{{"Concentration in mg/l (water)", 38},
                                              {"Dissolved Fraction (water)", 39},
                                              {"Particulate Fraction (water)", 40},
                                              {"Concentration in mg/l/s (water)", 41},
                                              {"Dissolved Fraction (bed)", 42},
                                              {"Particulate Fraction (bed)", 43}}};
// One component per bed layer. The order is the one Store and SlotTargets use for the slots after
// the first six.
constexpr std::array<Named, 3> kFields = {{{"Concentration in mg/l (bed)", 6},
                                           {"Concentration in mg/kg (bed)", 7},
                                           {"Concentration in mg/l/s (bed)", 8}}};
// Positions in kVariables and in Store's slots.
enum { kBedDissolved = 4, kBedParticulate = 5 };

// Returns 0 so that a caller can show the message and fail in one statement.
int RefuseHistory() {
  ShowError(CCaseChemicalResults::kHistoryRefusal, CCaseChemicalResults::kFileErrorCaption);
  return 0;
}

// The bar gets its row count when it is made, so the count passed to Begin is ignored.
class CRowProgress : public IReadProgress {
 public:
  CRowProgress(const char* caption, int rows) : m_bar(caption, kProgressWidthPercent, rows, true) {}
  void Begin(int) override {}
  void Step() override { m_bar.StepIt(); }

 private:
  CProgressBar m_bar;
};

// A NaN value leaves the range as it was, because both comparisons with it are false.
void Widen(std::array<double, 2>& slot, double value) {
  slot[0] = std::min(slot[0], value);
  slot[1] = std::max(slot[1], value);
}

}  // namespace

// True when a result of that many layers can be stored without a null or an index past the end.
// With 0 layers the fields may be empty.
bool CCaseChemicalResults::Targets::Whole(int layers) const {
  for (const CVariable* variable : variables)
    if (!variable) return false;
  for (const auto& field : fields)
    if (static_cast<int>(field.size()) < layers) return false;
  return true;
}

CCaseChemicalResults::CCaseChemicalResults(CCaseMesh& caseMesh, CCaseDataList* store,
                                           CHistoryStreams& histories,
                                           CModelParameterSet* parameters)
    : m_caseMesh(caseMesh), m_store(store), m_histories(histories), m_parameters(parameters) {}

// Without settings, or with a negative count there, no bed layers are stored.
int CCaseChemicalResults::Layers() const {
  return g_pGlobalSettings ? std::max(0, g_pGlobalSettings->chemBedLayerCount) : 0;
}

// Needs a current mesh and data set, which the callers check. With lookUp the existing quantities
// are reused; otherwise all are removed and made anew, which invalidates pointers taken earlier.
// An incomplete lookup calls this once more with lookUp false, so it cannot recurse further.
CCaseChemicalResults::Targets CCaseChemicalResults::MakeTargets(bool lookUp, double time,
                                                                const std::string& sourceName) {
  Targets targets;
  CDataSet& data = *m_caseMesh.m_pMeshData;
  const CMeshBlock& mesh = *m_caseMesh.m_pMesh;
  const std::size_t count = mesh.Nodes().size();
  const int layers = Layers();
  if (lookUp) {
    for (std::size_t k = 0; k < kVariables.size(); ++k) {
      CVariable* variable = data.PeekVariable(kVariables[k].name);
      // A variable of another size belongs to a different grid. It stays null here, which makes
      // Whole fail.
      if (variable && variable->GetValues().size() == count) targets.variables[k] = variable;
    }
    for (std::size_t f = 0; f < kFields.size(); ++f) {
      CField* field = data.PeekField(kFields[f].name);
      for (int l = 0; field && l < layers && l < field->GetComponentCount(); ++l) {
        CVariable* component = field->GetComponent(l);
        // Stopping leaves the field short of layers, so Whole fails and everything is remade
        // instead of partly reused.
        if (component->GetValues().size() != count) break;
        targets.fields[f].push_back(component);
      }
    }
    // Quantities some other load removed or replaced are made again.
    if (!targets.Whole(layers)) return MakeTargets(false, time, sourceName);
  } else {
    for (const Named& entry : kVariables) data.RemoveVariableByName(entry.name);
    for (const Named& entry : kFields) data.RemoveFieldByName(entry.name);
    for (std::size_t k = 0; k < kVariables.size(); ++k) {
      data.AddVariable(kVariables[k].name, kVariables[k].id, mesh.ni, mesh.nj, 1);
      targets.variables[k] = data.PeekVariable(kVariables[k].name);
    }
    for (std::size_t f = 0; f < kFields.size(); ++f) {
      data.AddField(kFields[f].name, kFields[f].id, layers, mesh.ni, mesh.nj, 1);
      CField* field = data.PeekField(kFields[f].name);
      for (int l = 0; field && l < layers; ++l) {
        CVariable* component = field->GetComponent(l);
        component->SetName("Layer " + std::to_string(l + 1));
        component->SetSourceName(sourceName);
        targets.fields[f].push_back(component);
      }
    }
  }
  // Done for reused and new targets alike, so the table does not keep pointers to variables that
  // were just removed.
  std::vector<CVariable*>& table = m_caseMesh.m_pHistoryVariables;
  if (table.size() < static_cast<std::size_t>(CCaseMesh::kHistoryVariableSlots))
    table.resize(CCaseMesh::kHistoryVariableSlots, nullptr);
  for (std::size_t k = 0; k < kVariables.size(); ++k) {
    table[static_cast<std::size_t>(kVariables[k].id)] = targets.variables[k];
    targets.variables[k]->SetTime(time);
  }
  for (const auto& field : targets.fields)
    for (CVariable* component : field) component->SetTime(time);
  return targets;
}

// Slots 0 to 5 are the variables, followed by one run of layers for each field. With 2 layers
// there are 12: 6 and 7 for the first field, 8 and 9 for the second, 10 and 11 for the third. With
// null targets nothing is stored and only the ranges are worked out.
std::vector<std::array<double, 2>> CCaseChemicalResults::Store(
    const ChemicalResultsContent& content, const std::vector<std::uint32_t>& active,
    const Targets* targets) const {
  const int layers = Layers();
  // Ranges start at 0 and 0, so each one includes 0 even when all its values lie on one side.
  std::vector<std::array<double, 2>> slots(6 + 3 * static_cast<std::size_t>(layers), {0.0, 0.0});
  std::size_t line = 0;
  for (std::size_t m = 0; m < active.size() && m < content.layers.size(); ++m) {
    const int n = static_cast<int>(active[m]);
    for (int w = 0; w < 4; ++w) {
      // Four water numbers per active node: the third node, m = 2, has numbers 8 to 11.
      const double value = content.water[4 * m + w];
      Widen(slots[static_cast<std::size_t>(w)], value);
      if (targets) targets->variables[static_cast<std::size_t>(w)]->SetValue(n, value);
    }
    // Clears the node's bed first. A node with fewer layers than the fields would otherwise keep
    // values of an earlier frame in the rest.
    if (targets) {
      targets->variables[kBedDissolved]->SetValue(n, 0.0);
      targets->variables[kBedParticulate]->SetValue(n, 0.0);
      for (const auto& field : targets->fields)
        for (int l = 0; l < layers; ++l) field[static_cast<std::size_t>(l)]->SetValue(n, 0.0);
    }
    const int count = std::min(content.layers[m], layers);
    for (int l = 0; l < content.layers[m]; ++l, ++line) {
      if (l >= count) continue;
      const double* b = &content.bed[5 * line];
      const std::size_t layer = static_cast<std::size_t>(l);
      Widen(slots[kBedDissolved], b[1]);
      Widen(slots[kBedParticulate], b[2]);
      Widen(slots[6 + layer], b[0]);
      Widen(slots[6 + layers + layer], b[3]);
      Widen(slots[6 + 2 * layers + layer], b[4]);
      if (!targets) continue;
      targets->fields[0][layer]->SetValue(n, b[0]);
      // The bed fractions have one value per node and not per layer. Each layer writes over the
      // one before, so the last stored layer's value stays, while the range covers all the stored
      // layers.
      targets->variables[kBedDissolved]->SetValue(n, b[1]);
      targets->variables[kBedParticulate]->SetValue(n, b[2]);
      targets->fields[1][layer]->SetValue(n, b[3]);
      targets->fields[2][layer]->SetValue(n, b[4]);
    }
  }
  return slots;
}

namespace {

// The slots' targets in slot order.
std::vector<CVariable*> SlotTargets(const std::array<CVariable*, 6>& variables,
                                    const std::array<std::vector<CVariable*>, 3>& fields) {
  // Must keep the same order as the slots Store returns, because callers pair the two lists by
  // index.
  std::vector<CVariable*> out(variables.begin(), variables.end());
  for (const auto& field : fields) out.insert(out.end(), field.begin(), field.end());
  return out;
}

}  // namespace

int CCaseChemicalResults::LoadChemicalResults(const std::string& path,
                                              const std::string& dataSetName) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  if (!mesh || !m_caseMesh.m_pMeshData) return 0;
  const std::vector<std::uint32_t> active = ActiveNodesOf(*mesh);
  FileRead<ChemicalResultsContent> read;
  {
    // The inner block ends the progress bar before a failed read is reported.
    CRowProgress progress("Loading Chemical Results...", mesh->nj);
    read = ReadChemicalResultsFile(path, active, mesh->ni, Layers(), &progress);
  }
  if (!read.Ok()) return ReportFileOutcome(read.outcome), 0;
  m_caseMesh.m_strDataSetName = dataSetName;
  // The file's layer count goes to the parameter set only; the fields are still made with the
  // settings' count.
  if (m_parameters) m_parameters->chemBedLayerCount = read.record.layerCount;
  const Targets targets = MakeTargets(false, read.record.time, dataSetName);
  // The returned ranges are not used here; the history functions need them.
  Store(read.record, active, &targets);
  if (g_pGlobalSettings) g_pGlobalSettings->chemResultStage = 1;
  return 1;
}

int CCaseChemicalResults::SaveChemicalResults(const std::string& path) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  if (!mesh || !m_caseMesh.m_pMeshData) return 0;
  const int layers = Layers();
  CDataSet& data = *m_caseMesh.m_pMeshData;
  const std::size_t count = mesh->Nodes().size();
  Targets targets;
  for (std::size_t k = 0; k < kVariables.size(); ++k) {
    targets.variables[k] = data.PeekVariable(kVariables[k].name);
    // A missing quantity would be written as zeros over results on disk.
    if (!targets.variables[k] || targets.variables[k]->GetValues().size() != count) return 0;
  }
  // Grows the table if needed and never shrinks it; new slots are null.
  m_caseMesh.m_pHistoryVariables.resize(std::max<std::size_t>(m_caseMesh.m_pHistoryVariables.size(),
                                                              CCaseMesh::kHistoryVariableSlots));
  for (std::size_t k = 0; k < kVariables.size(); ++k)
    m_caseMesh.m_pHistoryVariables[static_cast<std::size_t>(kVariables[k].id)] =
        targets.variables[k];
  // The first variable's time stands for the whole result and is given to the layer components
  // too.
  const double time = targets.variables[0]->GetTime();
  for (std::size_t f = 0; f < kFields.size(); ++f) {
    CField* field = data.PeekField(kFields[f].name);
    // With 0 layers a missing field is accepted, since the loop below then does not touch it.
    if (layers > 0 && (!field || field->GetComponentCount() < layers)) return 0;
    for (int l = 0; l < layers; ++l) {
      CVariable* component = field->GetComponent(l);
      if (component->GetValues().size() != count) return 0;
      component->SetName("Layer " + std::to_string(l + 1));
      component->SetSourceName(m_caseMesh.m_strDataSetName);
      component->SetTime(time);
      targets.fields[f].push_back(component);
    }
  }
  ChemicalResultsContent content;
  content.time = time;
  // With a parameter set the header carries its count, which loading a file or opening a history
  // sets, while each node below states the settings' count.
  content.layerCount = m_parameters ? m_parameters->chemBedLayerCount : layers;
  const std::vector<std::uint32_t> active = ActiveNodesOf(*mesh);
  {
    CProgressBar progress("Writing Chemical Results...", kProgressWidthPercent, mesh->nj, true);
    // Avoids a division by zero in the row calculation below.
    const std::uint32_t ni = mesh->ni > 0 ? static_cast<std::uint32_t>(mesh->ni) : 1u;
    std::uint32_t row = 0;
    for (const std::uint32_t n : active) {
      // Steps the bar once for each row reached, rows without active nodes included. With ni = 10,
      // node 3 gives one step and node 25 then gives two, for rows 1 and 2.
      for (; row <= n / ni; ++row) progress.StepIt();
      content.index.push_back(n);
      for (int w = 0; w < 4; ++w)
        content.water.push_back(targets.variables[static_cast<std::size_t>(w)]->GetValue(n));
      content.layers.push_back(layers);
      for (std::size_t l = 0; l < static_cast<std::size_t>(layers); ++l) {
        // The five numbers of a bed line, in the order Store reads them back. The two fractions
        // are single values per node, so they repeat on each layer's line.
        content.bed.push_back(targets.fields[0][l]->GetValue(n));
        content.bed.push_back(targets.variables[kBedDissolved]->GetValue(n));
        content.bed.push_back(targets.variables[kBedParticulate]->GetValue(n));
        content.bed.push_back(targets.fields[1][l]->GetValue(n));
        content.bed.push_back(targets.fields[2][l]->GetValue(n));
      }
    }
  }
  return WriteChemicalResultsFile(path, content, ChemicalNumbers::General).Ok() ? 1 : 0;
}

// Reads the layer counts of the first record, derives the record size from them, fills the data
// set from frame 1 and then scans the other frames for ranges only. The current mesh must be the
// one the history belongs to, since the active nodes are taken from it.
int CCaseChemicalResults::OpenChemicalHistory(const std::string& path) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  if (!mesh || !m_caseMesh.m_pMeshData) return RefuseHistory();
  std::vector<std::uint32_t> active = ActiveNodesOf(*mesh);
  std::optional<std::vector<std::int32_t>> layers;
  {
    // A separate reader in its own block, so it is closed before the history's stream opens the
    // same file.
    CBinaryReader file;
    if (!file.Open(path)) return RefuseHistory();
    layers = ReadChemicalHistoryLayers(file, 0, active.size(), Layers());
    if (!layers) return RefuseHistory();
  }
  HistoryStream& history = m_histories.Get(HistoryKind::Chemical);
  // The record size follows from the layer counts, so it is worked out before they are moved into
  // the history's shape.
  const std::uint64_t size = ChemicalHistoryRecordBytes(*layers);
  if (!history.stream.Open(path)) return RefuseHistory();
  history.path = path;
  history.recordSize = static_cast<int>(size);
  history.frameCount = HistoryFramesBegun(history.stream.Size(), size);
  history.currentFrame = 0;
  history.nodeCount = mesh->Nodes().size();
  history.shape = std::move(*layers);
  history.activeNodes = std::move(active);

  // Frames are numbered from 1. This one supplies the values shown and the first ranges.
  ReadHistoryRecord(history, 1);
  const ChemicalResultsContent first =
      DecodeChemicalHistoryRecord(history.record.data(), history.shape);
  if (m_parameters) m_parameters->chemBedLayerCount = first.layerCount;
  const Targets targets = MakeTargets(false, first.time, m_caseMesh.m_strDataSetName);
  auto whole = Store(first, history.activeNodes, &targets);
  const int frames = WholeHistoryFrames(history);
  for (int frame = 2; frame <= frames; ++frame) {
    // An unreadable record ends the scan, but one with other layer counts is only skipped, because
    // it cannot be decoded with this shape.
    if (!ReadHistoryRecord(history, frame)) break;
    if (!ChemicalRecordHasLayers(history.record.data(), history.shape)) continue;
    // Null targets: the data set keeps frame 1 while the later frames only widen the ranges.
    const auto slots = Store(DecodeChemicalHistoryRecord(history.record.data(), history.shape),
                             history.activeNodes, nullptr);
    for (std::size_t k = 0; k < whole.size(); ++k) {
      Widen(whole[k], slots[k][0]);
      Widen(whole[k], slots[k][1]);
    }
  }
  const std::vector<CVariable*> ranged = SlotTargets(targets.variables, targets.fields);
  // Each quantity gets its range over the scanned frames, so the scale does not depend on frame 1
  // alone.
  for (std::size_t k = 0; k < ranged.size() && k < whole.size(); ++k) {
    ranged[k]->SetXYPair(whole[k][0], whole[k][1]);
    ranged[k]->SetInitialRange(whole[k][0], whole[k][1]);
  }
  // Back to the state at opening after the scan has read through the frames.
  history.currentFrame = 0;
  return 1;
}

int CCaseChemicalResults::ReadChemicalHistoryFrame(const HistoryFrameRequest& request) {
  HistoryStream& history = m_histories.Get(HistoryKind::Chemical);
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  // The history's active node numbers belong to the mesh it was opened with; on a mesh of another
  // size they could point past the end.
  if (!mesh || !m_caseMesh.m_pMeshData || mesh->Nodes().size() != history.nodeCount) return 0;
  // Put back when the record is refused or its text cannot be written, so the history stays at the
  // frame the data set shows.
  const int before = history.currentFrame;
  if (!ReadHistoryRecord(history, request.frame)) return 0;
  // A record of other layer counts does not fit the size the history was opened with.
  // Nor is a node of more layers than the fields now have components stored.
  const int layers = Layers();
  // The settings' layer count may have changed since the history was opened, so it is compared
  // again for each frame.
  const bool deeper = std::any_of(history.shape.begin(), history.shape.end(),
                                  [layers](std::int32_t count) { return count > layers; });
  if (deeper || !ChemicalRecordHasLayers(history.record.data(), history.shape)) {
    history.currentFrame = before;
    return 0;
  }
  const ChemicalResultsContent frame =
      DecodeChemicalHistoryRecord(history.record.data(), history.shape);
  // The text goes out before the data set is touched, so a failed write leaves the previous
  // frame's values in place.
  if (request.writeFlag != 0 &&
      !WriteChemicalResultsFile(request.outFile, frame, ChemicalNumbers::Scientific8).Ok()) {
    ReportHistoryWriteFailure(request.outFile);
    history.currentFrame = before;
    return 0;
  }
  // Looks the quantities up instead of remaking them, so stepping through frames normally keeps
  // the same variables.
  const Targets targets = MakeTargets(true, frame.time, m_caseMesh.m_strDataSetName);
  const auto slots = Store(frame, history.activeNodes, &targets);
  const std::vector<CVariable*> ranged = SlotTargets(targets.variables, targets.fields);
  // Mode 0 fits each range to this frame, with 0 included, and mode 2 sets the requested limits on
  // all quantities. Other modes leave the ranges alone, such as those over the whole history set
  // at opening.
  for (std::size_t k = 0; k < ranged.size() && k < slots.size(); ++k) {
    if (request.rangeMode == 0)
      ranged[k]->SetRange(slots[k][0], slots[k][1]);
    else if (request.rangeMode == 2)
      ranged[k]->SetRange(request.min, request.max);
  }
  return 1;
}

// Needs an open history. It works from the history's own records and leaves the data set
// unchanged.
int CCaseChemicalResults::ExportChemicalHistoryAsText(const std::string& outFile) {
  HistoryStream& history = m_histories.Get(HistoryKind::Chemical);
  if (!history.stream.IsOpen()) return 0;
  CReplacementFile file(outFile, LineEnd::CrLf);
  if (!file.IsOpen()) {
    ReportHistoryWriteFailure(outFile);
    return 0;
  }
  const int frames = WholeHistoryFrames(history);
  // The frame count heads the file, and the frames follow from 1 in the number format that
  // ReadChemicalHistoryFrame uses for a single one.
  file.Writer().Int(frames).EndLine();
  for (int frame = 1; frame <= frames; ++frame) {
    if (!ReadHistoryRecord(history, frame)) break;
    if (!ChemicalRecordHasLayers(history.record.data(), history.shape)) break;
    WriteChemicalResults(file.Writer(),
                         DecodeChemicalHistoryRecord(history.record.data(), history.shape),
                         ChemicalNumbers::Scientific8);
  }
  // Success is reported only after the commit; a failure here gets the same message as a file that
  // could not be opened.
  if (file.Commit()) return 1;
  ReportHistoryWriteFailure(outFile);
  return 0;
}
