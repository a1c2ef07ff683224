// The line extraction file: one line per node of an I or J grid line of a small turned mesh
// under a turned map transform, the column sets of the five sources, the number form, values
// the data set lacks, and a file that is replaced or cannot be written.

#include "analysis/ExtractionColumns.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "ProbeCase.h"
#include "TempFolder.h"

namespace {

using Table = std::vector<std::vector<std::string>>;

// The file as lines of TAB-separated fields; a trailing TAB leaves an empty last field.
Table ReadTable(const std::string& path) {
  Table table;
  std::istringstream lines(CTempFolder::Read(path));
  // The newline that ends the file adds no empty row, so a header and three nodes give four rows.
  for (std::string line; std::getline(lines, line);) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    // Splitting by hand keeps the empty field after a last TAB: "a TAB b TAB" gives "a", "b" and
    // "". Reading the fields with getline would lose that last one, and the column counts below
    // could not tell whether the TAB was written.
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
      fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    table.push_back(fields);
  }
  return table;
}

// Text that is not a number also gives 0 here, so the tests that expect a written zero compare the
// field's text instead.
double Number(const std::string& field) { return std::strtod(field.c_str(), nullptr); }

// cos 0.6, sin 0.8: X = 0.6 x - 0.8 y + 1000, Y = 0.8 x + 0.6 y - 500.
MapTransform TurnedMap() { return {0.6, 0.8, 1000.0, -500.0}; }

// A new fixture is built for each test, so variables that one test adds and files it writes are
// not seen by the next.
class LineExtractionTest : public testing::Test {
 protected:
  // These two variables feed the last two columns of the initial conditions. Their different
  // bases, 20 and 30, make swapped columns show up.
  LineExtractionTest() : probeCase("river") {
    probeCase.AddVariable("Initial Water Surface", 20.0);
    probeCase.AddVariable("Bed Roughness", 30.0);
  }

  LineExtraction Request(int source, GridLine line, int index) const {
    LineExtraction request;
    request.mesh = probeCase.mesh;
    request.dataSet = probeCase.data;
    request.transform = TurnedMap();
    request.source = source;
    request.sizeClassCount = 2;
    request.bedLayerCount = 2;
    request.line = line;
    request.index = index;
    return request;
  }

  // Each call writes the same file name, so a second call in one test overwrites the first; the
  // replacement test relies on this. EXPECT is used because ASSERT cannot stand in a function that
  // returns a value.
  std::string Write(const LineExtraction& request) {
    const std::string path = folder.File("line.txt");
    EXPECT_TRUE(WriteLineExtraction(path, request));
    return path;
  }

  CTempFolder folder;
  CProbeCase probeCase;
};

// The node's map point, bed and variables, in the column order of the initial conditions.
void ExpectInitialConditionsOf(const std::vector<std::string>& line, int i, int j) {
  const double x = CProbeCase::X(i, j), y = CProbeCase::Y(i, j);
  const int node = j * CProbeCase::kNI + i;
  // A short row must stop here, before the fields are indexed. ASSERT leaves only this helper, so
  // the calling test goes on with its next node.
  ASSERT_EQ(line.size(), 5u);
  EXPECT_NEAR(Number(line[0]), 0.6 * x - 0.8 * y + 1000.0, 1e-6);
  EXPECT_NEAR(Number(line[1]), 0.8 * x + 0.6 * y - 500.0, 1e-6);
  EXPECT_NEAR(Number(line[2]), CProbeCase::Z(i, j), 1e-7);
  EXPECT_NEAR(Number(line[3]), CProbeCase::Tagged(20.0, node), 1e-7);
  EXPECT_NEAR(Number(line[4]), CProbeCase::Tagged(30.0, node), 1e-7);
}

TEST_F(LineExtractionTest, AnILineListsItsNodesAlongJWithTheDeadOneInPlace) {
  const Table table = ReadTable(Write(Request(kInitialConditionsSource, GridLine::I, 2)));
  // One row for each node along J plus the header: a dead node that was skipped would make the
  // table too short and shift the rows after it.
  ASSERT_EQ(table.size(), CProbeCase::kNJ + 1u);
  EXPECT_EQ(table[0], (std::vector<std::string>{"X_Coordinate_(m)", "Y_Coordinate_(m)",
                                                "Ini_Bed_Elevation_(m)", "Ini_Water_Surface_(m)",
                                                "Bed_Roughness"}));
  for (int j = 0; j < CProbeCase::kNJ; ++j) {
    SCOPED_TRACE(j);
    ExpectInitialConditionsOf(table[static_cast<std::size_t>(j) + 1], 1, j);
  }
}

TEST_F(LineExtractionTest, AJLineListsItsNodesAlongI) {
  const Table table = ReadTable(Write(Request(kInitialConditionsSource, GridLine::J, 3)));
  ASSERT_EQ(table.size(), CProbeCase::kNI + 1u);
  for (int i = 0; i < CProbeCase::kNI; ++i) {
    SCOPED_TRACE(i);
    ExpectInitialConditionsOf(table[static_cast<std::size_t>(i) + 1], i, 2);
  }
}

// On the J = 1 line the water stands above the bed, at the bed and below it.
TEST_F(LineExtractionTest, TheFlowDepthIsTheWaterAboveTheNodesBedAndNeverNegative) {
  // Only nodes 0 to 2 get a chosen surface below; node 3, the last on the line, keeps the value it
  // was created with and is checked only through the row count.
  CVariable& surface = probeCase.AddVariable("Water Surface", 0.0);
  const double above = CProbeCase::Z(0, 0) + 1.5;
  surface.SetValue(0, above);
  surface.SetValue(1, CProbeCase::Z(1, 0));
  surface.SetValue(2, CProbeCase::Z(2, 0) - 0.75);
  const Table table = ReadTable(Write(Request(kFlowResultsSource, GridLine::J, 1)));
  ASSERT_EQ(table.size(), 5u);
  // Three common columns and thirteen flow columns. A TAB at the end of the line would make a
  // seventeenth, empty field.
  ASSERT_EQ(table[0].size(), 16u);
  EXPECT_EQ(table[0][4], "Water_Depth");
  EXPECT_NEAR(Number(table[1][4]), 1.5, 1e-7);
  // Comparing the text also rules out a negative zero, which a numeric comparison would accept.
  EXPECT_EQ(table[2][4], "0.00000000e+00");
  EXPECT_EQ(table[3][4], "0.00000000e+00");
  // Only the depth is held at zero. The surface column must still show the water 0.75 below the
  // bed.
  EXPECT_NEAR(Number(table[3][3]), CProbeCase::Z(2, 0) - 0.75, 1e-7) << "the surface as it is";
}

// The name serves as the suffix of the generated test name too, so it has to be unique and made of
// letters, digits or underscores.
struct HeaderCase {
  const char* name;
  int source;
  int sizeClasses;
  int bedLayers;
  std::string header;
};

// The case by its name, as the test list shows it.
void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }

class ExtractionHeaderTest : public testing::TestWithParam<HeaderCase> {};

// The names exactly as the program writes them, typos and blanks included; the sets with
// classes or layers end every line with a TAB, also without any class.
TEST_P(ExtractionHeaderTest, TheHeaderNamesTheSourcesColumnsByteForByte) {
  const HeaderCase& c = GetParam();
  CTempFolder folder;
  CProbeCase probeCase("river");
  // Data set, transform, line and index stay at their defaults, because the header must follow
  // from the source and the two counts alone.
  LineExtraction request;
  request.mesh = probeCase.mesh;
  request.source = c.source;
  request.sizeClassCount = c.sizeClasses;
  request.bedLayerCount = c.bedLayers;
  const std::string path = folder.File("header.txt");
  ASSERT_TRUE(WriteLineExtraction(path, request));
  const std::string text = CTempFolder::Read(path);
  // The newline is part of the comparison, so a missing or surplus TAB just before the line end
  // fails as well.
  EXPECT_EQ(text.substr(0, text.find('\n') + 1), c.header);
}

const std::string kCommon = "X_Coordinate_(m)\tY_Coordinate_(m)\tIni_Bed_Elevation_(m)\t";

// Counts that a source should ignore are set to 3 on purpose: flow and water quality must add no
// columns for classes or layers, and sediment none for layers. Two classes add four groups of two
// columns to sediment, and two layers add three groups of two to the chemical set.
INSTANTIATE_TEST_SUITE_P(
    Sources, ExtractionHeaderTest,
    testing::Values(
        HeaderCase{"Flow", kFlowResultsSource, 3, 3,
                   kCommon +
                       "Water_Surface_(m)\tWater_Depth\tU_Velocity_(m/s)\tV_Velocity_(m/s)\t"
                       "Velocity_Magnitude_(m/s)\tU_Specific_Discharge_(m^2/s)\t"
                       "V_Specific_Discharge_(m^2/s)\tTotal_Specific_Discharge_(m^2/s)\t"
                       "X_Shear_Stress_(N/m^2)\tY_Shear_Stress_(N/m^2)\t"
                       "Total_Shear_Stress_(N/m^2)\tEddy_Viscosity_(m^2/s)\tFroude_Number)\n"},
        HeaderCase{"SedimentWithoutClasses", kSedimentResultsSource, 0, 3,
                   kCommon +
                       "Final_Bed_Elevation_(m)\tBed_Change_(m)\tD50_Distribution (m)\t"
                       "Suspendedload_Concentration_(kg/m^3)\tBedload_Transport_Rate_(kg/m/s)\t\n"},
        HeaderCase{"SedimentWithTwoClasses", kSedimentResultsSource, 2, 0,
                   kCommon +
                       "Final_Bed_Elevation_(m)\tBed_Change_(m)\tD50_Distribution (m)\t"
                       "Suspendedload_Concentration_(kg/m^3)\tBedload_Transport_Rate_(kg/m/s)\t"
                       "Sus_Concentration_Class-1\tSus_Concentration_Class-2\t"
                       "Bedload_Transport_Rate_Class-1\tBedload_Transport_Rate_Class-2\t"
                       "Ini_Bed_Composition_Class-1\tIni_Bed_Composition_Class-2\t"
                       "Final_Bed_Composition_Class-1\tFinal_Bed_Composition_Class-2\t\n"},
        HeaderCase{"WaterQuality", kWaterQualityResultsSource, 3, 3,
                   kCommon + "Ammonia Nitrogen (NH3) (mg/l)\tNitrate Nitrogen (NO3) (mg/l)\t"
                             "Inorganic Phosphorus (PO4) (mg/l)\tPhytoplankton (PHYTO) (mg C/l)\t"
                             "Carbonaceous BOD (CBOD) (mg/l)\tDissolved Oxygen (DO) (mg/l)\t"
                             "Organic Nitrogen (ON) (mg/l)\tOrganic Phosphorus (OP) (mg/l)\n"},
        HeaderCase{
            "ChemicalWithTwoLayers", kChemicalResultsSource, 0, 2,
            kCommon +
                "Concentration in mg/l (water)\tDissolved Fraction (water)\t"
                "Particulate Fraction (water)\tConcentration in mg/l/s (water)\t"
                "Dissolved Fraction (bed)\tParticulate Fraction (bed)\t"
                "Concentration in mg/l (bed)-Lay_1\tConcentration in mg/l (bed)-Lay_2\t"
                "Concentration in mg/kg (bed)-Lay_1\tConcentration in mg/kg (bed)-Lay_2\t"
                "Concentration in mg/l/s (bed)-Lay_1\tConcentration in mg/l/s (bed)-Lay_2\t\n"}),
    [](const testing::TestParamInfo<HeaderCase>& info) { return info.param.name; });

// Zero, a whole number and a negative fraction, each with eight decimals and an exponent.
TEST(LineExtraction, EveryNumberIsScientificWithEightDecimals) {
  CTempFolder folder;
  CCaseData caseData("river", 0);
  caseData.AddMeshBlock("river", 0, 2, 1, 1);
  CMeshBlock& mesh = *caseData.PeekMeshBlock("river");
  {
    // The edit object lives only in this block, so the editing has ended before the writer reads
    // the mesh.
    CMeshNodeEdit nodes = mesh.EditNodes();
    nodes[0].Set(12.0, 0.0, 0.0, 0);
    nodes[1].Set(-0.5, 3e-9, 1e10, 0);
  }
  // With no transform set, the coordinates are expected unchanged. With no data set, the water
  // surface and roughness columns are expected as zeros, which gives five numbers a row.
  LineExtraction request;
  request.mesh = &mesh;
  request.line = GridLine::J;
  request.index = 1;
  const std::string path = folder.File("numbers.txt");
  ASSERT_TRUE(WriteLineExtraction(path, request));
  const std::string text = CTempFolder::Read(path);
  EXPECT_EQ(text.substr(text.find('\n') + 1),
            "1.20000000e+01\t0.00000000e+00\t0.00000000e+00\t0.00000000e+00\t0.00000000e+00\n"
            "-5.00000000e-01\t3.00000000e-09\t1.00000000e+10\t0.00000000e+00\t0.00000000e+00\n");
}

// "Concentration in mg/kg (bed)" is missing, "Concentration in mg/l (bed)" has one layer of two,
// and "Dissolved Fraction (water)" holds fewer values than the mesh has nodes.
TEST_F(LineExtractionTest, AValueTheDataSetLacksIsWrittenAsZero) {
  // One layer is stored although the request asks for two, so the column for layer 2 has no data
  // behind it.
  probeCase.AddField("Concentration in mg/l (bed)", 40.0, 1);
  probeCase.AddField("Concentration in mg/l/s (bed)", 60.0, 2);
  probeCase.data->AddVariable("Dissolved Fraction (water)", 99, 2, 1, 1);
  probeCase.data->PeekVariable("Dissolved Fraction (water)")->SetValue(1, 7.0);
  probeCase.AddVariable("Particulate Fraction (water)", 50.0);
  const Table table = ReadTable(Write(Request(kChemicalResultsSource, GridLine::I, 2)));
  ASSERT_EQ(table.size(), 4u);
  // Columns: 3 common, 6 water and bed, then 2 mg/l, 2 mg/kg, 2 mg/l/s, then the trailing TAB.
  const std::vector<std::string>& first = table[1];  // node 1
  // The layers run inside each quantity: fields 9 and 10 are mg/l, 11 and 12 mg/kg, 13 and 14
  // mg/l/s. Field 15 is the empty one after the last TAB.
  ASSERT_EQ(first.size(), 9u + 3 * 2 + 1);
  EXPECT_NEAR(Number(first[4]), 7.0, 1e-9) << "the short array's own value";
  EXPECT_EQ(table[2][4], "0.00000000e+00") << "node 5 lies past the short array";
  EXPECT_NEAR(Number(first[5]), CProbeCase::Tagged(50.0, 1), 1e-7);
  EXPECT_NEAR(Number(first[9]), CProbeCase::Tagged(40.0, 1), 1e-7);
  EXPECT_EQ(first[10], "0.00000000e+00") << "the second layer is missing";
  EXPECT_EQ(first[11], "0.00000000e+00");
  EXPECT_EQ(first[12], "0.00000000e+00");
  EXPECT_NEAR(Number(first[13]), CProbeCase::Tagged(60.0, 1), 1e-7);
  // The second layer of a field is tagged ten above the first, so 60 becomes 70. Mixed-up layers
  // would show here.
  EXPECT_NEAR(Number(first[14]), CProbeCase::Tagged(70.0, 1), 1e-7);
  EXPECT_EQ(first[15], "");
}

TEST_F(LineExtractionTest, ASecondWriteToTheSameNameReplacesTheFile) {
  const std::string path = Write(Request(kChemicalResultsSource, GridLine::I, 1));
  const std::string first = CTempFolder::Read(path);
  Write(Request(kInitialConditionsSource, GridLine::J, 1));
  const std::string second = CTempFolder::Read(path);
  EXPECT_NE(second, first);
  // The second table has five rows of five columns, against four much wider rows before; leftovers
  // of the first file would break the count.
  EXPECT_EQ(ReadTable(path).size(), CProbeCase::kNI + 1u);
  // The folder must hold the one file and nothing else, so a working file left behind by the
  // writer would fail this.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(LineExtractionTest, ALineOutsideTheMeshOrAFileThatCannotBeWrittenLeavesTheOldFile) {
  const std::string path = folder.Write("line.txt", "kept\n");
  // Valid indices run from 1 to the node count in that direction. The pairs try the value just
  // below and just above the range for both directions.
  for (const auto& [line, index] :
       std::vector<std::pair<GridLine, int>>{{GridLine::I, 0},
                                             {GridLine::I, CProbeCase::kNI + 1},
                                             {GridLine::J, 0},
                                             {GridLine::J, CProbeCase::kNJ + 1}}) {
    EXPECT_FALSE(WriteLineExtraction(path, Request(kInitialConditionsSource, line, index)));
    // Checked after every refusal, since a writer that opened the file before testing the index
    // would already have emptied it.
    EXPECT_EQ(CTempFolder::Read(path), "kept\n");
  }
  // A folder that already has the target's name cannot be written as a file, so the call must
  // report failure.
  std::filesystem::create_directory(folder.File("folder.txt"));
  EXPECT_FALSE(WriteLineExtraction(folder.File("folder.txt"),
                                   Request(kInitialConditionsSource, GridLine::I, 1)));
  // The parent folder does not exist, and the writer is expected to fail rather than create it.
  EXPECT_FALSE(WriteLineExtraction(folder.File("absent/line.txt"),
                                   Request(kInitialConditionsSource, GridLine::I, 1)));
}

}  // namespace
