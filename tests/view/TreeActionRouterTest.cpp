// Tree clicks reach their action through the update with the tree-click hint only.

#include "view/TreeActionRouter.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/GlobalSettings.h"

namespace {

TEST(TreeActionRouter, OnlyTheTreeClickHintCarriesOutTheActionTheClickLeft) {
  CGlobalSettings settings;
  CTreeActionRouter router(settings);
  std::vector<int> ran;
  router.Actions().Register(0, [&] { ran.push_back(0); });
  router.Actions().Register(2, [&] { ran.push_back(2); });

  settings.treeAction = 2;
  EXPECT_FALSE(router.OnUpdate(0));
  EXPECT_FALSE(router.OnUpdate(89));
  EXPECT_TRUE(ran.empty());
  EXPECT_TRUE(router.OnUpdate(kTreeClickHint));
  settings.treeAction = 0;
  EXPECT_TRUE(router.OnUpdate(kTreeClickHint));
  EXPECT_EQ(ran, (std::vector<int>{2, 0}));

  // The right-click codes and any code without a handler do nothing.
  for (const int code : {8, 9, 10, 11, 110, 150, -1}) {
    settings.treeAction = code;
    EXPECT_FALSE(router.OnUpdate(kTreeClickHint)) << code;
  }
  EXPECT_EQ(ran.size(), 2u);
}

}  // namespace
