/*
 * Moves cohesive sediment results, their history frames and the per-node bed ids between files and
 * the case's data set. Loading a results file, opening a history and showing a frame all go
 * through MakeTargets, which readies one total variable and five fields; values are then stored by
 * mesh node index while the files count active nodes only. The class count comes from the file,
 * the layer count from the global settings or, for frames, from the shape kept at opening. The ids
 * file stands in the same folder as the results and is read with them before the case changes. A
 * history must be opened before a frame is read, because opening fills the shared stream state
 * that frame reading checks.
 */
#include "project/CaseCohesiveResults.h"

#include <algorithm>
#include <optional>

#include "formats/CohesiveHistoryRecord.h"
#include "formats/CohesiveResultsFile.h"
#include "io/BinaryReader.h"
#include "model/DataSet.h"
#include "model/Field.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "platform/Platform.h"
#include "project/CaseFlowHistory.h"
#include "project/CaseMesh.h"
#include "project/ProjectFileSupport.h"
#include "project/ValueSpan.h"

namespace {

// Serves both as the variable's id and as its index in the history variable table, as do 44 and 45
// below.
constexpr int kTotalId = 47;
constexpr const char* kSampleId = "Cohesive Sample ID";
constexpr const char* kCohesiveId = "Cohesive ID";
constexpr int kSampleIdId = 44, kCohesiveIdId = 45;

struct FieldName {
  const char* name;
  int id;
};
// Indexed by the enum below, and in the same order as the counts arrays in MakeTargets and
// SaveCohesiveResults; a change of order has to be made in all of them. The id is compared too, so
// a field of the right name but another id is replaced.
constexpr std::array<FieldName, 5> kFields = {{{"Cohesive Fractional Concentration", 9},
                                               {"Cohesive Bed Layer Thickness", 10},
                                               {"Cohesive Dry Density", 11},
                                               {"Cohesive Bed Shear Strength", 12},
                                               {"Cohesive Fractions", 13}}};
enum { kFractional, kThickness, kDryDensity, kShearStrength, kLayerFractions };

// Returns 0 so that a caller can show the refusal and leave in one statement.
int RefuseHistory() {
  ShowError(CCaseCohesiveResults::kHistoryRefusal, CCaseCohesiveResults::kFileErrorCaption);
  return 0;
}

// The folder comes from the results path but the file name from the project, so results of
// different names in one folder share one ids file. For "out/run.dat" the folder is "out"; a path
// with no separator gives ".".
std::string IdsBeside(const std::string& path) {
  const std::size_t separator = path.find_last_of("/\\");
  const std::string folder = separator == std::string::npos ? "." : path.substr(0, separator);
  return folder + "/" + ProjectBaseName() + ".id_bed";
}

// Without settings, or with a negative count, there are 0 layers; the layer fields are then made
// with no components.
int SettingsLayers() {
  return g_pGlobalSettings ? std::max(0, g_pGlobalSettings->cohesiveBedLayerCount) : 0;
}

// Layer fractions are numbered layer by layer with the classes running fastest: with 2 classes, k
// = 3 gives 3 / 2 + 1 = 2 and 3 % 2 + 1 = 2, so "Layer 2_Class 2". The division needs classes
// above 0, which holds because MakeTargets asks for no names when layers * classes is 0.
std::string ComponentName(int field, int k, int classes) {
  if (field == kFractional) return "Class " + std::to_string(k + 1);
  if (field != kLayerFractions) return "Layer " + std::to_string(k + 1);
  return "Layer " + std::to_string(k / classes + 1) + "_Class " + std::to_string(k % classes + 1);
}

// The ids beside the results: nothing to take when there is no file; refused when it cannot
// be taken.
std::optional<FileRead<CohesiveBedIds>> IdsToTake(const std::string& path, std::size_t nodes) {
  // A caller has two tests to make: an empty optional means refusal, while a missing file comes
  // back as a filled optional whose Ok() is false, so there is nothing to commit.
  FileRead<CohesiveBedIds> read = ReadCohesiveBedIdsFile(path, nodes);
  if (read.outcome.status == FileStatus::Missing) return read;
  if (!read.Ok()) return std::nullopt;
  return read;
}

}  // namespace

CCaseCohesiveResults::CCaseCohesiveResults(CCaseMesh& caseMesh, CCaseDataList* store,
                                           CHistoryStreams& histories,
                                           CModelParameterSet* parameters)
    : m_caseMesh(caseMesh), m_store(store), m_histories(histories), m_parameters(parameters) {}

// Expects a mesh and a data set, which its callers have checked. Value m belongs to the m-th
// active node, the same order in which WriteIds gathers them; nodes that are not active are not
// written here.
void CCaseCohesiveResults::CommitIds(const CohesiveBedIds& ids) {
  CDataSet& data = *m_caseMesh.m_pMeshData;
  const CMeshBlock& mesh = *m_caseMesh.m_pMesh;
  const std::vector<std::uint32_t> active = ActiveNodesOf(mesh);
  std::vector<CVariable*>& table = m_caseMesh.m_pHistoryVariables;
  if (table.size() < static_cast<std::size_t>(CCaseMesh::kHistoryVariableSlots))
    table.resize(CCaseMesh::kHistoryVariableSlots, nullptr);
  const std::pair<const char*, int> names[2] = {{kSampleId, kSampleIdId},
                                                {kCohesiveId, kCohesiveIdId}};
  for (int k = 0; k < 2; ++k) {
    // A variable of the same name with another id or node count is removed first, since the values
    // below are set by the present mesh's node indices.
    const CVariable* old = data.PeekVariable(names[k].first);
    if (old && (old->GetId() != names[k].second || old->GetValues().size() != mesh.Nodes().size()))
      data.RemoveVariableByName(names[k].first);
    data.AddVariable(names[k].first, names[k].second, mesh.ni, mesh.nj, 1);
    CVariable* variable = data.PeekVariable(names[k].first);
    // Set again on each commit, because the removal above may have dropped the variable this slot
    // pointed to.
    table[static_cast<std::size_t>(names[k].second)] = variable;
    const std::vector<double>& values = k == 0 ? ids.sample : ids.cohesive;
    for (std::size_t m = 0; m < active.size() && m < values.size(); ++m)
      variable->SetValue(static_cast<int>(active[m]), values[m]);
  }
}

int CCaseCohesiveResults::LoadCohesiveBedIds(const std::string& path) {
  if (!m_caseMesh.m_pMesh || !m_caseMesh.m_pMeshData) return 0;
  const FileRead<CohesiveBedIds> read =
      ReadCohesiveBedIdsFile(path, ActiveNodesOf(*m_caseMesh.m_pMesh).size());
  if (!read.Ok()) return ReportFileOutcome(read.outcome), 0;
  CommitIds(read.record);
  return 1;
}

// Gives 1 when written, 0 when there are no ids that fit the mesh, and -1 when the write itself
// failed. SaveCohesiveResults needs the last two apart: having no ids is no failure there, whereas
// SaveCohesiveBedIds turns both into 0.
int CCaseCohesiveResults::WriteIds(const std::string& path) {
  if (!m_caseMesh.m_pMesh || !m_caseMesh.m_pMeshData) return 0;
  const CVariable* sample = m_caseMesh.m_pMeshData->PeekVariable(kSampleId);
  const CVariable* cohesive = m_caseMesh.m_pMeshData->PeekVariable(kCohesiveId);
  const std::size_t count = m_caseMesh.m_pMesh->Nodes().size();
  if (!sample || !cohesive || sample->GetValues().size() != count ||
      cohesive->GetValues().size() != count)
    return 0;
  CohesiveBedIds ids;
  for (const std::uint32_t n : ActiveNodesOf(*m_caseMesh.m_pMesh)) {
    ids.sample.push_back(sample->GetValue(static_cast<int>(n)));
    ids.cohesive.push_back(cohesive->GetValue(static_cast<int>(n)));
  }
  return WriteCohesiveBedIdsFile(path, ids).Ok() ? 1 : -1;
}

int CCaseCohesiveResults::SaveCohesiveBedIds(const std::string& path) {
  return WriteIds(path) == 1 ? 1 : 0;
}

// Returns pointers into the data set, valid only until the variable or field is removed, so
// callers fetch them anew for each load or frame. With fresh set, the total is added again and
// component ranges are reset; without it, fitting quantities are kept along with their ranges, so
// that stepping through frames does not lose them.
CCaseCohesiveResults::Targets CCaseCohesiveResults::MakeTargets(int classes, int layers,
                                                                double time, bool fresh) {
  Targets targets;
  CDataSet& data = *m_caseMesh.m_pMeshData;
  const CMeshBlock& mesh = *m_caseMesh.m_pMesh;
  const std::size_t count = mesh.Nodes().size();
  const CVariable* old = data.PeekVariable(kTotalConcentration);
  if (old && (old->GetId() != kTotalId || old->GetValues().size() != count))
    data.RemoveVariableByName(kTotalConcentration);
  if (fresh || !data.PeekVariable(kTotalConcentration))
    data.AddVariable(kTotalConcentration, kTotalId, mesh.ni, mesh.nj, 1);
  targets.total = data.PeekVariable(kTotalConcentration);
  targets.total->SetTime(time);
  std::vector<CVariable*>& table = m_caseMesh.m_pHistoryVariables;
  if (table.size() < static_cast<std::size_t>(CCaseMesh::kHistoryVariableSlots))
    table.resize(CCaseMesh::kHistoryVariableSlots, nullptr);
  // The table must follow the data set, since the total may just have been replaced.
  table[kTotalId] = targets.total;
  const int counts[5] = {classes, layers, layers, layers, layers * classes};
  for (int f = 0; f < 5; ++f) {
    CField* field = data.PeekField(kFields[static_cast<std::size_t>(f)].name);
    // A field made for 0 components has no first component to measure, so the zero test has to
    // come before GetComponent(0).
    const bool fits = field && field->GetId() == kFields[static_cast<std::size_t>(f)].id &&
                      field->GetComponentCount() == counts[f] &&
                      (counts[f] == 0 || field->GetComponent(0)->GetValues().size() == count);
    // A field of other counts cannot hold these values: it gives way.
    if (field && !fits) data.RemoveFieldByName(kFields[static_cast<std::size_t>(f)].name);
    if (!fits)
      data.AddField(kFields[static_cast<std::size_t>(f)].name,
                    kFields[static_cast<std::size_t>(f)].id, counts[f], mesh.ni, mesh.nj, 1);
    // Looked up again because the earlier pointer may be null or belong to the field just removed.
    CField* made = data.PeekField(kFields[static_cast<std::size_t>(f)].name);
    for (int k = 0; made && k < counts[f]; ++k) {
      CVariable* component = made->GetComponent(k);
      component->SetName(ComponentName(f, k, classes));
      component->SetTime(time);
      if (fresh) component->ResetRanges();
      targets.fields[static_cast<std::size_t>(f)].push_back(component);
    }
  }
  return targets;
}

// Both files are read and judged before the first change, so a refused ids file leaves the case as
// it was. A missing results file returns 0 with no message; other read failures are reported.
int CCaseCohesiveResults::LoadCohesiveResults(const std::string& path) {
  if (!m_caseMesh.m_pMesh || !m_caseMesh.m_pMeshData) return 0;
  const std::vector<std::uint32_t> active = ActiveNodesOf(*m_caseMesh.m_pMesh);
  const FileRead<CohesiveResultsContent> read =
      ReadCohesiveResultsFile(path, active.size(), SettingsLayers());
  if (read.outcome.status == FileStatus::Missing) return 0;
  if (!read.Ok()) return ReportFileOutcome(read.outcome), 0;
  const auto ids = IdsToTake(IdsBeside(path), active.size());
  if (!ids) return ReportFileOutcome(CohesiveResultsNotLoaded()), 0;

  const CohesiveResultsContent& content = read.record;
  const int c = content.classes, layers = content.layers;
  // The count is kept in the mesh as well as in the settings; SaveCohesiveResults takes it from
  // the mesh.
  m_caseMesh.m_nCohesiveClasses = c;
  if (g_pGlobalSettings) g_pGlobalSettings->cohesiveClassCount = c;
  const Targets targets = MakeTargets(c, layers, content.time, true);
  const std::size_t cs = static_cast<std::size_t>(c), ls = static_cast<std::size_t>(layers);
  // Here m counts active nodes and indexes the file's arrays, while n is the mesh node. Layer
  // fractions lie by node, then layer, then class: with 3 layers and 2 classes, m = 2, l = 1, k =
  // 1 reads entry (2 * 3 + 1) * 2 + 1 = 15 into component 1 * 2 + 1 = 3.
  for (std::size_t m = 0; m < active.size(); ++m) {
    const int n = static_cast<int>(active[m]);
    targets.total->SetValue(n, content.total[m]);
    for (std::size_t k = 0; k < cs; ++k)
      targets.fields[kFractional][k]->SetValue(n, content.fractions[m * cs + k]);
    for (std::size_t l = 0; l < ls; ++l) {
      targets.fields[kThickness][l]->SetValue(n, content.thickness[m * ls + l]);
      targets.fields[kDryDensity][l]->SetValue(n, content.dryDensity[m * ls + l]);
      targets.fields[kShearStrength][l]->SetValue(n, content.shearStrength[m * ls + l]);
      for (std::size_t k = 0; k < cs; ++k)
        targets.fields[kLayerFractions][l * cs + k]->SetValue(
            n, content.layerFractions[(m * ls + l) * cs + k]);
    }
  }
  // With no ids file, ids already in the case stay as they are.
  if (ids->Ok()) CommitIds(ids->record);
  return 1;
}

// Gathers everything before writing, so a missing quantity, or one whose size or component count
// does not fit, returns 0 before the file is touched.
int CCaseCohesiveResults::SaveCohesiveResults(const std::string& path) {
  if (!m_caseMesh.m_pMesh || !m_caseMesh.m_pMeshData) return 0;
  CDataSet& data = *m_caseMesh.m_pMeshData;
  const std::size_t count = m_caseMesh.m_pMesh->Nodes().size();
  CohesiveResultsContent content;
  content.classes = m_caseMesh.m_nCohesiveClasses;
  content.layers = SettingsLayers();
  const CVariable* total = data.PeekVariable(kTotalConcentration);
  if (!total || total->GetValues().size() != count) return 0;
  const int counts[5] = {content.classes, content.layers, content.layers, content.layers,
                         content.layers * content.classes};
  std::array<std::vector<const CVariable*>, 5> fields;
  for (std::size_t f = 0; f < 5; ++f) {
    // With no classes or no layers the field may be absent altogether; its empty list is never
    // indexed below.
    if (counts[f] == 0) continue;
    CField* field = data.PeekField(kFields[f].name);
    if (!field || field->GetComponentCount() != counts[f]) return 0;
    for (int k = 0; k < counts[f]; ++k) {
      if (field->GetComponent(k)->GetValues().size() != count) return 0;
      fields[f].push_back(field->GetComponent(k));
    }
  }
  // The total carries the time for the whole set, as MakeTargets gave it.
  content.time = total->GetTime();
  const std::vector<std::uint32_t> active = ActiveNodesOf(*m_caseMesh.m_pMesh);
  // The pushes must keep the node, layer, class order that LoadCohesiveResults indexes by.
  for (const std::uint32_t n : active) {
    const int i = static_cast<int>(n);
    content.total.push_back(total->GetValue(i));
    for (const CVariable* v : fields[kFractional]) content.fractions.push_back(v->GetValue(i));
    for (int l = 0; l < content.layers; ++l) {
      const std::size_t ls = static_cast<std::size_t>(l);
      content.thickness.push_back(fields[kThickness][ls]->GetValue(i));
      content.dryDensity.push_back(fields[kDryDensity][ls]->GetValue(i));
      content.shearStrength.push_back(fields[kShearStrength][ls]->GetValue(i));
      for (int k = 0; k < content.classes; ++k)
        content.layerFractions.push_back(
            fields[kLayerFractions]
                  [ls * static_cast<std::size_t>(content.classes) + static_cast<std::size_t>(k)]
                      ->GetValue(i));
    }
  }
  if (!WriteCohesiveResultsFile(path, content, active).Ok()) return 0;
  // Results without ids keep no ids file; ids that could not be written fail the save.
  return WriteIds(IdsBeside(path)) >= 0 ? 1 : 0;
}

// Checks the first header, the file size and the ids before touching the shared stream, then
// stores frame 1 and scans the whole frames once to give each quantity its range over the history.
int CCaseCohesiveResults::OpenCohesiveHistory(const std::string& path) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  if (!mesh || !m_caseMesh.m_pMeshData) return RefuseHistory();
  std::vector<std::uint32_t> active = ActiveNodesOf(*mesh);
  const int layers = SettingsLayers();
  std::optional<CCohesiveHistoryLayout> layout;
  {
    // The header is probed through a separate reader, so a file refused here leaves the history
    // already open alone.
    CBinaryReader file;
    std::uint8_t head[kCohesiveHistoryHeaderBytes];
    if (!file.Open(path) || !file.ReadBytes(head, sizeof head)) return RefuseHistory();
    layout = CCohesiveHistoryLayout::Of(DecodeCohesiveHistoryHeader(head).classes, layers,
                                        active.size());
    // At least one whole record is required, because frame 1 is shown on opening.
    if (!layout || file.Size() < layout->RecordBytes()) return RefuseHistory();
  }
  const auto ids = IdsToTake(IdsBeside(path), active.size());
  if (!ids) return RefuseHistory();
  HistoryStream& history = m_histories.Get(HistoryKind::Cohesive);
  if (!history.stream.Open(path)) return RefuseHistory();
  history.path = path;
  history.recordSize = static_cast<int>(layout->RecordBytes());
  history.frameCount = HistoryFramesBegun(history.stream.Size(), layout->RecordBytes());
  history.currentFrame = 0;
  history.nodeCount = mesh->Nodes().size();
  // ReadCohesiveHistoryFrame rebuilds the layout from this shape, so a later change of the layer
  // count in the settings does not shift the record offsets.
  history.shape = {layout->Classes(), layout->Layers()};
  history.activeNodes = std::move(active);

  // Must come before the targets are made, as their time is decoded from this record.
  ReadHistoryRecord(history, 1);
  const int c = layout->Classes();
  m_caseMesh.m_nCohesiveClasses = c;
  if (g_pGlobalSettings) g_pGlobalSettings->cohesiveClassCount = c;
  const Targets targets =
      MakeTargets(c, layers, DecodeCohesiveHistoryHeader(history.record.data()).time, true);
  if (ids->Ok()) CommitIds(ids->record);
  // The order of this list must match the order of the take calls below: total, class fractions,
  // thickness, dry density and shear strength by layer, then layer fractions. With 2 classes and 3
  // layers that is 1 + 2 + 9 + 6 = 18 entries, and dry density of the second layer is entry 1 + 2
  // + 3 + 1 = 7, counted from 0.
  std::vector<CVariable*> all{targets.total};
  for (const auto& field : targets.fields) all.insert(all.end(), field.begin(), field.end());
  std::vector<ValueSpan> whole(all.size());
  const int frames = WholeHistoryFrames(history);
  for (int frame = 1; frame <= frames; ++frame) {
    if (!ReadHistoryRecord(history, frame)) break;
    const std::uint8_t* record = history.record.data();
    // A frame with another class count would be read at the wrong offsets, so it adds nothing to
    // the ranges.
    if (DecodeCohesiveHistoryHeader(record).classes != c) continue;
    const bool store = frame == 1;
    for (std::size_t m = 0; m < history.activeNodes.size(); ++m) {
      const int n = static_cast<int>(history.activeNodes[m]);
      std::size_t k = 0;
      // Each call moves k to the next quantity, so no call may be skipped, even for frames that
      // are only measured.
      const auto take = [&](double value) {
        if (store) all[k]->SetValue(n, value);
        whole[k++].Widen(value);
      };
      take(layout->Total(record, m));
      for (int j = 0; j < c; ++j) take(layout->Fraction(record, m, j));
      for (int v = 0; v < 3; ++v)
        for (int l = 0; l < layers; ++l) take(layout->LayerValue(record, m, l, v));
      for (int l = 0; l < layers; ++l)
        for (int j = 0; j < c; ++j) take(layout->LayerFraction(record, m, l, j));
    }
  }
  // Done after the scan, so both ranges cover all the frames taken and not just the one stored.
  for (std::size_t k = 0; k < all.size(); ++k) {
    all[k]->SetXYPair(whole[k].Low(), whole[k].High());
    all[k]->SetInitialRange(whole[k].Low(), whole[k].High());
  }
  // The scan used the same stream state as playback; opening ends with no frame marked as current.
  history.currentFrame = 0;
  return 1;
}

int CCaseCohesiveResults::ReadCohesiveHistoryFrame(const HistoryFrameRequest& request) {
  HistoryStream& history = m_histories.Get(HistoryKind::Cohesive);
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  // The active node indices were gathered at opening, so a mesh with another node count cannot
  // take them. A shape without two entries means no cohesive history has been opened.
  if (!mesh || !m_caseMesh.m_pMeshData || mesh->Nodes().size() != history.nodeCount ||
      history.shape.size() != 2)
    return 0;
  // Kept so that a frame refused after its record was read, or one that could not be written,
  // leaves the position where it was.
  const int before = history.currentFrame;
  if (!ReadHistoryRecord(history, request.frame)) return 0;
  const std::uint8_t* record = history.record.data();
  const CohesiveHistoryHeader header = DecodeCohesiveHistoryHeader(record);
  const int c = history.shape[0], layers = history.shape[1];
  const auto layout = CCohesiveHistoryLayout::Of(c, layers, history.activeNodes.size());
  if (header.classes != c || !layout) {
    history.currentFrame = before;
    return 0;
  }
  m_caseMesh.m_nCohesiveClasses = c;
  // Write mode copies the record to a file and returns before the targets are made, so the values
  // on show do not change.
  if (request.writeFlag != 0) {
    if (WriteCohesiveHistoryFrameFile(request.outFile, record, *layout).Ok()) return 1;
    ReportHistoryWriteFailure(request.outFile);
    history.currentFrame = before;
    return 0;
  }
  const Targets targets = MakeTargets(c, layers, header.time, false);
  // Entry 0 is the total and entry 1 + j is class j, the same order as the ranged list at the end.
  std::vector<ValueSpan> spans(1 + static_cast<std::size_t>(c));
  for (std::size_t m = 0; m < history.activeNodes.size(); ++m) {
    const int n = static_cast<int>(history.activeNodes[m]);
    const double total = layout->Total(record, m);
    targets.total->SetValue(n, total);
    spans[0].Widen(total);
    for (int j = 0; j < c; ++j) {
      const double value = layout->Fraction(record, m, j);
      targets.fields[kFractional][static_cast<std::size_t>(j)]->SetValue(n, value);
      spans[1 + static_cast<std::size_t>(j)].Widen(value);
    }
    for (int l = 0; l < layers; ++l) {
      const std::size_t ls = static_cast<std::size_t>(l);
      // The last argument picks the quantity: 0 thickness, 1 dry density, 2 shear strength,
      // matching the order of the fields that OpenCohesiveHistory relies on.
      targets.fields[kThickness][ls]->SetValue(n, layout->LayerValue(record, m, l, 0));
      targets.fields[kDryDensity][ls]->SetValue(n, layout->LayerValue(record, m, l, 1));
      targets.fields[kShearStrength][ls]->SetValue(n, layout->LayerValue(record, m, l, 2));
      for (int j = 0; j < c; ++j)
        targets
            .fields[kLayerFractions][ls * static_cast<std::size_t>(c) + static_cast<std::size_t>(j)]
            ->SetValue(n, layout->LayerFraction(record, m, l, j));
    }
  }
  // The range mode acts on the concentrations alone; the layer fields' ranges only widen.
  std::vector<CVariable*> ranged{targets.total};
  ranged.insert(ranged.end(), targets.fields[kFractional].begin(),
                targets.fields[kFractional].end());
  // Mode 0 fits each concentration to its own values in this frame, and mode 2 gives them all the
  // request's limits. Any other mode sets no range here.
  for (std::size_t k = 0; k < ranged.size(); ++k) {
    if (request.rangeMode == 0)
      ranged[k]->SetRange(spans[k].Low(), spans[k].High());
    else if (request.rangeMode == 2)
      ranged[k]->SetRange(request.min, request.max);
  }
  return 1;
}
