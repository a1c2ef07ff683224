/*
 * Checks that a settings object starts with its presets, that Reset brings them back without
 * touching the fields meant to outlive it, and that the lists of shape file names and vertical
 * levels change correctly. Three tables pair fields with their presets, and two helpers walk them:
 * one compares an object with the tables, the other overwrites the same fields with values that
 * differ from them. The reset test needs the order overwrite, Reset, compare, because a fresh
 * object already holds the presets and would prove nothing. The list tests set levelCount and
 * shapeFileCount by hand where a caller would, since these counts are kept apart from the vectors.
 */
#include "model/GlobalSettings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/ModelMode.h"

namespace {

using S = CGlobalSettings;

// One row of a preset table: a pointer to member lets the same loop read or write the field in
// whatever settings object it is given, and the name tells which row failed. A new preset of type
// int, double or string needs a row in the matching table, or neither the constructor test nor the
// reset test notices it.
template <typename T>
struct Field {
  const char* name;
  T S::*member;
  T preset;
};

// Every field that Reset restores, with the value the constructor gives it.
const std::vector<Field<int>> kIntFields = {
    {"flowResultStage", &S::flowResultStage, 0},
    {"dataKind", &S::dataKind, 1},
    {"dataStage", &S::dataStage, 0},
    {"dataLoaded", &S::dataLoaded, 0},
    {"sedimentResultOption", &S::sedimentResultOption, 0},
    {"sedimentResultStage", &S::sedimentResultStage, 0},
    {"extentValid", &S::extentValid, 0},
    {"margin1", &S::margin1, 50},
    {"margin2", &S::margin2, 10},
    {"margin3", &S::margin3, 10},
    {"margin4", &S::margin4, 10},
    {"imageLoaded", &S::imageLoaded, 0},
    {"showAxes", &S::showAxes, 0},
    {"bcKindChoice", &S::bcKindChoice, 1},
    {"bedSampleCount", &S::bedSampleCount, 1},
    {"sizeClassCount", &S::sizeClassCount, 1},
    {"geoHeaderCount", &S::geoHeaderCount, 2},
    {"levelCount", &S::levelCount, 0},
    {"bedLayerCount", &S::bedLayerCount, 3},
    {"treeItemType", &S::treeItemType, -1},
    {"treeAction", &S::treeAction, 0},
    {"contextMenuPending", &S::contextMenuPending, 0},
    {"projectMigrated", &S::projectMigrated, 0},
    {"caseNumber", &S::caseNumber, 1},
    {"modelMode", &S::modelMode, NumberOf(ModelMode::TwoD)},
    {"planeCountJK", &S::planeCountJK, 0},
    {"planeCountKI", &S::planeCountKI, 0},
    {"hasImage", &S::hasImage, 0},
    {"hasScatterPoints", &S::hasScatterPoints, 0},
    {"hasShapeFiles", &S::hasShapeFiles, 0},
    {"hasDem", &S::hasDem, 0},
    {"flow3DResultStage", &S::flow3DResultStage, 0},
    {"sediment3DResultStage", &S::sediment3DResultStage, 0},
    {"treeCaseNumber", &S::treeCaseNumber, 0},
    {"savedMeshNI", &S::savedMeshNI, 0},
    {"savedMeshNJ", &S::savedMeshNJ, 0},
    {"mappingType", &S::mappingType, 0},
    {"wqResultStage", &S::wqResultStage, 0},
    {"wqConstituentCount", &S::wqConstituentCount, 0},
    {"chemResultStage", &S::chemResultStage, 0},
    {"chemBedLayerCount", &S::chemBedLayerCount, 1},
    {"cohesiveResultStage", &S::cohesiveResultStage, 0},
    {"cohesiveClassCount", &S::cohesiveClassCount, 0},
    {"cohesiveBedLayerCount", &S::cohesiveBedLayerCount, 8},
    {"shapeFileCount", &S::shapeFileCount, 0},
    {"selectedShapeFile", &S::selectedShapeFile, -1},
    {"selectedShape", &S::selectedShape, -1},
    {"meshRotated", &S::meshRotated, 0},
    {"flow3DExtraValue", &S::flow3DExtraValue, 0},
    {"titleFontSize", &S::titleFontSize, 14},
};

// Doubles have their own table because they are compared with EXPECT_DOUBLE_EQ, which accepts a
// few units of rounding in the last place, where the other two tables ask for equality.
const std::vector<Field<double>> kDoubleFields = {
    {"criticalDepth", &S::criticalDepth, 0.04},
    {"modelXMax", &S::modelXMax, 100.0},
    {"modelYMax", &S::modelYMax, 100.0},
    {"modelXMin", &S::modelXMin, 0.0},
    {"modelYMin", &S::modelYMin, 0.0},
    {"modelZMin", &S::modelZMin, 0.0},
    {"modelZMax", &S::modelZMax, 0.0},
    {"imageAngle", &S::imageAngle, 0.0},
    {"geoX0", &S::geoX0, 0.0},
    {"geoY0", &S::geoY0, 0.0},
    {"geoCos", &S::geoCos, 1.0},
    {"geoSin", &S::geoSin, 0.0},
};

const std::vector<Field<std::string>> kStringFields = {
    {"projectBasePath", &S::projectBasePath, ""},
    {"fontName", &S::fontName, "HELVETICA"},
    {"bedloadBcFile", &S::bedloadBcFile, ""},
    {"suspendedBcFile", &S::suspendedBcFile, ""},
    {"flowRunName", &S::flowRunName, "Run-1"},
    {"sedimentRunName", &S::sedimentRunName, "Run-1"},
    {"meshRunName", &S::meshRunName, "Case-1"},
    {"variableName", &S::variableName, ""},
    {"keepRangeName", &S::keepRangeName, ""},
    {"treeItemPath", &S::treeItemPath, ""},
    {"previousVariableName", &S::previousVariableName, ""},
    {"previousVariableParent", &S::previousVariableParent, ""},
    {"treeFlowRunName", &S::treeFlowRunName, ""},
    {"treeSedimentRunName", &S::treeSedimentRunName, ""},
    {"treeCaseName", &S::treeCaseName, "Case-1"},
};

// Shared by the constructor and reset tests, so it may check only what holds after both. A field
// that Reset keeps, such as projectOpen, must be checked in the tests themselves: it is 0 after
// construction but still 1 after the reset of a scrambled object.
void ExpectPresets(const S& settings) {
  for (const auto& f : kIntFields) EXPECT_EQ(settings.*f.member, f.preset) << f.name;
  for (const auto& f : kDoubleFields) EXPECT_DOUBLE_EQ(settings.*f.member, f.preset) << f.name;
  for (const auto& f : kStringFields) EXPECT_EQ(settings.*f.member, f.preset) << f.name;
  EXPECT_TRUE(settings.shapeFileNames.empty());
  EXPECT_TRUE(settings.levels.empty());
  // One row per plane colour as red, green, blue, while the settings hold three parallel arrays:
  // row 4, {255, 0, 0}, is checked as planeColorRed[4] = 255 with green and blue 0. The first and
  // last rows are both black.
  const int palette[14][3] = {{0, 0, 0},     {0, 0, 255},   {0, 255, 0},   {0, 255, 255},
                              {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {192, 192, 192},
                              {0, 0, 192},   {0, 192, 0},   {0, 192, 192}, {192, 0, 0},
                              {192, 0, 192}, {0, 0, 0}};
  for (int i = 0; i < 14; ++i) {
    EXPECT_EQ(settings.planeColorRed[i], palette[i][0]) << "palette " << i;
    EXPECT_EQ(settings.planeColorGreen[i], palette[i][1]) << "palette " << i;
    EXPECT_EQ(settings.planeColorBlue[i], palette[i][2]) << "palette " << i;
  }
  for (int i = 0; i < S::kValue3DCount; ++i) {
    EXPECT_EQ(settings.value3DMin[i], 0.0);
    EXPECT_EQ(settings.value3DMax[i], 0.0);
  }
}

// Gives every field a value no preset has.
void Scramble(S& s) {
  // 777, -7.5 and "changed" occur nowhere in the preset tables, so a field that Reset forgets
  // fails the comparison under its own name. A new preset equal to one of them would hide such a
  // miss.
  for (const auto& f : kIntFields) s.*f.member = 777;
  for (const auto& f : kDoubleFields) s.*f.member = -7.5;
  for (const auto& f : kStringFields) s.*f.member = "changed";
  // 1 is not a component of any palette row, so an entry left unrestored shows in each of its
  // three colours.
  for (int i = 0; i < S::kPaletteSize; ++i)
    s.planeColorRed[i] = s.planeColorGreen[i] = s.planeColorBlue[i] = 1;
  for (int i = 0; i < S::kValue3DCount; ++i) s.value3DMin[i] = s.value3DMax[i] = 3.0;
  // Both lists must be filled here, as the presets expect them empty and an untouched list would
  // pass without Reset clearing it.
  s.shapeFileNames = {"roads", "rivers"};
  s.levels = {1.0, 2.0};

  // The fields Reset keeps.
  s.clientWidth = 640;
  s.clientHeight = 480;
  // The seven view values all differ, so a reset that mixed up two of them would fail as surely as
  // one that cleared them.
  s.viewXMin = 1;
  s.viewXMax = 2;
  s.viewYMin = 3;
  s.viewYMax = 4;
  s.viewZMin = 5;
  s.viewZMax = 6;
  s.viewSpan = 7;
  s.imagePath = "/data/photo.bmp";
  s.georeferenced = 1;
  s.variableParent = "reach";
  s.previousMeshRunName = "Case-2";
  s.projectOpen = 1;
  // Unlike the fields above, these three are expected at 0.0 after Reset; they start nonzero so
  // that the clearing can be seen.
  s.originX = 10;
  s.originY = 20;
  s.originZ = 30;
}

TEST(GlobalSettings, ConstructorSetsEveryPreset) {
  const S settings;
  ExpectPresets(settings);
  // Checked here and not in ExpectPresets, because Reset leaves projectOpen as it finds it.
  EXPECT_EQ(settings.projectOpen, 0);
}

TEST(GlobalSettings, ResetRestoresPresetsAndKeepsTheKeptFields) {
  S s;
  Scramble(s);
  s.Reset();
  ExpectPresets(s);

  EXPECT_EQ(s.clientWidth, 640);
  EXPECT_EQ(s.clientHeight, 480);
  EXPECT_EQ(s.viewXMin, 1);
  EXPECT_EQ(s.viewXMax, 2);
  EXPECT_EQ(s.viewYMin, 3);
  EXPECT_EQ(s.viewYMax, 4);
  EXPECT_EQ(s.viewZMin, 5);
  EXPECT_EQ(s.viewZMax, 6);
  EXPECT_EQ(s.viewSpan, 7);
  EXPECT_EQ(s.imagePath, "/data/photo.bmp");
  EXPECT_EQ(s.georeferenced, 1);
  EXPECT_EQ(s.variableParent, "reach");
  EXPECT_EQ(s.previousMeshRunName, "Case-2");
  // A project made by New Project waits for its geometry across the reset of the open.
  EXPECT_EQ(s.projectOpen, 1);

  // The coordinate origin has no preset but is cleared by Reset.
  EXPECT_EQ(s.originX, 0.0);
  EXPECT_EQ(s.originY, 0.0);
  EXPECT_EQ(s.originZ, 0.0);
}

TEST(GlobalSettings, ShapeFileNamesGrowInOrder) {
  S s;
  s.AddShapeFileName("roads");
  EXPECT_EQ(s.shapeFileCount, 1);
  s.AddShapeFileName("rivers");
  EXPECT_EQ(s.shapeFileCount, 2);
  EXPECT_EQ(s.shapeFileNames, (std::vector<std::string>{"roads", "rivers"}));

  // A project handler clears the count alone: the next name starts the list again.
  s.shapeFileCount = 0;
  // The count, not the length of the vector, tells how many names are valid: with two old names
  // still stored and the count at 0, "lakes" replaces them instead of becoming the third.
  s.AddShapeFileName("lakes");
  EXPECT_EQ(s.shapeFileNames, (std::vector<std::string>{"lakes"}));
  EXPECT_EQ(s.shapeFileCount, 1);
}

TEST(GlobalSettings, AllocateVerticalLevelsRefusesCountsBelowOne) {
  S s;
  ASSERT_EQ(s.AllocateVerticalLevels(2), 1);
  s.levels[0] = 1.0;
  s.levels[1] = 2.0;
  // A refusal returns 0 and must leave the existing table whole, so the two levels written above
  // are compared again after each bad count.
  for (int count : {0, -3}) {
    EXPECT_EQ(s.AllocateVerticalLevels(count), 0);
    EXPECT_EQ(s.levels, (std::vector<double>{1.0, 2.0}));
  }
  EXPECT_EQ(s.AllocateVerticalLevels(4), 1);
  EXPECT_EQ(s.levels.size(), 4u);
  // Allocation sizes the table but leaves levelCount alone; code that goes by the count sees no
  // levels until the caller has set it.
  EXPECT_EQ(s.levelCount, 0) << "the caller sets the count";
}

TEST(GlobalSettings, InsertVerticalLevelPutsTheNewLevelAfterTheIndex) {
  struct Case {
    const char* what;
    std::vector<double> before;
    int index;
    // Share of the gap from the level at index to the next one: index 1 in {0, 2, 4} with 0.25
    // gives 2 + 0.25 * (4 - 2) = 2.5. At 0 the new level repeats the lower one.
    double fraction;
    std::vector<double> after;
  };
  const Case cases[] = {
      {"halfway between two levels", {0.0, 1.0}, 0, 0.5, {0.0, 0.5, 1.0}},
      {"a quarter above the middle level", {0.0, 2.0, 4.0}, 1, 0.25, {0.0, 2.0, 2.5, 4.0}},
      {"on the lower level", {0.0, 2.0, 4.0}, 0, 0.0, {0.0, 0.0, 2.0, 4.0}},
      // The last level has nothing above it: refused, never read past the table.
      {"above the last level", {0.0, 2.0, 4.0}, 2, 0.5, {0.0, 2.0, 4.0}},
      {"before the first level", {0.0, 2.0, 4.0}, -1, 0.5, {0.0, 2.0, 4.0}},
      {"a table of one level", {0.0}, 0, 0.5, {0.0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    S s;
    s.levels = c.before;
    // The count has to agree with the table before the call, as the insertion is tested against
    // both.
    s.levelCount = static_cast<int>(c.before.size());
    s.InsertVerticalLevel(c.index, c.fraction);
    EXPECT_EQ(s.levels, c.after);
  }
}

TEST(GlobalSettings, InsertVerticalLevelWithoutTableDoesNothing) {
  S s;
  s.levelCount = 3;  // a count without a table must not be trusted
  s.InsertVerticalLevel(0, 0.5);
  EXPECT_TRUE(s.levels.empty());
}

TEST(GlobalSettings, RemoveVerticalLevelMovesLaterLevelsDown) {
  S s;
  s.levels = {0.0, 1.0, 2.0, 3.0};
  s.levelCount = 4;
  s.RemoveVerticalLevel(1);
  s.levelCount = 3;
  // Only the three levels still in use are compared; what the fourth slot holds after the shift is
  // left open. The count was lowered by the test, after the call, because the removal needs the
  // old count to know how far to shift.
  EXPECT_EQ(std::vector<double>(s.levels.begin(), s.levels.begin() + 3),
            (std::vector<double>{0.0, 2.0, 3.0}));

  s.RemoveVerticalLevel(2);  // the last one: the others stay as they are
  EXPECT_EQ(std::vector<double>(s.levels.begin(), s.levels.begin() + 2),
            (std::vector<double>{0.0, 2.0}));

  // With levelCount last set to 3, index 3 is the first one past the levels in use and -1 lies
  // before them; both calls must leave the table as it is.
  const std::vector<double> kept = s.levels;
  s.RemoveVerticalLevel(3);
  s.RemoveVerticalLevel(-1);
  EXPECT_EQ(s.levels, kept);
}

}  // namespace
