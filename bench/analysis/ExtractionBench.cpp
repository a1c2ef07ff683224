// The probe's extractions on a 1000 x 1000 case, each beside the bare work it cannot avoid, in
// the same run:
// - the polyline writer for 100 000 samples of the flow results (16 columns) against locating
//   the same points in the mesh and writing as many numbers in the same form into a text file
//   (target: at most 1.3 times);
// - the probe's ShowNodeValues for the chemical results with 20 bed layers against looking up
//   and formatting the same values (target: at most 2 times).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "analysis/PolylineExtraction.h"
#include "dialogs/DataProbeValues.h"
#include "io/NumberFormat.h"
#include "io/TextWriter.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/NodeList.h"

namespace {

// Times two of the probe's extractions, each paired with a loop that does only the minimum work
// for comparable output. All four benchmarks share one synthetic case, built on first use by
// BenchCase, so its construction stays outside the timed loops. The polyline pair starts from the
// same vertices: the writer gets them as a request, the bare loop gets samples worked out
// beforehand. The chemical pair steps through the same node sequence, drawn from a fixed seed.
// Times are comparable within a pair and a run only.
constexpr int kSide = 1000;
constexpr const char* kProject = "/bench/probe/river";
constexpr int kSegments = 100;
constexpr int kSamplesPerSegment = 1000;  // the two ends and 998 between
constexpr int kFlowColumns = 16;
constexpr int kBedLayers = 20;

constexpr const char* kFlowVariables[] = {"Initial Bed Elevation", "Water Surface",
                                          "U Velocity (x)",        "V Velocity (y)",
                                          "Velocity Magnitude",    "U Specific Discharge",
                                          "V Specific Discharge",  "Total Specific Discharge",
                                          "X Shear Stress",        "Y Shear Stress",
                                          "Total Shear Stress",    "Eddy Viscosity",
                                          "Froude Number"};
constexpr const char* kChemicalVariables[] = {
    "Concentration in mg/l (water)",   "Dissolved Fraction (water)", "Particulate Fraction (water)",
    "Concentration in mg/l/s (water)", "Dissolved Fraction (bed)",   "Particulate Fraction (bed)"};
constexpr const char* kChemicalFields[] = {
    "Concentration in mg/l (bed)", "Concentration in mg/kg (bed)", "Concentration in mg/l/s (bed)"};

std::string OutputPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

class CBenchCase {
 public:
  CBenchCase() : m_caseData(kProject, 0) {
    // The global points at a member of this object, so the case must outlive all code that reads
    // settings through it; the function static in BenchCase sees to that.
    g_pGlobalSettings = &m_settings;
    m_settings.projectBasePath = kProject;
    m_settings.chemResultStage = 1;
    // Must agree with the component count passed to AddField below, since the bare lookup reads
    // components 0 to kBedLayers - 1 of each field.
    m_settings.chemBedLayerCount = kBedLayers;
    m_caseData.AddMeshBlock(kProject, 0, kSide, kSide, 1);
    m_mesh = m_caseData.PeekMeshBlock(kProject);
    {
      // The inner scope ends the edit before BuildCellList runs, so the cells are built from
      // finished coordinates. Rows are 3 apart and shifted sideways by a sine: node (100, 200)
      // lies at x = 200 + 40 sin(0.8) = 228.7, y = 600.
      CMeshNodeEdit nodes = m_mesh->EditNodes();
      for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i)
          nodes.Node(i, j).Set(2.0 * i + 40.0 * std::sin(j * 0.004), 3.0 * j, 0.001 * (i + j), 0);
    }
    m_mesh->BuildCellList();
    m_caseData.AddDataSet(kProject, 0, kSide, kSide, 1);
    CDataSet* data = m_caseData.PeekDataSet(kProject);
    int id = 0;
    for (const char* name : kFlowVariables) AddVariable(*data, name, ++id);
    for (const char* name : kChemicalVariables) AddVariable(*data, name, ++id);
    for (const char* name : kChemicalFields) {
      data->AddField(name, ++id, kBedLayers, kSide, kSide, 1);
      // Writes just every 997th node, 1004 of the million per layer, which keeps the set-up short.
      // Layer 0 gets 0.5 there and layer 19 gets 19.5.
      for (int k = 0; k < kBedLayers; ++k)
        for (int n = 0; n < kSide * kSide; n += 997)
          data->PeekField(name)->GetComponent(k)->SetValue(n, k + 0.5);
    }
    MakePolyline();
    // Done here so that no timed loop pays for that first call; the point lies inside the mesh,
    // near its first corner.
    m_mesh->LocatePoint(10.0, 10.0);  // builds the search indexes once
  }

  CMeshBlock& Mesh() { return *m_mesh; }
  CCaseData& CaseData() { return m_caseData; }
  const CDataSet* Data() const { return m_caseData.PeekDataSet(kProject); }
  const CNodeList& Polyline() const { return m_polyline; }
  const std::vector<SamplePoint>& Samples() const { return m_samples; }

 private:
  // Values stay within 1 of the id, so variables differ from each other and along the nodes: id 5
  // runs between 4 and 6.
  static void AddVariable(CDataSet& data, const char* name, int id) {
    data.AddVariable(name, id, kSide, kSide, 1);
    CVariable& variable = *data.PeekVariable(name);
    for (int n = 0; n < kSide * kSide; ++n) variable.SetValue(n, id + std::sin(n * 0.001));
  }

  // A zigzag across the channel, down its length.
  void MakePolyline() {
    // The bound is inclusive because 100 segments need 101 vertices. Along the channel they run
    // from 30 to 2970, inside the mesh's 0 to 2997.
    for (int k = 0; k <= kSegments; ++k) {
      const double along = 30.0 + (3.0 * (kSide - 20)) * k / kSegments;
      // The sine repeats the mesh's own sideways shift for row along / 3, so the vertex keeps 100
      // or 1800 from the left edge of a mesh 1998 wide. For k = 1, along is 59.4 and across is
      // 1800 + 3.2 = 1803.2.
      const double across = (k % 2 ? 1800.0 : 100.0) + 40.0 * std::sin(along / 3.0 * 0.004);
      const std::string name = "Poly_" + std::to_string(k);
      m_polyline.AddNamedNode(name, k);
      m_polyline.GetNamedNode(name, k)->SetXYZ(across, along, 0.0);
      // The id carries the number of samples between the ends of the segment leading to this
      // vertex, 1000 - 2 = 998. The first vertex has no such segment and gets 0.
      m_polyline.GetNamedNode(name, k)->SetId(k == 0 ? 0 : kSamplesPerSegment - 2);
    }
    const std::vector<PolylineVertex> vertices = PolylineVertices(m_polyline);
    // Comparing s + 1 with the size keeps an empty list from wrapping around, as size() - 1 would.
    // Each segment brings both its ends, so an inner vertex is sampled twice, and 100 segments
    // give 100 000 samples.
    for (std::size_t s = 0; s + 1 < vertices.size(); ++s)
      for (const SamplePoint& sample : SegmentSamples(vertices[s], vertices[s + 1]))
        m_samples.push_back(sample);
  }

  CGlobalSettings m_settings;
  CCaseData m_caseData;
  // Borrowed from m_caseData, which holds the block; never deleted here.
  CMeshBlock* m_mesh = nullptr;
  CNodeList m_polyline;
  std::vector<SamplePoint> m_samples;
};

// The static is built once, at the first call, and serves every benchmark after that. Callers
// fetch it before their loop, or the first iteration would include building a million nodes.
CBenchCase& BenchCase() {
  static CBenchCase bench;
  return bench;
}

void BM_ExtractionPolylineWriter(benchmark::State& state) {
  CBenchCase& bench = BenchCase();
  PolylineExtraction request;
  request.mesh = &bench.Mesh();
  request.dataSet = bench.Data();
  request.source = kFlowResultsSource;
  request.vertices = PolylineVertices(bench.Polyline());
  const std::string path = OutputPath("qova-bench-polyline.txt");
  for (auto _ : state) benchmark::DoNotOptimize(WritePolylineExtraction(path, request));
  state.counters["samples"] = static_cast<double>(bench.Samples().size());
}
BENCHMARK(BM_ExtractionPolylineWriter)->Unit(benchmark::kMillisecond);

void BM_ExtractionBareLocateAndWrite(benchmark::State& state) {
  CBenchCase& bench = BenchCase();
  const std::string path = OutputPath("qova-bench-bare.txt");
  int written = 0;
  for (auto _ : state) {
    CTextWriter writer(path);
    // Reset on every pass, so the counter reports one pass and can be set against the samples
    // counter of the writer's benchmark.
    written = 0;
    for (const SamplePoint& sample : bench.Samples()) {
      // A sample outside the mesh costs its search but writes no line, so a written count below
      // the sample count means less output than planned.
      if (!bench.Mesh().LocatePoint(sample.x, sample.y)) continue;
      ++written;
      // Adding c gives 16 different numbers without any data lookup, leaving location, formatting
      // and writing as the measured cost.
      for (int c = 0; c < kFlowColumns; ++c) {
        if (c > 0) writer.Tab();
        writer.Scientific8(sample.x + c);
      }
      writer.EndLine();
    }
    benchmark::DoNotOptimize(writer.Close());
  }
  state.counters["written"] = written;
}
BENCHMARK(BM_ExtractionBareLocateAndWrite)->Unit(benchmark::kMillisecond);

std::vector<int> RandomNodes() {
  std::mt19937 random(7);
  // Node numbers start at 1 and include 1 000 000; whoever indexes an array with them must
  // subtract 1. The fixed seed gives both chemical benchmarks the same list.
  std::uniform_int_distribution<int> node(1, kSide * kSide);
  std::vector<int> nodes(1024);
  for (int& g : nodes) g = node(random);
  return nodes;
}

void BM_ExtractionProbeChemicalValues(benchmark::State& state) {
  CBenchCase& bench = BenchCase();
  CDataProbeValues values(&bench.CaseData(), nullptr, 1, 1, 1);
  values.OnSelchangeDataSource(kChemicalResultsSource);
  const std::vector<int> nodes = RandomNodes();
  std::size_t k = 0;
  for (auto _ : state) {
    // The node must be set before ShowNodeValues is called. It takes the drawn number as it is,
    // and k wraps after 1024 nodes.
    values.g = nodes[k++ % nodes.size()];
    values.ShowNodeValues();
    benchmark::DoNotOptimize(values.SecondListRows().data());
  }
}
BENCHMARK(BM_ExtractionProbeChemicalValues)->Unit(benchmark::kMicrosecond);

// The values the chemical rows and layers show, looked up and formatted, with the labels.
void BM_ExtractionBareChemicalLookups(benchmark::State& state) {
  CBenchCase& bench = BenchCase();
  const CDataSet& data = *bench.Data();
  const std::vector<int> nodes = RandomNodes();
  std::size_t k = 0;
  std::vector<std::string> texts;
  for (auto _ : state) {
    const std::size_t node = static_cast<std::size_t>(nodes[k++ % nodes.size()] - 1);
    // Clearing keeps the vector's capacity, so later passes don't pay for its growth. One pass
    // collects 75 texts: 3 for the node, 6 labels with 6 values, and 20 x 3 layer values.
    texts.clear();
    const CMeshNode& at = bench.Mesh().Nodes()[node];
    texts.push_back(FormatGeneral(at.x));
    texts.push_back(FormatGeneral(at.y));
    texts.push_back(FormatGeneral(data.PeekVariable("Initial Bed Elevation")->GetValues()[node]));
    for (const char* name : kChemicalVariables) {
      texts.emplace_back(name);
      texts.push_back(FormatGeneral(data.PeekVariable(name)->GetValues()[node]));
    }
    // The fields are looked up by name once per pass, 3 lookups instead of 60 inside the layer
    // loop.
    std::vector<CField*> fields;
    for (const char* name : kChemicalFields) fields.push_back(data.PeekField(name));
    for (int layer = 0; layer < kBedLayers; ++layer)
      for (CField* field : fields)
        texts.push_back(FormatGeneral(field->GetComponent(layer)->GetValues()[node]));
    benchmark::DoNotOptimize(texts.data());
  }
}
BENCHMARK(BM_ExtractionBareChemicalLookups)->Unit(benchmark::kMicrosecond);

}  // namespace
