// The sediment parameter files: the optional blocks, the bed samples with their porosity rule,
// the size-class limit, the two .bank layouts and the counts that do not fit the tables.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ParameterSetFixture.h"

namespace {

class SedimentParameterFiles : public ParameterSetTest {};

using Values = std::vector<double>;

// The lines of a .sed_pmt up to the class count (specific gravity 2.5, transport mode 4).
const std::string kSedimentHead =
    "O\r\n0\t0\t1\t0\r\nK\r\n2.5\t0\t1\t100\t0.01\t1\r\nK\r\n0\t1000\r\nK\r\n4\r\nK\r\n3\r\n"
    "K\r\n0\r\nK\r\n0\r\nK\r\n2\t2\r\nNumberofSizeClasses\r\n";

// A .sed_pmt from the class count on.
std::string SedimentFile(const std::string& rest) { return kSedimentHead + rest; }

TEST_F(SedimentParameterFiles, SedimentFileWithOneClassAndOneSample) {
  set.SetSizeClassCount(1);
  set.SetSizeClassDiameter(0, 0.001);
  set.sampleCount = 1;
  set.bedSamples[0].SetSizeClassCount(1);
  set.bedSamples[0].SetValue(0, 1.0);
  ASSERT_EQ(set.WriteSedimentParameters(), 1);
  const std::string bytes = Read(".sed_pmt");
  // Only the end of the file is compared, from the class count on. After the layer line come the
  // sample count 1, the sample's single fraction with a tab behind it, its porosity 0.4 on a line
  // of its own, and a last line from the Schmidt number 0.5 to the rock erosion coefficient 1e+06.
  const std::string tail =
      "NumberofSizeClasses\r\n1\r\nSizeGroup\r\n0.001\r\nNumberofBedLayers\tMinThickness\r\n"
      "3\t0.05\r\n1\r\n1\t\r\n0.4\r\n0.5\t0\t1e+06\r\n";
  // Without this check a file shorter than the tail would wrap the unsigned subtraction below, and
  // substr would throw instead of the test reporting a mismatch.
  ASSERT_GE(bytes.size(), tail.size());
  EXPECT_EQ(bytes.substr(bytes.size() - tail.size()), tail);
  // Written after it, from the same set.
  EXPECT_EQ(Read(".sgp"), "1\r\n0.001\r\n3\t0.05\r\n");
  EXPECT_FALSE(Read(".bank").empty());
  EXPECT_FALSE(Read(".ns_pmt").empty());
  EXPECT_FALSE(Read(".sd_pmt").empty());
}

// One file can hold the length while the other leaves it out. In mode 5 with options 1 and 2,
// .sed_pmt carries it but .ns_pmt ends after its options line. In the second step, mode 4 with
// both options at 1, .ns_pmt carries it too, with eight fixed decimals.
TEST_F(SedimentParameterFiles, AdaptationValuesFollowEachFilesOwnCondition) {
  set.adaptationLengthOption = 1;
  set.adaptationLength = 12.5;
  set.sedimentTransportOption = 5;
  ASSERT_EQ(set.WriteSedimentParameters(), 1);
  EXPECT_NE(Read(".sed_pmt").find("AdaptationLength\r\n12.5\r\n"), std::string::npos);
  EXPECT_EQ(Read(".ns_pmt"), "5\r\n0\r\n0\r\n0\r\n1\t2\r\n");

  set.sedimentTransportOption = 4;
  set.adaptationFactorOption = 1;
  ASSERT_EQ(set.WriteSedimentTransportOptions(), 1);
  EXPECT_EQ(Read(".ns_pmt"), "4\r\n0\r\n0\r\n0\r\n1\t1\r\n12.50000000\r\n");
}

TEST_F(SedimentParameterFiles, OptionalBlocksKeepTheKeywordsAsTheSolverSpellsThem) {
  // Mode 6 with both options at 1 brings in the length, the factor and the cohesive settings, in
  // that order. In kSedimentHead, by contrast, mode 4 with options 2 and 2 goes straight from the
  // options to the class count. With no samples, the count 0 is followed directly by the closing
  // line.
  set.sedimentTransportOption = 6;
  set.adaptationLengthOption = 1;
  set.adaptationFactorOption = 1;
  set.adaptationLength = 12.5;
  set.adaptationFactor = 0.002;
  set.SetSizeClassCount(1);
  set.SetSizeClassDiameter(0, 0.001);
  ASSERT_EQ(set.WriteSedimentParameters(), 1);
  // "TimeAsjust" and "AdapatationFactor" are spelled so in every file the solver reads.
  EXPECT_EQ(Read(".sed_pmt"),
            "Other\tOther\tOther\tOther\r\n0\t0\t1\t0\r\n"
            "SpecificGravity\tOther\tTimeStepFactor\tTimeAsjust\tBedChangeLimit\tOther\r\n"
            "2.65\t0\t1\t100\t0.01\t1\r\n"
            "CurvatureOption\tAverageWidth\r\n0\t1000\r\n"
            "SedimentTransportOption\r\n6\r\nTransportEquation\r\n0\r\n"
            "RoughnessCalculationMethod\r\n0\r\nSteadyOrUnsteady\r\n0\r\n"
            "AdaptationLengthOption\tAdaptationFactorOption\r\n1\t1\r\n"
            "AdaptationLength\r\n12.5\r\n"
            "AdapatationFactor\r\n0.002\r\n"
            "CohesiveSedimentSettings\r\n10\t1.5\t4\t0.0001\t1\t0.5\t0\r\n"
            "NumberofSizeClasses\r\n1\r\nSizeGroup\r\n0.001\r\n"
            "NumberofBedLayers\tMinThickness\r\n3\t0.05\r\n0\r\n0.5\t0\t1e+06\r\n");
}

TEST_F(SedimentParameterFiles, PorosityOutsideMinusOneToOneIsReadAs04) {
  const double read[] = {1.5, -2, 0.999, 1.0, -1.0};
  // The limits themselves count as valid: 1.0 and -1.0 are kept, while 1.5 and -2 turn into 0.4.
  const double kept[] = {0.4, 0.4, 0.999, 1.0, -1.0};
  std::string samples = "5\r\n";
  // Samples are laid out in two runs, first one fraction line per sample and then one porosity
  // line per sample, so the five take ten lines after their count.
  for (int s = 0; s < 5; ++s) samples += "1\t\r\n";
  for (double porosity : read) samples += std::to_string(porosity) + "\r\n";
  Write(".sed_pmt",
        SedimentFile("1\r\nSizeGroup\r\n0.002\r\nK\r\n3\t0.05\r\n" + samples + "0.6\t1\t2000\r\n"));
  set.ReadSedimentParameters();
  ASSERT_EQ(set.sampleCount, 5);
  for (int s = 0; s < 5; ++s) EXPECT_EQ(set.bedSamples[s].GetPorosity(), kept[s]) << read[s];
  EXPECT_EQ(set.schmidtNumber, 0.6);
  EXPECT_EQ(set.rockErosionCoefficient, 2000);
  EXPECT_EQ(set.transportEquation, 3);
  EXPECT_EQ(settings.bedSampleCount, 5);
}

TEST_F(SedimentParameterFiles, SedimentFileWithoutClassesStillReadsItsSamples) {
  // With a class count of 0 no diameter follows SizeGroup, but each sample still has its fraction
  // line, here an empty one. The two blank lines have to be passed before 0.3 and 0.35 are taken
  // as porosities.
  Write(".sed_pmt", SedimentFile("0\r\nSizeGroup\r\nNumberofBedLayers\tMinThickness\r\n5\t0.2\r\n"
                                 "2\r\n\r\n\r\n0.3\r\n0.35\r\n0.6\t1\t2000\r\n"));
  set.ReadSedimentParameters();
  EXPECT_EQ(set.numberOfSizeClasses, 0);
  EXPECT_EQ(set.numberOfBedLayers, 5);
  EXPECT_EQ(set.minThickness, 0.2);
  ASSERT_EQ(set.sampleCount, 2);
  // The porosity is the last of a sample's values, behind one fraction per class, so with no
  // classes it is the only one.
  EXPECT_EQ(set.bedSamples[1].GetValues(), (Values{0.35}));
  EXPECT_EQ(set.schmidtNumber, 0.6);
}

// A file that ends early is accepted, unlike one whose counts do not fit. The counts size the
// tables, and entries the file does not reach keep their initial values: of three diameters only
// 0.002 is given, so the other two stay at 0.000001.
TEST_F(SedimentParameterFiles, ShortSedimentFileKeepsTheSizingOfItsTables) {
  Write(".sed_pmt", SedimentFile("3\r\nSizeGroup\r\n0.002\r\n"));
  set.ReadSedimentParameters();
  EXPECT_EQ(set.numberOfSizeClasses, 3);
  EXPECT_EQ(set.sizeClassDiameters, (Values{0.002, 0.000001, 0.000001}));
  EXPECT_EQ(set.numberOfBedLayers, 3);
  EXPECT_EQ(set.specificGravity, 2.5);

  Write(".sed_pmt", SedimentFile("1\r\nSizeGroup\r\n0.002\r\nK\r\n3\t0.05\r\n2\r\n0.5\t\r\n"));
  set.ReadSedimentParameters();
  ASSERT_EQ(set.sampleCount, 2);
  EXPECT_EQ(set.bedSamples[0].GetValues(), (Values{0.5, 0.4}));
  EXPECT_EQ(set.bedSamples[1].GetValues(), (Values{0.0, 0.4}));
}

TEST_F(SedimentParameterFiles, CountsThatDoNotFitRefuseTheWholeFile) {
  struct Case {
    const char* what;
    const char* extension;
    std::string bytes;
  };
  const Case cases[] = {
      {"501 samples", ".sed_pmt",
       SedimentFile("1\r\nSizeGroup\r\n0.002\r\nK\r\n3\t0.05\r\n501\r\n")},
      {"negative samples", ".sed_pmt",
       SedimentFile("1\r\nSizeGroup\r\n0.002\r\nK\r\n3\t0.05\r\n-1\r\n")},
      {"negative classes", ".sed_pmt", SedimentFile("-2\r\nSizeGroup\r\n")},
      {"more classes than the file has bytes", ".sed_pmt", SedimentFile("2000000000\r\n")},
      {"three banks", ".bank", "3\t0\r\n2\t1\t30\r\n4\t1\t30\r\n6\t1\t30\r\n"},
      {"negative banks", ".bank", "-1\t0\r\n"},
      {"21 classes in the size-class file", ".sgp", "21\r\n0.001\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CTestPlatform messages;
    messages.ExpectNotice();
    CModelParameterSet read;
    Point(read);
    // Differs from the initial 0, so the check after the refusal can tell a restored count from a
    // cleared one.
    read.sampleCount = 1;
    Write(c.extension, c.bytes);
    read.ReadSedimentParameters();
    read.ReadBankErosionParameters();
    read.ReadSizeClassFile();
    // All three readers run in each case, and a missing file adds no message. If this file stayed,
    // the .bank cases would meet a refused .sed_pmt as well and count a second message.
    std::filesystem::remove(folder.File(std::string("run") + c.extension));

    EXPECT_EQ(read.specificGravity, 2.65);  // read before the count: back as it was
    EXPECT_EQ(read.sedimentTransportOption, 0);
    EXPECT_EQ(read.numberOfSizeClasses, 0);
    EXPECT_EQ(read.sampleCount, 1);
    EXPECT_EQ(read.bankCount, 0);
    EXPECT_EQ(settings.bedSampleCount, 1);
    EXPECT_EQ(settings.sizeClassCount, 1);
    ASSERT_EQ(messages.Messages().size(), 1u);
    EXPECT_EQ(messages.Messages()[0].caption, "QOVA_GUI-File Error");
    EXPECT_EQ(messages.Messages()[0].icon, MessageIcon::Exclamation);
  }
}

// The limit of 20 classes belongs to .sgp alone. With 21 its writer returns 0 and leaves the old
// file as it was, while WriteSedimentParameters still writes .sed_pmt and returns 1.
TEST_F(SedimentParameterFiles, SizeClassFileLimit) {
  Write(".sgp", "old");
  set.SetSizeClassCount(21);
  EXPECT_EQ(set.WriteSizeClassFile(), 0);
  EXPECT_EQ(Read(".sgp"), "old");
  ASSERT_EQ(set.WriteSedimentParameters(), 1);
  EXPECT_EQ(Read(".sgp"), "old");
  EXPECT_NE(Read(".sed_pmt").find("NumberofSizeClasses\r\n21\r\n"), std::string::npos);

  set.SetSizeClassCount(20);
  EXPECT_EQ(set.WriteSizeClassFile(), 1);

  // A class count of 0 makes the reader ignore the file: the 9 layers behind it do not reach the
  // set either.
  Write(".sgp", "0\r\n9\t0.5\r\n");
  set.ReadSizeClassFile();
  EXPECT_EQ(set.numberOfSizeClasses, 20);
  EXPECT_EQ(set.numberOfBedLayers, 3);
}

TEST_F(SedimentParameterFiles, BankFileLayouts) {
  const std::string rest =
      "2\t1.5\t30\r\n8\t2\t45\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n";
  // The older file has no option, so this value must survive. The two layouts can only be told
  // apart by their first line: read as a plain run of numbers, the 2 that begins the first bank
  // row would become the option and move every later value by one place.
  set.bankOption = 5;
  Write(".bank", "2\r\n" + rest);  // the older layout: the count alone
  set.ReadBankErosionParameters();
  EXPECT_EQ(set.bankCount, 2);
  EXPECT_EQ(set.bankOption, 5);
  EXPECT_EQ(set.bankLocation[1], 8);
  EXPECT_EQ(set.bankSlope[1], 45);
  EXPECT_EQ(set.materialD50, 7);
  EXPECT_EQ(set.bankHistoryInterval, 9);

  Write(".bank", "2\t1\r\n" + rest);
  set.ReadBankErosionParameters();
  EXPECT_EQ(set.bankOption, 1);
  EXPECT_EQ(set.bankHeight[0], 1.5);
}

TEST_F(SedimentParameterFiles, SamplesThatDisagreeWithTheClassesAreNotWritten) {
  Write(".sed_pmt", "old");
  set.SetSizeClassCount(3);
  set.sampleCount = 1;
  set.bedSamples[0].SetSizeClassCount(2);
  EXPECT_EQ(set.WriteSedimentParameters(), 0);
  EXPECT_EQ(Read(".sed_pmt"), "old");

  set.bedSamples[0].SetSizeClassCount(3);
  set.sampleCount = 501;
  EXPECT_EQ(set.WriteSedimentParameters(), 0);
  set.sampleCount = 1;
  EXPECT_EQ(set.WriteSedimentParameters(), 1);

  // Unlike an .sgp left out for its class count, a refused .bank makes the whole write report 0.
  set.bankCount = 3;
  EXPECT_EQ(set.WriteBankErosionParameters(), 0);
  // .sed_pmt is written, but a companion file was not.
  EXPECT_EQ(set.WriteSedimentParameters(), 0);
}

TEST_F(SedimentParameterFiles, GeneralAndTransportFilesRead) {
  Write(".sd_pmt",
        "0\t0\t1\t0\r\n2.70000000\t0.00000000\t1.50000000\t40\t0.02000000\t1\r\n"
        "1\t500.00000000\r\n0.60000000\r\n1\r\n300.00000000\r\n0.12500000\r\n");
  Write(".ns_pmt", "6\r\n5\r\n4\r\n1\r\n1\t1\r\n1\t2\t3\t4\t5\t6\t7\r\n");
  set.ReadSedimentGeneralParameters();
  set.ReadSedimentTransportOptions();
  EXPECT_EQ(set.specificGravity, 2.7);
  EXPECT_EQ(set.timeStepFactor, 1.5);  // a foreign 0.00000000 does not shift it
  EXPECT_EQ(set.timeAdjust, 40);
  EXPECT_EQ(set.averageWidth, 500);
  EXPECT_EQ(set.extraSedimentValue, 0.125);
  EXPECT_EQ(set.transportEquation, 5);
  // Mode 6 carries neither adaptation value, only the cohesive settings.
  EXPECT_EQ(set.adaptationLength, 1.0);
  // This assertion rules out a shift. A reader that took the next number for a length would also
  // leave adaptationLength at 1, but the settings would then start one place late and the last
  // would not be 7.
  EXPECT_EQ(set.cohesiveSettings[6], 7);
}

}  // namespace
