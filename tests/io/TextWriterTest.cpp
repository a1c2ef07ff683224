// The text writer: separators, line ends, failures and large output.

#include "io/TextWriter.h"

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "io/NumberFormat.h"

TEST(TextWriter, WritesTabsAndTheAskedLineEnds) {
  CTempFolder folder;
  {
    // Lives in its own block, so the writer is closed and destroyed before the file is read.
    CTextWriter lf(folder.File("lf.txt"));
    ASSERT_TRUE(lf.IsOpen());
    lf.Fixed8(100).Tab().Fixed8(0.01).EndLine().Int(1).Tab().Int(0).EndLine();
    EXPECT_TRUE(lf.Close());
  }
  EXPECT_EQ(CTempFolder::Read(folder.File("lf.txt")), "100.00000000\t0.01000000\n1\t0\n");

  CTextWriter crlf(folder.File("crlf.txt"), LineEnd::CrLf);
  crlf.General(0).Tab().General(9.81672).Tab().General(1e-06).EndLine().Text("end");
  // Output may still be held in the writer until Close, so the file is read after it. The text
  // "end" shows that Close adds no line end of its own.
  EXPECT_TRUE(crlf.Close());
  EXPECT_EQ(CTempFolder::Read(folder.File("crlf.txt")), "0\t9.81672\t1e-06\r\nend");
}

TEST(TextWriter, ReportsAFileThatCannotBeWritten) {
  CTempFolder folder;
  CTextWriter writer(folder.File("no-such-folder/file.txt"));
  EXPECT_FALSE(writer.IsOpen());
  // Writing without an open file must do no harm; the failure is reported by IsOpen and again by
  // Close, so a chain of writes needs no checks in between.
  writer.Int(1).EndLine();
  EXPECT_FALSE(writer.Close());

  // A Linux device that opens normally but refuses what is written, as a full disk would.
  CTextWriter full("/dev/full");
  ASSERT_TRUE(full.IsOpen());
  // Enough lines that the data should not fit in a buffer, so a write can fail long before Close,
  // which still has to report it.
  for (int i = 0; i < 100000; ++i) full.Fixed8(i).EndLine();
  EXPECT_FALSE(full.Close()) << "a disk that is full is a failed write";
}

TEST(TextWriter, LargeOutputArrivesComplete) {
  CTempFolder folder;
  std::string expected;
  CTextWriter writer(folder.File("big.txt"));
  // The expected text is built alongside with the same number format, so a difference points to
  // lost, repeated or reordered output and not to the formatting.
  for (int i = 0; i < 50000; ++i) {
    writer.Int(i).Tab().Scientific8(i * 0.5).EndLine();
    expected += std::to_string(i) + "\t" + FormatScientific8(i * 0.5) + "\n";
  }
  ASSERT_TRUE(writer.Close());
  EXPECT_EQ(CTempFolder::Read(folder.File("big.txt")), expected);
}
