// The boundary-condition import of the model file loader: the series files of the node
// strings brought into the case folder.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "LoaderFixture.h"

namespace {

// The three reals that close a header line, in the eight-decimal form the import writes. The
// leading tab and the line end let it follow the seventh field directly, and using it in the input
// as well keeps header differences out of tests about something else.
const char* const kZeros = "\t0.00000000\t0.00000000\t0.00000000\n";
const char* const kQuestionCaption = "QOVA_GUI-Boundary Condition Error";

class NodeStringImport : public LoaderFixture {
 protected:
  // The text is compared as a whole, so the odd spaces around the line breaks belong to it. The
  // range is given one-based, the path as the node string file has it.
  std::string Question(const std::string& range, const std::string& path) const {
    return "The boundary condition defined at\n" + range + "\n requires the file\n" + path +
           "\n, which could not be found.\n\nDo you want to search this file? \n"
           "Otherwise the boundary condition will be deleted.";
  }
};

// The first path is right but for its backslashes. The second names a folder without the file,
// which lies beside river.nsg instead. Both must be found without a question.
TEST_F(NodeStringImport, FilesFoundWhereTheySayOrBesideAreCopiedIntoTheCase) {
  folder.Write("old/in.dhg", "1\n0 5\n");
  folder.Write("in.bbc", "1 1\n0 1 1\n");
  std::string windowsStyle = folder.File("old/in.dhg");
  std::replace(windowsStyle.begin(), windowsStyle.end(), '/', '\\');
  // Seven integers and three reals make the header: i1, j1, i2, j2, then three codes. Here the
  // sixth code, 3, goes with a line holding a real and a path, and the seventh, 1, with a line
  // holding a bed load path alone.
  folder.Write("river.nsg", "1\n0\t0\t0\t10\t1\t3\t1\t0.5\t0\t2\n12.5\t" + windowsStyle + "\n" +
                                folder.File("gone/in.bbc") + "\n");
  loader.ImportNodeStringFile(Base());
  EXPECT_EQ(CTempFolder::Read(InCase("in.dhg")), "1\n0 5\n");
  EXPECT_EQ(CTempFolder::Read(InCase("in.bbc")), "1 1\n0 1 1\n");
  EXPECT_EQ(CTempFolder::Read(Nsg()),
            "1\n0\t0\t0\t10\t1\t3\t1\t0.50000000\t0.00000000\t2.00000000\n12.50000000\t" +
                InCase("in.dhg") + "\n" + InCase("in.bbc") + "\n")
      << "the header reals are carried through";
}

TEST_F(NodeStringImport, AMissingFileIsAskedForAndNoKeepsItsPath) {
  const std::string written = "D:\\old\\out.rcv";
  folder.Write("river.nsg",
               "1\n0\t0\t0\t10\t2\t3\t0" + std::string(kZeros) + "0\t" + written + "\n");
  // Answers are queued before the import runs, because the question comes up in the middle of it.
  platform.QueueAnswer(MessageAnswer::No);
  loader.ImportNodeStringFile(Base());
  // Indexes 0, 0 to 0, 10 in the file are shown as 1, 1 to 1, 11.
  ExpectMessage(0, Question("From (I,J) = 1, 1;  To (I,J) = 1, 11", written), kQuestionCaption,
                MessageButtons::YesNo, MessageIcon::Question);
  EXPECT_EQ(CTempFolder::Read(Nsg()),
            "1\n0\t0\t0\t10\t2\t3\t0" + std::string(kZeros) + "0.00000000\t" + written + "\n");
}

// Adding one to 2147483647 does not fit a 32-bit int, so the one-based index has to be computed in
// a wider type to read 2147483648.
TEST_F(NodeStringImport, TheQuestionNamesTheLargestIndexOneBased) {
  const std::string bytes = "1\n2147483647\t0\t0\t0\t1\t3\t0\t0\t0\t0\n0\tnofile.dhg\n";
  folder.Write("river.nsg", bytes);
  platform.QueueAnswer(MessageAnswer::No);
  loader.ImportNodeStringFile(Base());
  ExpectMessage(0, Question("From (I,J) = 2147483648, 1;  To (I,J) = 1, 1", "nofile.dhg"),
                kQuestionCaption, MessageButtons::YesNo, MessageIcon::Question);
  EXPECT_EQ(CTempFolder::Read(Nsg()),
            "1\n2147483647\t0\t0\t0\t1\t3\t0" + std::string(kZeros) + "0.00000000\tnofile.dhg\n");
}

TEST_F(NodeStringImport, BothSedimentFilesAreAskedForBedloadFirst) {
  const std::string picked = folder.Write("old/picked.bbc", "1 1\n0 1 1\n");
  // With the sixth code 0 there is no line with a real and a path. The seventh, 3, brings two
  // sediment paths, bed load before suspended load.
  folder.Write("river.nsg",
               "1\n2\t0\t4\t0\t1\t0\t3" + std::string(kZeros) + "x/a.bbc\n" + "x/b.sbc\n");
  platform.QueueAnswer(MessageAnswer::Yes);
  platform.QueueFileName(picked);
  platform.QueueAnswer(MessageAnswer::Yes);
  // No file name stands for a cancelled dialog. After it the written path x/b.sbc stays, just as
  // after the answer No, while the first string file becomes picked.bbc in the case folder.
  platform.QueueFileName(std::nullopt);
  loader.ImportNodeStringFile(Base());
  // Asserted, not just expected, because the checks below index into the list.
  ASSERT_EQ(platform.Messages().size(), 2u);
  const std::string range = "From (I,J) = 3, 1;  To (I,J) = 5, 1";
  ExpectMessage(0, Question(range, "x/a.bbc"), kQuestionCaption, MessageButtons::YesNo,
                MessageIcon::Question);
  ExpectMessage(1, Question(range, "x/b.sbc"), kQuestionCaption, MessageButtons::YesNo,
                MessageIcon::Question);
  ASSERT_EQ(platform.FileDialogs().size(), 2u);
  EXPECT_EQ(platform.FileDialogs()[0].request.title, "Search a Bed Load Boundary Condition File");
  EXPECT_EQ(platform.FileDialogs()[0].request.filter,
            "Bed Load Boundary Condition Files (*.bbc)|*.bbc||");
  EXPECT_EQ(platform.FileDialogs()[1].request.title,
            "Search a Suspended Load Boundary Condition File");
  EXPECT_EQ(CTempFolder::Read(Nsg()),
            "1\n2\t0\t4\t0\t1\t0\t3" + std::string(kZeros) + InCase("picked.bbc") + "\nx/b.sbc\n");
}

// Copying by name alone would put old/river.geo over the mesh of the case. A file with another
// extension therefore stays where it is and keeps its path, and so does a series file that already
// lies in the case folder.
TEST_F(NodeStringImport, OnlySeriesFilesAreCopiedAndNeverOntoThemselves) {
  folder.Write("river_Case-1/river.geo", "the case's own mesh");
  folder.Write("old/river.geo", "not a hydrograph");
  const std::string inCase = folder.Write("river_Case-1/out.shg", "1\n0 1\n");
  const std::string foreign = folder.File("old/river.geo");
  // The codes 2 and 4 of the second string go with one more line after the path, the closing 1,
  // which must come through unchanged.
  folder.Write("river.nsg",
               "2\n"
               "0\t0\t0\t10\t1\t3\t0" +
                   std::string(kZeros) + "0\t" + foreign + "\n" + "4\t0\t4\t10\t2\t4\t0" + kZeros +
                   "0\t" + inCase + "\n1\n");
  loader.ImportNodeStringFile(Base());
  EXPECT_EQ(CTempFolder::Read(InCase("river.geo")), "the case's own mesh");
  EXPECT_EQ(CTempFolder::Read(inCase), "1\n0 1\n");
  EXPECT_EQ(CTempFolder::Read(Nsg()),
            "2\n"
            "0\t0\t0\t10\t1\t3\t0" +
                std::string(kZeros) + "0.00000000\t" + foreign + "\n" + "4\t0\t4\t10\t2\t4\t0" +
                kZeros + "0.00000000\t" + inCase + "\n1\n");
}

// The second in.dhg has other bytes and becomes in_2.dhg. The third string names the first file
// again and must share its copy, not get one of its own.
TEST_F(NodeStringImport, TwoFilesOfOneNameKeepTheirOwnCopies) {
  std::filesystem::create_directory(folder.File("upper"));
  const std::string upper = folder.Write("upper/in.dhg", "1\n0 5\n");
  const std::string lower = folder.Write("old/in.dhg", "1\n0 9\n");
  folder.Write("river.nsg",
               "3\n"
               "0\t0\t0\t10\t1\t3\t0" +
                   std::string(kZeros) + "0\t" + upper + "\n" + "4\t0\t4\t10\t1\t3\t0" + kZeros +
                   "0\t" + lower + "\n" + "0\t0\t4\t0\t1\t3\t0" + kZeros + "0\t" + upper + "\n");
  loader.ImportNodeStringFile(Base());
  EXPECT_EQ(CTempFolder::Read(InCase("in.dhg")), "1\n0 5\n");
  EXPECT_EQ(CTempFolder::Read(InCase("in_2.dhg")), "1\n0 9\n");
  EXPECT_EQ(CTempFolder::Read(Nsg()),
            "3\n"
            "0\t0\t0\t10\t1\t3\t0" +
                std::string(kZeros) + "0.00000000\t" + InCase("in.dhg") + "\n" +
                "4\t0\t4\t10\t1\t3\t0" + kZeros + "0.00000000\t" + InCase("in_2.dhg") + "\n" +
                "0\t0\t4\t0\t1\t3\t0" + kZeros + "0.00000000\t" + InCase("in.dhg") + "\n");
}

TEST_F(NodeStringImport, AFileOfTheCaseIsNeverReplacedByAnotherOfItsName) {
  std::filesystem::create_directory(folder.File("same"));
  const std::string inCase = folder.Write("river_Case-1/in.dhg", "1\n0 5\n");
  const std::string other = folder.Write("old/in.dhg", "1\n0 9\n");
  const std::string same = folder.Write("same/in.dhg", "1\n0 5\n");
  // The foreign file comes first on purpose: an import that overwrote in.dhg would do so before
  // reaching the second string, which uses the one in the case. The third file has the bytes of
  // the case's in.dhg, so its string is pointed there.
  folder.Write("river.nsg",
               "3\n"
               "0\t0\t0\t10\t1\t3\t0" +
                   std::string(kZeros) + "0\t" + other + "\n" + "4\t0\t4\t10\t1\t3\t0" + kZeros +
                   "0\t" + inCase + "\n" + "0\t0\t4\t0\t1\t3\t0" + kZeros + "0\t" + same + "\n");
  loader.ImportNodeStringFile(Base());
  EXPECT_EQ(CTempFolder::Read(inCase), "1\n0 5\n") << "the string that uses it still finds it";
  EXPECT_EQ(CTempFolder::Read(InCase("in_2.dhg")), "1\n0 9\n");
  EXPECT_FALSE(std::filesystem::exists(InCase("in_3.dhg"))) << "a file of the same bytes is reused";
  EXPECT_EQ(CTempFolder::Read(Nsg()),
            "3\n"
            "0\t0\t0\t10\t1\t3\t0" +
                std::string(kZeros) + "0.00000000\t" + InCase("in_2.dhg") + "\n" +
                "4\t0\t4\t10\t1\t3\t0" + kZeros + "0.00000000\t" + inCase + "\n" +
                "0\t0\t4\t0\t1\t3\t0" + kZeros + "0.00000000\t" + InCase("in.dhg") + "\n");
}

TEST_F(NodeStringImport, AnEmptyOrShortFileIsLeftAlone) {
  // A count of zero, a count of two with one string present, and a negative count. The bytes must
  // match exactly: even the short file, whose header could be read, does not get its reals
  // rewritten with eight decimals.
  for (const char* bytes : {"0\nanything\n", "2\n0\t0\t0\t10\t0\t0\t0\t0\t0\t0\n", "-1\n"}) {
    folder.Write("river.nsg", bytes);
    loader.ImportNodeStringFile(Base());
    EXPECT_EQ(CTempFolder::Read(Nsg()), bytes);
  }
  // A missing node string file must not be created by the import.
  loader.ImportNodeStringFile(folder.File("none"));
  EXPECT_FALSE(std::filesystem::exists(folder.File("none.nsg")));
}

TEST_F(NodeStringImport, APassedGeometryCheckImportsTheNodeStrings) {
  WriteGeometry();
  folder.Write("old/in.dhg", "1\n0 5\n");
  folder.Write("river.nsg", "1\n0\t0\t0\t1\t1\t3\t0" + std::string(kZeros) + "0\t" +
                                folder.File("old/in.dhg") + "\n");
  // Reaches the import through the geometry check, not by a direct call. If the check does not
  // return 1, the test stops here, as the copied file would then prove nothing.
  ASSERT_EQ(loader.CheckProjectGeometry(), 1);
  EXPECT_TRUE(std::filesystem::exists(InCase("in.dhg")));
}

}  // namespace
