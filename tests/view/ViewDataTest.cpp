// The settings object exists exactly as long as what the view owns for its life.

#include "view/ViewData.h"

#include <gtest/gtest.h>

#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "project/ProjectList.h"

namespace {

TEST(ViewData, TheSettingsComeFirstAndGoLast) {
  ASSERT_EQ(g_pGlobalSettings, nullptr);
  {
    CViewData data;
    EXPECT_EQ(g_pGlobalSettings, &data.Settings());
    // The settings are the constructor's own: nothing is loaded yet.
    EXPECT_EQ(data.Settings().dataLoaded, 0);
    EXPECT_EQ(data.DataStore().GetCount(), 0);
    EXPECT_EQ(data.Projects().GetCount(), 0);
    data.Projects().AddProject("/data/river", "/data/river");
    data.DataStore().AddCaseData("/data/river", 0);
  }
  EXPECT_EQ(g_pGlobalSettings, nullptr);
}

// A settings object someone else installed meanwhile is not taken away.
TEST(ViewData, LeavesAnotherSettingsObjectInPlace) {
  CGlobalSettings other;
  {
    CViewData data;
    g_pGlobalSettings = &other;
  }
  EXPECT_EQ(g_pGlobalSettings, &other);
  g_pGlobalSettings = nullptr;
}

}  // namespace
