#include "model/ShapeObject.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Runs = std::vector<std::pair<int, int>>;

Runs RunsOf(const CShapeObject& shape) {
  Runs runs;
  for (const CShapeObject::Part& part : shape.Parts()) runs.emplace_back(part.first, part.count);
  return runs;
}

CShapeObject WithParts(int vertices, std::vector<int> starts) {
  CShapeObject shape;
  shape.SetVertexCount(vertices);
  shape.SetPartCount(static_cast<int>(starts.size()));
  if (!starts.empty()) shape.partStarts = starts;
  return shape;
}

}  // namespace

TEST(ShapeObjectTest, PartsAreVertexRunsCheckedAgainstTheVertices) {
  struct Case {
    const char* name;
    CShapeObject shape;
    Runs expected;
  };
  CShapeObject countBeyondStarts = WithParts(6, {0, 3});
  countBeyondStarts.partCount = 5;  // more parts than starts
  CShapeObject countBeyondArrays = WithParts(4, {0, 2});
  countBeyondArrays.vertexCount = 40;  // more vertices than the arrays hold
  const std::vector<Case> cases = {
      {"no parts: one run of all vertices", WithParts(5, {}), {{0, 5}}},
      {"two parts", WithParts(9, {0, 4}), {{0, 4}, {4, 5}}},
      {"a start past the last vertex is left out", WithParts(6, {0, 3, 6}), {{0, 3}, {3, 3}}},
      {"a negative start is left out", WithParts(6, {-2, 2}), {{2, 4}}},
      {"a start not beyond the one before is left out", WithParts(8, {0, 5, 3}), {{0, 5}, {5, 3}}},
      {"more parts than starts", countBeyondStarts, {{0, 3}, {3, 3}}},
      {"more vertices than the arrays", countBeyondArrays, {{0, 2}, {2, 2}}},
      {"no vertices", WithParts(0, {0}), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(RunsOf(c.shape), c.expected);
  }
}

TEST(ShapeObjectTest, CountsBelowOneChangeNothing) {
  CShapeObject shape;
  shape.SetVertexCount(3);
  shape.x = {1, 2, 3};
  shape.SetVertexCount(0);
  shape.SetPartCount(-1);
  EXPECT_EQ(shape.vertexCount, 3);
  EXPECT_EQ(shape.x, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(shape.partCount, 0);
  EXPECT_TRUE(shape.partStarts.empty());
}

TEST(ShapeObjectTest, AssignCopiesGeometryAndKeepsTheTargetsDisplaySettings) {
  CShapeObject source = WithParts(3, {0});
  source.shapeType = 5, source.shapeId = 7, source.layerNumber = 2, source.highlighted = 1;
  source.x = {1, 2, 3}, source.m = {4, 5, 6};
  source.bounds = {1, 2, 3, 4, 5, 6, 7, 8};
  source.lineColour = 0xff, source.size = 9, source.filled = 0, source.shown = 0;
  source.markerIndex = 3, source.pointSizeScale = 4.0;

  CShapeObject target;
  target.AssignFrom(source);
  EXPECT_EQ(target.shapeType, 5);
  EXPECT_EQ(target.shapeId, 7);
  EXPECT_EQ(target.layerNumber, 2);
  EXPECT_EQ(target.highlighted, 1);
  EXPECT_EQ(target.x, source.x);
  EXPECT_EQ(target.m, source.m);
  EXPECT_EQ(target.partStarts, source.partStarts);
  EXPECT_EQ(target.bounds, source.bounds);
  EXPECT_DOUBLE_EQ(target.MMin(), 4);
  EXPECT_DOUBLE_EQ(target.MMax(), 8);
  // The constructor's display settings stay.
  EXPECT_EQ(target.lineColour, 0);
  EXPECT_EQ(target.fillColour, 0xc8ffff);
  EXPECT_EQ(target.size, 2);
  EXPECT_EQ(target.filled, 1);
  EXPECT_EQ(target.shown, 1);
  EXPECT_EQ(target.markerIndex, -1);
  EXPECT_DOUBLE_EQ(target.pointSizeScale, 1.0);
}

TEST(ShapeObjectTest, ShapeTypesByKindWithTheMultipatchAsAPolygonButNoRing) {
  struct Case {
    int type;
    bool point, multipoint, arc, polygon, ring;
  };
  const std::vector<Case> cases = {
      {1, true, false, false, false, false},  {11, true, false, false, false, false},
      {21, true, false, false, false, false}, {8, false, true, false, false, false},
      {18, false, true, false, false, false}, {28, false, true, false, false, false},
      {3, false, false, true, false, false},  {13, false, false, true, false, false},
      {23, false, false, true, false, false}, {5, false, false, false, true, true},
      {15, false, false, false, true, true},  {25, false, false, false, true, true},
      {31, false, false, false, true, false}, {0, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    CShapeObject shape;
    shape.shapeType = c.type;
    EXPECT_EQ(shape.IsPoint(), c.point);
    EXPECT_EQ(shape.IsMultiPoint(), c.multipoint);
    EXPECT_EQ(shape.IsArc(), c.arc);
    EXPECT_EQ(shape.IsPolygon(), c.polygon);
    EXPECT_EQ(shape.IsRing(), c.ring);
  }
}
