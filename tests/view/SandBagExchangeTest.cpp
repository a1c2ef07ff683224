/*
 * Drives the exchange through real files in a temporary case folder. A test writes one report line
 * into reach.sandbg10, marks nodes if it needs them and calls OnMeshTimer by hand. It then reads
 * the answer from the same file, the node list from reach.leveebed and the redraw count from the
 * fake surface. A mark lives in two places, the node's code and the view state's m_pNodeSandBag,
 * and a successful tick clears both.
 */
#include "view/SandBagExchange.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "FakeViewSurface.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace fs = std::filesystem;

namespace {

// A 5 x 4 mesh of case "Case-1" of project "reach", its exchange files as the activation left
// them, and "IniBed" 100 + node index.
class SandBagExchangeTest : public ::testing::Test {
 protected:
  SandBagExchangeTest() {
    settings.projectBasePath = folder.File("reach");
    settings.meshRunName = "Case-1";
    state.m_strProjectName = "reach";
    fs::create_directory(folder.File("reach_Case-1"));
    CCaseData* caseData = dataStore.AddCaseData(settings.projectBasePath, 0);
    caseData->AddMeshBlock("reach", 0, 5, 4, 1);
    mesh = caseData->PeekMeshBlockById(0);
    {
      auto nodes = mesh->EditNodes();
      // Node n sits at i = n % 5, j = n / 5 with elevation 0.5 * n. Node 8 is therefore (3, 1) at
      // 4.0 while its IniBed is 108, so a listed value shows which source it came from.
      for (int n = 0; n < 20; ++n) nodes[n].Set(n % 5, n / 5, 0.5 * n, 0);
    }
    caseData->AddDataSet("reach", 0, 5, 4, 1);
    data = caseData->PeekDataSetById(0);
    data->AddVariable("IniBed", 0, 5, 4, 1);
    for (int n = 0; n < 20; ++n) data->PeekVariable("IniBed")->SetValue(n, 100.0 + n);
    state.m_pMeshBlock = mesh;
    state.m_pMeshDataSet = data;
    state.m_pNodeSandBag.assign(20, -1);
    // The resting line is in place before each test, so a tick finds work only after a test has
    // written a report of its own.
    Exchange("0\t0\t0\n");
    folder.Write("reach_Case-1/reach.leveebed", "0\n");
  }

  std::string Exchange() const {
    return CTempFolder::Read(folder.File("reach_Case-1/reach.sandbg10"));
  }
  void Exchange(const char* bytes) { folder.Write("reach_Case-1/reach.sandbg10", bytes); }
  std::string LeveeBed() const {
    return CTempFolder::Read(folder.File("reach_Case-1/reach.leveebed"));
  }
  // Takes zero-based indices, while the listing counts from one: Mark(3, 1) sets array entry 8 and
  // is listed as 4, 2.
  void Mark(int i, int j) {
    mesh->EditNodes().Node(i, j).code = 30001;
    state.m_pNodeSandBag[j * 5 + i] = 7;
  }

  CTempFolder folder;
  CGlobalSettings settings;
  CTestPlatform platform;
  CCaseDataList dataStore;
  CMeshBlock* mesh = nullptr;
  CDataSet* data = nullptr;
  CFakeViewSurface surface;
  // The two null entries are the project list and the scene, so a tick has to work without either.
  CViewContext context{&settings, &dataStore, nullptr, nullptr, &surface};
  CViewState state;
  CSandBagExchange exchange{context, state};
};

TEST_F(SandBagExchangeTest, TheRestingLineCausesNothingTickAfterTick) {
  for (int tick = 0; tick < 3; ++tick) exchange.OnMeshTimer();
  EXPECT_EQ(Exchange(), "0\t0\t0\n");
  EXPECT_EQ(LeveeBed(), "0\n");
  EXPECT_EQ(surface.redraws, 0);
}

TEST_F(SandBagExchangeTest, AReportWithNothingMarkedIsRedrawnAndAcknowledged) {
  Exchange("-3\t2\t125.5\n");
  exchange.OnMeshTimer();
  EXPECT_EQ(LeveeBed(), "0\n");
  EXPECT_EQ(surface.redraws, 1);
  EXPECT_EQ(Exchange(), "0\t1\t125.5\n");
  exchange.OnMeshTimer();
  EXPECT_EQ(surface.redraws, 1) << "an acknowledged step is not taken twice";
}

TEST_F(SandBagExchangeTest, MarkedNodesAreListedRowByRowWithTheirInitialBedAndUnmarked) {
  Mark(0, 2);  // I = 1, J = 3
  Mark(3, 1);  // I = 4, J = 2
  Exchange("-1\t0\t60\n");
  exchange.OnMeshTimer();
  // The count comes first. Node 8 precedes node 10 although it was marked second, so the order
  // follows the mesh and not the marking.
  EXPECT_EQ(LeveeBed(), "2\n4\t2\t108.00000000\n1\t3\t110.00000000\n");
  EXPECT_EQ(mesh->Node(3, 1).code, 1);
  EXPECT_EQ(mesh->Node(0, 2).code, 1);
  EXPECT_EQ(state.m_pNodeSandBag[8], -1);
  EXPECT_EQ(state.m_pNodeSandBag[10], -1);
  EXPECT_EQ(Exchange(), "0\t1\t60\n");
}

TEST_F(SandBagExchangeTest, WithoutAnInitialBedTheNodesOwnElevationIsListed) {
  data->RemoveVariableByName("IniBed");
  Mark(1, 0);
  Exchange("-1\t0\t1\n");
  exchange.OnMeshTimer();
  EXPECT_EQ(LeveeBed(), "1\n2\t1\t0.50000000\n");
}

TEST_F(SandBagExchangeTest, ATornLineAnActivationOrNoMeshWaitForTheNextTick) {
  // This line has neither its third field nor a newline, and it must stay byte for byte as it was.
  Exchange("-3\t2");
  exchange.OnMeshTimer();
  EXPECT_EQ(Exchange(), "-3\t2");
  Exchange("-3\t2\t125.5\n");
  state.m_bActivating = 1;
  exchange.OnMeshTimer();
  state.m_bActivating = 0;
  state.m_pMeshBlock = nullptr;
  exchange.OnMeshTimer();
  EXPECT_EQ(Exchange(), "-3\t2\t125.5\n");
  EXPECT_EQ(surface.redraws, 0);
  state.m_pMeshBlock = mesh;
  exchange.OnMeshTimer();
  EXPECT_EQ(Exchange(), "0\t1\t125.5\n");
}

TEST_F(SandBagExchangeTest, ALeveeBedThatCannotBeWrittenLeavesTheReportUnanswered) {
  Mark(2, 2);
  fs::remove(folder.File("reach_Case-1/reach.leveebed"));
  // A directory under the file's name makes opening it for writing fail.
  fs::create_directory(folder.File("reach_Case-1/reach.leveebed"));
  Exchange("-2\t0\t5\n");
  exchange.OnMeshTimer();
  EXPECT_EQ(Exchange(), "-2\t0\t5\n");
  EXPECT_EQ(mesh->Node(2, 2).code, 30001) << "the mark stays for the next tick";
}

TEST_F(SandBagExchangeTest, TheMarkArrayFollowsAMeshThatGrew) {
  Mark(4, 3);
  // Three entries cannot cover node 19, yet that node is still listed, because its code alone
  // carries the mark. The array is brought to 20 entries on the same tick.
  state.m_pNodeSandBag.assign(3, 5);
  Exchange("-1\t0\t2\n");
  exchange.OnMeshTimer();
  ASSERT_EQ(state.m_pNodeSandBag.size(), 20u);
  EXPECT_EQ(state.m_pNodeSandBag[19], -1);
  EXPECT_EQ(LeveeBed(), "1\n5\t4\t119.00000000\n");
}

}  // namespace
