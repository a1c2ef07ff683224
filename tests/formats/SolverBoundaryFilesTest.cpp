/*
 * Checks the writer that turns one set of boundary strings into a group of solver files sharing a
 * base path and differing in extension. The strings carry zero-based grid indices and the text is
 * one-based, with inlets ahead of outlets whatever their order in the content. Sediment series go
 * to the .bdl file, padded with zeros when they are too short. The group is treated as a unit: if
 * one file cannot be opened, the others must keep their old text.
 */
#include "formats/SolverBoundaryFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"

namespace {

const char* const kExtensions[] = {".bnd", ".hyd", ".rat", ".bdl", ".ssl", ".sd_tdl"};

// Takes the indices zero-based, as the content holds them; the writer adds the one. The other
// fields keep their defaults until a test sets them.
SolverBoundaryString String(bool inlet, int number, int i1, int j1, int i2, int j2) {
  SolverBoundaryString s;
  s.inlet = inlet;
  s.number = number;
  s.I1 = i1, s.J1 = j1, s.I2 = i2, s.J2 = j2;
  return s;
}

TEST(SolverBoundaryFiles, RangesAreOneBasedInletsFirst) {
  SolverBoundaryFilesContent content;
  SolverBoundaryString outlet = String(false, 1, 4, 9, 6, 9);
  outlet.flowBCType = 2;
  outlet.flowAngle = 45.0;
  SolverBoundaryString inlet = String(true, 1, 0, 2, 0, 7);
  inlet.flowBCType = 2;
  inlet.bcValue = 150.0;
  // The outlet is put first on purpose, so the inlet can lead in the .bnd file only if the writer
  // sorts them. Its range 0,2 to 0,7 comes out as 1 3 1 8, and the outlet's 4,9 to 6,9 as 5 10 7
  // 10.
  content.strings = {outlet, inlet};
  content.sizeClasses = 1;
  content.diameters = {0.002};

  CTempFolder folder;
  const std::string base = folder.File("river");
  ASSERT_TRUE(WriteSolverBoundaryFiles(base, content).Ok());
  EXPECT_EQ(CTempFolder::Read(base + ".bnd"), "1\t1\nINLET\n1\t3\t1\t8\nOUTLET\n5\t10\t7\t10\n0\n");
  EXPECT_EQ(CTempFolder::Read(base + ".hyd"), "1\nINLET\n1\n1\t0.00000000\n0.0\t150.00000000\n");
  EXPECT_EQ(CTempFolder::Read(base + ".rat"), "1\nOUTLET\n1\t0\t45.00000000\n");
  EXPECT_EQ(CTempFolder::Read(base + ".bdl"), "1\t1\n0.00200000\n");
  EXPECT_EQ(LastSedimentSeriesClasses(content), 1) << "the size classes without any series";
}

// A series that holds fewer values than its rows ask for is written as zeros beyond them,
// never read past its end.
TEST(SolverBoundaryFiles, ASeriesShorterThanItsRowsIsNeverReadPastItsEnd) {
  SolverBoundaryFilesContent content;
  SolverBoundaryString inlet = String(true, 1, 0, 0, 0, 3);
  inlet.sedimentBCType = 1;
  // One size class and two rows, but no values at all. Each row takes three numbers over two lines
  // in the .bdl file, so six zeros are expected.
  inlet.bedload = SedimentSeries{1, 2, {}};
  content.strings = {inlet};
  CTempFolder folder;
  const std::string base = folder.File("river");
  ASSERT_TRUE(WriteSolverBoundaryFiles(base, content).Ok());
  EXPECT_EQ(CTempFolder::Read(base + ".bdl"),
            "0\t2\n1\t2\n"
            "0.00000000\t0.00000000\n0.00000000\t\n0.00000000\t0.00000000\n0.00000000\t\n");
  // The 1 comes from the inlet's series, since this test never sets the content's own number of
  // size classes.
  EXPECT_EQ(LastSedimentSeriesClasses(content), 1);
}

TEST(SolverBoundaryFiles, AFileThatCannotBeOpenedLeavesEveryFileAsItWas) {
  CTempFolder folder;
  const std::string base = folder.File("river");
  for (const char* extension : kExtensions) folder.Write(std::string("river") + extension, "old\n");
  // A directory under the file's name cannot be opened for writing, which makes the failure
  // certain. The file has to go first, because a directory cannot be created where a file of that
  // name stands.
  std::filesystem::remove(base + ".ssl");
  std::filesystem::create_directory(base + ".ssl");
  const FileOutcome outcome = WriteSolverBoundaryFiles(base, SolverBoundaryFilesContent());
  EXPECT_EQ(outcome.status, FileStatus::Missing);
  EXPECT_EQ(outcome.message,
            "The \".ssl\" file may be write protected or used by other application.");
  EXPECT_EQ(outcome.caption, "QOVA_GUI-File Save Error");
  for (const char* extension : kExtensions) {
    // This name is now a directory and has no text to compare. The remaining five must still read
    // "old", so none of them may be emptied before the whole group is known to open.
    if (std::string(extension) == ".ssl") continue;
    EXPECT_EQ(CTempFolder::Read(base + extension), "old\n") << extension;
  }
}

}  // namespace
