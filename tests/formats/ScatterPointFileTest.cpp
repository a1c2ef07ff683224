/*
 * Checks reading of a counted list of x, y, z points into records that keep the file's coordinates
 * and get running numbers. A counting progress object records what the reader reports on the way,
 * and a table of bad files must all give one message.
 */
#include "formats/ScatterPointFile.h"

#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "formats/ReadProgress.h"

namespace {

class CCountingProgress : public IReadProgress {
 public:
  // The parameter hides the member of the same name, so begun takes the announced total. Its
  // initial -1 tells a Begin that was not called from a Begin(0).
  void Begin(int steps) override { begun = steps; }
  void Step() override { ++steps; }
  int begun = -1;
  int steps = 0;
};

TEST(ScatterPointFile, PointsKeepTheirMapCoordinatesAndRunningNumbers) {
  CTempFolder folder;
  CCountingProgress progress;
  const FileRead<ScatterPointFileContent> read = ReadScatterPointFile(
      folder.Write("a.mesh_xyz", "3\r\n-10.5 20 1.5\n11\t21\t2.5\n12 22\n3.5"), &progress);
  ASSERT_TRUE(read.Ok());
  const auto& points = read.record.points;
  ASSERT_EQ(points.size(), 3u);
  EXPECT_DOUBLE_EQ(points[0].x, -10.5);
  EXPECT_DOUBLE_EQ(points[1].y, 21.0);
  EXPECT_DOUBLE_EQ(points[2].z, 3.5);
  // The codes are not in the file; they count from 0 in file order.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(points[i].code, i);
  EXPECT_EQ(progress.begun, 3);
  EXPECT_EQ(progress.steps, 3);

  const FileRead<ScatterPointFileContent> none =
      ReadScatterPointFile(folder.Write("none.mesh_xyz", "0\n"));
  ASSERT_TRUE(none.Ok());
  EXPECT_TRUE(none.record.points.empty());
}

TEST(ScatterPointFile, BadFilesAreRefusedWithTheTerrainMessage) {
  CTempFolder folder;
  const struct {
    const char* what;
    const char* bytes;  // null: no file
  } cases[] = {
      {"missing", nullptr},
      {"empty", ""},
      {"negative count", "-1\n"},
      {"fewer points than counted", "3\n1 1 1\n2 2 2\n"},
      {"a point cut short", "2\n1 1 1\n2 2\n"},
      {"a count no file of this size holds", "2000000000\n1 1 1\n"},
      {"a word for a number", "2\n1 1 1\n2 x 2\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path =
        c.bytes ? folder.Write("bad.mesh_xyz", c.bytes) : folder.File("missing.mesh_xyz");
    const FileRead<ScatterPointFileContent> read = ReadScatterPointFile(path);
    // A missing file is refused with the message too, and has no status of its own here.
    EXPECT_EQ(read.outcome.status, FileStatus::Refused);
    EXPECT_EQ(read.outcome.message, "File cannot be loaded!");
    EXPECT_EQ(read.outcome.caption, "QOVA_MESH-Error");
  }
}

}  // namespace
