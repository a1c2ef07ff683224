/*
 * Builds a small case in memory and wires a project to it by raw pointers. The constructor makes
 * the fixture's own settings the global ones, fills the mesh and creates the groups before the
 * project is pointed at them. Tests then add segments through the project or directly through the
 * group helpers, read them back as text and check the notice the platform recorded.
 */
#pragma once
// A loaded case as the mesh loader and the node-string file reader leave it: case data 0 with
// a 10 x 8 mesh (node (i, j) at (10 i, 5 j)), the main boundary group and the empty structure
// and boundary-series groups, all reachable from the project.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "TestPlatform.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/Project.h"

class StructureTest : public ::testing::Test {
 protected:
  static constexpr int kNI = 10;
  static constexpr int kNJ = 8;

  // The global pointer is switched first, so whatever the later calls read through it comes from
  // this fixture's settings.
  StructureTest() {
    m_previousSettings = g_pGlobalSettings;
    g_pGlobalSettings = &settings;
    settings.projectBasePath = folder.File("reach");
    caseData = store.AddCaseData(settings.projectBasePath, 0);
    caseData->AddMeshBlock(settings.projectBasePath, 0, kNI, kNJ, 1);
    mesh = caseData->GetMeshBlock(settings.projectBasePath);
    {
      auto nodes = mesh->EditNodes();
      for (int j = 0; j < kNJ; ++j)
        for (int i = 0; i < kNI; ++i) nodes.Node(i, j).Set(10.0 * i, 5.0 * j, 0.0, 0);
    }
    caseData->AddNodeStringGroup(settings.projectBasePath, 0);
    caseData->AddNodeStringGroup("WQBNDSTRING", 1);
    caseData->AddNodeStringGroup("CHBNDSTRING", 2);
    caseData->AddNodeStringGroup("CSBNDSTRING", 3);
    caseData->AddNodeStringGroup("OneLineDike", 4);
    caseData->AddNodeStringGroup("POINTDISCHARGE", 6);
    project.SetDataStore(&store);
    project.CaseMesh().m_pMesh = mesh;
    project.CaseMesh().m_nI = kNI;
    project.CaseMesh().m_nJ = kNJ;
    project.CaseMesh().m_strMeshName = settings.projectBasePath;
    // Looked up by name, so the groups must have been added above.
    project.Boundary().m_pWaterQualityGroup = Group("WQBNDSTRING");
    project.Boundary().m_pChemicalGroup = Group("CHBNDSTRING");
    project.Boundary().m_pCohesiveGroup = Group("CSBNDSTRING");
    project.Boundary().m_pPointDischargeGroup = Group("POINTDISCHARGE");
  }
  // The body runs before the members are destroyed, so the global pointer leaves these settings
  // while they still exist.
  ~StructureTest() override { g_pGlobalSettings = m_previousSettings; }

  CNodeStringGroup* Group(const std::string& name) { return caseData->GetNodeStringGroup(name); }
  CNodeStringGroup* MainGroup() { return caseData->GetNodeStringGroupById(0); }

  // The order here is i1, j1, i2, j2, whereas CheckOneLineDike takes i1, i2, j1, j2. The group
  // must exist, since the lookup result is used unchecked.
  CNodeStringSegment* AddSegment(const std::string& group, int kind, int i1, int j1, int i2,
                                 int j2) {
    CNodeStringSegment* segment = Group(group)->AddSegment();
    segment->SetKind(kind);
    segment->SetIndexRange(i1, j1, i2, j2);
    return segment;
  }

  // The ranges of a group from the head, as "I1 J1 I2 J2 kind".
  std::vector<std::string> Ranges(const std::string& group) {
    std::vector<std::string> ranges;
    for (const auto& s : *Group(group))
      ranges.push_back(std::to_string(s->I1) + " " + std::to_string(s->J1) + " " +
                       std::to_string(s->I2) + " " + std::to_string(s->J2) + " " +
                       std::to_string(s->kind));
    return ranges;
  }

  static void ExpectFileError(const CTestPlatform& platform, const std::string& text) {
    // The assertion leaves this helper before back() could run on an empty list. It counts from
    // the platform's creation, so one platform serves one such check.
    ASSERT_EQ(platform.Messages().size(), 1u);
    const MessageRecord& message = platform.Messages().back();
    EXPECT_EQ(message.text, text);
    EXPECT_EQ(message.caption, "QOVA_GUI-File Error");
    EXPECT_EQ(message.buttons, MessageButtons::Ok);
    EXPECT_EQ(message.icon, MessageIcon::Exclamation);
  }

  // Members die in reverse order: the project goes before the store it points into, and the folder
  // goes last.
  CTempFolder folder;
  CGlobalSettings settings;
  CCaseDataList store;
  CCaseData* caseData = nullptr;
  CMeshBlock* mesh = nullptr;
  CProject project;

 private:
  CGlobalSettings* m_previousSettings = nullptr;
};
