// The flow parameter files: reading by position past any keyword lines, short and malformed
// files, the mirrored dry depth.

#include <gtest/gtest.h>

#include <string>

#include "ParameterSetFixture.h"

namespace {

class FlowParameterFiles : public ParameterSetTest {};

// A .flw_pmt with the given text in place of every keyword line.
std::string FlowFile(const std::string& keywords) {
  return keywords + "\r\n0.5\t9.8\t0.4\t2e-06\t32.207\t1.07645e-05\r\n" + keywords +
         "\r\n200\t0.02\t0.75\t1.5\t0.03\r\n" + keywords + "\r\n0\t0\t2\r\n" + keywords +
         "\r\n1\t0\t300\t30\t3\r\n" + keywords + "\r\n40\t0\t0\t5\t0\t7\r\n" + keywords +
         "\r\n4\r\n" + keywords + "\r\n0.001\t0.002\t0.003\r\n" + keywords + "\r\n1.25\r\n";
}

// The checks pick values by place: 300 and 3 are the third and fifth numbers of the fourth value
// line, 40, 5 and 7 the first, fourth and sixth of the fifth. A reader that slips by one number or
// line fails here.
void ExpectFlowFileValues(const CModelParameterSet& set) {
  EXPECT_EQ(set.coriolis, 0.5);
  EXPECT_EQ(set.gravity, 9.8);
  EXPECT_EQ(set.viscosity, 2e-06);
  EXPECT_EQ(set.simulationTime, 200);
  EXPECT_EQ(set.criticalDepth, 0.03);
  EXPECT_EQ(set.roughnessOption, 0);
  EXPECT_EQ(set.iterationMethod, 2);
  EXPECT_EQ(set.intermediateOutput, 300);
  EXPECT_EQ(set.monitorOutput, 3);
  EXPECT_EQ(set.historyOutput, 40);
  EXPECT_EQ(set.turbulenceOption, 5);
  EXPECT_EQ(set.quasiSteadyOption, 7);
  EXPECT_EQ(set.bedRoughnessOption, 4);
  EXPECT_EQ(set.d90, 0.003);
  EXPECT_EQ(set.calibrationFactor, 1.25);
}

TEST_F(FlowParameterFiles, FlowFileIgnoresWhateverTheKeywordLinesSay) {
  const std::string cases[] = {
      "Coriolis\tGravity",
      "",
      "1 2 3 4 5 6 7 8 9",  // numbers in a keyword line are still keywords
      std::string(99, 'k'),
      std::string(100, 'k'),
      std::string(250, 'k') + " written by another program",
  };
  for (const std::string& keywords : cases) {
    // The length can name the case because all six differ, and it keeps the long texts out of the
    // failure output.
    SCOPED_TRACE(keywords.size());
    // A new set per case keeps values from an earlier read from passing for this one.
    CModelParameterSet read;
    Point(read);
    Write(".flw_pmt", FlowFile(keywords));
    read.ReadFlowParameters();
    ExpectFlowFileValues(read);
  }
  // Line ends of one character read the same.
  Write(".flw_pmt", FlowFile("Keywords"));
  std::string lf = Read(".flw_pmt");
  std::erase(lf, '\r');
  Write(".flw_pmt", lf);
  set.ReadFlowParameters();
  ExpectFlowFileValues(set);
  EXPECT_EQ(settings.criticalDepth, 0.03);
}

TEST_F(FlowParameterFiles, ShortOrMalformedFlowFilesStopWhereTheyFail) {
  // Gravity, simulation time and iteration method come from the first, second and third value
  // lines, so together they show how far a read got. 9.81672, 100 and 1 are what the set holds
  // when the read stops before them.
  struct Case {
    const char* what;
    std::string bytes;
    double gravity, simulationTime;
    int iterationMethod;
  };
  // The text is cut just before the third value line, so 9.8 and 200 are read and the method stays
  // 1. In "K, 0.5, 9.8" the end of the file ends the number, and 9.8 still counts.
  const std::string full = FlowFile("K");
  const Case cases[] = {
      {"empty", "", 9.81672, 100, 1},
      {"keywords only", "K\r\n", 9.81672, 100, 1},
      {"cut after line 4", full.substr(0, full.find("0\t0\t2")), 9.8, 200, 1},
      {"letters for a value", "K\r\n0\tabc\t0.4\r\n", 9.81672, 100, 1},
      {"a value cut short", "K\r\n0.5\t9.8", 9.8, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CModelParameterSet read;
    Point(read);
    Write(".flw_pmt", c.bytes);
    read.ReadFlowParameters();
    EXPECT_EQ(read.gravity, c.gravity);
    EXPECT_EQ(read.simulationTime, c.simulationTime);
    EXPECT_EQ(read.iterationMethod, c.iterationMethod);
    EXPECT_EQ(read.calibrationFactor, 1.0);
  }
  // No depth read, none mirrored.
  settings.criticalDepth = 0.5;
  // The two depths start out different, so a mirror made without a depth having been read would
  // change 0.5 to 0.06.
  set.criticalDepth = 0.06;
  for (const char* extension : {".flw_pmt", ".nm_pmt"}) {
    Write(extension, "K\r\n0.5\t9.8\t0.4\t2e-06\t32.207\t1e-05\r\nK\r\n200\t0.02\r\n");
    set.ReadFlowParameters();
    set.ReadNumericalParameters();
    // Removing the file leaves the next pass with only its own extension to read.
    std::filesystem::remove(folder.File(std::string("run") + extension));
  }
  EXPECT_EQ(settings.criticalDepth, 0.5);
}

// These files hold the values without keyword lines, in the same places within their lines as in
// the combined file.
TEST_F(FlowParameterFiles, ComponentFilesRead) {
  Write(".nm_pmt", "50.00000000\t0.10000000\t0.25000000\t2.00000000\t0.02000000\r\n0\t0\t3\r\n");
  Write(".ph_pmt", "0.1\t9.7\t0.39\t0.000002\t32.207\t0.00001076\r\n");
  Write(".sm_pmt", "1\t0\t11\t12\t13\r\n14\t0\t0\t7\t0\t15\r\n");
  Write(".b90", "4\n0.001 0.002 0.003\n2.5\n");  // no fourth line
  set.ReadNumericalParameters();
  set.ReadPhysicalParameters();
  set.ReadOutputOptions();
  set.ReadBedRoughnessParameters();
  EXPECT_EQ(settings.criticalDepth, 0.02);
  EXPECT_EQ(set.criticalDepth, 0.02);
  EXPECT_EQ(set.roughnessOption, 0);
  EXPECT_EQ(set.iterationMethod, 3);
  EXPECT_EQ(set.gravity, 9.7);
  EXPECT_EQ(set.viscosity, 0.000002);
  EXPECT_EQ(set.intermediateOutput, 11);
  EXPECT_EQ(set.monitorOutput, 13);
  EXPECT_EQ(set.historyOutput, 14);
  EXPECT_EQ(set.turbulenceOption, 7);
  EXPECT_EQ(set.quasiSteadyOption, 15);
  EXPECT_EQ(set.bedRoughnessOption, 4);
  EXPECT_EQ(set.d50, 0.002);
  EXPECT_EQ(set.calibrationFactor, 2.5);
}

TEST_F(FlowParameterFiles, FlowWriterMirrorsTheDryDepthOnlyWhenWritten) {
  set.criticalDepth = 0.07;
  ASSERT_EQ(set.WriteFlowParameters(), 1);
  EXPECT_EQ(settings.criticalDepth, 0.07);
  set.criticalDepth = 0.09;
  // This folder is not created, so the write fails and 0.09 must not reach the settings.
  set.caseFolder = folder.File("nowhere");
  EXPECT_EQ(set.WriteFlowParameters(), 0);
  EXPECT_EQ(settings.criticalDepth, 0.07);
}

TEST_F(FlowParameterFiles, NumericalWriterWritesWeirAndVegetationOnlyWithItsFile) {
  std::filesystem::create_directory(folder.File("run.nm_pmt"));  // cannot be opened as a file
  EXPECT_EQ(set.WriteNumericalParameters(), 0);
  EXPECT_FALSE(std::filesystem::exists(folder.File("run.weir")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("run.vege")));
}

}  // namespace
