// The data probe's logic over a small turned case of 4 x 3 nodes: the rows of each source, the
// steps at the edges, Enter and Probe, the refused sources, the second list, the edits, the
// polyline file and points, and the line and polyline exports with their failures.

#include "dialogs/DataProbeValues.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <filesystem>
#include <limits>
#include <string>
#include <tuple>
#include <vector>

#include "MessageExpectations.h"
#include "ProbeCase.h"
#include "SettingsScope.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/NodeList.h"

namespace {

constexpr int kNI = CProbeCase::kNI;
constexpr int kNJ = CProbeCase::kNJ;

// A node as I, J, G.
struct ProbeNodeCase {
  int i, j, g;
  bool operator==(const ProbeNodeCase&) const = default;
};

void PrintTo(const ProbeNodeCase& node, std::ostream* out) {
  *out << "I " << node.i << ", J " << node.j << ", G " << node.g;
}

class DataProbeValuesTest : public testing::Test {
 protected:
  DataProbeValuesTest()
      : settings(*m_scope),
        probeCase(folder.File("river")),
        values(&probeCase.caseData, &polyline, 1, 1, 1) {
    settings.projectBasePath = folder.File("river");
  }

  ProbeNodeCase Node() const { return {values.i, values.j, values.g}; }
  void SetNode(int i, int j, int g) {
    values.i = i;
    values.j = j;
    values.g = g;
  }
  // The value shown beside a label of the value list; "(none)" without that label.
  std::string Shown(const std::string& label) const {
    for (const ProbeValueRow& row : values.ValueRows()) {
      if (row[0] == label) return row[1];
      if (row[2] == label) return row[3];
    }
    return "(none)";
  }
  std::vector<std::string> SecondTitles() const {
    std::vector<std::string> titles;
    for (const ProbeListColumn& column : values.SecondListColumns()) titles.push_back(column.title);
    return titles;
  }
  void Choose(int source) {
    ASSERT_TRUE(values.OnSelchangeDataSource(source));
    values.ShowNodeValues();
  }

  CTestPlatform platform;
  CTempFolder folder;
  CSettingsScope m_scope;
  CGlobalSettings& settings;
  CProbeCase probeCase;
  CNodeList polyline;
  CDataProbeValues values;
};

// --- What a node shows --------------------------------------------------------------------

TEST_F(DataProbeValuesTest, ANewProbeShowsNodeOnesInitialConditionsInFiveRows) {
  probeCase.AddVariable("Initial Bed Elevation", 7.5);
  probeCase.AddVariable("Initial Water Surface", 9.25);
  probeCase.AddVariable("Bed Roughness", 0.03);
  values.ShowNodeValues();
  const std::vector<ProbeValueRow> expected = {{"X Coord (m)", "100", "", ""},
                                               {"Y Coord (m)", "200", "", ""},
                                               {"Z Coord (m)", "7.5", "", ""},
                                               {"Int. Water Level (m)", "9.25", "", ""},
                                               {"Roughness", "0.03", "", ""}};
  EXPECT_EQ(values.ValueRows(), expected);
}

// The example of the map transform: a quarter turn about a point 100 m along x.
TEST_F(DataProbeValuesTest, AQuarterTurnShowsTheNodesWorldPoint) {
  probeCase.mesh->EditNodes()[6].Set(1.0, 2.0, 0.0, 0);
  settings.geoCos = 0.0;
  settings.geoSin = 1.0;
  settings.geoX0 = 100.0;
  settings.geoY0 = 0.0;
  SetNode(3, 2, 7);
  values.ShowNodeValues();
  EXPECT_EQ(Shown("X Coord (m)"), "98");
  EXPECT_EQ(Shown("Y Coord (m)"), "1");
}

TEST_F(DataProbeValuesTest, ANodeOutsideTheMeshShowsNoRowsAndReadsNothing) {
  for (const int g : {0, kNI * kNJ + 1, INT_MIN}) {
    values.g = g;
    values.ShowNodeValues();
    EXPECT_TRUE(values.ValueRows().empty()) << g;
  }
}

struct FlowNodeCase {
  const char* name;
  bool flowBed;
  double surfaceAboveBed;  // at node 4
  std::string z;
  std::string depth;
};

// The case by its name, as the test list shows it.
void PrintTo(const FlowNodeCase& c, std::ostream* out) { *out << c.name; }

class DataProbeFlowTest : public DataProbeValuesTest,
                          public testing::WithParamInterface<FlowNodeCase> {};

// Node 5 (I = 1, J = 2). Its initial bed is 7.54, its flow bed (where the data set has one) 8.04.
TEST_P(DataProbeFlowTest, TheBedIsTheFlowBedWhereThereIsOneAndTheDepthNeverNegative) {
  const FlowNodeCase& c = GetParam();
  settings.flowResultStage = 1;
  probeCase.AddVariable("Initial Bed Elevation", 7.5);
  if (c.flowBed) probeCase.AddVariable("Flw Bed Elevation", 8.0);
  CVariable& surface = probeCase.AddVariable("Water Surface", 0.0);
  surface.SetValue(4, (c.flowBed ? 8.04 : 7.54) + c.surfaceAboveBed);
  SetNode(1, 2, 5);
  Choose(kFlowResultsSource);
  EXPECT_EQ(values.ValueRows().size(), 8u);
  EXPECT_EQ(Shown("Z Coord (m)"), c.z);
  EXPECT_EQ(Shown("Water Depth (m)"), c.depth);
  EXPECT_EQ(Shown("Froude Number"), "0") << "a variable the results lack shows as 0";
}

INSTANTIATE_TEST_SUITE_P(Nodes, DataProbeFlowTest,
                         testing::Values(FlowNodeCase{"WetOverInitialBed", false, 1.5, "7.54",
                                                      "1.5"},
                                         FlowNodeCase{"WetOverFlowBed", true, 0.25, "8.04", "0.25"},
                                         FlowNodeCase{"AtTheBed", true, 0.0, "8.04", "0"},
                                         FlowNodeCase{"BelowTheBed", false, -0.5, "7.54", "0"}),
                         [](const auto& info) { return info.param.name; });

// --- Choosing the node --------------------------------------------------------------------

struct StepCase {
  const char* name;
  bool (CDataProbeValues::*step)();
  ProbeNodeCase before;
  ProbeNodeCase after;
};

void PrintTo(const StepCase& c, std::ostream* out) { *out << c.name; }

class DataProbeStepTest : public DataProbeValuesTest,
                          public testing::WithParamInterface<StepCase> {};

TEST_P(DataProbeStepTest, AStepMovesGByOneOrByNIAndStaysOnTheEdge) {
  const StepCase& c = GetParam();
  SetNode(c.before.i, c.before.j, c.before.g);
  EXPECT_TRUE((values.*c.step)());
  EXPECT_EQ(Node(), c.after);
}

INSTANTIATE_TEST_SUITE_P(
    Steps, DataProbeStepTest,
    testing::Values(
        StepCase{"NextIAtTheLastI", &CDataProbeValues::OnNextI, {kNI, 2, 8}, {kNI, 2, 8}},
        StepCase{"NextJAtTheLastJ", &CDataProbeValues::OnNextJ, {2, kNJ, 10}, {2, kNJ, 10}},
        StepCase{"PreviousIAtTheFirstI", &CDataProbeValues::OnPreviousI, {1, 2, 5}, {1, 2, 5}},
        StepCase{"PreviousJAtTheFirstJ", &CDataProbeValues::OnPreviousJ, {3, 1, 3}, {3, 1, 3}},
        StepCase{"NextIWithinTheLine", &CDataProbeValues::OnNextI, {2, 2, 6}, {3, 2, 7}},
        StepCase{"PreviousJWithinTheLine", &CDataProbeValues::OnPreviousJ, {3, 3, 11}, {3, 2, 7}},
        // J typed as NJ - 1 while G holds NI (NJ - 1) + 3: G + NI is held to the last node.
        StepCase{"NextJFromATypedJ",
                 &CDataProbeValues::OnNextJ,
                 {1, kNJ - 1, kNI*(kNJ - 1) + 3},
                 {1, kNJ, kNI* kNJ}},
        // I typed as 1 while G holds 3: I becomes 2 and G 4, whatever I was typed.
        StepCase{"NextIFromATypedI", &CDataProbeValues::OnNextI, {1, 1, 3}, {2, 1, 4}},
        StepCase{
            "PreviousJHeldToTheFirstNode", &CDataProbeValues::OnPreviousJ, {2, 2, 2}, {2, 1, 1}},
        StepCase{
            "NextIFromTheLargestInt", &CDataProbeValues::OnNextI, {INT_MAX, 1, 1}, {kNI, 1, 1}},
        StepCase{"PreviousIFromTheSmallestInt",
                 &CDataProbeValues::OnPreviousI,
                 {INT_MIN, 1, 1},
                 {1, 1, 1}},
        StepCase{
            "NextJFromTheLargestG", &CDataProbeValues::OnNextJ, {1, 1, INT_MAX}, {1, 2, kNI* kNJ}}),
    [](const auto& info) { return info.param.name; });

TEST_F(DataProbeValuesTest, EnterTakesIAndJFromGHeldToTheMesh) {
  const std::vector<std::pair<int, ProbeNodeCase>> cases = {
      {kNI, {kNI, 1, kNI}},
      {kNI + 1, {1, 2, kNI + 1}},
      {kNI * kNJ, {kNI, kNJ, kNI * kNJ}},
      {kNI * kNJ + 1, {kNI, kNJ, kNI * kNJ}},
      {0, {1, 1, 1}},
      {INT_MIN, {1, 1, 1}},
  };
  for (const auto& [g, expected] : cases) {
    SetNode(7, 7, g);
    EXPECT_TRUE(values.OnEnter());
    EXPECT_EQ(Node(), expected) << g;
  }
}

TEST_F(DataProbeValuesTest, ProbeTakesTheNodeNearestToTheWorldPointInsideOrOutside) {
  settings.geoCos = 0.6, settings.geoSin = 0.8, settings.geoX0 = 1000.0, settings.geoY0 = -500.0;
  const auto world = [](double x, double y) {
    return std::pair<float, float>(static_cast<float>(0.6 * x - 0.8 * y + 1000.0),
                                   static_cast<float>(0.8 * x + 0.6 * y - 500.0));
  };
  // Near node 6 (I = 3, J = 2), then far beyond the last node (I = 4, J = 3).
  std::tie(values.x, values.y) = world(CProbeCase::X(2, 1) + 0.3, CProbeCase::Y(2, 1) - 0.2);
  EXPECT_TRUE(values.OnProbe());
  EXPECT_EQ(Node(), (ProbeNodeCase{3, 2, 7}));
  std::tie(values.x, values.y) = world(CProbeCase::X(3, 2) + 5e4, CProbeCase::Y(3, 2) + 7e4);
  EXPECT_TRUE(values.OnProbe());
  EXPECT_EQ(Node(), (ProbeNodeCase{4, 3, 12}));
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(DataProbeValuesTest, APointTheMeshCannotPlaceKeepsTheNode) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const std::vector<std::pair<float, float>> points = {{nan, 200.0f}, {3e30f, -3e30f}};
  for (const auto& [x, y] : points) {
    SetNode(2, 3, 10);
    values.x = x;
    values.y = y;
    EXPECT_TRUE(values.OnProbe());
    EXPECT_EQ(Node(), (ProbeNodeCase{2, 3, 10})) << x;
  }
  settings.geoCos = settings.geoSin = 0.0;  // maps every point onto one
  values.x = 100.0f, values.y = 200.0f;
  EXPECT_TRUE(values.OnProbe());
  EXPECT_EQ(Node(), (ProbeNodeCase{2, 3, 10}));
}

TEST(DataProbeWithoutData, TheNodeOperationsDoNothingWithoutCaseData) {
  CSettingsScope settings;
  CDataProbeValues values(nullptr, nullptr, 2, 2, 6);
  EXPECT_FALSE(values.CanSelectNodes());
  for (bool (CDataProbeValues::*step)() :
       {&CDataProbeValues::OnNextI, &CDataProbeValues::OnNextJ, &CDataProbeValues::OnPreviousI,
        &CDataProbeValues::OnPreviousJ, &CDataProbeValues::OnEnter, &CDataProbeValues::OnProbe})
    EXPECT_FALSE((values.*step)());
  EXPECT_EQ(values.g, 6);
  values.ShowNodeValues();
  EXPECT_TRUE(values.ValueRows().empty());
}

// --- The edits ----------------------------------------------------------------------------

// The sample's map y of 4 500 123 m needs seven digits; the data exchange's six would move it.
TEST_F(DataProbeValuesTest, XAndYReadBackAsTheSameFloats) {
  for (const float value : {4500123.0f, 600123.4f, -0.1f, 1e-7f, 3.4e38f}) {
    values.x = value;
    values.y = -value;
    const ProbeEditTexts texts = values.EditTexts();
    values.x = values.y = 0.0f;
    EXPECT_FALSE(values.ReadEdits(texts));
    EXPECT_EQ(values.x, value) << texts[kProbeXEdit];
    EXPECT_EQ(values.y, -value) << texts[kProbeYEdit];
  }
  values.x = 4500123.0f;
  EXPECT_EQ(values.EditTexts()[kProbeXEdit], "4500123");
}

TEST_F(DataProbeValuesTest, ARefusedEditStopsTheReadingAndKeepsTheValuesFromItOn) {
  SetNode(2, 3, 10);
  values.x = 1.5f;
  std::optional<ProbeEditRefusal> refusal = values.ReadEdits({"4", "1", "x", "7", "8"});
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, kProbeJEdit);
  EXPECT_EQ(refusal->failure.message, "Please enter an integer.");
  EXPECT_EQ(Node(), (ProbeNodeCase{1, 3, 4}));
  EXPECT_EQ(values.x, 1.5f);

  refusal = values.ReadEdits({"4", "1", "2", "1e39", "8"});
  ASSERT_TRUE(refusal);
  EXPECT_EQ(refusal->edit, kProbeXEdit);
  EXPECT_EQ(refusal->failure.message, "Please enter a number.");
  EXPECT_EQ(values.x, 1.5f) << "too large for a float";
}

// --- Sources and the second list ----------------------------------------------------------

struct RefusedSource {
  int source;
  int CGlobalSettings::*stage;
  const char* message;
};

TEST_F(DataProbeValuesTest, ASourceWhoseResultsAreNotLoadedIsRefusedAndNothingChanges) {
  const RefusedSource cases[] = {
      {kFlowResultsSource, &CGlobalSettings::flowResultStage, "Flow results are not available !"},
      {kSedimentResultsSource, &CGlobalSettings::sedimentResultStage,
       "Sediment results are not available !"},
      {kWaterQualityResultsSource, &CGlobalSettings::wqResultStage,
       "Water quality results are not available !"},
      {kChemicalResultsSource, &CGlobalSettings::chemResultStage,
       "Chemical results are not available !"}};
  values.ShowNodeValues();
  const std::vector<ProbeValueRow> rows = values.ValueRows();
  for (std::size_t k = 0; k < std::size(cases); ++k) {
    settings.*cases[k].stage = 0;
    platform.ExpectNotice();
    EXPECT_FALSE(values.OnSelchangeDataSource(cases[k].source));
    ExpectMessage(platform, k, cases[k].message, "QOVA_GUI-Probe Error");
    EXPECT_EQ(values.Source(), kInitialConditionsSource);
    EXPECT_EQ(values.ValueRows(), rows);
    EXPECT_EQ(SecondTitles(), std::vector<std::string>(4, "    "));
  }
}

TEST_F(DataProbeValuesTest, TheSecondListHoldsTheClassesOrLayersOfTheLastSourceWithThem) {
  settings.sedimentResultStage = settings.chemResultStage = 1;
  settings.sizeClassCount = 2;
  settings.chemBedLayerCount = 3;
  probeCase.AddField("Initial Bed Composition", 10.0, 2);
  probeCase.AddField("Final Bed Composition", 20.0, 2);
  probeCase.AddField("Suspended Load Fractional Concentration", 30.0, 2);
  probeCase.AddField("Concentration in mg/kg (bed)", 50.0, 3);
  SetNode(3, 1, 3);
  const std::vector<std::string> sediment = {"Int.Bed.Comp.", "Fin.Bed.Comp.", "Susp.Concent.",
                                             "Bedload.Tran."};
  const std::vector<std::string> chemical = {"Concentration in mg/l (bed)",
                                             "Concentration in mg/kg (bed)",
                                             "Concentration in mg/l/s (bed)"};
  Choose(kSedimentResultsSource);
  EXPECT_EQ(SecondTitles(), sediment);
  const std::vector<std::vector<std::string>> classes = {{"10.02", "20.02", "30.02", "0"},
                                                         {"20.02", "30.02", "40.02", "0"}};
  EXPECT_EQ(values.SecondListRows(), classes);

  Choose(kInitialConditionsSource);
  EXPECT_EQ(values.ValueRows().size(), 5u);
  EXPECT_EQ(SecondTitles(), sediment) << "kept from the last source with a table";
  EXPECT_EQ(values.SecondListRows(), classes);

  Choose(kChemicalResultsSource);
  EXPECT_EQ(SecondTitles(), chemical);
  const std::vector<std::vector<std::string>> layers = {
      {"0", "50.02", "0"}, {"0", "60.02", "0"}, {"0", "70.02", "0"}};
  EXPECT_EQ(values.SecondListRows(), layers);
  EXPECT_EQ(values.ValueRows().size(), 5u);
  EXPECT_EQ(values.ValueRows()[4][0], "Particulate Fraction (bed)");

  Choose(kSedimentResultsSource);
  EXPECT_EQ(SecondTitles(), sediment);
  EXPECT_EQ(values.SecondListRows().size(), 2u);
}

// --- The polyline -------------------------------------------------------------------------

TEST_F(DataProbeValuesTest, APolylineFileAddsItsPointsOnOneLineOrSeveral) {
  for (const std::string text : {"3 0 0 10 0 10 10\n", "3\n0 0\n10\t0\n10\n10\n"}) {
    polyline.RemoveAll();
    platform.QueueFileName(folder.Write("line.txt", text));
    values.OnExtractFromFile();
    ASSERT_EQ(polyline.GetCount(), 3);
    const double expected[3][2] = {{0, 0}, {10, 0}, {10, 10}};
    for (int k = 0; k < 3; ++k) {
      const CNodePoint* point = polyline.GetNamedNode("Poly_" + std::to_string(k), k);
      ASSERT_TRUE(point);
      EXPECT_EQ(point->GetX(), expected[k][0]);
      EXPECT_EQ(point->GetY(), expected[k][1]);
      EXPECT_EQ(point->GetZ(), 0.0);
      EXPECT_EQ(point->GetId(), 5);
    }
  }
  const FileDialogRequest& request = platform.FileDialogs().back().request;
  EXPECT_FALSE(platform.FileDialogs().back().save);
  EXPECT_EQ(request.title, "Open a Polyline File");
  EXPECT_EQ(request.filter, "Polyline Files (*.txt)|*.txt||");
  EXPECT_EQ(request.defaultExtension, "txt");
  EXPECT_EQ(request.defaultName, "");
  EXPECT_TRUE(platform.Messages().empty());
}

TEST_F(DataProbeValuesTest, APolylineFileThatHoldsTooFewPointsAddsNothing) {
  values.AddPolylinePoint("Poly_0", 0, 0, 1.0, 2.0, 3.0);
  platform.QueueFileName(folder.Write("zero.txt", "0\n5 5\n"));
  values.OnExtractFromFile();
  EXPECT_EQ(polyline.GetCount(), 1) << "a file read does not empty the list";

  const std::string shortFile = folder.Write("short.txt", "3 0 0 10 0 10\n");
  platform.QueueFileName(shortFile);
  platform.ExpectNotice();
  values.OnExtractFromFile();
  ExpectMessage(platform, 0,
                "The polyline file " + shortFile + " holds fewer points than it announces.",
                "QOVA_GUI-Probe Error");
  EXPECT_EQ(polyline.GetCount(), 1);

  platform.QueueFileName(folder.File("missing.txt"));
  values.OnExtractFromFile();
  platform.QueueFileName(std::nullopt);
  values.OnExtractFromFile();
  EXPECT_EQ(polyline.GetCount(), 1);
  EXPECT_EQ(platform.Messages().size(), 1u);
}

TEST_F(DataProbeValuesTest, AddingAPointOfAUsedNameMovesIt) {
  values.AddPolylinePoint("Poly_0", 0, 0, 1.0, 2.0, 3.0);
  values.AddPolylinePoint("Poly_1", 1, 4, 5.0, 6.0, 7.0);
  values.AddPolylinePoint("Poly_0", 0, 0, 8.0, 9.0, 0.5);
  ASSERT_EQ(polyline.GetCount(), 2);
  const CNodePoint* moved = polyline.GetNamedNode("Poly_0", 0);
  EXPECT_EQ(moved->GetX(), 8.0);
  EXPECT_EQ(moved->GetZ(), 0.5);
  EXPECT_EQ(polyline.GetNamedNode("Poly_1", 1)->GetId(), 4);

  CDataProbeValues withoutList(&probeCase.caseData, nullptr, 1, 1, 1);
  withoutList.AddPolylinePoint("Poly_2", 2, 0, 1.0, 1.0, 1.0);  // dropped without a word
  EXPECT_TRUE(platform.Messages().empty());
}

// --- The exports --------------------------------------------------------------------------

TEST_F(DataProbeValuesTest, ATypedLineOutsideTheMeshIsRefusedBeforeTheFileDialog) {
  values.i = kNI + 1;
  platform.ExpectNotice();
  values.OnExtractAlongI();
  values.j = 0;
  platform.ExpectNotice();
  values.OnExtractAlongJ();
  ExpectMessage(platform, 0, "I = 5 lies outside the mesh (1 to 4) !", "QOVA_GUI-Probe Error");
  ExpectMessage(platform, 1, "J = 0 lies outside the mesh (1 to 3) !", "QOVA_GUI-Probe Error");
  EXPECT_TRUE(platform.FileDialogs().empty());
}

TEST_F(DataProbeValuesTest, ALineIsWrittenWhereTheUserSaysOrItsFailureReported) {
  SetNode(2, 3, 10);
  const std::string path = folder.File("along-j.txt");
  platform.QueueFileName(path);
  values.OnExtractAlongJ();
  ASSERT_EQ(platform.FileDialogs().size(), 1u);
  const FileDialogRecord& dialog = platform.FileDialogs()[0];
  EXPECT_TRUE(dialog.save);
  EXPECT_EQ(dialog.request.title, "Export Data from J Line to a File");
  EXPECT_EQ(dialog.request.filter, "All Files (*.txt)|*.txt||");
  EXPECT_EQ(dialog.request.defaultExtension, "txt");
  EXPECT_EQ(dialog.request.defaultName, "") << "a name of \"*.txt\" would be saved as such";
  const std::string text = CTempFolder::Read(path);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kNI + 1);

  std::filesystem::create_directory(folder.File("taken.txt"));
  platform.QueueFileName(folder.File("taken.txt"));
  platform.ExpectNotice();
  values.OnExtractAlongI();
  EXPECT_EQ(platform.FileDialogs()[1].request.title, "Export Data from I Line to a File");
  ExpectMessage(platform, 0, folder.File("taken.txt") + " could not be written.",
                "QOVA_GUI-File Save Error");

  platform.QueueFileName(std::nullopt);
  values.OnExtractAlongI();
  EXPECT_EQ(platform.Messages().size(), 1u);
}

TEST_F(DataProbeValuesTest, SavingThePolylineDiscardsItsPointsUnlessTheWriteFailed) {
  const auto addTwoPoints = [this] {
    values.AddPolylinePoint("Poly_0", 0, 0, CProbeCase::X(0, 0) + 0.2, CProbeCase::Y(0, 0) + 1.0,
                            0);
    values.AddPolylinePoint("Poly_1", 1, 0, CProbeCase::X(2, 0) + 0.2, CProbeCase::Y(2, 0) + 1.0,
                            0);
  };
  addTwoPoints();
  std::filesystem::create_directory(folder.File("taken.txt"));
  platform.QueueFileName(folder.File("taken.txt"));
  platform.ExpectNotice();
  EXPECT_FALSE(values.OnSavePolylineData());
  ExpectMessage(platform, 0, folder.File("taken.txt") + " could not be written.",
                "QOVA_GUI-File Save Error");
  EXPECT_EQ(polyline.GetCount(), 2) << "the points stay to be saved again";
  EXPECT_EQ(platform.FileDialogs()[0].request.title, "Export Polyline Data to a File");

  const std::string path = folder.File("polyline.txt");
  platform.QueueFileName(path);
  EXPECT_TRUE(values.OnSavePolylineData());
  EXPECT_EQ(polyline.GetCount(), 0);
  const std::string text = CTempFolder::Read(path);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3);

  addTwoPoints();
  platform.QueueFileName(std::nullopt);
  EXPECT_TRUE(values.OnSavePolylineData()) << "Cancel still closes";
  EXPECT_EQ(polyline.GetCount(), 0);

  CDataProbeValues withoutData(nullptr, &polyline, 1, 1, 1);
  addTwoPoints();
  EXPECT_TRUE(withoutData.OnSavePolylineData());
  EXPECT_EQ(polyline.GetCount(), 0);
  EXPECT_EQ(platform.FileDialogs().size(), 3u) << "no dialog without case data";
}

}  // namespace
