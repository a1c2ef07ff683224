/*
 * Exercises a project object without any window: the colour ramp, the defaults of a new project,
 * the bookkeeping of its cases, the scan for case folders and the release of picked segments. The
 * tests build their own project and compare its state after a few calls. The folder scan also
 * needs the global settings pointer and a test platform in place before it runs.
 */
#include "project/Project.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "TestPlatform.h"
#include "formats/ModelParameterSet.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/ProjectList.h"

namespace {

TEST(Project, RampColourRunsBlueToRed) {
  struct Case {
    double value;
    float red, green, blue;
  } cases[] = {
      {-1.0, 0, 0, 1},  {0.0, 0, 0, 1}, {0.5, 0, 0.5, 1}, {1.0, 0, 1, 1},
      {1.5, 0, 1, 0.5}, {2.0, 0, 1, 0}, {2.5, 0.5, 1, 0}, {3.0, 1, 1, 0},
      {3.5, 1, 0.5, 0}, {4.0, 1, 0, 0}, {9.0, 1, 0, 0},
  };
  // The range 0 to 4 splits into four steps of width 1, with one channel moving in each. Value 1.5
  // lies halfway through the second step, so green stays 1 while blue has fallen to 0.5. Values
  // outside the range take the colour of the nearer end.
  for (const Case& c : cases) {
    // Starting at -1, which is no valid channel value, exposes a channel the call leaves
    // unwritten.
    float r = -1, g = -1, b = -1;
    CProject::ValueToRampColor(c.value, 0.0, 4.0, r, g, b);
    EXPECT_FLOAT_EQ(r, c.red) << c.value;
    EXPECT_FLOAT_EQ(g, c.green) << c.value;
    EXPECT_FLOAT_EQ(b, c.blue) << c.value;
  }
}

TEST(Project, RampColourOfAnEmptyRangeNeverDividesByZero) {
  float r, g, b;
  CProject::ValueToRampColor(2.0, 2.0, 2.0, r, g, b);
  EXPECT_EQ(r, 0);
  EXPECT_EQ(b, 1);
  // With both bounds at 2.0, a value on the bound is blue and one above it is red.
  CProject::ValueToRampColor(2.5, 2.0, 2.0, r, g, b);
  EXPECT_EQ(r, 1);
  EXPECT_EQ(g, 0);
}

TEST(Project, NewProjectHasTheFileDefaults) {
  CProject project;
  EXPECT_EQ(project.CaseMesh().m_nBedLayers, 3);
  EXPECT_EQ(project.CaseMesh().m_nSizeClasses, 1);
  EXPECT_EQ(project.CaseMesh().m_dMinLayerThickness, 0.05);
  EXPECT_EQ(project.CaseList().m_nCaseCount, 0);
  EXPECT_TRUE(project.Cases().IsEmpty());
  EXPECT_EQ(project.Boundary().m_dWaterQualityHeaderValue[7], 1.0);
  EXPECT_EQ(project.Boundary().m_dChemicalHeaderValue, 1.0);
  EXPECT_EQ(project.Shapes().m_dShapeCos, 1.0);
  EXPECT_FALSE(project.History(HistoryKind::Cohesive).stream.IsOpen());
}

TEST(Project, CaseIsRefusedOnlyWhenNumberAndNameAreTaken) {
  CProject project;
  EXPECT_EQ(project.FindCase(1), nullptr);
  EXPECT_EQ(project.IsCaseNumberFree(1), 1);
  EXPECT_EQ(project.IsCaseNameFree("Case-1"), 1);
  project.AddCase(1, "Case-1");
  // The exact repeat is dropped and the count stays 1, while number 1 under a new name is accepted
  // below.
  project.AddCase(1, "Case-1");
  EXPECT_EQ(project.CaseList().m_nCaseCount, 1);
  project.AddCase(1, "Case-2");
  EXPECT_EQ(project.CaseList().m_nCaseCount, 2);
  EXPECT_EQ(project.FindCaseByName("case-1"), nullptr) << "names match case-sensitively";
}

TEST(Project, CaseLookupMovesToTheFrontAndDeleteCounts) {
  CProject project;
  for (int n = 1; n <= 3; ++n) project.AddCase(n, "Case-" + std::to_string(n));
  ASSERT_NE(project.FindCase(1), nullptr);
  std::vector<int> order;
  for (const auto& c : project.Cases()) order.push_back(c->GetNumber());
  // The lookup brought 1 forward; the remaining 3, 2 shows that later additions stand ahead of
  // earlier ones.
  EXPECT_EQ(order, (std::vector<int>{1, 3, 2}));
  EXPECT_EQ(project.DeleteCase(7), 0);
  EXPECT_EQ(project.CaseList().m_nCaseCount, 3);
  EXPECT_EQ(project.DeleteCase(3), 1);
  EXPECT_EQ(project.CaseList().m_nCaseCount, 2);
  project.ClearCases();
  EXPECT_EQ(project.CaseList().m_nCaseCount, 0);
  EXPECT_TRUE(project.Cases().IsEmpty());
}

TEST(Project, ScanFindsTheCaseFolders) {
  CTempFolder folder;
  CGlobalSettings settings;
  g_pGlobalSettings = &settings;
  const std::string base = folder.File("reach");
  for (const char* caseFolder : {"reach_Case-1", "reach_Case-3"}) {
    std::filesystem::create_directory(folder.File(caseFolder));
    folder.Write(std::string(caseFolder) + "/reach.geo", "3 2\n");
  }
  settings.projectBasePath = base;
  {
    // The inner scope destroys project and platform while the settings pointer is still valid; it
    // is cleared only afterwards, before the local settings go.
    CTestPlatform platform;
    CProject project;
    project.ScanCases();
    EXPECT_EQ(project.CaseList().m_nCaseCount, 3);
    EXPECT_NE(project.FindCase(1), nullptr);
    EXPECT_NE(project.FindCase(3), nullptr);
    EXPECT_EQ(settings.projectMigrated, 0);
    EXPECT_EQ(platform.WaitCursorDepth(), 0);
  }
  g_pGlobalSettings = nullptr;
}

TEST(Project, ForgottenSegmentsAreNoLongerCurrent) {
  CProject project;
  CNodeStringSegment a, b;
  project.Picking().m_pCurrentNodeString = &a;
  project.Picking().m_pCurrentStructure = &b;
  project.Picking().m_pCurrentPointDischarge = &a;
  project.ForgetSegment(&a);
  EXPECT_EQ(project.Picking().m_pCurrentNodeString, nullptr);
  EXPECT_EQ(project.Picking().m_pCurrentPointDischarge, nullptr);
  EXPECT_EQ(project.Picking().m_pCurrentStructure, &b);
}

}  // namespace
