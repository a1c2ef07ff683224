// Commands are built by registering a handler; the update state follows the handler's rule.

#include "view/CommandRouter.h"

#include <gtest/gtest.h>

TEST(CommandRouter, UnbuiltCommandsAreDisabledAndKeepTheirCheckMark) {
  CCommandRouter router;
  CCmdUI ui(32844, true);
  router.Update(ui);
  EXPECT_FALSE(ui.IsEnabled());
  EXPECT_TRUE(ui.IsChecked());
  EXPECT_FALSE(router.Execute(32844));
  // An update rule alone does not build the command.
  router.RegisterUpdate(32844, [](CCmdUI& cmd) { cmd.Enable(true); });
  EXPECT_FALSE(router.IsBuilt(32844));
  CCmdUI again(32844);
  router.Update(again);
  EXPECT_FALSE(again.IsEnabled());
}

TEST(CommandRouter, BuiltCommandsRunTheirHandlerAndFollowTheirUpdateRule) {
  CCommandRouter router;
  int runs = 0;
  bool loaded = false;
  router.Register(
      32960, [&] { ++runs; }, [&](CCmdUI& ui) { ui.Enable(loaded); });
  EXPECT_TRUE(router.IsBuilt(32960));
  EXPECT_TRUE(router.Execute(32960));
  EXPECT_EQ(runs, 1);
  CCmdUI off(32960, true);
  router.Update(off);
  EXPECT_FALSE(off.IsEnabled());
  EXPECT_TRUE(off.IsChecked()) << "a rule that does not set the mark leaves it";
  loaded = true;
  CCmdUI on(32960);
  router.Update(on);
  EXPECT_TRUE(on.IsEnabled());
  // A handler without its own rule is always enabled; registering again replaces the handler
  // and keeps the rule when none is given.
  router.Register(32960, [&] { runs += 10; });
  router.Execute(32960);
  EXPECT_EQ(runs, 11);
  loaded = false;
  CCmdUI kept(32960);
  router.Update(kept);
  EXPECT_FALSE(kept.IsEnabled());
}
