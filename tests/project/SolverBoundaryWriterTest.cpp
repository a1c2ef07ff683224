/*
 * Checks how the node strings of a case become the six text files the solver reads. The tests add
 * strings through the fixture, or load them from a file, call Write and compare the files in the
 * case folder with the expected text. Strings are held head first, so the last one added is
 * written first in its inlet or outlet list, and zero-based nodes come out one-based. Writing is
 * all or nothing: an input that is missing or too short, or a target that cannot be opened, gives
 * 0, a message and the files as they were before.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "NodeStringFixture.h"
#include "formats/ModelParameterSet.h"

namespace {

// WriteOldFiles and ExpectOldFiles share this list, so a file planted by one is checked by the
// other. It has to match the members of SolverFiles.
const char* const kExtensions[] = {".bnd", ".hyd", ".rat", ".bdl", ".ssl", ".sd_tdl"};

class SolverBoundaryWriter : public NodeStringFixture {
 protected:
  // The tests fill this by position, in the order .bnd, .hyd, .rat, .bdl, .ssl, .sd_tdl. All
  // members are strings, so a changed order would still compile and compare the wrong files.
  struct SolverFiles {
    std::string bnd, hyd, rat, bdl, ssl, sdTdl;
  };

  int Write() { return project.WriteSolverBoundaryFiles(CaseFile(".nsg")); }

  void ExpectFiles(const SolverFiles& expected) {
    EXPECT_EQ(CTempFolder::Read(CaseFile(".bnd")), expected.bnd);
    EXPECT_EQ(CTempFolder::Read(CaseFile(".hyd")), expected.hyd);
    EXPECT_EQ(CTempFolder::Read(CaseFile(".rat")), expected.rat);
    EXPECT_EQ(CTempFolder::Read(CaseFile(".bdl")), expected.bdl);
    EXPECT_EQ(CTempFolder::Read(CaseFile(".ssl")), expected.ssl);
    EXPECT_EQ(CTempFolder::Read(CaseFile(".sd_tdl")), expected.sdTdl);
  }

  // Plants a text the writer would not produce, so that even an emptied or half-written file shows
  // up in ExpectOldFiles.
  void WriteOldFiles() {
    for (const char* extension : kExtensions)
      folder.Write(std::string("river_Case-1/river") + extension, "old\n");
  }
  void ExpectOldFiles() {
    for (const char* extension : kExtensions)
      EXPECT_EQ(CTempFolder::Read(CaseFile(extension)), "old\n") << extension;
  }

  // Two size classes with their diameters. They appear in the heads of the sediment files with
  // eight decimals, 0.001 as 0.00100000; the last line of this file does not appear there.
  void WriteSizeClassFile() {
    folder.Write("river_Case-1/river.sgp", "2\n0.001\n0.002\n3\t0.05\n");
  }
};

// All six files are written even without strings. The series length in their heads is then 1
// rather than 0, as in "2\t1": two classes, one row.
TEST_F(SolverBoundaryWriter, EmptyCase) {
  WriteSizeClassFile();
  ASSERT_EQ(Write(), 1);
  const std::string classes = "0.00100000\n0.00200000\n";
  ExpectFiles(
      {"0\t0\n0\n", "1\n", "1\n", "2\t1\n" + classes, "2\t1\n" + classes, "0\n2\t1\n" + classes});
  EXPECT_EQ(project.Boundary().m_nBoundarySizeClasses, 2);
}

TEST_F(SolverBoundaryWriter, InletsWithHydrographBedloadTotalDischargeAndVelocity) {
  WriteSizeClassFile();
  CNodeStringSegment& open = AddString(4, 4, 4, 6, 2);
  // The meaning of a flow type depends on the side. On this outlet 2 is an open boundary, written
  // to .rat with a count of 0; on an inlet 2 is a total discharge.
  open.flowBCType = 2;
  CNodeStringSegment& velocity = AddString(2, 0, 4, 0, 1);
  velocity.flowBCType = 1, velocity.flowAngle = 30.0, velocity.bcValue = 1.5;
  CNodeStringSegment& total = AddString(0, 4, 0, 7, 1);
  total.flowBCType = 2, total.bcValue = 25.0;
  CNodeStringSegment& hydro = AddString(0, 0, 0, 3, 1);
  hydro.flowBCType = 3;
  // Four rows of three columns. In .hyd the count becomes -4, the sign setting a hydrograph apart
  // from the single row of a fixed discharge, and 4 also heads the file as the longest series.
  hydro.hydrographFile = folder.Write("in.dhg", "4\n0 10 1\n60 20 2\n120 30 3\n180 40 4\n");
  hydro.sedimentBCType = 1;
  // The head gives classes, then rows; a row holds time, rate and one fraction per class. The
  // writer puts the rate before the time and the fractions on a line of their own: "0 2.5 0.3 0.7"
  // becomes "2.5 0" and "0.3 0.7".
  hydro.bedloadFile = folder.Write("in.bbc", "2\t2\n0\t2.5\t0.3\t0.7\t\n3600\t5\t0.4\t0.6\t\n");

  ASSERT_EQ(Write(), 1);
  const std::string classes = "0.00100000\n0.00200000\n";
  ExpectFiles({
      "3\t1\nINLET\n1\t1\t1\t4\nINLET\n1\t5\t1\t8\nINLET\n3\t1\t5\t1\nOUTLET\n5\t5\t5\t7\n0\n",
      "4\n"
      "INLET\n1\n-4\t0.00000000\n"
      "0.00000000\t10.00000000\t1.00000000\n60.00000000\t20.00000000\t2.00000000\n"
      "120.00000000\t30.00000000\t3.00000000\n180.00000000\t40.00000000\t4.00000000\n"
      "INLET\n2\n1\t0.00000000\n0.0\t25.00000000\n"
      "INLET\n3\n0\t30.00000000\n1.50000000\n1.50000000\n1.50000000\n",
      "1\nOUTLET\n1\t0\t0.00000000\n",
      "2\t2\n" + classes +
          "1\t2\n2.50000000\t0.00000000\n0.30000000\t0.70000000\t\n"
          "5.00000000\t3600.00000000\n0.40000000\t0.60000000\t\n",
      "2\t1\n" + classes,
      "0\n2\t1\n" + classes,
  });
  EXPECT_EQ(project.Picking().m_pCurrentNodeString, Main().GetHead());
}

// Four columns instead of three are no error: the write succeeds and the 3 rows still count for
// the head, but the inlet gets its number and nothing more.
TEST_F(SolverBoundaryWriter, AHydrographOfOtherColumnsGivesOnlyItsRowCount) {
  CNodeStringSegment& hydro = AddString(0, 0, 0, 3, 1);
  hydro.flowBCType = 3;
  hydro.hydrographFile = folder.Write("in.dhg", "3\n0 1 2 3\n1 1 2 3\n2 1 2 3\n");
  ASSERT_EQ(Write(), 1);
  EXPECT_EQ(CTempFolder::Read(CaseFile(".hyd")), "3\nINLET\n1\n");
}

TEST_F(SolverBoundaryWriter, TidalStageOutletWithSuspendedLoad) {
  // Without a size-class file the classes of the parameter set head the sediment files.
  project.ModelParameters().SetSizeClassCount(1);
  project.ModelParameters().SetSizeClassDiameter(0, 0.0005);
  CNodeStringSegment& level = AddString(2, 0, 4, 0, 2);
  // On an outlet type 1 is a fixed level, written as a single value with count 1; type 3 below
  // takes a rating curve from its file.
  level.flowBCType = 1, level.bcValue = 12.5;
  CNodeStringSegment& rating = AddString(0, 10, 4, 10, 2);
  rating.flowBCType = 3;
  rating.outletSeriesFile = folder.Write("out.rcv", "2\n1 10\n2 20\n");
  CNodeStringSegment& tidal = AddString(4, 4, 4, 6, 2);
  // Type 4 writes its row count negated, -3. With the tidal flag set the angle of 10 comes out as
  // 370, which is 360 more.
  tidal.flowBCType = 4, tidal.flowAngle = 10.0, tidal.tidalFlag = 1;
  tidal.outletSeriesFile = folder.Write("out.shg", "3\n0 1.5\n3600 2.5\n7200 1.5\n");
  tidal.sedimentBCType = 2;
  // The suspended load of this outlet goes to .sd_tdl, behind a leading count of 1. The .ssl file
  // gets no entry, yet its head still announces the 2 rows.
  tidal.suspendedLoadFile = folder.Write("out.sbc", "1\t2\n0\t0.1\t1\t\n3600\t0.2\t1\t\n");

  ASSERT_EQ(Write(), 1);
  ExpectFiles({
      "0\t3\nOUTLET\n5\t5\t5\t7\nOUTLET\n1\t11\t5\t11\nOUTLET\n3\t1\t5\t1\n0\n",
      "1\n",
      "3\n"
      "OUTLET\n1\t-3\t370.00000000\n0.00000000\t1.50000000\n3600.00000000\t2.50000000\n"
      "7200.00000000\t1.50000000\n"
      "OUTLET\n2\t2\t0.00000000\n1.00000000\t10.00000000\n2.00000000\t20.00000000\n"
      "OUTLET\n3\t1\t0.00000000\n12.50000000\n",
      "1\t1\n0.00050000\n",
      "1\t2\n0.00050000\n",
      "1\n1\t2\n0.00050000\n"
      "1\t2\n0.10000000\t0.00000000\n1.00000000\t\n0.20000000\t3600.00000000\n1.00000000\t\n",
  });
  EXPECT_EQ(project.Boundary().m_nBoundarySizeClasses, 1);
}

TEST_F(SolverBoundaryWriter, AMissingOrShortSeriesFileLeavesThePreviousFiles) {
  WriteOldFiles();
  CNodeStringSegment& hydro = AddString(0, 0, 0, 10, 1);
  hydro.flowBCType = 3;
  // A folder in place of the file counts as not found, while a count of 5 over two rows, or a
  // negative count, is reported as too few values. The two kinds differ in the ending of the
  // message.
  struct Case {
    const char* what;
    std::string path;
    const char* ending;
  } cases[] = {
      {"missing", folder.File("gone.dhg"), "\n, which could not be found.\n"},
      {"a folder", folder.File("river_Case-1"), "\n, which could not be found.\n"},
      {"fewer rows than announced", folder.Write("short.dhg", "5\n0 1\n60 2\n"),
       "\n, which holds fewer values than its head announces.\n"},
      {"a negative count", folder.Write("negative.dhg", "-5\n0 1\n"),
       "\n, which holds fewer values than its head announces.\n"},
  };
  // Messages pile up on the one platform across the cases, so each case looks at the next index.
  std::size_t shown = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    hydro.hydrographFile = c.path;
    platform.ExpectNotice();
    EXPECT_EQ(Write(), 0);
    ExpectMessage(shown++,
                  "The boundary condition defined at\nFrom (I,J) = 1, 1;  To (I,J) = 1, 11\n"
                  " requires the file\n" +
                      c.path + c.ending + "\nThe boundary files of the solver were not written.",
                  "QOVA_GUI-Boundary Condition Error");
    ExpectOldFiles();
  }
  // Type 2 needs no hydrograph, which takes the bad path of the last case out of play. With two
  // classes a row needs four values and this one has three, so the message has to name the bedload
  // file.
  hydro.flowBCType = 2;
  hydro.sedimentBCType = 3;
  hydro.bedloadFile = folder.Write("in.bbc", "2\t1\n0\t2.5\t0.3\n");  // a fraction short
  platform.ExpectNotice();
  EXPECT_EQ(Write(), 0);
  EXPECT_NE(platform.Messages().back().text.find("in.bbc"), std::string::npos);
  ExpectOldFiles();
}

// A class count near the largest int made the row length overflow: the series read as
// complete without values, and the bedload file was written from values never read.
TEST_F(SolverBoundaryWriter, ASedimentFileAnnouncingMoreThanItHoldsLeavesThePreviousFiles) {
  WriteOldFiles();
  WriteSizeClassFile();
  // INT_MAX classes plus the time and rate columns exceed an int, so the values needed for a row
  // must be worked out in a wider type or bounded first.
  const std::string bedload = folder.Write("in.bbc", "2147483647\t1\n");
  folder.Write("river_Case-1/river.nsg",
               "1\n0\t0\t0\t3\t1\t1\t1\t0\t0\t0\n0\t25\n" + bedload + "\n");
  ASSERT_EQ(project.LoadNodeStringFile(CaseFile(".nsg")), 1);
  // Makes sure the path came through the loader; otherwise the refusal below could be about some
  // other file.
  ASSERT_EQ(Main().GetHead()->bedloadFile, bedload);
  platform.ExpectNotice();
  EXPECT_EQ(Write(), 0);
  ExpectMessage(0,
                "The boundary condition defined at\nFrom (I,J) = 1, 1;  To (I,J) = 1, 4\n"
                " requires the file\n" +
                    bedload +
                    "\n, which holds fewer values than its head announces.\n"
                    "\nThe boundary files of the solver were not written.",
                "QOVA_GUI-Boundary Condition Error");
  ExpectOldFiles();
}

TEST_F(SolverBoundaryWriter, AShortSizeClassFileLeavesThePreviousFiles) {
  WriteOldFiles();
  // Three diameters announced, one present. This failure belongs to no node string, so it carries
  // the file error caption instead of the boundary condition one.
  folder.Write("river_Case-1/river.sgp", "3\n0.001\n");
  platform.ExpectNotice();
  EXPECT_EQ(Write(), 0);
  EXPECT_EQ(platform.Messages().back().caption, "QOVA_GUI-File Error");
  ExpectOldFiles();
}

TEST_F(SolverBoundaryWriter, AFileThatCannotBeOpenedLeavesEveryFileAsItWas) {
  WriteOldFiles();
  // A directory under the name of the target cannot be opened for writing whatever rights the test
  // runs with, which removing write permission would not ensure.
  std::filesystem::remove(CaseFile(".rat"));
  std::filesystem::create_directory(CaseFile(".rat"));
  platform.ExpectNotice();
  EXPECT_EQ(Write(), 0);
  ExpectMessage(0, "The \".rat\" file may be write protected or used by other application.",
                "QOVA_GUI-File Save Error");
  // The .rat entry is left out because it is now a directory and has no text to compare.
  for (const char* extension : {".bnd", ".hyd", ".bdl", ".ssl", ".sd_tdl"})
    EXPECT_EQ(CTempFolder::Read(CaseFile(extension)), "old\n") << extension;
}

}  // namespace
