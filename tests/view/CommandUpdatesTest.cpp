// The shared "needs data" rule and the commands that follow it.

#include "view/CommandUpdates.h"

#include <gtest/gtest.h>

#include <set>

#include "model/GlobalSettings.h"
#include "view/CommandCatalogue.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"

namespace {

// Checks the "needs data" rule in three stages: called directly on a command's state, as a list of
// ids compared with the catalogue, and registered on a router. The settings object is the state
// they share: the rule reads dataLoaded from it, and 0 disables while 1, 2 and -1 enable. Through
// the router the rule takes effect once the command has a handler.
TEST(CommandUpdates, NeedsDataEnablesForAnyLoadedStateAndLeavesTheCheckMark) {
  CGlobalSettings settings;
  struct Case {
    int loaded;
    bool enabled;
  } cases[] = {{0, false}, {1, true}, {2, true}, {-1, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.loaded);
    settings.dataLoaded = c.loaded;
    for (const bool checked : {false, true}) {
      CCmdUI ui(kViewOptions, checked);
      // Starts from the opposite of the expected state, so the check passes only if the rule
      // really writes it.
      ui.Enable(!c.enabled);
      OnUpdateNeedsData(settings, ui);
      EXPECT_EQ(ui.IsEnabled(), c.enabled);
      EXPECT_EQ(ui.IsChecked(), checked);
    }
  }
}

// kUnnamedCommand33012 and kUnnamedCommand33013 carry the rule but nothing else names them, so no
// entry shows them.
TEST(CommandUpdates, EveryNeedsDataCommandIsACommandOfTheCatalogue) {
  const std::set<int> nameless = {kUnnamedCommand33012, kUnnamedCommand33013};
  std::set<int> distinct;
  for (const int id : NeedsDataCommands()) {
    // Compares two truths, so a listed id missing from the catalogue fails, and so does a nameless
    // id that gains an entry.
    EXPECT_EQ(CommandCatalogue::Find(id) != nullptr, !nameless.contains(id)) << id;
    EXPECT_TRUE(distinct.insert(id).second) << id << " twice";
  }
  EXPECT_EQ(distinct.size(), 32u);
  for (const int id : {kViewOptions, kFileSaveProjectFile, kFileSaveAsGeometryFile,
                       kVisualization3DConcentrationHistoryFile})
    EXPECT_TRUE(distinct.contains(id)) << id;
}

// Registering the rule builds nothing; a handler registered later keeps the rule.
TEST(CommandUpdates, TheRuleWaitsForEachCommandsHandler) {
  CGlobalSettings settings;
  CCommandRouter router;
  RegisterNeedsDataUpdates(router, settings);
  // Set after registration: the rule must read the settings at update time, not a copy taken
  // earlier.
  settings.dataLoaded = 1;
  for (const int id : NeedsDataCommands()) {
    EXPECT_FALSE(router.IsBuilt(id)) << id;
    CCmdUI ui(id);
    router.Update(ui);
    EXPECT_FALSE(ui.IsEnabled()) << id;
  }
  router.Register(kViewOptions, [] {});
  CCmdUI loaded(kViewOptions);
  router.Update(loaded);
  EXPECT_TRUE(loaded.IsEnabled());
  settings.dataLoaded = 0;
  CCmdUI empty(kViewOptions);
  router.Update(empty);
  EXPECT_FALSE(empty.IsEnabled());
}

}  // namespace
