/*
 * Checks that CopyFrom takes over coordinates and code, and that SetX and SetY leave z as it was.
 */
#include "model/MeshNode.h"

#include <gtest/gtest.h>

namespace {

TEST(MeshNode, SetAndCopy) {
  CMeshNode a;
  a.Set(1.0, 2.0, 3.0, -20000);
  CMeshNode b;
  b.CopyFrom(a);
  EXPECT_EQ(b.x, 1.0);
  EXPECT_EQ(b.y, 2.0);
  EXPECT_EQ(b.z, 3.0);
  EXPECT_EQ(b.code, -20000);
  b.SetX(9.0);
  b.SetY(8.0);
  EXPECT_EQ(b.x, 9.0);
  EXPECT_EQ(b.y, 8.0);
  EXPECT_EQ(b.z, 3.0);
}

}  // namespace
