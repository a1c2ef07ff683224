/*
 * Checks loading and saving of the 3D flow results file. A load reads the active columns in file
 * order, cuts each quantity into IJ, KI and JK planes, fills the column variables and updates the
 * range table, the pressure flag and the model's vertical extent. A save goes the other way and
 * builds the text from those planes and variables, so it needs a load first. The dead column has
 * no lines in the file and holds 0 wherever it appears, and a refused file must leave the earlier
 * results in place.
 */
#include "project/Case3DResults.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "MessageExpectations.h"
#include "Results3DFixture.h"
#include "TempFolder.h"

namespace {

using F = Flow3DValues;

// Compares the bounds exactly, so the expected numbers below are ones that a double can hold
// without rounding.
struct Range {
  double min, max;
  bool operator==(const Range&) const = default;
};

Range ValueRange(const CVariable& v) { return {v.GetValueMin(), v.GetValueMax()}; }
Range SecondRange(const CVariable& v) { return {v.GetRangeMin(), v.GetRangeMax()}; }
Range ThirdRange(const CVariable& v) { return {v.GetInitialMin(), v.GetInitialMax()}; }

class Case3DResults : public Results3DTest {
 protected:
  // Writes frame 1 of the made-up values with time 45. The flag tells whether the file carries
  // pressure.
  int Load(int flag, const std::string& name = "river.flw3d") {
    return project.Load3DFlowResults(WriteCaseFile(name, Flow3DText(1, flag, 45.0)));
  }
};

// Column m of the file sits at node kActiveColumns[m] = j 3 + i.
TEST_F(Case3DResults, LoadCutsEveryQuantityIntoThePlanesOfTheThreeFamilies) {
  // Both kinds of file go through the same project, so the second load also has to refill the
  // pressure planes that the first left at 0.
  for (const int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    ASSERT_EQ(Load(flag), 1);
    // The flag comes from the file's header and replaces what the settings held.
    EXPECT_EQ(settings.flow3DExtraValue, flag);
    for (int m = 0; m < kColumnCount3D; ++m) {
      // Column 3 is node 4, so it lies at i = 1 and j = 1.
      const int n = kActiveColumns[m], i = n % 3, j = n / 3;
      for (int k = 0; k < kLevels3D; ++k) {
        const std::string ij = "_IJ_" + std::to_string(k);
        EXPECT_DOUBLE_EQ(At("U Velocity (x)" + ij, n), F::U(1, m, k));
        // A KI plane belongs to one row j and stores i * 3 + k: node 4 at level 2 is entry 5 of
        // KI_1.
        EXPECT_DOUBLE_EQ(At("Eddy Viscosity_KI_" + std::to_string(j), i * kLevels3D + k),
                         F::Eddy(1, m, k));
        EXPECT_DOUBLE_EQ(At("W Velocity (z)_JK_" + std::to_string(i), j * kLevels3D + k),
                         F::W(1, m, k));
        const double u = F::U(1, m, k), v = F::V(1, m, k), w = F::W(1, m, k);
        EXPECT_DOUBLE_EQ(At("Velocity Magnitude" + ij, n), std::sqrt(u * u + v * v + w * w));
        EXPECT_DOUBLE_EQ(At("Pressure" + ij, n), flag ? F::Pressure(1, m, k) : 0.0);
        // A flow file has no concentration, but the load still lays out its planes, filled with 0.
        EXPECT_DOUBLE_EQ(At("Concentration" + ij, n), 0.0);
      }
      EXPECT_DOUBLE_EQ(At("Water Depth", n), F::Surface(1, m) - F::Bed(1, m));
      // The constants are the squares of the Y and Z shear, 0.5 and 0.75.
      EXPECT_DOUBLE_EQ(At("Total Shear Stress", n),
                       std::sqrt(F::ShearX(1, m) * F::ShearX(1, m) + 0.25 + 0.5625));
    }
    // The dead column holds 0 in every plane and column variable.
    EXPECT_DOUBLE_EQ(At("U Velocity (x)_IJ_2", kDeadColumn), 0.0);
    // Entry 1 of KI_1 is i = 0, j = 1: node 3, the dead column. The JK entry below reaches the
    // same node at level 2.
    EXPECT_DOUBLE_EQ(At("U Velocity (x)_KI_1", 0 * kLevels3D + 1), 0.0);
    EXPECT_DOUBLE_EQ(At("U Velocity (x)_JK_0", 1 * kLevels3D + 2), 0.0);
    EXPECT_DOUBLE_EQ(At("Water Surface", kDeadColumn), 0.0);
    // Plane ids are their indexes; the column variables sit in the table by id.
    EXPECT_EQ(Variable("Velocity Magnitude_KI_1")->GetId(), 1);
    // The first dimension of a KI plane is the level and the second is i, hence 3 levels by 3
    // columns.
    EXPECT_EQ(Variable("Velocity Magnitude_KI_1")->GetNI(), kLevels3D);
    EXPECT_EQ(Variable("Velocity Magnitude_KI_1")->GetNJ(), 3);
    EXPECT_DOUBLE_EQ(Variable("Pressure_JK_2")->GetTime(), 45.0);
    EXPECT_EQ(project.CaseMesh().m_pHistoryVariables[28], Variable("Z Shear Stress"));
    EXPECT_EQ(project.CaseMesh().m_pHistoryVariables[25], Variable("Flw Bed Elevation"));
    EXPECT_EQ(Variable("Flw Bed Elevation")->GetId(), 25);
  }
}

TEST_F(Case3DResults, PlanesShowTheOverallRangeOfTheActiveColumnsAndTheRangeTableTakesEachSlot) {
  // Slot 14 is not filled by a flow load, so the marker pair has to come through unchanged.
  settings.value3DMin[14] = -7.0;
  settings.value3DMax[14] = 7.0;
  ASSERT_EQ(Load(1), 1);
  // U spans 1 .. 5 + 0.5 over the active columns; a plane's own values take in the dead 0.
  const Range u{1.0, 5.5};
  for (const char* name : {"U Velocity (x)_IJ_0", "U Velocity (x)_KI_0", "U Velocity (x)_JK_2"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(SecondRange(*Variable(name)), u);
    EXPECT_EQ(ThirdRange(*Variable(name)), u);
  }
  // Level 0 alone reaches 1 + 4 = 5, below the overall 5.5 that is found at the top level.
  EXPECT_EQ(ValueRange(*Variable("U Velocity (x)_IJ_0")), (Range{0.0, 5.0}));
  EXPECT_EQ(ValueRange(*Variable("Pressure_IJ_1")), (Range{0.0, 142.0}));
  EXPECT_EQ(SecondRange(*Variable("Concentration_JK_1")), (Range{0.0, 0.0}));
  // The column variables keep the range of their active columns: the dead 0 is left out.
  EXPECT_EQ(ValueRange(*Variable("Water Surface")), (Range{11.0, 15.0}));
  EXPECT_EQ(ValueRange(*Variable("Flw Bed Elevation")), (Range{2.0, 4.0}));

  // One pair for each slot of the range table. Slot 12 is the concentration and becomes 0 to 0;
  // the last pair is the marker set above.
  const Range expected[15] = {{11.0, 15.0}, {9.0, 11.0},    {1.0, 5.5}, {-1.0, 1.0},  {0.0, 0.25},
                              {0.0, 0.0},   {0.0, 1.0},     {0.5, 0.5}, {0.75, 0.75}, {0.0, 0.0},
                              {1.5, 3.5},   {101.0, 143.0}, {0.0, 0.0}, {2.0, 4.0},   {-7.0, 7.0}};
  for (int slot = 0; slot < 15; ++slot) {
    SCOPED_TRACE(slot);
    if (slot == 5 || slot == 9) continue;  // the derived magnitudes, checked below
    EXPECT_EQ((Range{settings.value3DMin[slot], settings.value3DMax[slot]}), expected[slot]);
  }
  // The two derived magnitudes have roots for bounds, so they are compared with the variables that
  // show them and not with written numbers.
  EXPECT_DOUBLE_EQ(settings.value3DMin[5], Variable("Velocity Magnitude_IJ_0")->GetRangeMin());
  EXPECT_DOUBLE_EQ(settings.value3DMax[9], Variable("Total Shear Stress")->GetValueMax());
}

TEST_F(Case3DResults, LayerFileBesideTheResultsWidensTheModelExtentOnlyWhenItFits) {
  struct Case {
    const char* what;
    bool write, lastBelowFirst;
    double zMin, zMax;
  };
  // The beds span 2 .. 4; the levels of the layer file reach 4 + 4 = 8.
  const Case cases[] = {
      {"present", true, false, 2.0, 8.0},
      {"missing", false, false, 2.0, 4.0},
      {"column 0 not rising", true, true, 2.0, 8.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the file of the previous round, so that the missing case really runs without one.
    std::filesystem::remove(CasePath("river.fuz"));
    if (c.write) WriteCaseFile("river.fuz", LayerText(c.lastBelowFirst));
    // Starts with an extent narrower than the beds, so both ends have to move even when no layer
    // file is used.
    settings.modelZMin = 3.0;
    settings.modelZMax = 3.5;
    ASSERT_EQ(Load(0), 1);
    EXPECT_DOUBLE_EQ(settings.modelZMin, c.zMin);
    EXPECT_DOUBLE_EQ(settings.modelZMax, c.zMax);
  }
  // Column 0's falling levels (1, 0, -1) stay out of the extent.
  WriteCaseFile("river.fuz", LayerText(true));
  // Only the lower end is set back, because the falling column could pull just that end down, to
  // -1.
  settings.modelZMin = 3.0;
  ASSERT_EQ(Load(0), 1);
  EXPECT_DOUBLE_EQ(settings.modelZMin, 2.0);
  // A layer file short of a column only skips the widening.
  WriteCaseFile("river.fuz", "1 1 0 1 0\n2.0\n");
  // With the file ignored, the upper end comes from the beds alone: 4 and not 8.
  settings.modelZMax = 3.5;
  ASSERT_EQ(Load(0), 1);
  EXPECT_DOUBLE_EQ(settings.modelZMax, 4.0);
}

TEST_F(Case3DResults, SaveWritesBackWhatWasLoadedWithHeaderAndIndexLinesRewritten) {
  for (const int flag : {0, 1}) {
    SCOPED_TRACE(flag);
    // The file's own index lines and header fields are not kept.
    std::string text = Flow3DText(1, flag, 45.0);
    // Changes two header fields and, in the next line, the index line of node 4. The load places
    // columns by their order, and the save writes these fields anew, so the output equals the
    // unedited text.
    text.replace(text.find("\t0\t0\t"), 5, "\t3\t4\t");
    text.replace(text.find("\n4\t2\t2\n"), 7, "\n99\t9\t9\n");
    ASSERT_EQ(project.Load3DFlowResults(WriteCaseFile("in.flw3d", text)), 1);
    const std::string out = CasePath("out.flw3d");
    ASSERT_EQ(project.Save3DFlowResults(out), 1);
    EXPECT_EQ(CTempFolder::Read(out), Flow3DText(1, flag, 45.0));
  }
}

TEST_F(Case3DResults, SaveWritesATinyValueAsZeroAndNothingWithoutTheVariables) {
  const std::string out = CasePath("out.flw3d");
  // Before any load the variables do not exist: the save returns 0 and creates no file.
  EXPECT_EQ(project.Save3DFlowResults(out), 0);
  EXPECT_FALSE(std::filesystem::exists(out));
  ASSERT_EQ(Load(0), 1);
  // Entry 4 of IJ_1 is node 4 at level 1, the second level line of its column.
  Variable("U Velocity (x)_IJ_1")->SetValue(4, 1e-9);
  ASSERT_EQ(project.Save3DFlowResults(out), 1);
  const std::string saved = CTempFolder::Read(out);
  // Column m = 3 is node 4: its second level line starts with the tiny U.
  const std::string column = "\n4\t2\t2\n";
  const std::size_t at = saved.find(column);
  ASSERT_NE(at, std::string::npos);
  // The search starts at the first level line, right behind the index line, and ends at the line
  // after it.
  const std::size_t second = saved.find('\n', at + column.size()) + 1;
  // Eleven characters are the ten of 0.00000000 and the tab, so a value in exponent form would not
  // match.
  EXPECT_EQ(saved.substr(second, 11), "0.00000000\t");
}

TEST_F(Case3DResults, RefillsThePlanesInPlaceSoThatWhatShowsThemKeepsItsAddress) {
  ASSERT_EQ(Load(0), 1);
  const CVariable* plane = Variable("Velocity Magnitude_JK_1");
  const CVariable* surface = Variable("Water Surface");
  // Uses other values and another time, so equal addresses with new contents prove a refill.
  ASSERT_EQ(project.Load3DFlowResults(WriteCaseFile("two.flw3d", Flow3DText(2, 0, 90.0))), 1);
  EXPECT_EQ(Variable("Velocity Magnitude_JK_1"), plane);
  EXPECT_EQ(Variable("Water Surface"), surface);
  EXPECT_DOUBLE_EQ(plane->GetTime(), 90.0);
  EXPECT_DOUBLE_EQ(At("U Velocity (x)_IJ_0", 0), F::U(2, 0, 0));
}

TEST_F(Case3DResults, MissingFileIsSilentAndAShortFileIsRefusedWithNothingChanged) {
  ASSERT_EQ(Load(1), 1);
  EXPECT_EQ(project.Load3DFlowResults(CasePath("none.flw3d")), 0);
  EXPECT_TRUE(platform.Messages().empty());

  std::string text = Flow3DText(2, 0, 90.0);
  // The cut takes away the end of the last column, while the header and the first columns are
  // still readable.
  text.resize(text.size() - 40);
  platform.ExpectNotice();
  EXPECT_EQ(project.Load3DFlowResults(WriteCaseFile("short.flw3d", text)), 0);
  ExpectMessage(platform, 0, "Fail to load 3D flow results file !", "QOVA_GUI-File Error");
  // The short file states no pressure in its header, so a 1 here shows that the header was not
  // applied before the rest had been read.
  EXPECT_EQ(settings.flow3DExtraValue, 1);
  EXPECT_DOUBLE_EQ(At("U Velocity (x)_IJ_0", 0), F::U(1, 0, 0));
  EXPECT_DOUBLE_EQ(Variable("Water Surface")->GetTime(), 45.0);
}

}  // namespace
