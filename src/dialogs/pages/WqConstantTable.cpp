/*
 * Holds the constants as one flat table and cuts it into named groups by row counts. Each row
 * pairs its display texts with a member pointer, so CWqConstantValues can load and store every
 * constant in one loop without naming any. A group begins where the sizes before it add up to,
 * which ties the order of the rows to the order and sizes of the groups. CWqConstantValues keeps
 * its copy under the same flat index, so moving a row here moves its value there too.
 */
#include "dialogs/pages/WqConstantTable.h"

namespace {

using W = SWaterQualityParameters;

// Texts as the model's users know them, their slips of spelling and brackets included.
constexpr std::array<WqConstantRow, kWqConstantCount> kRows = {{
    // Ammonia
    {"Nitrification Rate (/day)", "0.8", "0.006", "0.8", &W::nitrificationRate},
    {"Temperature Coefficient", "1.08", "0.0", "1.07", &W::nitrificationTempCoeff},
    {"Half Saturation Constant for Oxygen of Nitrification (mg O2/l)", "2.0", "0.5", "2.0",
     &W::nitrificationOxygenHalfSat},
    {"NBOD Dissolved Fraction)", "0.5", "0.0", "1.0", &W::nbodDissolvedFraction},
    // Nitrate
    {"Denitrification Rate (/day)", "0.0", "0.0", "0.1", &W::denitrificationRate},
    {"Temperature Coefficient", "1.045", "0.0", "1.045", &W::denitrificationTempCoeff},
    {"Half Saturation Constant for Oxygen of Denitrification (mg O2/l)", "0.1", "0.1", "0.5",
     &W::denitrificationOxygenHalfSat},
    // Phosphate
    {"Fraction of Dissolved Inorganic Phosphorus", "0.85", "0.7", "0.85",
     &W::dissolvedInorganicPFraction},
    // Phytoplankton
    {"Maximum Growth Rate (/day)", "2.0", "0.0", "3.0", &W::phytoMaxGrowthRate},
    {"Endogenous Respiration Rate (/day)", "0.125", "0.0", "0.5", &W::phytoRespirationRate},
    {"Death Rate (/day)", "0.02", "0.02", "0.02", &W::phytoDeathRate},
    {"Temperature Coefficient for Growth Rate)", "1.068", "0.0", "1.068", &W::phytoGrowthTempCoeff},
    {"Temperature Coefficient for Endogenous Respiration Rate", "1.045", "0.0", "1.08",
     &W::phytoRespirationTempCoeff},
    {"Half Saturation Constant for Nitrogen (mg N/l)", "0.025", "0.0", "0.05",
     &W::phytoNitrogenHalfSat},
    {"Half Saturation Constant for Phosphorus (mg P/l))", "0.001", "0.0", "0.05",
     &W::phytoPhosphorusHalfSat},
    {"Temperature Coefficient for Death Rate", "1.0", "0.0", "0.25", &W::phytoDeathTempCoeff},
    {"Half Saturation Constant for Phytoplankton Limitation of Phophorus Cycle (mg C/l)", "1.0",
     "0.0", "1.0", &W::phytoPhosphorusCycleHalfSat},
    // CBOD
    {"Deoxygenation Rate (/day)", "0.18", "0.16", "0.21", &W::deoxygenationRate},
    {"Temperature Coefficient for Deoxygenation Rate)", "1.047", "1.047", "1.047",
     &W::deoxygenationTempCoeff},
    {"Half Saturation Constant for Oxygen Limitation (mg/l)", "0.5", "0.5", "0.5",
     &W::cbodOxygenHalfSat},
    {"Fraction of Dissolved CBOD", "0.5", "0.0", "1.0", &W::dissolvedCbodFraction},
    // DO
    {"Sediment Oxygen Demand (mg/m^2/day)", "0.0001", "0.0", "0.0001", &W::sedimentOxygenDemand},
    {"Air Reaeration Rate (/day))", "1.0", "1.0", "1.0", &W::reaerationRate},
    {"Temperature Coefficient for Reaeration Rate", "1.028", "1.028", "1.028",
     &W::reaerationTempCoeff},
    {"Temperature Coefficient for Bed Activities", "1.05", "1.05", "1.05",
     &W::bedActivityTempCoeff},
    // Organic N
    {"Organic Nitrogen Mineralization Rate (/day)", "0.2075", "0.075", "0.22",
     &W::onMineralizationRate},
    {"Temperature Coefficient for Mineralization Rate (/day)", "1.08", "0.0", "1.08",
     &W::onMineralizationTempCoeff},
    {"Fraction of Dead Phytoplankton N Recycled to Organic Nitrogen)", "0.5", "0.0", "1.0",
     &W::deadPhytoNToOn},
    {"Fraction of Dissolved Organic Nitrogen", "0.5", "0.0", "1.0", &W::dissolvedOnFraction},
    // Organic P
    {"Organic Phosphorus Mineralization Rate (/day)", "0.03", "0.03", "0.25",
     &W::opMineralizationRate},
    {"Temperature Coefficient for Mineralization Rate (/day)", "1.08", "1.08", "1.08",
     &W::opMineralizationTempCoeff},
    {"Fraction of Dead Phytoplankton P Recycled to Organic Phosphorus)", "0.5", "0.0", "1.0",
     &W::deadPhytoPToOp},
    // The organic phosphorus group's own fraction, though it reads as the Phosphate row.
    {"Fraction of Dissolved Inorganic Phosphorus", "0.5", "0.0", "1.0", &W::dissolvedOpFraction},
    // Ratios
    {"Nitrogen/Crabon Ratio", "0.25", "0.0", "0.43", &W::nitrogenCarbonRatio},
    {"Phosphorus/Carbon Ratio", "0.025", "0.0", "0.24", &W::phosphorusCarbonRatio},
    {"Oxygen/Carbon Ratio", "2.667", "0.0", "2.667", &W::oxygenCarbonRatio},
    {"Carbon-Chlorophyll Ratio)", "50.0", "20.0", "50.0", &W::carbonChlorophyllRatio},
    // Settling Velocity
    {"Settling Velocity of Particulate PO4 (m/day)", "0.0", "0.0", "0.0", &W::po4SettlingVelocity},
    {"Settling Velocity of Phytoplankton (m/day)", "0.0", "0.0", "0.0", &W::phytoSettlingVelocity},
    {"Settling Velocity of CBOD (m/day)", "0.0", "0.0", "0.0", &W::cbodSettlingVelocity},
}};

// A group is kept as a length alone and its start is derived, so a row added to a group changes
// that group's size and kWqConstantCount but no offsets.
struct GroupSize {
  const char* name;
  int rows;
};
// In the order of the row blocks above; the groups start at rows 0, 4, 7, 8, 17, 21, 25, 29, 33
// and 37. Ratios must stay at index kRatiosGroup with the oxygen/carbon ratio at kFixedRatioRow,
// flat row 33 + 2 = 35, or the page locks another constant. No size may pass kWqConstantRowEdits,
// because UseValue indexes the page's row values by group row; Phytoplankton already fills all
// nine.
constexpr std::array<GroupSize, kWqConstantGroupCount> kGroupSizes = {{
    {"Ammonia", 4},
    {"Nitrate", 3},
    {"Phosphate", 1},
    {"Phytoplankton", 9},
    {"CBOD", 4},
    {"DO", 4},
    {"Organic N", 4},
    {"Organic P", 4},
    {"Ratios", 4},
    {"Settling Velocity", 3},
}};

constexpr int SumOfGroupSizes() {
  int sum = 0;
  for (const GroupSize& group : kGroupSizes) sum += group.rows;
  return sum;
}
// Only the total is compared, 4 + 3 + 1 + 9 + 4 + 4 + 4 + 4 + 4 + 3 = 40. Two size changes that
// cancel out still compile and shift constants into a neighbouring group.
static_assert(SumOfGroupSizes() == kWqConstantCount, "every constant belongs to one group");

}  // namespace

const std::array<WqConstantRow, kWqConstantCount>& WqConstantRows() { return kRows; }

// Adds the sizes of the groups before this one: for group 3 that is 4 + 3 + 1 = 8. A negative
// group gives 0, and one past the last gives 40, the table's end and no valid row.
int FirstConstantOf(int group) {
  int first = 0;
  for (int g = 0; g < group && g < kWqConstantGroupCount; ++g)
    first += kGroupSizes[static_cast<std::size_t>(g)].rows;
  return first;
}

const std::array<WqConstantGroup, kWqConstantGroupCount>& WqConstantGroups() {
  // Built on the first call and kept until the program ends. The spans view the flat table instead
  // of copying it, so row 0 of group 1 is the same object as WqConstantRows()[4].
  static const std::array<WqConstantGroup, kWqConstantGroupCount> groups = [] {
    std::array<WqConstantGroup, kWqConstantGroupCount> made{};
    for (int g = 0; g < kWqConstantGroupCount; ++g) {
      const GroupSize& size = kGroupSizes[static_cast<std::size_t>(g)];
      // subspan needs its range to lie inside the table; the static_assert ensures that, the last
      // group ending at 37 + 3 = 40.
      made[static_cast<std::size_t>(g)] = {
          size.name,
          std::span<const WqConstantRow>(kRows).subspan(
              static_cast<std::size_t>(FirstConstantOf(g)), static_cast<std::size_t>(size.rows))};
    }
    return made;
  }();
  return groups;
}
