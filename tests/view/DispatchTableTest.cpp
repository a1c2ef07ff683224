// Routes from a number to its handler.

#include "view/DispatchTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(DispatchTable, RunsTheHandlerOfTheNumberAndPassesOverOthers) {
  CDispatchTable table;
  std::vector<int> ran;
  table.Register(2, [&] { ran.push_back(2); });
  table.Register(1, [&] { ran.push_back(1); });
  EXPECT_TRUE(table.Dispatch(2));
  EXPECT_TRUE(table.Dispatch(1));
  EXPECT_FALSE(table.Dispatch(3));
  EXPECT_FALSE(table.Dispatch(0));
  // Two entries also show that the dispatches of 3 and 0 ran no handler.
  EXPECT_EQ(ran, (std::vector<int>{2, 1}));

  // A later registration replaces the earlier one; an empty one removes it.
  table.Register(2, [&] { ran.push_back(-2); });
  table.Dispatch(2);
  EXPECT_EQ(ran.back(), -2);
  table.Register(1, {});
  EXPECT_FALSE(table.Has(1));
  EXPECT_FALSE(table.Dispatch(1));
  EXPECT_TRUE(table.Has(2));
}

// The outer handler overwrites its own entry while it is still running, so the callable being run
// must stay alive until it returns. The second dispatch finds the inner handler, which leaves both
// counts at 1.
TEST(DispatchTable, AHandlerMayReplaceItselfWhileItRuns) {
  CDispatchTable table;
  int first = 0, second = 0;
  table.Register(1, [&] {
    ++first;
    table.Register(1, [&] { ++second; });
  });
  EXPECT_TRUE(table.Dispatch(1));
  EXPECT_TRUE(table.Dispatch(1));
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

}  // namespace
