// The polyline file of "Extract From File...": the tokens in any arrangement of lines, and the
// files that promise more points than they hold.

#include "analysis/PolylineFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// Each case writes a text into a temporary folder, reads it back with ReadPolylineFile and
// compares the status and the points. The leading count decides how many pairs must follow: when
// they cannot all be read the status is Short and no points come back, not even the pairs that
// were complete. The parameterised suite runs over FileCase values, and a separate test at the end
// covers a path with no file behind it.
struct FileCase {
  const char* name;
  std::string text;
  PolylineFileStatus status;
  std::vector<std::pair<double, double>> points;
};

// The case by its name, as the test list shows it.
void PrintTo(const FileCase& c, std::ostream* out) { *out << c.name; }

class PolylineFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(PolylineFileTest, ReadsThePointsOrNoneAtAll) {
  const FileCase& c = GetParam();
  CTempFolder folder;
  const PolylineFileContent content = ReadPolylineFile(folder.Write("line.txt", c.text));
  EXPECT_EQ(content.status, c.status);
  // ASSERT rather than EXPECT, because the loop below indexes content.points by the expected size
  // and would run past a shorter result.
  ASSERT_EQ(content.points.size(), c.points.size());
  for (std::size_t k = 0; k < c.points.size(); ++k) {
    EXPECT_DOUBLE_EQ(content.points[k].x, c.points[k].first) << k;
    EXPECT_DOUBLE_EQ(content.points[k].y, c.points[k].second) << k;
  }
}

const std::vector<std::pair<double, double>> kThreePoints = {{0, 0}, {10, 0}, {10, 10}};

// The last argument turns each case's name into part of the test name, so names must be unique and
// hold no spaces. FewerPairs promises three pairs but holds five numbers after the count, so its
// third pair lacks a y.
INSTANTIATE_TEST_SUITE_P(
    Files, PolylineFileTest,
    testing::Values(FileCase{"OneLine", "3 0 0 10 0 10 10\n", PolylineFileStatus::Read,
                             kThreePoints},
                    FileCase{"SeveralLines", "3\r\n0\t0\n10 0\n\n 10\n10", PolylineFileStatus::Read,
                             kThreePoints},
                    FileCase{"TextAfterTheLastPair",
                             "1 -2.5e3 4500123.75 trailing words\n",
                             PolylineFileStatus::Read,
                             {{-2500.0, 4500123.75}}},
                    FileCase{"CountZero", "0\n1 2\n", PolylineFileStatus::Read, {}},
                    FileCase{"FewerPairs", "3 0 0 10 0 10\n", PolylineFileStatus::Short, {}},
                    FileCase{"NegativeCount", "-1 0 0\n", PolylineFileStatus::Short, {}},
                    FileCase{"NotANumber", "2 0 0 ten 0\n", PolylineFileStatus::Short, {}},
                    FileCase{"NoCount", "points\n", PolylineFileStatus::Short, {}},
                    FileCase{"Empty", "", PolylineFileStatus::Short, {}}),
    [](const testing::TestParamInfo<FileCase>& info) { return info.param.name; });

TEST(PolylineFile, AFileThatCannotBeOpenedHoldsNothing) {
  CTempFolder folder;
  // Nothing is written under this name, so the folder exists but the file does not.
  const PolylineFileContent content = ReadPolylineFile(folder.File("missing.txt"));
  EXPECT_EQ(content.status, PolylineFileStatus::NotOpened);
  EXPECT_TRUE(content.points.empty());
}

}  // namespace
