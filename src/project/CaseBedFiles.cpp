/*
 * Moves the bed of the case's mesh between a bed file and the variables and fields of the main
 * data set. Loading reads the file whole, settles whose samples count, then sets the project's
 * counts before the bed variables are rebuilt and filled. Saving first makes the named mesh block
 * and data set current, then gathers everything into one record for the writer. In both directions
 * the layer values travel as one flat list in the order of the node records, so the code that
 * fills it and the code that empties it must walk nodes and layers alike.
 */
#include "project/CaseBedFiles.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "formats/ModelParameterSet.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/CaseMesh.h"
#include "project/ProjectFileSupport.h"

namespace {

constexpr double kDefaultPorosity = 0.4;
constexpr double kDefaultFraction = 0.001;
// Indices into m_pHistoryVariables, equal to the ids that SetUpBedVariables gives the same three
// variables.
constexpr int kErodibilitySlot = 3, kDepositionSlot = 4, kErosionSlot = 5;

const char* const kIncompatibleQuestion =
    "The sediment information contained in this bed file is NOT compatible with the sediment "
    "parameter files! \nDo you want to ignore the sediment information in this bed file?";
const char* const kQuestionCaption = "QOVA-GUI-Question";

// The sample's value at index, or 0 where the sample holds none.
double SampleValue(const CBedSample& sample, int index) {
  const std::vector<double>& values = sample.GetValues();
  return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 0.0;
}

// A missing field and a field with too few components both give null, so callers have one case to
// test.
const CVariable* Component(CDataSet& data, const char* field, int index) {
  CField* found = data.GetField(field);
  return found && index < found->GetComponentCount() ? found->GetComponent(index) : nullptr;
}

// Takes null as a failure, so a lookup and its size are checked in one step. A variable longer
// than the grid passes.
bool HoldsNodes(const CVariable* variable, int count) {
  return variable && variable->GetCount() >= count;
}

// Truncated toward zero as the file keeps it; beyond what the file's integers can hold, the
// nearest of them.
long long WholeErodibility(double value) {
  // Lies just below the largest long long, about 9.22e18, because converting a double outside the
  // integer's range is undefined. Within it 2.9 becomes 2 and -2.9 becomes -2.
  constexpr double kLimit = 9.0e18;
  // NaN compares false with both limits and would come out of the clamp unchanged, so it is caught
  // before the cast.
  if (std::isnan(value)) return 0;
  return static_cast<long long>(std::clamp(value, -kLimit, kLimit));
}

std::vector<std::uint8_t> WetNodes(const CMeshBlock& mesh) {
  std::vector<std::uint8_t> wet(mesh.Nodes().size());
  for (std::size_t n = 0; n < wet.size(); ++n) wet[n] = mesh.Nodes()[n].code != mesh.deadCode;
  return wet;
}

}  // namespace

void BedCounts::ApplyTo(CGlobalSettings& settings) const {
  settings.sizeClassCount = sizeClasses;
  settings.bedLayerCount = bedLayers;
  settings.bedSampleCount = bedSamples;
}

CCaseBedFiles::CCaseBedFiles(CCaseMesh& caseMesh, CCaseDataList* store,
                             CModelParameterSet* parameters)
    : m_caseMesh(caseMesh), m_store(store), m_parameters(parameters) {}

// Once both names are found, the switch to the named mesh and data set and the counts taken from
// the parameter set stay in force, even when a later check or the write returns 0.
int CCaseBedFiles::SaveBedProperties(const std::string& path, const std::string& baseName) {
  // The named block and set become the current ones, in the project and in their lists.
  CMeshBlock* mesh = NamedMeshBlock(m_store, baseName);
  CDataSet* data = NamedDataSet(m_store, baseName);
  if (!mesh || !data) return 0;
  m_caseMesh.m_pMesh = mesh;
  m_caseMesh.m_pMeshData = data;
  if (m_parameters) {
    m_caseMesh.m_nSizeClasses = std::max(m_parameters->numberOfSizeClasses, 1);
    m_caseMesh.m_dMinLayerThickness = m_parameters->minThickness;
    // SamplesToWrite uses this count as a vector size and as the bound of its index into
    // bedSamples, so it may be neither negative nor larger than the table.
    m_caseMesh.m_nBedSamples =
        std::clamp(m_parameters->sampleCount, 0, SBedSampleTable::kSampleTableSize);
  }
  const int nodeCount = mesh->ni * mesh->nj;
  // The parameter set supplies classes, thickness and samples but no layer count; this one stays
  // the project's own.
  const int layers = m_caseMesh.m_nBedLayers;
  const CVariable* erodibility = data->GetVariable("Bed Erodibility");
  const CVariable* erosion = data->GetVariable("Maximum Erosion Thickness");
  const CVariable* deposition = data->GetVariable("Maximum Deposition Thickness");
  // A missing component is kept as a null entry, so position l still means layer l and the check
  // below can refuse the save.
  std::vector<const CVariable*> thickness, sample;
  for (int l = 0; l < layers; ++l) {
    thickness.push_back(Component(*data, "Layer Thickness", l));
    sample.push_back(Component(*data, "Layer Sample", l));
  }
  // A data set without what the file carries is not written over the old file.
  for (const CVariable* variable : {erodibility, erosion, deposition})
    if (!HoldsNodes(variable, nodeCount)) return 0;
  for (int l = 0; l < layers; ++l)
    if (!HoldsNodes(thickness[l], nodeCount) || !HoldsNodes(sample[l], nodeCount)) return 0;

  BedFileContent bed;
  bed.classes = m_caseMesh.m_nSizeClasses;
  bed.layers = layers;
  bed.minThickness = m_caseMesh.m_dMinLayerThickness;
  CProgressBar progress("Saving Bed Properties...", kProgressWidthPercent, mesh->nj, true, 0);
  // Depends on the class and sample counts set above, so it has to come after them.
  bed.samples = SamplesToWrite(*mesh, *data);
  // n is j * ni + i. It advances in the loop header, so skipping a dead node does not put it out
  // of step.
  for (int j = 0, n = 0; j < mesh->nj; ++j) {
    for (int i = 0; i < mesh->ni; ++i, ++n) {
      if (mesh->Nodes()[n].code == mesh->deadCode) continue;
      bed.nodes.push_back({i, j, WholeErodibility(erodibility->GetValue(n)), erosion->GetValue(n),
                           deposition->GetValue(n)});
      // Two numbers per layer, thickness then sample: with 3 layers each wet node adds 6. ApplyBed
      // takes them back in the same pairs.
      for (int l = 0; l < layers; ++l) {
        bed.layerValues.push_back(thickness[l]->GetValue(n));
        bed.layerValues.push_back(sample[l]->GetValue(n));
      }
    }
    progress.StepIt();
  }
  return WriteBedFile(path, bed).Ok() ? 1 : 0;
}

std::vector<BedSampleRecord> CCaseBedFiles::SamplesToWrite(const CMeshBlock& mesh,
                                                           CDataSet& data) const {
  const int classes = m_caseMesh.m_nSizeClasses;
  std::vector<BedSampleRecord> samples(static_cast<std::size_t>(m_caseMesh.m_nBedSamples));
  if (!m_parameters) {
    // Without a parameter set every sample is the bed composition of the first wet node.
    BedSampleRecord composition{
        kDefaultPorosity, std::vector<double>(static_cast<std::size_t>(classes), kDefaultFraction)};
    // Ends at ni * nj when no node is wet; a component with no value at that index then gives the
    // fraction 0.
    int first = 0;
    while (first < mesh.ni * mesh.nj && mesh.Nodes()[first].code == mesh.deadCode) ++first;
    // A class without a component keeps the default fraction, while a component too short for the
    // node gives 0.
    for (int c = 0; c < classes; ++c)
      if (const CVariable* component = Component(data, "Initial Bed Composition", c))
        composition.fractions[c] = first < component->GetCount() ? component->GetValue(first) : 0.0;
    std::fill(samples.begin(), samples.end(), composition);
    return samples;
  }
  for (std::size_t k = 0; k < samples.size(); ++k) {
    const CBedSample& sample = m_parameters->bedSamples[k];
    // A sample keeps its porosity after its own fractions, whatever the class count; one never
    // given a class count has the default porosity.
    samples[k].porosity =
        sample.GetValues().empty() ? kDefaultPorosity : SampleValue(sample, sample.GetClassCount());
    // The sample's own class count is the limit because its porosity follows directly. A sample of
    // 2 classes has its porosity at index 2; written for 3 classes, the third fraction is 0 and
    // not that porosity.
    for (int c = 0; c < classes; ++c)
      samples[k].fractions.push_back(c < sample.GetClassCount() ? SampleValue(sample, c) : 0.0);
  }
  return samples;
}

std::optional<BedCounts> CCaseBedFiles::LoadBedProperties(const std::string& path) {
  const CMeshBlock* mesh = m_caseMesh.m_pMesh;
  // The reader works with the mesh block's own size, but ApplyBed and SetUpBedVariables index and
  // size by m_nI and m_nJ. The two must agree or values would land on wrong nodes.
  if (!mesh || !m_caseMesh.m_pMeshData || mesh->ni != m_caseMesh.m_nI ||
      mesh->nj != m_caseMesh.m_nJ) {
    ReportFileOutcome(BedFileNotLoaded());
    return std::nullopt;
  }
  const std::vector<std::uint8_t> wet = WetNodes(*mesh);
  const FileRead<BedFileContent> read =
      ReadBedFile(path, {mesh->ni, mesh->nj, wet, SBedSampleTable::kSampleTableSize});
  if (!ReportFileOutcome(read.outcome)) return std::nullopt;
  const BedFileContent& bed = read.record;
  // Asked before the case's counts change. The file's samples are copied when the counts agree and
  // when the user answers no; a yes keeps the parameter set's samples. Without a parameter set
  // nothing is asked.
  const bool copySamples = m_parameters && !KeepsParameterSamples(bed);

  // A file of 0 classes is held as one class, whose fraction ApplyBed pads with 0.
  const int classes = std::max(bed.classes, 1);
  m_caseMesh.m_nBedLayers = bed.layers;
  m_caseMesh.m_nSizeClasses = classes;
  m_caseMesh.m_nBedSamples = static_cast<int>(bed.samples.size());
  m_caseMesh.m_dMinLayerThickness = bed.minThickness;
  if (copySamples) CopyBedSamples(bed, classes);
  ApplyBed(bed, classes);
  return BedCounts{classes, bed.layers, static_cast<int>(bed.samples.size())};
}

// Needs a parameter set, which it reads afresh before comparing. A count below 1 there disagrees
// with nothing: 3 classes and 0 samples against a file of 3 classes and 5 samples raises no
// question, but a file of 4 classes does.
bool CCaseBedFiles::KeepsParameterSamples(const BedFileContent& bed) const {
  m_parameters->ReadSedimentParameters();
  const int classes = m_parameters->numberOfSizeClasses;
  const int samples = m_parameters->sampleCount;
  // The class count as the file states it: a file of 0 classes disagrees with any.
  const bool disagree = (classes >= 1 && classes != bed.classes) ||
                        (samples >= 1 && samples != static_cast<int>(bed.samples.size()));
  return disagree && AskYesNo(kIncompatibleQuestion, kQuestionCaption);
}

// Lays each sample out as SamplesToWrite expects it: fractions from index 0, then the porosity at
// the index equal to the class count. With 3 classes the porosity is at index 3.
void CCaseBedFiles::CopyBedSamples(const BedFileContent& bed, int classes) {
  CModelParameterSet& parameters = *m_parameters;
  parameters.sampleCount = static_cast<int>(bed.samples.size());
  for (std::size_t k = 0; k < bed.samples.size(); ++k) {
    CBedSample& sample = parameters.bedSamples[k];
    sample.SetSizeClassCount(classes);
    sample.SetValue(classes, bed.samples[k].porosity);
    for (std::size_t c = 0; c < bed.samples[k].fractions.size(); ++c)
      sample.SetValue(static_cast<int>(c), bed.samples[k].fractions[c]);
  }
}

void CCaseBedFiles::ApplyBed(const BedFileContent& bed, int classes) {
  SetUpBedVariables(bed.layers, classes);
  CVariable* erodibility = m_caseMesh.m_pHistoryVariables[kErodibilitySlot];
  CVariable* deposition = m_caseMesh.m_pHistoryVariables[kDepositionSlot];
  CVariable* erosion = m_caseMesh.m_pHistoryVariables[kErosionSlot];
  // Every node takes the fractions of the last sample line.
  std::vector<double> fractions = bed.LastFractions();
  // Brings the list to exactly one entry per class, so the loop over the classes below cannot run
  // past its end.
  fractions.resize(static_cast<std::size_t>(classes), 0.0);
  const std::vector<CVariable*>& components = m_caseMesh.m_pBedComponents;
  // Runs on through all nodes and is not reset, so the list must hold 2 * layers numbers for every
  // node record, in the same order.
  const double* layerValue = bed.layerValues.data();
  for (const BedNodeRecord& node : bed.nodes) {
    const int n = node.j * m_caseMesh.m_nI + node.i;
    erodibility->SetValue(n, static_cast<double>(node.erodibility));
    deposition->SetValue(n, node.maxDeposition);
    erosion->SetValue(n, node.maxErosion);
    for (int l = 0; l < bed.layers; ++l, layerValue += 2) {
      components[l]->SetValue(n, layerValue[0]);
      // Sample components follow the thickness ones in the table; LinkBedComponents sets this
      // layout.
      components[bed.layers + l]->SetValue(n, layerValue[1]);
    }
    for (int c = 0; c < classes; ++c) components[2 * bed.layers + c]->SetValue(n, fractions[c]);
  }
  for (CVariable* variable : {erodibility, deposition, erosion}) variable->KeepInitialRange();
}

void CCaseBedFiles::SetUpBedVariables(int layers, int classes) {
  CDataSet& data = *m_caseMesh.m_pMeshData;
  const int ni = m_caseMesh.m_nI, nj = m_caseMesh.m_nJ;
  data.AddVariable("Bed Erodibility", 3, ni, nj, 1);
  data.AddVariable("Maximum Deposition Thickness", 4, ni, nj, 1);
  data.AddVariable("Maximum Erosion Thickness", 5, ni, nj, 1);
  // The old fields go first, so that the new ones get the new layer and class counts. Component
  // pointers taken earlier must not be used after this; LinkBedComponents renews the table at the
  // end.
  data.RemoveFieldByName("Layer Thickness");
  data.RemoveFieldByName("Layer Sample");
  data.RemoveFieldByName("Initial Bed Composition");
  data.AddField("Layer Thickness", 0, layers, ni, nj, 1);
  data.AddField("Layer Sample", 1, layers, ni, nj, 1);
  data.AddField("Initial Bed Composition", 2, classes, ni, nj, 1);
  std::vector<CVariable*>& slots = m_caseMesh.m_pHistoryVariables;
  // The table only grows, with null in the new slots, so entries of other variables stay where
  // they are.
  if (slots.size() < static_cast<std::size_t>(CCaseMesh::kHistoryVariableSlots))
    slots.resize(CCaseMesh::kHistoryVariableSlots, nullptr);
  slots[kErodibilitySlot] = data.GetVariable("Bed Erodibility");
  slots[kDepositionSlot] = data.GetVariable("Maximum Deposition Thickness");
  slots[kErosionSlot] = data.GetVariable("Maximum Erosion Thickness");
  LinkBedComponents(layers, classes);
}

// Fills the table as thickness, sample, composition. For 3 layers and 2 classes it has 14 entries:
// 0 to 2 thickness, 3 to 5 sample, 6 and 7 composition, and 8 to 13 left null. ApplyBed computes
// its indices from this layout.
void CCaseBedFiles::LinkBedComponents(int layers, int classes) {
  m_caseMesh.m_pBedComponents.assign(static_cast<std::size_t>(2 * layers + 4 * classes), nullptr);
  CDataSet& data = *m_caseMesh.m_pMeshData;
  const auto link = [this](CField* field, int count, int first, const std::string& prefix) {
    // A field that was not found leaves its entries null.
    for (int c = 0; field && c < count; ++c) {
      CVariable* component = field->GetComponent(c);
      component->SetSourceName(m_caseMesh.m_strMeshName);
      component->SetName(prefix + std::to_string(c + 1));
      m_caseMesh.m_pBedComponents[first + c] = component;
    }
  };
  link(data.GetField("Layer Thickness"), layers, 0, "Layer ");
  link(data.GetField("Layer Sample"), layers, layers, "Layer ");
  link(data.GetField("Initial Bed Composition"), classes, 2 * layers, "Class ");
}
