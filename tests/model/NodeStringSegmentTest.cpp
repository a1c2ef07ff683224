// A node string on its own: empty at the start with a data set of its own.

#include "model/NodeStringSegment.h"

#include <gtest/gtest.h>

#include "model/DataSet.h"

namespace {

TEST(NodeStringSegment, StartsEmptyWithItsOwnDataSet) {
  CNodeStringSegment s;
  EXPECT_EQ(s.kind, 0);
  EXPECT_EQ(s.flowBCType, 0);
  EXPECT_EQ(s.I2, 0);
  EXPECT_TRUE(s.GetHydrographFile().empty());
  ASSERT_NE(s.dataSet, nullptr);
  s.ResetDataSet();
  EXPECT_NE(s.dataSet, nullptr);
}

}  // namespace
