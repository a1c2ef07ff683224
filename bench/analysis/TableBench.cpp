// The Tabular Data dialog on a 1000 x 1000 flow case, each beside the bare work it cannot avoid,
// in the same run:
// - the texts of one screen of the table (50 rows x 16 columns, scrolled to a random place)
//   against formatting the same 800 values in the general form (target: at most 3 times);
// - the export of the flow results against writing the same number of values in the
//   scientific form into a text file (target: at most 1.2 times).

#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "dialogs/TabularDataGrid.h"
#include "io/NumberFormat.h"
#include "io/TextWriter.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "model/Variable.h"

namespace {

// Times the table's cell texts and its export, each against a plain loop that formats or writes as
// many numbers taken from one variable. The four benchmarks share a case that BenchCase builds on
// first use, filled with random values from a fixed seed. The screen pair also shares its list of
// scroll positions, so both sides visit the same rows. Grids are created and given their data set
// before timing starts, which leaves only the text and file work in the loops.
constexpr int kSide = 1000;
constexpr const char* kProject = "/bench/table/river";
constexpr int kScreenRows = 50;
constexpr int kScreenColumns = 16;
constexpr int kExportColumns = 15;

constexpr const char* kFlowVariables[] = {"Flw Bed Elevation",    "Water Surface",
                                          "U Velocity (x)",       "V Velocity (y)",
                                          "Velocity Magnitude",   "U Specific Discharge",
                                          "V Specific Discharge", "Total Specific Discharge",
                                          "X Shear Stress",       "Y Shear Stress",
                                          "Total Shear Stress",   "Eddy Viscosity",
                                          "Froude Number"};

std::string OutputPath(const char* name) {
  return (std::filesystem::temp_directory_path() / name).string();
}

class CBenchCase {
 public:
  CBenchCase() : m_caseData(kProject, 0) {
    // Code that reads the settings goes through this global, so it must be set before a grid is
    // made, and the case must stay alive while grids are used.
    g_pGlobalSettings = &m_settings;
    m_settings.projectBasePath = kProject;
    m_settings.flowResultStage = 1;
    // The squares add up to 1 (0.64 + 0.36), as a cosine and sine must; the angle is about 36.87
    // degrees, not the trivial 0.
    m_settings.geoCos = 0.8;
    m_settings.geoSin = 0.6;
    m_caseData.AddMeshBlock(kProject, 0, kSide, kSide, 1);
    CMeshBlock* mesh = m_caseData.PeekMeshBlock(kProject);
    {
      // The scope closes the node edit before the data set is added and anything reads the mesh.
      CMeshNodeEdit nodes = mesh->EditNodes();
      for (int j = 0; j < kSide; ++j)
        for (int i = 0; i < kSide; ++i)
          nodes.Node(i, j).Set(2.0 * i + 40.0 * std::sin(j * 0.004), 3.0 * j, 0.001 * (i + j), 0);
    }
    m_caseData.AddDataSet(kProject, 0, kSide, kSide, 1);
    CDataSet* data = m_caseData.PeekDataSet(kProject);
    // One generator runs on through all the variables, so each gets its own values while every run
    // with the same standard library repeats them. The range mixes signs, which varies the length
    // of the texts.
    std::mt19937 random(5);
    std::uniform_real_distribution<double> value(-50.0, 150.0);
    int id = 0;
    for (const char* name : kFlowVariables) {
      data->AddVariable(name, ++id, kSide, kSide, 1);
      CVariable* variable = data->PeekVariable(name);
      for (int n = 0; n < kSide * kSide; ++n) variable->SetValue(n, value(random));
    }
  }

  CCaseData& CaseData() { return m_caseData; }

 private:
  CGlobalSettings m_settings;
  CCaseData m_caseData;
};

// Built at the first call and then shared; call it ahead of the timed loop, since filling 13
// variables means 13 million random draws.
CBenchCase& BenchCase() {
  static CBenchCase bench;
  return bench;
}

std::vector<int> ScreenStarts() {
  std::mt19937 random(9);
  // Rows count from 2, the row of node 0. The highest start, 999 950, ends its screen at row 999
  // 999, which is index 999 997 and still inside the array.
  std::uniform_int_distribution<int> row(2, kSide * kSide - kScreenRows);
  std::vector<int> starts(256);
  for (int& start : starts) start = row(random);
  return starts;
}

void BM_TableScreenTexts(benchmark::State& state) {
  CTabularDataGrid grid(&BenchCase().CaseData());
  grid.ChooseDataSet(kFlowResults);
  const std::vector<int> starts = ScreenStarts();
  std::size_t k = 0;
  for (auto _ : state) {
    // One iteration is one screen, 50 x 16 = 800 texts. The starts repeat after 256 screens.
    const int first = starts[k++ % starts.size()];
    for (int r = first; r < first + kScreenRows; ++r)
      for (int c = 0; c < kScreenColumns; ++c) benchmark::DoNotOptimize(grid.CellText(r, c));
  }
}
BENCHMARK(BM_TableScreenTexts)->Unit(benchmark::kMicrosecond);

void BM_TableBareGeneralTexts(benchmark::State& state) {
  CDataSet* data = BenchCase().CaseData().PeekDataSet(kProject);
  const double* values = data->PeekVariable("Water Surface")->GetValues().data();
  const std::vector<int> starts = ScreenStarts();
  std::size_t k = 0;
  for (auto _ : state) {
    const int first = starts[k++ % starts.size()];
    // Row r holds node r - 2, so the loop stays on the rows the grid benchmark asks for. Adding c
    // turns one stored value into 16 different numbers.
    for (int r = first; r < first + kScreenRows; ++r)
      for (int c = 0; c < kScreenColumns; ++c)
        benchmark::DoNotOptimize(FormatGeneral(values[r - 2] + c));
  }
}
BENCHMARK(BM_TableBareGeneralTexts)->Unit(benchmark::kMicrosecond);

void BM_TableFlowExport(benchmark::State& state) {
  CTabularDataGrid grid(&BenchCase().CaseData());
  grid.ChooseDataSet(kFlowResults);
  const std::string path = OutputPath("qova-table-export.txt");
  // Each iteration is a complete export to the same path, so the time covers the whole file and
  // not a single row.
  for (auto _ : state) benchmark::DoNotOptimize(grid.Export(path));
}
BENCHMARK(BM_TableFlowExport)->Unit(benchmark::kMillisecond);

void BM_TableBareScientificWrites(benchmark::State& state) {
  CDataSet* data = BenchCase().CaseData().PeekDataSet(kProject);
  const double* values = data->PeekVariable("Water Surface")->GetValues().data();
  const std::string path = OutputPath("qova-table-bare.txt");
  for (auto _ : state) {
    // Made inside the loop and closed there, so opening and finishing the file count as part of
    // the bare work.
    CTextWriter writer(path);
    for (int n = 0; n < kSide * kSide; ++n) {
      // 15 numbers on each of 1 000 000 lines make 15 million, with tabs only between them. The
      // values come from a single variable, so gathering columns is not part of this time.
      for (int c = 0; c < kExportColumns; ++c) {
        if (c > 0) writer.Tab();
        writer.Scientific8(values[n] + c);
      }
      writer.EndLine();
    }
    benchmark::DoNotOptimize(writer.Close());
  }
}
BENCHMARK(BM_TableBareScientificWrites)->Unit(benchmark::kMillisecond);

}  // namespace
