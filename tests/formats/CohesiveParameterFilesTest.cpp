// The cohesive-sediment parameter files: size groups, the layered bed samples, consolidation
// and floc parameters.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParameterSetFixture.h"

namespace {

// Gives these tests their own suite name on top of the shared fixture, whose Read and Write take a
// file's extension.
class CohesiveParameterFiles : public ParameterSetTest {};

using Values = CVariable::Values;

// The combined write reports false for a fresh set, yet the four files are there afterwards with
// zero counts or default constants.
TEST_F(CohesiveParameterFiles, FreshCohesiveFiles) {
  EXPECT_FALSE(set.WriteCohesiveFiles());
  EXPECT_EQ(Read(".cs_sgp"), "0\r\n");
  EXPECT_EQ(Read(".cs_sample"), "7\r\n0\r\n");
  EXPECT_EQ(Read(".cs_consld"), "1e-05\r\n10\r\n1e-07\r\n1e-07\r\n");
  EXPECT_EQ(Read(".cs_pmt"), "1e-08\r\n1e-08\r\n1e-08\r\n1e-08\r\n1e-08\r\n1e-08\r\n");
}

// Two classes, one layer, one sample.
const char kSample[] =
    "1\r\n1\r\n1\r\n0.2\r\n50\t0.25\t0.75\t\r\n1200\t0.5\t0.4\t0.6\t\r\n3\t0.1\r\n";

// kSample holds, in order, the layer count, the sample count, NSUR and the critical value 0.2.
// Then come the suspended concentration 50 with its two class fractions, the layer's density 1200
// and strength 0.5 with two more fractions, and the layer's age 3 and thickness 0.1.
TEST_F(CohesiveParameterFiles, CohesiveSamplesReadAndWriteBack) {
  Write(".cs_sgp", "2\r\n0.00001\r\n0.00002\r\n");
  Write(".cs_sample", kSample);
  // The size groups have to be read first: the class count they set decides how many fractions are
  // expected on the sample lines.
  set.ReadCohesiveSizeGroups();
  set.ReadCohesiveBedSamples();
  EXPECT_EQ(set.cohesiveSizeClassCount, 2);
  EXPECT_EQ(settings.cohesiveBedLayerCount, 1);
  CDataSet& curves = *set.cohesiveCurves;
  EXPECT_EQ(curves.GetVariable("CS_SGP")->GetValues(), (Values{0.00001, 0.00002}));
  CField* bed = curves.GetField("BED_FRACTION");
  // A curve has one value a sample, and its components spread over layers and classes. One layer
  // and two classes give the fractions two components and the density one.
  ASSERT_EQ(bed->GetComponentCount(), 2);
  EXPECT_EQ(bed->GetComponent(1)->GetValues(), (Values{0.6}));
  EXPECT_EQ(curves.GetField("DRY_DENSITY")->GetComponentCount(), 1);
  EXPECT_EQ(curves.GetField("DRY_DENSITY")->GetComponent(0)->GetValues(), (Values{1200}));
  EXPECT_EQ(curves.GetField("SUS_FRACTION")->GetComponent(1)->GetValues(), (Values{0.75}));
  EXPECT_EQ(curves.GetField("LAY_THICKNESS")->GetComponent(0)->GetValues(), (Values{0.1}));
  EXPECT_EQ(curves.GetVariable("CRITIC_DEP")->GetValues(), (Values{0.2}));

  ASSERT_EQ(set.WriteCohesiveBedSamples(), 1);
  // The text comes back byte for byte, including the tab that ends the lines with fractions.
  EXPECT_EQ(Read(".cs_sample"), kSample);
  ASSERT_EQ(set.WriteCohesiveSizeGroups(), 1);
  EXPECT_EQ(Read(".cs_sgp"), "2\r\n1e-05\r\n2e-05\r\n");

  // Read again: one of each curve, not two.
  set.ReadCohesiveBedSamples();
  EXPECT_EQ(curves.GetFieldCount(), 6);
  EXPECT_EQ(curves.GetVariableCount(), 4);
}

TEST_F(CohesiveParameterFiles, BedSamplesReadAgainKeepTheIdsOfTheirCurves) {
  Write(".cs_sgp", "2\r\n0.00001\r\n0.00002\r\n");
  Write(".cs_sample", kSample);
  set.ReadCohesiveSizeGroups();
  CDataSet& curves = *set.cohesiveCurves;
  // The second pass is the one that matters. If the sample series were replaced one at a time,
  // NSUR would be added while three others were still held and would get id 3 instead of 1.
  for (int read = 1; read <= 2; ++read) {
    SCOPED_TRACE("read " + std::to_string(read));
    set.ReadCohesiveBedSamples();
    // Series ids count the curves held before each was added: "CS_SGP" is 0, and all three
    // sample series go before any is added again.
    std::vector<int> ids;
    for (const char* name : {"CS_SGP", "NSUR", "CRITIC_DEP", "SUS_CON"})
      ids.push_back(curves.GetVariable(name)->GetId());
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3}));
    ids.clear();
    for (const char* name : {"SUS_FRACTION", "DRY_DENSITY", "SHEAR_STRENGTH", "LAY_AGE",
                             "LAY_THICKNESS", "BED_FRACTION"})
      ids.push_back(curves.GetField(name)->GetId());
    // Fields are numbered apart from the series, so their ids start at 0 again.
    EXPECT_EQ(ids, (std::vector<int>{0, 1, 2, 3, 4, 5}));
  }
}

TEST_F(CohesiveParameterFiles, CohesiveSamplesWithoutClasses) {
  // No size group file is read here, so the class count is zero and the lines hold no fractions:
  // 50 stands alone, and 1200 is followed only by the strength.
  Write(".cs_sample", "1\r\n1\r\n1\r\n0.2\r\n50\t\r\n1200\t0.5\t\r\n3\t0.1\r\n");
  set.ReadCohesiveBedSamples();
  EXPECT_EQ(set.cohesiveCurves->GetField("SUS_FRACTION"), nullptr);
  EXPECT_EQ(set.cohesiveCurves->GetField("BED_FRACTION"), nullptr);
  EXPECT_EQ(set.cohesiveCurves->GetField("LAY_AGE")->GetComponent(0)->GetValues(), (Values{3}));
  // The fraction fields do not exist without classes. The write returns 0 and leaves a file with
  // just the two counts.
  EXPECT_EQ(set.WriteCohesiveBedSamples(), 0);
  EXPECT_EQ(Read(".cs_sample"), "1\r\n1\r\n");
}

TEST_F(CohesiveParameterFiles, CohesiveCountsAndShortFiles) {
  // The file promises two values and holds one; the missing one reads as 0.
  Write(".cs_sgp", "2\r\n0.5\r\n");
  set.ReadCohesiveSizeGroups();
  EXPECT_EQ(set.cohesiveCurves->GetVariable("CS_SGP")->GetValues(), (Values{0.5, 0}));
  // A count of zero is taken over, but the curve read before is left in place with its two values.
  Write(".cs_sgp", "0\r\n");
  set.ReadCohesiveSizeGroups();
  EXPECT_EQ(set.cohesiveSizeClassCount, 0);
  EXPECT_EQ(set.cohesiveCurves->GetVariable("CS_SGP")->GetCount(), 2);

  Write(".cs_sample", "3\r\n0\r\n");  // no samples: only the counts change
  set.ReadCohesiveBedSamples();
  EXPECT_EQ(set.cohesiveBedLayerCount, 3);
  EXPECT_EQ(set.cohesiveCurves->GetFieldCount(), 0);

  // The first two texts have a negative count. In the third both counts are positive, but together
  // they ask for 10,000,000,000 layer entries. In each case the counts of the last good read, 3
  // and 0, have to stay.
  for (const char* bytes : {"-1\r\n1\r\n", "1\r\n-4\r\n", "100000\r\n100000\r\n"}) {
    SCOPED_TRACE(bytes);
    // Created anew on each pass, so a notice raised for one text cannot count for the next.
    CTestPlatform messages;
    messages.ExpectNotice();
    Write(".cs_sample", bytes);
    set.ReadCohesiveBedSamples();
    EXPECT_EQ(set.cohesiveBedLayerCount, 3);
    EXPECT_EQ(set.cohesiveSampleCount, 0);
  }
  CTestPlatform messages;
  messages.ExpectNotice();
  Write(".cs_sgp", "-2\r\n");
  set.ReadCohesiveSizeGroups();
  // The zero comes from the earlier good read; the refused -2 does not replace it.
  EXPECT_EQ(set.cohesiveSizeClassCount, 0);
}

TEST_F(CohesiveParameterFiles, CohesiveConstantsReadBack) {
  // Plain line feeds are read as well as the carriage return pairs that the writers produce.
  Write(".cs_consld", "1500\n12\n0.002\n0.003\n");
  Write(".cs_pmt", "1\n2\n3\n4\n5\n");  // short: the last keeps its value
  set.ReadCohesiveConsolidation();
  set.ReadCohesiveParameters();
  EXPECT_EQ(set.consolidatedDryDensity, 1500);
  EXPECT_EQ(set.dryDensityCoefficient, 0.003);
  EXPECT_EQ(set.flocErosionM, 5);
  EXPECT_EQ(set.flocErosionN, 1e-8);
}

}  // namespace
