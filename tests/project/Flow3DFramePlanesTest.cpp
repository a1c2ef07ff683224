// A 3D flow history record cut straight into the planes must leave every plane, column value
// and range exactly as staging the record and building the planes from it does: the 3 x 2 mesh
// of the 3D fixture, its dead column, three levels, with and without the pressure.

#include "project/Flow3DFramePlanes.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "Results3DFixture.h"
#include "model/DataSet.h"

namespace {

// Three by two gives six columns per level, numbered 0 to 5 in the lists below.
const PlaneGrid kGrid{3, 2, kLevels3D};
// Column 3 is the dead one and has no data in a record. A position in the record is therefore not
// a column number: the fourth column stored, at position 3, belongs to column 4.
const std::vector<std::uint32_t> kActive = {0, 1, 2, 4, 5};

// The layout counts the columns stored in the record, 5, and not the 6 of the grid; the grid's
// count would make the decoder expect more data than there is.
Flow3DRecordLayout Layout(bool pressure) { return {kActive.size(), kLevels3D, pressure}; }

// The record staged and built on any grid, its active columns listed in `active`.
Flow3DStaged StageAndBuildOn(CDataSet& data, const PlaneGrid& grid,
                             const std::vector<std::uint32_t>& active, const std::string& record,
                             bool pressure, double time) {
  Flow3DStaged staged;
  const std::size_t count = grid.Columns();
  const std::size_t levels = static_cast<std::size_t>(grid.levels);
  // Slot of `staged.quantities` for each of the five values a level stores. Slot 3 is skipped, so
  // the fourth value goes to slot 4 and the fifth to slot 5.
  constexpr int kLevelQuantity[5] = {0, 1, 2, 4, 5};
  constexpr int kColumn[5] = {kColumnWaterSurface, kColumnFlowBed, kColumnXShear, kColumnYShear,
                              kColumnZShear};
  // Holds raw pointers into the arrays of `staged`. Each array gets its size before its pointer is
  // taken, and none may be resized until decoding is done.
  Flow3DRecordTargets targets;
  for (int v = 0; v < 5; ++v) {
    ZeroedToSize(staged.quantities[kLevelQuantity[v]], count * levels);
    targets.levels[v] = staged.quantities[kLevelQuantity[v]].data();
    ZeroedToSize(staged.columns[kColumn[v]], count);
    targets.columns[v] = staged.columns[kColumn[v]].data();
  }
  const Flow3DRecordLayout layout{active.size(), grid.levels, pressure};
  DecodeFlow3DHistoryRecord(reinterpret_cast<const std::uint8_t*>(record.data()), layout, active,
                            targets);
  // Turns the list of active columns into one flag per grid column, the form the finishing step
  // takes. The list {0, 1, 2, 4, 5} on six columns would become 1, 1, 1, 0, 1, 1.
  std::vector<std::uint8_t> flags(count, 0);
  for (std::uint32_t n : active) flags[n] = 1;
  FinishFlowStaging(staged, flags, grid.levels);
  // The record's own quantity ranges serve for both range arguments, so the staging has to be
  // finished before this call.
  BuildFlowPlanes(data, grid, staged, &staged.quantityRanges, &staged.quantityRanges, time);
  return staged;
}

// A record over `active` whose values change with column and level; one column in a few
// holds a value below or above all others, so the pieces of a large grid each hold their own.
std::string VaryingRecord(const std::vector<std::uint32_t>& active, int levels, bool pressure) {
  // The order of writing is the record format: the time, then for each active column four
  // integers, the values of its levels from 0 upward, and five column values. With three levels
  // that is 20 floats a column, or 23 with pressure.
  std::string bytes;
  AppendDouble(bytes, 45.0);
  for (std::size_t m = 0; m < active.size(); ++m) {
    for (int value : {static_cast<int>(active[m]) + 1, 0, 0, 0}) AppendInt32(bytes, value);
    // The remainder scatters neighbouring columns between 0 and 10.08: column 1 gives 856 and so
    // 8.56, column 2 gives 703 and so 7.03. The product is unsigned and stays well within 32 bits
    // for the 7000 columns used here.
    const float wave = static_cast<float>((active[m] * 7919u) % 1009u) * 0.01f;
    for (int k = 0; k < levels; ++k) {
      // For column 1 at level 2 these are 2, 10.56, -8.56, -7.56 and 8.66, and the pressure after
      // them is 82.88. Values of both signs make the least and the greatest depend on different
      // columns.
      for (float value : {1.0f * k, wave + k, -wave, 0.5f * k - wave, 0.1f + wave})
        AppendFloat(bytes, value);
      if (pressure) AppendFloat(bytes, 100.0f - wave * k);
    }
    for (float value : {10.0f + wave, 2.0f - wave, wave, 0.5f, -wave}) AppendFloat(bytes, value);
  }
  return bytes;
}

// The record staged column by column and built into the planes, as a loaded results file is.
Flow3DStaged StageAndBuild(CDataSet& data, const std::string& record, bool pressure,
                           const std::array<PlaneRange, kFlow3DQuantities>* overall, double time) {
  // Serves as the reference for the 3 x 2 grid. Unlike the function for any grid, it can be given
  // ranges from outside the record.
  Flow3DStaged staged;
  const std::size_t count = kGrid.Columns();
  constexpr int kLevelQuantity[5] = {0, 1, 2, 4, 5};
  constexpr int kColumn[5] = {kColumnWaterSurface, kColumnFlowBed, kColumnXShear, kColumnYShear,
                              kColumnZShear};
  Flow3DRecordTargets targets;
  for (int v = 0; v < 5; ++v) {
    ZeroedToSize(staged.quantities[kLevelQuantity[v]], count * kLevels3D);
    targets.levels[v] = staged.quantities[kLevelQuantity[v]].data();
    ZeroedToSize(staged.columns[kColumn[v]], count);
    targets.columns[v] = staged.columns[kColumn[v]].data();
  }
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(record.data());
  DecodeFlow3DHistoryRecord(bytes, Layout(pressure), kActive, targets);
  // Must agree with `kActive`: the only 0 is at column 3.
  const std::vector<std::uint8_t> active = {1, 1, 1, 0, 1, 1};
  FinishFlowStaging(staged, active, kLevels3D);
  // Null means the record's own ranges, which are those in `staged` after finishing; otherwise the
  // caller's ranges are used and the record's stay in `staged` unchanged by this choice.
  const auto* shown = overall ? overall : &staged.quantityRanges;
  BuildFlowPlanes(data, kGrid, staged, shown, shown, time);
  return staged;
}

// Exact equality without a tolerance, since both ways must do the same arithmetic on the same
// floats.
void ExpectSameRange(const PlaneRange& a, const PlaneRange& b, const std::string& what) {
  EXPECT_EQ(a.min, b.min) << what;
  EXPECT_EQ(a.max, b.max) << what;
}

// Entries are paired by position, so both sets must list their variables in the same order. A
// differing name stops the comparison, because later pairs would then match up unrelated
// variables.
void ExpectSameEntries(const CDataSet& cut, const CDataSet& built) {
  const std::vector<CVariable*> a = cut.VariableIndex(), b = built.VariableIndex();
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t v = 0; v < a.size(); ++v) {
    const std::string name = b[v]->GetName();
    ASSERT_EQ(a[v]->GetName(), name) << "entry " << v;
    EXPECT_EQ(a[v]->GetId(), b[v]->GetId()) << name;
    EXPECT_EQ(a[v]->GetNI(), b[v]->GetNI()) << name;
    EXPECT_EQ(a[v]->GetNJ(), b[v]->GetNJ()) << name;
    EXPECT_EQ(a[v]->GetTime(), b[v]->GetTime()) << name;
    // Fatal, since the loop below indexes both arrays by the size of one.
    ASSERT_EQ(a[v]->GetValues().size(), b[v]->GetValues().size()) << name;
    for (std::size_t n = 0; n < b[v]->GetValues().size(); ++n)
      EXPECT_EQ(a[v]->GetValues()[n], b[v]->GetValues()[n]) << name << " at " << n;
    ExpectSameRange({a[v]->GetValueMin(), a[v]->GetValueMax()},
                    {b[v]->GetValueMin(), b[v]->GetValueMax()}, name + " values");
    ExpectSameRange({a[v]->GetRangeMin(), a[v]->GetRangeMax()},
                    {b[v]->GetRangeMin(), b[v]->GetRangeMax()}, name + " display");
    ExpectSameRange({a[v]->GetInitialMin(), a[v]->GetInitialMax()},
                    {b[v]->GetInitialMin(), b[v]->GetInitialMax()}, name + " third");
  }
}

// The arrays of level values are not compared here, as the direct cut puts those values straight
// into the planes, where the entry comparison checks them. Column values, all ranges and the beds
// must be the same in both.
void ExpectSameStaging(const Flow3DStaged& cut, const Flow3DStaged& built) {
  for (int c = 0; c < kFlow3DColumnVariables; ++c) {
    ASSERT_EQ(cut.columns[c].size(), built.columns[c].size()) << "column " << c;
    for (std::size_t n = 0; n < built.columns[c].size(); ++n)
      EXPECT_EQ(cut.columns[c][n], built.columns[c][n]) << "column " << c << " at " << n;
    ExpectSameRange(cut.columnRanges[c], built.columnRanges[c], "column range");
  }
  for (int q = 0; q < kFlow3DQuantities; ++q)
    ExpectSameRange(cut.quantityRanges[q], built.quantityRanges[q], kFlow3DQuantityNames[q]);
  ExpectSameRange(cut.beds, built.beds, "beds");
}

struct FrameCase {
  const char* name;
  bool pressure;
  // Whether the planes get ranges passed in from outside instead of those of the record.
  bool overall;
};

// googletest finds this by argument lookup, so it has to stay in the namespace of `FrameCase`;
// without it a failure would print the parameter as raw bytes.
void PrintTo(const FrameCase& frame, std::ostream* out) { *out << frame.name; }

class Flow3DFramePlanes : public testing::TestWithParam<FrameCase> {};

}  // namespace

// The two ways write to separate data sets, so neither can pick up entries the other made.
TEST_P(Flow3DFramePlanes, CutsTheRecordIntoThePlanesAsTheStagedBuildDoes) {
  const FrameCase frame = GetParam();
  const std::string record = Flow3DRecord(2, frame.pressure, 30.0);
  std::array<PlaneRange, kFlow3DQuantities> whole;
  // Each quantity gets its own pair, -5 to 50 for quantity 0 and -8 to 53 for quantity 3, so a
  // range given to the wrong quantity shows.
  for (int q = 0; q < kFlow3DQuantities; ++q) whole[q] = {-5.0 - q, 50.0 + q};
  const auto* overall = frame.overall ? &whole : nullptr;
  CDataSet built, cut;
  const Flow3DStaged expected = StageAndBuild(built, record, frame.pressure, overall, 30.0);
  Flow3DStaged staged;
  ASSERT_TRUE(DecodeFlow3DFrameIntoPlanes(cut, kGrid,
                                          reinterpret_cast<const std::uint8_t*>(record.data()),
                                          Layout(frame.pressure), kActive, staged, overall, 30.0));
  ExpectSameStaging(staged, expected);
  ExpectSameEntries(cut, built);
}

// Covers the four combinations of the two flags.
INSTANTIATE_TEST_SUITE_P(Records, Flow3DFramePlanes,
                         testing::Values(FrameCase{"Velocities", false, false},
                                         FrameCase{"WithPressure", true, false},
                                         FrameCase{"VelocitiesInOverallRanges", false, true},
                                         FrameCase{"WithPressureInOverallRanges", true, true}),
                         [](const testing::TestParamInfo<FrameCase>& info) {
                           // googletest accepts only letters, digits and underscores in these
                           // names, and they must be unique, so a new case needs a name without
                           // spaces.
                           return std::string(info.param.name);
                         });

// Entries kept from an earlier frame are refilled in place, their dead column back at 0 whatever
// they held, and one of another size is replaced, as the staged build does.
TEST(Flow3DFramePlanesRefill, KeptEntriesAreRefilledInPlaceAndResizedOnesReplaced) {
  const std::string record = Flow3DRecord(3, false, 90.0);
  CDataSet built, cut;
  // Both sets start with the same two entries, or their order and ids could differ for reasons
  // unrelated to the planes.
  for (CDataSet* data : {&built, &cut}) {
    // This entry has the size of its plane, 3 x 2, and can be kept; the 5 x 5 one below does not
    // fit its plane.
    data->AddVariable("U Velocity (x)_IJ_1", 1, 3, 2, 1);
    data->AddVariable("V Velocity (y)_KI_0", 0, 5, 5, 1);
    // Fills the dead column too. The record has nothing to write there, so the 99 would remain
    // unless the refill clears it.
    for (int n = 0; n < 6; ++n) data->PeekVariable("U Velocity (x)_IJ_1")->SetValue(n, 99.0);
  }
  const CVariable* kept = cut.PeekVariable("U Velocity (x)_IJ_1");
  StageAndBuild(built, record, false, nullptr, 90.0);
  Flow3DStaged staged;
  ASSERT_TRUE(DecodeFlow3DFrameIntoPlanes(cut, kGrid,
                                          reinterpret_cast<const std::uint8_t*>(record.data()),
                                          Layout(false), kActive, staged, nullptr, 90.0));
  // The same address means the entry was filled again and not removed and added anew.
  EXPECT_EQ(cut.PeekVariable("U Velocity (x)_IJ_1"), kept);
  EXPECT_EQ(kept->GetValue(kDeadColumn), 0.0);
  EXPECT_EQ(cut.PeekVariable("V Velocity (y)_KI_0")->GetNI(), kLevels3D);
  ExpectSameEntries(cut, built);
}

// A grid large enough to be cut in parts side by side, a dead column in every few.
TEST(Flow3DFramePlanesLarge, AGridCutInPartsSideBySideMatchesTheStagedBuild) {
  // 7000 columns, of which those numbered 4, 27, 50 and so on to 6996 are dead: 305 dead and 6695
  // active.
  const PlaneGrid grid{100, 70, 3};
  std::vector<std::uint32_t> active;
  for (std::uint32_t n = 0; n < grid.Columns(); ++n)
    if (n % 23 != 4) active.push_back(n);
  // Both data sets are made anew in each pass, so the planes without pressure are not there when
  // the record with pressure is cut.
  for (const bool pressure : {false, true}) {
    const std::string record = VaryingRecord(active, grid.levels, pressure);
    CDataSet built, cut;
    const Flow3DStaged expected = StageAndBuildOn(built, grid, active, record, pressure, 45.0);
    Flow3DStaged staged;
    ASSERT_TRUE(DecodeFlow3DFrameIntoPlanes(
        cut, grid, reinterpret_cast<const std::uint8_t*>(record.data()),
        {active.size(), grid.levels, pressure}, active, staged, nullptr, 45.0));
    ExpectSameStaging(staged, expected);
    ExpectSameEntries(cut, built);
  }
}
