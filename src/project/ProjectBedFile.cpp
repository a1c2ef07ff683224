// The bed properties file: size classes, bed layers and samples, and per wet node its
// erodibility, erosion and deposition limits and its layers.

#include <algorithm>
#include <string>
#include <vector>

#include "io/LineReader.h"
#include "io/ReplacementFile.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "formats/ModelParameterSet.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/Project.h"
#include "project/ProjectFileSupport.h"

namespace {

// Writes the bed properties of a mesh to a text file and reads them back in the same order:
// counts, one line per sample, then for each node that is not dead a row of limits followed by one
// row per bed layer. Saving collects and checks every variable before the file is opened. Loading
// parses the whole file into an SBedFile first, so a bad file leaves the project unchanged, and
// only then sets the counts, rebuilds the bed variables and fills them. Both directions walk the
// nodes row by row and rely on the mesh's dead code to know which nodes have rows.
constexpr double kDefaultPorosity = 0.4;
constexpr double kDefaultFraction = 0.001;
// Every value of the file takes at least one character and a separator.
constexpr std::uintmax_t kShortestValue = 2;

const char* const kLoadFailure = "Fail to load .bed file !";
const char* const kLoadFailureCaption = "QOVA_GUI-File Error";
const char* const kIncompatibleQuestion =
    "The sediment information contained in this bed file is NOT compatible with the sediment "
    "parameter files! \nDo you want to ignore the sediment information in this bed file?";

// Everything a bed file holds, read whole before anything in memory changes.
struct SBedFile {
  int classes = 0, layers = 0, samples = 0;
  double minThickness = 0.0;
  std::vector<double> porosities;     // one per sample
  std::vector<double> lastFractions;  // the fractions of the last sample line
  std::vector<std::vector<double>> fractions;
  // One entry per node that is not dead; index is the flat node number j * ni + i, so dead nodes
  // leave gaps in the sequence.
  struct SNode {
    int index = 0;
    double erodibility = 0.0, maxErosion = 0.0, maxDeposition = 0.0;
  };
  std::vector<SNode> nodes;
  // Flat and interleaved in the order of nodes: with 3 layers each node takes 6 values, and the
  // second node starts at offset 6.
  std::vector<double> layerValues;  // per node: thickness and sample of each layer
};

// Reads past a numeric label whose value is not used. It still fails when no number can be read,
// so a file that ends at a label is refused.
bool Skip(CLineReader& in) {
  double ignored;
  return in.ReadDouble(ignored);
}

// Reads the counts and bounds them before anything is sized by them. Zero is accepted for each
// count, negative ones are not.
bool ReadHeader(CLineReader& in, std::uintmax_t fileSize, SBedFile& bed) {
  if (!in.ReadInt(bed.classes) || !in.ReadInt(bed.layers) || !in.ReadDouble(bed.minThickness) ||
      !in.ReadInt(bed.samples))
    return false;
  // A file cannot hold more values than half its bytes, so a 1000-byte file claiming 600 classes
  // or layers is refused before a huge allocation.
  const std::uintmax_t values = fileSize / kShortestValue;
  return bed.classes >= 0 && bed.layers >= 0 && bed.samples >= 0 &&
         bed.samples <= SBedSampleTable::kSampleTableSize &&
         static_cast<std::uintmax_t>(bed.classes) <= values &&
         static_cast<std::uintmax_t>(bed.layers) <= values;
}

bool ReadSamples(CLineReader& in, SBedFile& bed) {
  bed.fractions.assign(static_cast<std::size_t>(bed.samples), std::vector<double>(bed.classes));
  bed.porosities.assign(static_cast<std::size_t>(bed.samples), 0.0);
  // At least one entry even with no classes, because the loader raises the class count to 1 and
  // then reads that many fractions from here.
  bed.lastFractions.assign(static_cast<std::size_t>(std::max(bed.classes, 1)), 0.0);
  for (int k = 0; k < bed.samples; ++k) {
    if (!Skip(in) || !in.ReadDouble(bed.porosities[k])) return false;
    for (double& fraction : bed.fractions[k])
      if (!in.ReadDouble(fraction)) return false;
    // Overwritten by each sample in turn, so the last one remains; with no samples the zeros stay.
    std::copy(bed.fractions[k].begin(), bed.fractions[k].end(), bed.lastFractions.begin());
  }
  return true;
}

// Rows are matched to nodes by order alone, since the labels in them are skipped. The mesh must
// therefore have the same dead nodes as the one the file was written for, or values land on other
// nodes.
bool ReadNodes(CLineReader& in, const CMeshBlock& mesh, SBedFile& bed) {
  for (int n = 0; n < mesh.ni * mesh.nj; ++n) {
    if (mesh.Nodes()[n].code == mesh.deadCode) continue;
    SBedFile::SNode node;
    node.index = n;
    int erodibility = 0;
    // The two skipped numbers are the row's one-based j and i.
    if (!Skip(in) || !Skip(in) || !in.ReadInt(erodibility) || !in.ReadDouble(node.maxErosion) ||
        !in.ReadDouble(node.maxDeposition))
      return false;
    node.erodibility = erodibility;
    bed.nodes.push_back(node);
    for (int l = 0; l < bed.layers; ++l) {
      double thickness, sample;
      if (!Skip(in) || !in.ReadDouble(thickness) || !in.ReadDouble(sample)) return false;
      bed.layerValues.push_back(thickness);
      bed.layerValues.push_back(sample);
    }
  }
  return true;
}

// The sample's value at index, or 0 where the sample holds none.
double SampleValue(const CBedSample& sample, int index) {
  const std::vector<double>& values = sample.GetValues();
  return index >= 0 && index < static_cast<int>(values.size()) ? values[index] : 0.0;
}

// Null when the field is absent or has too few components, so callers must test the result.
CVariable* Component(CDataSet& data, const char* field, int index) {
  CField* found = data.GetField(field);
  return found && index < found->GetComponentCount() ? found->GetComponent(index) : nullptr;
}

bool HoldsNodes(const CVariable* variable, int count) {
  return variable && variable->GetCount() >= count;
}

}  // namespace

// Returns 0 before touching the file when the mesh, the data set or a needed variable is missing
// or too short.
int CProject::SaveBedProperties(const std::string& path, const std::string& baseName) {
  CMeshBlock* mesh = NamedMeshBlock(m_pDataStore, baseName);
  CDataSet* data = NamedDataSet(m_pDataStore, baseName);
  if (!mesh || !data) return 0;
  m_caseMesh.m_pMesh = mesh;
  m_caseMesh.m_pMeshData = data;
  // Brings the case's counts in line with the parameter set before anything is written, because
  // the header and WriteBedSamples both use them. The clamp keeps the sample loop inside the
  // sample table. The layer count is not refreshed here.
  if (m_pModelParameters) {
    m_caseMesh.m_nSizeClasses = std::max(m_pModelParameters->numberOfSizeClasses, 1);
    m_caseMesh.m_dBedHeaderValue = m_pModelParameters->minThickness;
    m_caseMesh.m_nBedSamples = std::clamp(m_pModelParameters->sampleCount, 0,
                               SBedSampleTable::kSampleTableSize);
  }
  const int nodeCount = mesh->ni * mesh->nj;
  const int layers = m_caseMesh.m_nBedLayers;
  const CVariable* erodibility = data->GetVariable("Bed Erodibility");
  const CVariable* erosion = data->GetVariable("Maximum Erosion Thickness");
  const CVariable* deposition = data->GetVariable("Maximum Deposition Thickness");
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

  CReplacementFile file(path, LineEnd::CrLf);
  if (!file.IsOpen()) return 0;
  CTextWriter& out = file.Writer();
  out.Int(m_caseMesh.m_nSizeClasses).Tab().Int(layers).EndLine();
  out.Fixed8(m_caseMesh.m_dBedHeaderValue).EndLine();
  out.Int(m_caseMesh.m_nBedSamples).EndLine();
  CProgressBar progress("Saving Bed Properties...", kProgressWidthPercent, mesh->nj, true, 0);
  WriteBedSamples(out, *mesh, *data);
  for (int j = 0, n = 0; j < mesh->nj; ++j) {
    for (int i = 0; i < mesh->ni; ++i, ++n) {
      if (mesh->Nodes()[n].code == mesh->deadCode) continue;
      out.Int(j + 1).Tab().Int(i + 1).Tab();
      // The column is an integer, so the fraction is cut off: 2.7 is written as 2.
      out.Int(static_cast<long long>(erodibility->GetValue(n))).Tab();
      out.Fixed8(erosion->GetValue(n)).Tab().Fixed8(deposition->GetValue(n)).EndLine();
      for (int l = 0; l < layers; ++l) {
        out.Int(l + 1).Tab().Fixed8(thickness[l]->GetValue(n)).Tab();
        out.Fixed8(sample[l]->GetValue(n)).EndLine();
      }
    }
    progress.StepIt();
  }
  return file.Commit() ? 1 : 0;
}

void CProject::WriteBedSamples(CTextWriter& out, const CMeshBlock& mesh, CDataSet& data) {
  const int classes = m_caseMesh.m_nSizeClasses;
  // Without a parameter set every sample is the bed composition of the first wet node.
  std::vector<double> composition(static_cast<std::size_t>(classes), kDefaultFraction);
  if (!m_pModelParameters) {
    // If every node is dead, this ends at ni * nj, and the count test below then gives 0 for
    // components no longer than that. A missing component keeps the default fraction.
    int first = 0;
    while (first < mesh.ni * mesh.nj && mesh.Nodes()[first].code == mesh.deadCode) ++first;
    for (int c = 0; c < classes; ++c)
      if (const CVariable* component = Component(data, "Initial Bed Composition", c))
        composition[c] = first < component->GetCount() ? component->GetValue(first) : 0.0;
  }
  for (int k = 0; k < m_caseMesh.m_nBedSamples; ++k) {
    out.Int(k + 1).Tab();
    if (m_pModelParameters) {
      const CBedSample& sample = m_pModelParameters->bedSamples[k];
      // A sample keeps its porosity after its own fractions, whatever the class count; one
      // never given a class count has the default porosity.
      out.Fixed8(sample.GetValues().empty() ? kDefaultPorosity
                                            : SampleValue(sample, sample.GetClassCount()))
          .Tab();
      // The test against the sample's own class count matters because its porosity sits right
      // after its fractions. A sample with fractions 0.6 and 0.4 written for 3 classes gives 0.6,
      // 0.4, 0; without the test its porosity would appear as the third fraction.
      for (int c = 0; c < classes; ++c)
        out.Fixed8(c < sample.GetClassCount() ? SampleValue(sample, c) : 0.0).Tab();
    } else {
      out.Fixed8(kDefaultPorosity).Tab();
      for (double fraction : composition) out.Fixed8(fraction).Tab();
    }
    out.EndLine();
  }
}

void CProject::LoadBedProperties(const std::string& path, const std::string& /*meshName*/) {
  CLineReader in(path);
  SBedFile bed;
  // The mesh must match m_nI x m_nJ because FillBedVariables sizes the variables by those, while
  // the node indices come from the mesh's own ni and nj. The pointers are tested first, as
  // ReadNodes dereferences the mesh.
  if (!in.IsOpen() || !m_caseMesh.m_pMesh || !m_caseMesh.m_pMeshData || m_caseMesh.m_pMesh->ni != m_caseMesh.m_nI || m_caseMesh.m_pMesh->nj != m_caseMesh.m_nJ ||
      !ReadHeader(in, FileSizeOf(path), bed) || !ReadSamples(in, bed) ||
      !ReadNodes(in, *m_caseMesh.m_pMesh, bed)) {
    ShowError(kLoadFailure, kLoadFailureCaption);
    return;
  }
  bool copySamples = true;
  if (m_pModelParameters) {
    m_pModelParameters->ReadSedimentParameters();
    const int classes = m_pModelParameters->numberOfSizeClasses;
    const int samples = m_pModelParameters->sampleCount;
    // A count below 1 in the parameter set means nothing to compare with, so it raises no
    // question. Answering Yes keeps the parameter set's samples, but the counts, layers and node
    // values are still taken from the file.
    if ((classes >= 1 && classes != bed.classes) || (samples >= 1 && samples != bed.samples))
      copySamples = !AskYesNo(kIncompatibleQuestion, "QOVA-GUI-Question");
  }
  const int classes = std::max(bed.classes, 1);
  m_caseMesh.m_nBedLayers = bed.layers;
  m_caseMesh.m_nSizeClasses = classes;
  m_caseMesh.m_nBedSamples = bed.samples;
  m_caseMesh.m_dBedHeaderValue = bed.minThickness;
  if (g_pGlobalSettings) {
    g_pGlobalSettings->sizeClassCount = classes;
    g_pGlobalSettings->bedLayerCount = bed.layers;
    g_pGlobalSettings->bedSampleCount = bed.samples;
  }
  if (copySamples && m_pModelParameters) CopyBedSamples(bed.porosities, bed.fractions, classes);
  // Must run before the values are set: it creates the variables fetched below and links the
  // components indexed in the loop.
  FillBedVariables(bed.layers, classes);

  CDataSet& data = *m_caseMesh.m_pMeshData;
  CVariable* erodibility = data.GetVariable("Bed Erodibility");
  CVariable* deposition = data.GetVariable("Maximum Deposition Thickness");
  CVariable* erosion = data.GetVariable("Maximum Erosion Thickness");
  // Advances by two per layer and is not reset between nodes, so the loop must visit nodes in the
  // order they were read.
  const double* layerValue = bed.layerValues.data();
  for (const SBedFile::SNode& node : bed.nodes) {
    erodibility->SetValue(node.index, node.erodibility);
    deposition->SetValue(node.index, node.maxDeposition);
    erosion->SetValue(node.index, node.maxErosion);
    for (int l = 0; l < bed.layers; ++l, layerValue += 2) {
      // m_pBedComponents holds all thicknesses, then all samples, then the composition. With 3
      // layers, the second layer uses entries 1 and 4, and the first size class is entry 6.
      m_caseMesh.m_pBedComponents[l]->SetValue(node.index, layerValue[0]);
      m_caseMesh.m_pBedComponents[bed.layers + l]->SetValue(node.index, layerValue[1]);
    }
    // Every node takes the fractions of the last sample line.
    for (int c = 0; c < classes; ++c)
      m_caseMesh.m_pBedComponents[2 * bed.layers + c]->SetValue(node.index, bed.lastFractions[c]);
  }
  for (CVariable* variable : {erodibility, deposition, erosion}) variable->KeepInitialRange();
}

// Requires no more samples than the table holds, which ReadHeader has checked, and a parameter set
// that exists.
void CProject::CopyBedSamples(const std::vector<double>& porosities,
                              const std::vector<std::vector<double>>& fractions, int classes) {
  CModelParameterSet& parameters = *m_pModelParameters;
  parameters.sampleCount = static_cast<int>(porosities.size());
  for (std::size_t k = 0; k < porosities.size(); ++k) {
    CBedSample& sample = parameters.bedSamples[k];
    sample.SetSizeClassCount(classes);
    // The porosity goes just behind the fractions, at index classes, where WriteBedSamples looks
    // for it. With 3 classes the fractions fill 0 to 2 and the porosity 3.
    sample.SetValue(classes, porosities[k]);
    for (std::size_t c = 0; c < fractions[k].size(); ++c)
      sample.SetValue(static_cast<int>(c), fractions[k][c]);
  }
}

void CProject::FillBedVariables(int layers, int classes) {
  CDataSet& data = *m_caseMesh.m_pMeshData;
  data.AddVariable("Bed Erodibility", 3, m_caseMesh.m_nI, m_caseMesh.m_nJ, 1);
  data.AddVariable("Maximum Deposition Thickness", 4, m_caseMesh.m_nI, m_caseMesh.m_nJ, 1);
  data.AddVariable("Maximum Erosion Thickness", 5, m_caseMesh.m_nI, m_caseMesh.m_nJ, 1);
  // The fields are removed and added again because their component counts follow the file's layers
  // and classes, which may differ from those loaded before.
  data.RemoveFieldByName("Layer Thickness");
  data.RemoveFieldByName("Layer Sample");
  data.RemoveFieldByName("Initial Bed Composition");
  data.AddField("Layer Thickness", 0, layers, m_caseMesh.m_nI, m_caseMesh.m_nJ, 1);
  data.AddField("Layer Sample", 1, layers, m_caseMesh.m_nI, m_caseMesh.m_nJ, 1);
  data.AddField("Initial Bed Composition", 2, classes, m_caseMesh.m_nI, m_caseMesh.m_nJ, 1);
  if (m_caseMesh.m_pHistoryVariables.size() < static_cast<std::size_t>(kHistoryVariableSlots))
    m_caseMesh.m_pHistoryVariables.resize(kHistoryVariableSlots, nullptr);
  // Slots 3, 4 and 5 match the ids given to these variables above; the resize before it only ever
  // lengthens the list.
  m_caseMesh.m_pHistoryVariables[3] = data.GetVariable("Bed Erodibility");
  m_caseMesh.m_pHistoryVariables[4] = data.GetVariable("Maximum Deposition Thickness");
  m_caseMesh.m_pHistoryVariables[5] = data.GetVariable("Maximum Erosion Thickness");
  // Comes last, once the new fields are in place, so that the component list refers to them.
  LinkBedComponents(layers, classes);
}
