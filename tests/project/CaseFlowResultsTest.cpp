/*
 * Checks loading, refusing, saving and resetting of a flow results text file. Tests build the text
 * from a few node values, write it into the case folder and load it, then compare the derived
 * variables, their ranges, the mesh bed and the table of variables with numbers worked out by
 * hand. For refusals, a snapshot taken before the load is compared with one taken after it. Saving
 * goes the other way, from the current variables to text, and the result is loaded again to close
 * the circle.
 */
#include "project/CaseFlowResults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "MeshFileFixture.h"
#include "project/CaseMesh.h"

namespace {

// Runs parallel to kFlowVariableIds, and the order matters beyond that: positions 1 to 13 take the
// time of the file header, while the initial bed, the flow bed and the two banks keep time 0. A
// name added or moved needs its id and the loop bounds changed with it.
const char* const kFlowVariableNames[] = {"IniBed",
                                          "Water Surface",
                                          "Water Depth",
                                          "U Velocity (x)",
                                          "V Velocity (y)",
                                          "Velocity Magnitude",
                                          "U Specific Discharge",
                                          "V Specific Discharge",
                                          "Total Specific Discharge",
                                          "X Shear Stress",
                                          "Y Shear Stress",
                                          "Total Shear Stress",
                                          "Eddy Viscosity",
                                          "Froude Number",
                                          "Flw Bed Elevation",
                                          "Bank_X",
                                          "Bank_Y"};
const int kFlowVariableIds[] = {49, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 25, 26, 27};
constexpr int kDeadNode = 3;

// One node's input in the order FlowFile writes it. Depth is not stored; it follows as ws - zb.
struct NodeValues {
  double u, v, e, ws, zb, tx, ty;
};

// The wet nodes of the 3 x 2 mesh (the dead node 3 has no lines): two wet, one dry (H = 0),
// one below its bed (H = -1), one wet.
const NodeValues kNodes[] = {
    {1.0, 0.0, 0.1, 7.0, 5.0, 0.3, 0.4},     {0.0, -2.0, 0.2, 6.0, 5.0, 0.0, 0.0},
    {0.5, 0.5, 0.3, 3.0, 3.0, 0.7, 0.7},     {0.1, 0.0, 0.4, 1.0, 2.0, 0.0, 0.9},
    {-1.0, 1.0, 0.05, 10.0, 8.0, -0.6, 0.8},
};
// Mesh index for each entry of kNodes, skipping the dead node, so entry 3 belongs to node 4. The
// dry nodes are listed too, because they have lines in the file.
const int kWetNodeIndex[] = {0, 1, 2, 4, 5};

// std::to_string prints six decimals, enough for the values above, and gives the refusal test a
// known spelling to search for.
std::string Number(double value) { return std::to_string(value); }

// Writes a header and three lines per active node. Indices and grid positions count from 1 with
// three nodes to a row, so k = 4 gives 5, 5, 2, 2. The header's first number becomes the
// variables' time, the second the mesh's current time and the third its header integer.
std::string FlowFile(const NodeValues (&nodes)[5], const std::string& header = "100 2.5 3") {
  std::string text = header + "\r\n";
  for (int m = 0; m < 5; ++m) {
    const NodeValues& n = nodes[m];
    const int k = kWetNodeIndex[m];
    text += std::to_string(k + 1) + "\t" + std::to_string(k + 1) + "\t" +
            std::to_string(k / 3 + 1) + "\t" + std::to_string(k % 3 + 1) + "\r\n";
    text += Number(n.u) + "\t" + Number(n.v) + "\t" + Number(n.e) + "\r\n";
    text += Number(n.ws) + "\t" + Number(n.zb) + "\t" + Number(n.tx) + "\t" + Number(n.ty) +
            "\t0.0\r\n";
  }
  return text;
}

// Everything a refused load must leave as it was.
struct FlowState {
  std::vector<std::vector<double>> values;
  // Equal values would not reveal a variable replaced by an identical one, so serials and the
  // table's addresses are kept as well.
  std::vector<std::uint64_t> serials;
  std::vector<double> nodeZ;
  std::vector<CVariable*> table;
  double currentTime;
  int headerInteger;
  std::string dataSetName;
  int variableCount;

  bool operator==(const FlowState&) const = default;
};

class CaseFlowResults : public MeshFileTest {
 protected:
  void SetUp() override { LoadGeometry(kThreeByTwo); }

  std::string FlowPath() const { return CaseFolder() + "/river.flw"; }
  // Overwrites the same file on each call and passes the project base path, which a successful
  // load stores as the data set name.
  int Load(const std::string& text) {
    folder.Write("river_Case1/river.flw", text);
    return project.LoadFlowResults(FlowPath(), settings.projectBasePath);
  }
  CVariable* Variable(const char* name) { return Data()->PeekVariable(name); }
  // Adds up the comparison results, so a duplicate left behind by a reload shows as 2.
  int CountNamed(const std::string& name) {
    int count = 0;
    for (const auto& variable : Data()->Variables()) count += variable->GetName() == name;
    return count;
  }

  // A variable that does not exist gives an empty list and serial 0, which sets it apart from one
  // that holds zeros. Positions follow kFlowVariableNames, and the reload test relies on that when
  // it compares serials.
  FlowState State() {
    FlowState state;
    for (const char* name : kFlowVariableNames) {
      const CVariable* variable = Variable(name);
      state.values.emplace_back(
          variable ? std::vector<double>(variable->GetValues().begin(), variable->GetValues().end())
                   : std::vector<double>());
      state.serials.push_back(variable ? variable->Serial() : 0);
    }
    for (const CMeshNode& node : Mesh()->Nodes()) state.nodeZ.push_back(node.z);
    const CCaseMesh& mesh = project.CaseMesh();
    state.table = mesh.m_pHistoryVariables;
    state.currentTime = mesh.m_dCurrentTime;
    state.headerInteger = mesh.m_nFlowHeaderInteger;
    state.dataSetName = mesh.m_strDataSetName;
    state.variableCount = Data()->GetVariableCount();
    return state;
  }

  // Expects the value, second and third ranges to be the same, as they are right after a load. The
  // flow bed is checked by hand instead, because its second range covers more nodes. The pointer
  // assertion leaves just this helper, and the calling test goes on.
  void ExpectRanges(const char* name, double min, double max) {
    SCOPED_TRACE(name);
    const CVariable* variable = Variable(name);
    ASSERT_NE(variable, nullptr);
    EXPECT_NEAR(variable->GetValueMin(), min, 1e-12);
    EXPECT_NEAR(variable->GetValueMax(), max, 1e-12);
    EXPECT_NEAR(variable->GetRangeMin(), min, 1e-12);
    EXPECT_NEAR(variable->GetRangeMax(), max, 1e-12);
    EXPECT_NEAR(variable->GetInitialMin(), min, 1e-12);
    EXPECT_NEAR(variable->GetInitialMax(), max, 1e-12);
  }
};

TEST_F(CaseFlowResults, LoadedFileGivesTheDerivedValuesTheTableAndTheNodesBed) {
  const std::uint64_t revision = Mesh()->Revision();
  ASSERT_EQ(Load(FlowFile(kNodes)), 1);

  const CCaseMesh& mesh = project.CaseMesh();
  EXPECT_DOUBLE_EQ(mesh.m_dCurrentTime, 2.5);
  EXPECT_EQ(mesh.m_nFlowHeaderInteger, 3);
  EXPECT_EQ(mesh.m_strDataSetName, settings.projectBasePath);
  EXPECT_GT(Mesh()->Revision(), revision);
  ASSERT_FALSE(platform.ProgressBars().empty());
  EXPECT_EQ(platform.ProgressBars().back().caption, "Loading Flow Results...");
  EXPECT_EQ(platform.ProgressBars().back().widthPercent, 95);
  EXPECT_EQ(platform.ProgressBars().back().rangeMax, 2);
  EXPECT_EQ(platform.ProgressBars().back().steps, 2);
  EXPECT_TRUE(platform.Messages().empty());

  for (int v = 0; v < 17; ++v) {
    SCOPED_TRACE(kFlowVariableNames[v]);
    CVariable* variable = Variable(kFlowVariableNames[v]);
    ASSERT_NE(variable, nullptr);
    EXPECT_EQ(variable->GetId(), kFlowVariableIds[v]);
    EXPECT_EQ(variable->GetCount(), 6);
    EXPECT_EQ(CountNamed(kFlowVariableNames[v]), 1);
    EXPECT_DOUBLE_EQ(variable->GetValue(kDeadNode), 0.0);
    // The initial bed at position 0 is left out of the table check.
    if (v > 0) {
      EXPECT_EQ(mesh.m_pHistoryVariables[kFlowVariableIds[v]], variable);
    }
    EXPECT_DOUBLE_EQ(variable->GetTime(), v >= 1 && v <= 13 ? 100.0 : 0.0);
  }

  // Node 0: H 2, node 5: H 2 with U -1, V 1.
  const double froude0 = 1.0 / std::sqrt(9.8 * 2.0);
  // Node 5 has depth 10 - 8 = 2, so its discharges are -1 * 2 and 1 * 2, and its total shear is
  // sqrt(0.36 + 0.64) = 1. Its negative velocity makes a lost sign visible.
  const struct {
    const char* name;
    double node0, node5;
  } derived[] = {
      {"Water Surface", 7.0, 10.0},
      {"Water Depth", 2.0, 2.0},
      {"U Velocity (x)", 1.0, -1.0},
      {"V Velocity (y)", 0.0, 1.0},
      {"Velocity Magnitude", 1.0, std::sqrt(2.0)},
      {"U Specific Discharge", 2.0, -2.0},
      {"V Specific Discharge", 0.0, 2.0},
      {"Total Specific Discharge", 2.0, std::sqrt(8.0)},
      {"X Shear Stress", 0.3, -0.6},
      {"Y Shear Stress", 0.4, 0.8},
      {"Total Shear Stress", 0.5, 1.0},
      {"Eddy Viscosity", 0.1, 0.05},
      {"Froude Number", froude0, std::sqrt(2.0) / std::sqrt(9.8 * 2.0)},
      {"Flw Bed Elevation", 5.0, 8.0},
      {"IniBed", 5.0, 8.0},
  };
  for (const auto& d : derived) {
    SCOPED_TRACE(d.name);
    EXPECT_NEAR(Value(d.name, 0), d.node0, 1e-12);
    EXPECT_NEAR(Value(d.name, 5), d.node5, 1e-12);
  }
  // The dry node and the one below its bed have no Froude number and stay out of the ranges.
  EXPECT_DOUBLE_EQ(Value("Water Depth", 2), 0.0);
  EXPECT_DOUBLE_EQ(Value("Froude Number", 2), 0.0);
  EXPECT_DOUBLE_EQ(Value("Water Depth", 4), -1.0);
  EXPECT_DOUBLE_EQ(Value("Froude Number", 4), 0.0);
  // A negative depth is not cut off at zero: 0.1 * -1 = -0.1.
  EXPECT_DOUBLE_EQ(Value("U Specific Discharge", 4), -0.1);
  EXPECT_DOUBLE_EQ(Value("Total Shear Stress", 4), 0.9);

  // Nodes 0, 1 and 5 are wet, with surfaces 7, 6 and 10. Counting node 2 would pull the low end to
  // 3, and node 4 to 1.
  ExpectRanges("Water Surface", 6.0, 10.0);
  ExpectRanges("Water Depth", 1.0, 2.0);
  ExpectRanges("U Velocity (x)", -1.0, 1.0);
  ExpectRanges("V Velocity (y)", -2.0, 1.0);
  ExpectRanges("Velocity Magnitude", 1.0, 2.0);
  ExpectRanges("Total Specific Discharge", 2.0, std::sqrt(8.0));
  ExpectRanges("X Shear Stress", -0.6, 0.3);
  ExpectRanges("Total Shear Stress", 0.0, 1.0);
  ExpectRanges("Eddy Viscosity", 0.05, 0.2);
  // Node 1, with speed 2 and depth 1, sets the top at about 0.639. Node 0 is lowest with 1 /
  // sqrt(19.6), about 0.226, and node 5 lies between them at about 0.319.
  ExpectRanges("Froude Number", froude0, 2.0 / std::sqrt(9.8));

  // The flow bed: the wet nodes' range, and the second range over every active node.
  const CVariable* bed = Variable("Flw Bed Elevation");
  EXPECT_DOUBLE_EQ(bed->GetValueMin(), 5.0);
  EXPECT_DOUBLE_EQ(bed->GetValueMax(), 8.0);
  EXPECT_DOUBLE_EQ(bed->GetInitialMin(), 5.0);
  EXPECT_DOUBLE_EQ(bed->GetInitialMax(), 8.0);
  // Node 4 stands below its bed, so its bed of 2 enters this range but not the two above, which
  // start at 5.
  EXPECT_DOUBLE_EQ(bed->GetRangeMin(), 2.0);
  EXPECT_DOUBLE_EQ(bed->GetRangeMax(), 8.0);
  // The initial bed takes dry nodes into its value range as well, hence 2 where the flow bed has
  // 5.
  const CVariable* initialBed = Variable("IniBed");
  EXPECT_DOUBLE_EQ(initialBed->GetValueMin(), 2.0);
  EXPECT_DOUBLE_EQ(initialBed->GetRangeMax(), 8.0);

  // Active nodes stand on the results' bed; the dead node keeps its own.
  const double z[] = {5.0, 5.0, 3.0, -4.0, 2.0, 8.0};
  for (int k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(Mesh()->Nodes()[k].z, z[k]) << k;
}

// Bank_X and Bank_Y hold a zero at every node, after a first load and after a second one, and
// have no range.
TEST_F(CaseFlowResults, BanksHoldZerosAndNoRangeAfterEveryLoad) {
  for (const char* header : {"100 2.5 3", "200 7.5 9"}) {
    SCOPED_TRACE(header);
    ASSERT_EQ(Load(FlowFile(kNodes, header)), 1);
    for (const char* name : {"Bank_X", "Bank_Y"}) {
      SCOPED_TRACE(name);
      const CVariable* bank = Variable(name);
      ASSERT_NE(bank, nullptr);
      EXPECT_EQ(std::vector<double>(bank->GetValues().begin(), bank->GetValues().end()),
                std::vector<double>(6, 0.0));
      // A minimum of 1e20 above a maximum of -1e20 is how an empty range looks, since no ordinary
      // value lies inside it.
      EXPECT_EQ(bank->GetValueMin(), 1e20);
      EXPECT_EQ(bank->GetValueMax(), -1e20);
      EXPECT_EQ(bank->GetRangeMin(), 1e20);
      EXPECT_EQ(bank->GetRangeMax(), -1e20);
    }
  }
}

TEST_F(CaseFlowResults, AllDryFileLeavesTheRangesEmpty) {
  NodeValues dry[5];
  // Surfaces fall from 4 to 0 over a level bed at 4, giving depths 0, -1, -2, -3 and -4. That
  // covers both the exactly dry node and nodes below their bed.
  for (int m = 0; m < 5; ++m) dry[m] = {0.5, 0.5, 0.1, 4.0 - m, 4.0, 0.1, 0.1};
  ASSERT_EQ(Load(FlowFile(dry)), 1);
  for (int v = 1; v <= 13; ++v) ExpectRanges(kFlowVariableNames[v], 1e20, -1e20);
  const CVariable* bed = Variable("Flw Bed Elevation");
  EXPECT_DOUBLE_EQ(bed->GetValueMin(), 1e20);
  EXPECT_DOUBLE_EQ(bed->GetValueMax(), -1e20);
  EXPECT_DOUBLE_EQ(bed->GetInitialMin(), 1e20);
  EXPECT_DOUBLE_EQ(bed->GetInitialMax(), -1e20);
  // The second range still counts the five active nodes, whose beds are all 4.
  EXPECT_DOUBLE_EQ(bed->GetRangeMin(), 4.0);
  EXPECT_DOUBLE_EQ(bed->GetRangeMax(), 4.0);
  EXPECT_DOUBLE_EQ(Value("Froude Number", 0), 0.0);
}

TEST_F(CaseFlowResults, SecondLoadReplacesEveryVariableOnce) {
  ASSERT_EQ(Load(FlowFile(kNodes)), 1);
  const FlowState first = State();
  const std::uint64_t revision = Mesh()->Revision();
  NodeValues changed[5];
  std::copy(std::begin(kNodes), std::end(kNodes), changed);
  // Node 5's surface goes from 10 to 12, so its depth must become 12 - 8 = 4 while node 0 stays as
  // it was.
  changed[4].ws = 12.0;
  ASSERT_EQ(Load(FlowFile(changed, "200 7.5 9")), 1);
  const FlowState second = State();
  // An equal count shows that the old variables were replaced, not kept beside the new ones.
  EXPECT_EQ(second.variableCount, first.variableCount);
  for (int v = 0; v < 17; ++v) {
    SCOPED_TRACE(kFlowVariableNames[v]);
    EXPECT_EQ(CountNamed(kFlowVariableNames[v]), 1);
    EXPECT_NE(second.serials[v], first.serials[v]);  // new objects that bindings see as new
    if (v > 0) {
      EXPECT_EQ(project.CaseMesh().m_pHistoryVariables[kFlowVariableIds[v]],
                Variable(kFlowVariableNames[v]));
    }
  }
  EXPECT_DOUBLE_EQ(Value("Water Depth", 5), 4.0);
  EXPECT_DOUBLE_EQ(Value("Water Surface", 5), 12.0);
  EXPECT_DOUBLE_EQ(Value("Velocity Magnitude", 0), 1.0);
  EXPECT_DOUBLE_EQ(Variable("Water Depth")->GetTime(), 200.0);
  EXPECT_DOUBLE_EQ(project.CaseMesh().m_dCurrentTime, 7.5);
  EXPECT_EQ(project.CaseMesh().m_nFlowHeaderInteger, 9);
  EXPECT_GT(Mesh()->Revision(), revision);
}

TEST_F(CaseFlowResults, RefusedFilesChangeNothing) {
  ASSERT_EQ(Load(FlowFile(kNodes)), 1);
  // Differs from the base path that Load passes, so a refused load that still stored the name
  // would show. The new header, 300 9 4, does the same for the times and the integer.
  project.CaseMesh().m_strDataSetName = "kept";
  const FlowState before = State();
  const std::string good = FlowFile(kNodes, "300 9 4");
  std::string letter = good;
  // The last 10.000000 is node 5's surface, which turns into 1x.000000, so the bad number sits
  // behind four good nodes.
  letter.replace(letter.rfind("10.000000"), 2, "1x");
  // The first two cases cut the end of the file: node 5's three lines, then just the closing 0.0.
  // The last one has a single node line where five nodes are due.
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"last node missing", good.substr(0, good.rfind("6\t6\t2\t3"))},
      {"last value missing", good.substr(0, good.rfind("\t0.0"))},
      {"a letter in a number", letter},
      {"more nodes than the file can hold", "300 9 4\r\n1 1 1 1\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    platform.ExpectNotice();
    EXPECT_EQ(Load(c.text), 0);
    ASSERT_FALSE(platform.Messages().empty());
    EXPECT_EQ(platform.Messages().back().text, "Fail to load flow results file !");
    EXPECT_EQ(platform.Messages().back().caption, "QOVA_GUI-File Error");
    EXPECT_EQ(platform.Messages().back().icon, MessageIcon::Exclamation);
    EXPECT_TRUE(State() == before);
  }
  platform.ExpectNotice();
  // A missing file is refused in the same way, and the name passed here must not replace the kept
  // one.
  EXPECT_EQ(project.LoadFlowResults(CaseFolder() + "/missing.flw", "other"), 0);
  EXPECT_EQ(platform.Messages().back().text, "Fail to load flow results file !");
  EXPECT_TRUE(State() == before);
}

TEST_F(CaseFlowResults, ResultsForAnotherMeshOrNoneAreRefused) {
  folder.Write("river_Case1/river.flw", FlowFile(kNodes));
  // The case's own size no longer matches its 3 x 2 mesh, so a file that is well formed must still
  // be refused, before any flow variable is created.
  project.CaseMesh().m_nI = 4;
  platform.ExpectNotice();
  EXPECT_EQ(project.LoadFlowResults(FlowPath(), settings.projectBasePath), 0);
  EXPECT_EQ(platform.Messages().back().text, "Fail to load flow results file !");
  EXPECT_EQ(Variable("Water Depth"), nullptr);
  EXPECT_DOUBLE_EQ(Mesh()->Nodes()[0].z, 5.0);

  // With no mesh at all, the load must end in the same kind of message.
  CProject empty;
  platform.ExpectNotice();
  EXPECT_EQ(empty.LoadFlowResults(FlowPath(), settings.projectBasePath), 0);
  EXPECT_EQ(platform.Messages().back().caption, "QOVA_GUI-File Error");
}

TEST_F(CaseFlowResults, SavedFileIsTheLayoutOfTheCurrentVariables) {
  ASSERT_EQ(Load(FlowFile(kNodes)), 1);
  // This variable alone gets a new time and the others stay at 100, so the 42 in the saved header
  // shows which one it is taken from.
  Variable("Water Surface")->SetTime(42.0);
  // Changed after the load, so the saved text has to come from the variables' present values and
  // not from the file that was read.
  Variable("U Velocity (x)")->SetValue(0, 1.25);
  CCaseMesh& mesh = project.CaseMesh();
  // With both pointers cleared, the save has to find the mesh and its data by the data set name,
  // and it leaves the pointers set. A name that matches nothing makes the save fail, as the last
  // check of this test shows.
  mesh.m_pMesh = nullptr;
  mesh.m_pMeshData = nullptr;
  const std::string out = CaseFolder() + "/out.flw";
  ASSERT_EQ(project.SaveFlowResults(out, settings.projectBasePath, 0), 1);
  EXPECT_EQ(mesh.m_pMesh, Mesh());
  EXPECT_EQ(mesh.m_pMeshData, Data());
  EXPECT_EQ(platform.ProgressBars().back().caption, "Saving Flow Results...");
  EXPECT_EQ(platform.ProgressBars().back().rangeMax, 2);
  const std::string text = CTempFolder::Read(out);
  // The text is cut at the first index pair 5 and 5, which opens mesh node 4; that leaves the
  // header and nodes 0 to 2. The closing zero on the third line of a node is written although no
  // variable here supplies it.
  EXPECT_EQ(text.substr(0, text.find("5\t5")),
            "42.00000000\t2.50000000\t3\r\n"
            "1\t1\t1\t1\r\n1.25000000\t0.00000000\t0.10000000\r\n"
            "7.00000000\t5.00000000\t0.30000000\t0.40000000\t0.00000000\r\n"
            "2\t2\t1\t2\r\n0.00000000\t-2.00000000\t0.20000000\r\n"
            "6.00000000\t5.00000000\t0.00000000\t0.00000000\t0.00000000\r\n"
            "3\t3\t1\t3\r\n0.50000000\t0.50000000\t0.30000000\r\n"
            "3.00000000\t3.00000000\t0.70000000\t0.70000000\t0.00000000\r\n");
  EXPECT_EQ(text.find("4\t4"), std::string::npos);  // the dead node has no lines

  // What was written loads back as it was.
  ASSERT_EQ(project.LoadFlowResults(out, settings.projectBasePath), 1);
  EXPECT_DOUBLE_EQ(Value("U Velocity (x)", 0), 1.25);
  EXPECT_DOUBLE_EQ(Value("Water Surface", 5), 10.0);
  // Water Depth stood at 100 before the save; the round trip gives it the header's 42.
  EXPECT_DOUBLE_EQ(Variable("Water Depth")->GetTime(), 42.0);

  // Without a variable the file carries, the old file stays.
  Data()->RemoveVariableByName("Eddy Viscosity");
  const std::string before = CTempFolder::Read(out);
  EXPECT_EQ(project.SaveFlowResults(out, settings.projectBasePath, 0), 0);
  EXPECT_EQ(CTempFolder::Read(out), before);
  EXPECT_EQ(project.SaveFlowResults(out, "no such mesh", 0), 0);
}

TEST_F(CaseFlowResults, ResetZeroesTheTimesOfAnExistingFileOnly) {
  // Begins with the blanks in front of the 5, so the comparison covers the spacing behind the
  // times too. It has a single node line: the reset succeeds without a full set of nodes.
  const std::string rest = "         5\r\n1 1 1 1\r\n";
  folder.Write("river_Case1/river.flw",
               "0.360000000000000E+004    0.120000000000000E+003    " + rest);
  // The last argument selects the work: 0 writes the variables, 1 and 2 zero the two times in the
  // file. No results are loaded in this test, so a reset does not need the flow variables.
  EXPECT_EQ(project.SaveFlowResults(FlowPath(), settings.projectBasePath, 1), 1);
  EXPECT_EQ(CTempFolder::Read(FlowPath()),
            "0.000000000000000E+000    0.000000000000000E+000    " + rest);

  // A header with tabs and short numbers: both times become zero, while the 5 and the text behind
  // it stay byte for byte.
  folder.Write("river_Case1/river.flw", "12.5\t3\t5\r\n" + rest);
  EXPECT_EQ(project.SaveFlowResults(FlowPath(), settings.projectBasePath, 2), 1);
  EXPECT_EQ(CTempFolder::Read(FlowPath()), "0.00000000\t0.00000000\t5\r\n" + rest);

  // A reset that fails must not leave a new file behind.
  const std::string missing = CaseFolder() + "/missing.flw";
  EXPECT_EQ(project.SaveFlowResults(missing, settings.projectBasePath, 1), 0);
  EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
