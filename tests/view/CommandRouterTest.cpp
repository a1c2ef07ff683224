// Commands are built by registering a handler; the update state follows the handler's rule.

#include "view/CommandRouter.h"

#include <gtest/gtest.h>

#include "view/CommandIds.h"

TEST(CommandRouter, UnbuiltCommandsAreDisabledAndKeepTheirCheckMark) {
  CCommandRouter router;
  CCmdUI ui(kViewModelView, true);
  router.Update(ui);
  EXPECT_FALSE(ui.IsEnabled());
  EXPECT_TRUE(ui.IsChecked());
  EXPECT_FALSE(router.Execute(kViewModelView));
  // An update rule alone does not build the command.
  router.RegisterUpdate(kViewModelView, [](CCmdUI& cmd) { cmd.Enable(true); });
  EXPECT_FALSE(router.IsBuilt(kViewModelView));
  CCmdUI again(kViewModelView);
  router.Update(again);
  EXPECT_FALSE(again.IsEnabled());
}

TEST(CommandRouter, BuiltCommandsRunTheirHandlerAndFollowTheirUpdateRule) {
  CCommandRouter router;
  int runs = 0;
  bool loaded = false;
  router.Register(
      kViewOptions, [&] { ++runs; }, [&](CCmdUI& ui) { ui.Enable(loaded); });
  EXPECT_TRUE(router.IsBuilt(kViewOptions));
  EXPECT_TRUE(router.Execute(kViewOptions));
  EXPECT_EQ(runs, 1);
  CCmdUI off(kViewOptions, true);
  router.Update(off);
  EXPECT_FALSE(off.IsEnabled());
  EXPECT_TRUE(off.IsChecked()) << "a rule that does not set the mark leaves it";
  loaded = true;
  CCmdUI on(kViewOptions);
  router.Update(on);
  EXPECT_TRUE(on.IsEnabled());
  // A handler without its own rule is always enabled; registering again replaces the handler
  // and keeps the rule when none is given.
  router.Register(kViewOptions, [&] { runs += 10; });
  router.Execute(kViewOptions);
  EXPECT_EQ(runs, 11);
  loaded = false;
  CCmdUI kept(kViewOptions);
  router.Update(kept);
  EXPECT_FALSE(kept.IsEnabled());
}
