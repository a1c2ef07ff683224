// The list of open projects keys each project once.

#include "project/ProjectList.h"

#include <gtest/gtest.h>

#include "model/CaseData.h"
#include "project/Project.h"

// Three adds leave two projects, because the third repeats the first argument of the first add;
// its different second argument does not make it a new project. Looking up an unknown key gives
// null rather than creating an entry.
TEST(ProjectList, KeysAProjectOnce) {
  CCaseDataList store;
  CProjectList projects(&store);
  EXPECT_EQ(projects.GetProject("/data/reach"), nullptr);
  projects.AddProject("/data/reach", "/data/reach");
  projects.AddProject("/data/lake", "/data/lake");
  projects.AddProject("/data/reach", "/elsewhere");
  EXPECT_EQ(projects.GetCount(), 2);
  CProject* reach = projects.GetProject("/data/reach");
  ASSERT_NE(reach, nullptr);
  EXPECT_EQ(reach->GetKey(), "/data/reach");
  EXPECT_EQ(reach->GetDataStore(), &store);
  EXPECT_EQ(projects.GetProject("/data/river"), nullptr);
  EXPECT_EQ(projects.GetProject("/data/lake")->GetKey(), "/data/lake");
}
