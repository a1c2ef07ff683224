/*
 * Exercises the boundary series files of inlets and outlets in four steps: reading them into
 * records, writing them back, checking a picked file line by line, and turning a file into points
 * for a display. Cases put their bytes into a file under a CTempFolder, pass its path to the
 * function under test and compare the outcome with literal values. The record readers and the
 * display reader take numbers in turn, whereas the checks look at lines, so the same bytes can
 * pass one and fail the other. The tables of the checks share the expected texts and captions
 * declared ahead of them and run through ExpectCheck.
 */
#include "formats/InletOutletSeriesFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "TempFolder.h"

// GoogleTest finds PrintTo by argument-dependent lookup, which searches the namespace of the
// message type. Inside the unnamed namespace below it would not be found, and a failed comparison
// would not show text and caption in this form.
static void PrintTo(const BoundarySeriesMessage& message, std::ostream* out) {
  *out << '"' << message.text << "\" (" << message.caption << ")";
}

namespace {

// Expected with the missing and the short outcomes alike, since the status and the clause tell the
// two apart.
const char* const kCaption = "QOVA_GUI-Boundary Condition Error";
// The clause begins with a comma because the readers return the tail of a sentence, not a whole
// one. Tests compare it exactly, comma and full stop included.
const char* const kNotFound = ", which could not be found.";
const char* const kShort = ", which holds fewer values than its head announces.";

// The first number announces the rows and the second line gives the width; the values are then
// rows times columns numbers in file order. With 2 rows and a second line of three entries, six
// numbers are taken, so the short row "60 20" is completed by the 2 on the line after it.
TEST(InletOutletSeriesFiles, HydrographColumnsAreCountedOnTheSecondLine) {
  struct Case {
    const char* what;
    const char* bytes;
    int columns;
    // Flat and row by row. It stays empty for four columns, where the read still succeeds and
    // reports the column count.
    std::vector<double> values;
  } cases[] = {
      {"two columns", "2\n0 10\n60\t20\n", 2, {0, 10, 60, 20}},
      // The rows are read as numbers: the count of the second line alone decides.
      {"three columns", "2\n0 10 1\n60 20\n2\n", 3, {0, 10, 1, 60, 20, 2}},
      {"four columns: no rows taken", "3\n0 1 2 3\n1 1 2 3\n2 1 2 3\n", 4, {}},
  };
  CTempFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const FileRead<FlowSeries> read = ReadHydrographSeries(folder.Write("in.dhg", c.bytes));
    ASSERT_TRUE(read.Ok());
    EXPECT_EQ(read.record.columns, c.columns);
    EXPECT_EQ(read.record.values, c.values);
  }
  // The first row has three entries on purpose. Two rows of two make four numbers, so 0, 1.5, 7
  // and 3600 are taken and 2.5 is left over; a reader that counted entries per line would give
  // other values.
  const FileRead<FlowSeries> stage = ReadTwoColumnSeries(folder.Write("out.shg",
                                                                      "2\n0 1.5 7\n"
                                                                      "3600 2.5\n"));
  ASSERT_TRUE(stage.Ok()) << "a rating curve or stage always has two columns";
  EXPECT_EQ(stage.record.values, (std::vector<double>{0, 1.5, 7, 3600}));
}

// The head gives the classes first and then the rows, and each row is 2 + classes numbers wide: 4
// for the two classes here, 8 in all.
TEST(InletOutletSeriesFiles, SedimentRowsHoldTimeLoadAndAFractionPerClass) {
  CTempFolder folder;
  const FileRead<SedimentSeries> read =
      ReadSedimentSeries(folder.Write("in.bbc", "2\t2\n0\t2.5\t0.3\t0.7\t\n3600\t5\t0.4\t0.6\t\n"));
  ASSERT_TRUE(read.Ok());
  EXPECT_EQ(read.record.classes, 2);
  EXPECT_EQ(read.record.rows, 2);
  // At takes row and column, both from 0. Row 1 begins at value 1 * 4 = 4, which is 3600, and its
  // column 3 is value 7, the last one.
  EXPECT_EQ(read.record.At(1, 0), 3600);
  EXPECT_EQ(read.record.At(1, 3), 0.6);
  // Row 2 is one past the last row, so this index lies outside the eight values and must give 0
  // instead of reaching beyond the vector.
  EXPECT_EQ(read.record.At(2, 0), 0.0) << "nothing is read past the values";
}

// Missing covers a path that cannot be read as a file, a folder included; Refused covers a file
// that opens but holds too few numbers for its head. The extreme counts matter because a size
// computed in int, such as 2147483647 rows of two, would overflow before it could be compared with
// what the file holds.
TEST(InletOutletSeriesFiles, MissingAndShortFilesAreRefusedWithTheirClause) {
  CTempFolder folder;
  struct Case {
    const char* what;
    std::string path;
    FileStatus status;
    const char* clause;
  } flowCases[] = {
      {"missing", folder.File("gone.dhg"), FileStatus::Missing, kNotFound},
      {"a folder", folder.Path().string(), FileStatus::Missing, kNotFound},
      {"fewer rows than announced", folder.Write("short.dhg", "5\n0 1\n60 2\n"),
       FileStatus::Refused, kShort},
      {"a negative count", folder.Write("negative.dhg", "-5\n0 1\n"), FileStatus::Refused, kShort},
      {"the largest count", folder.Write("huge.dhg", "2147483647\n0 1\n"), FileStatus::Refused,
       kShort},
      // Rows whose columns cannot be told still take two numbers each at the least.
      {"a count without rows", folder.Write("count.dhg", "1000000"), FileStatus::Refused, kShort},
      {"four columns, rows short", folder.Write("four.dhg", "3\n0 1 2 3\n"), FileStatus::Refused,
       kShort},
  };
  // Four columns yield no values in a good file, yet their rows are still counted: 3 rows need 12
  // numbers and the file has 4, so it is refused. The count of 1000000 stands in a file of seven
  // bytes, which cannot hold two million numbers.
  for (const Case& c : flowCases) {
    SCOPED_TRACE(c.what);
    const FileRead<FlowSeries> read = ReadHydrographSeries(c.path);
    EXPECT_EQ(read.outcome.status, c.status);
    EXPECT_EQ(read.outcome.message, c.clause);
    EXPECT_EQ(read.outcome.caption, kCaption);
  }
  // "2 1" asks for one row of 4 numbers and finds 3. A class count of -1 would make a row 1 wide,
  // a width that looks usable, so the sign of the count has to matter by itself. The largest row
  // count with one class asks for 3 * 2147483647 numbers, again beyond an int.
  const Case sedimentCases[] = {
      {"missing", folder.File("gone.bbc"), FileStatus::Missing, kNotFound},
      {"a fraction short", folder.Write("a.bbc", "2\t1\n0\t2.5\t0.3\n"), FileStatus::Refused,
       kShort},
      {"a negative class count", folder.Write("b.bbc", "-1\t1\n0\t2.5\n"), FileStatus::Refused,
       kShort},
      // A row of the largest int classes: 2 + classes overflows an int.
      {"the largest class count", folder.Write("c.bbc", "2147483647\t1\n"), FileStatus::Refused,
       kShort},
      {"the largest row count", folder.Write("d.bbc", "1\t2147483647\n0\t1\t1\t\n"),
       FileStatus::Refused, kShort},
  };
  for (const Case& c : sedimentCases) {
    SCOPED_TRACE(c.what);
    const FileRead<SedimentSeries> read = ReadSedimentSeries(c.path);
    EXPECT_EQ(read.outcome.status, c.status);
    EXPECT_EQ(read.outcome.message, c.clause);
    // A refused read hands back no partly filled record, so a caller cannot mistake the numbers
    // read so far for a series.
    EXPECT_TRUE(read.record.values.empty());
  }
}

// The exact bytes are compared as well as the values read back, because a reader that accepts any
// blanks would not notice a changed separator or line end.
TEST(InletOutletSeriesFiles, WrittenSeriesReadBackAsTheyWere) {
  CTempFolder folder;
  const std::string sbc = folder.File("out.sbc");
  const SedimentSeries sediment{2, 2, {0, 0.25, 0.5, 0.5, 3600, 1.5e-05, 0.1, 0.9}};
  ASSERT_TRUE(WriteSedimentSeries(sbc, sediment).Ok());
  // Sediment files end each line with CR LF, and their rows carry a tab after the last value too.
  // The flow file further down has plain LF and no closing tab, so the two writers cannot share
  // one row format.
  EXPECT_EQ(CTempFolder::Read(sbc), "2\t2\r\n0\t0.25\t0.5\t0.5\t\r\n3600\t1.5e-05\t0.1\t0.9\t\r\n");
  const FileRead<SedimentSeries> sedimentRead = ReadSedimentSeries(sbc);
  ASSERT_TRUE(sedimentRead.Ok());
  EXPECT_EQ(sedimentRead.record.values, sediment.values);

  const std::string dhg = folder.File("in.dhg");
  // Two rows of three columns, with the six values row by row. Three columns make the second line
  // of the file decide the width when it is read back.
  const FlowSeries hydrograph{2, 3, {0, 10, 1, 60, 12.5, 2}};
  ASSERT_TRUE(WriteFlowSeries(dhg, hydrograph).Ok());
  EXPECT_EQ(CTempFolder::Read(dhg), "2\n0\t10\t1\n60\t12.5\t2\n");
  const FileRead<FlowSeries> hydrographRead = ReadHydrographSeries(dhg);
  ASSERT_TRUE(hydrographRead.Ok());
  EXPECT_EQ(hydrographRead.record.columns, 3);
  EXPECT_EQ(hydrographRead.record.values, hydrograph.values);

  // A folder already holds the target's name, so the file cannot be created there. Writing reports
  // this with the same Missing status that reading uses.
  std::filesystem::create_directory(folder.File("taken.dhg"));
  EXPECT_EQ(WriteFlowSeries(folder.File("taken.dhg"), hydrograph).status, FileStatus::Missing);
}

// --- The checks of a picked file ------------------------------------------------------------

const char* const kHydrographCaption = "QOVA_GUI-Discharge Hydrograph File Error";
// The captions differ per kind, so comparing whole messages also proves that the check picked the
// caption belonging to the kind it was given.
const char* const kRatingCaption = "QOVA_GUI-Rating Curve File Error";
const char* const kStageCaption = "QOVA_GUI-Stage Hydrograph File Error";
const char* const kSuspendedCaption = "QOVA_GUI-Suspended Sediment BC File Error";
const char* const kBedloadCaption = "QOVA_GUI-Bedload Sediment BC File Error";
// Hydrographs, rating curves and stage hydrographs share this text; the caption beside it tells
// them apart. A negative count ends here as well, while a count of 0 gives kNoOrdinates.
const char* const kCountMismatch =
    "The number of hydrograph entries must be equal to the number given in the first column.";
const char* const kNoOrdinates = "The number of ordinates must be greater than zero.";
const char* const kSedimentShort =
    "The number of sediment discharge and time entries must equal the number of ordinates "
    "specified.";
// The class messages name the file type in the text, sbc for suspended load and bbc for bedload,
// and carry one general caption in place of the kind's own. They are compared to the letter.
const BoundarySeriesMessage kSbcClasses{
    "The size classes in sbc file are incompatiable with the defined size classes!",
    "QOVA_GUI-Error"};
const BoundarySeriesMessage kBbcClasses{
    "The size classes in bbc file are incompatiable with the defined size classes!",
    "QOVA_GUI-Error"};

using Messages = std::vector<BoundarySeriesMessage>;

// One file for the check and what must come of it. An empty message list means accepted, so there
// is no separate flag that could contradict it.
struct CheckCase {
  const char* what;
  BoundarySeriesKind kind;
  std::string bytes;
  // Order counts: where a file earns two messages, the one about its lines comes before the one
  // about the classes.
  Messages messages;  // none: accepted
  // Stays 0 for the outlet and sediment kinds, since the tables expect a column count for
  // hydrographs alone.
  int columns = 0;    // when accepted
  // The number of classes in the case, handed to the check to be compared with the file's own. The
  // flow tables leave it at 2, where it has no bearing on the result.
  int sizeClasses = 2;
};

// Runs one case and ties the two results together: a file is accepted exactly when there are no
// messages. The column count is compared for accepted files alone, so a refused case leaves it
// unstated.
void ExpectCheck(const CTempFolder& folder, const CheckCase& c) {
  SCOPED_TRACE(c.what);
  const std::string path = folder.Write("picked", c.bytes);
  const BoundarySeriesCheck check = CheckBoundarySeriesFile(c.kind, path, c.sizeClasses);
  EXPECT_EQ(check.messages, c.messages);
  EXPECT_EQ(check.accepted, c.messages.empty());
  if (check.accepted) {
    EXPECT_EQ(check.columns, c.columns);
  }
  EXPECT_EQ(CTempFolder::Read(path), c.bytes) << "a check only reads";
}

// Reading stops once the announced number of rows is reached, so neither text nor extra rows after
// that can spoil the file. Blank lines are not rows.
TEST(BoundarySeriesCheck, HydrographLinesAreCountedUpToTheAnnouncedOrdinates) {
  using K = BoundarySeriesKind;
  // Blank lines do count in the line numbers of the messages: in "3, 0 10, blank, 0 10 1 2" the
  // bad row is the second one but is reported as Line No. 4. The column count follows the last row
  // read, so rows of 2, 3 and 2 entries give 2. A count of -2 gives the mismatch message, whereas
  // "three" counts as 0 and gives the one about ordinates.
  const CheckCase cases[] = {
      {"blank line, rows of 2, 3 and 2 entries, then text",
       K::kHydrograph,
       "3\n\n0 10\n60 20 1\n120 30\nthe rest is not read at all\n",
       {},
       2},
      {"the last row read gives the columns", K::kHydrograph, "2\n0 10\n60\t20\t1\n", {}, 3},
      {"one row more than announced", K::kHydrograph, "2\n0 10\n60 20\n120 30 1\n", {}, 2},
      {"CR LF and no line end at the close", K::kHydrograph, "2\r\n0 10 1\r\n\r\n60 20 2", {}, 3},
      {"a count of 2.5 announces 2 rows", K::kHydrograph, "2.5\n0 10\n60 20\n", {}, 2},
      {"a row short",
       K::kHydrograph,
       "3\n\n0 10\n60 20 1\n",
       {{kCountMismatch, kHydrographCaption}}},
      {"a negative count",
       K::kHydrograph,
       "-2\n0 10\n60 20\n",
       {{kCountMismatch, kHydrographCaption}}},
      {"two entries on the first line",
       K::kHydrograph,
       "3 1\n0 10\n",
       {{"There should be only one entry in the first line.", kHydrographCaption}}},
      {"an empty file",
       K::kHydrograph,
       "",
       {{"There should be only one entry in the first line.", kHydrographCaption}}},
      {"a word without digits counts 0",
       K::kHydrograph,
       "three\n0 10\n",
       {{kNoOrdinates, kHydrographCaption}}},
      {"four entries on physical line 4",
       K::kHydrograph,
       "3\n0 10\n\n0 10 1 2\n",
       {{"Line No. 4 should contain two or three entries.", kHydrographCaption}}},
      {"one entry on a row",
       K::kHydrograph,
       "2\n0\n",
       {{"Line No. 2 should contain two or three entries.", kHydrographCaption}}},
  };
  CTempFolder folder;
  for (const CheckCase& c : cases) ExpectCheck(folder, c);
}

// Unlike a hydrograph, these files are read to their end. A third row after a count of 2 is a
// mismatch, and a closing word such as "end" is judged as a row with one entry and refused by its
// line number.
TEST(BoundarySeriesCheck, OutletSeriesMustEndAfterExactlyTwoNumbersPerOrdinate) {
  using K = BoundarySeriesKind;
  const CheckCase cases[] = {
      {"blank lines anywhere", K::kRatingCurve, "2\n\n10 1.5\n\n20 2.5\n\n", {}},
      {"a row more than announced",
       K::kRatingCurve,
       "2\n10 1.5\n20 2.5\n30 3.5\n",
       {{kCountMismatch, kRatingCaption}}},
      {"a row short", K::kStageHydrograph, "3\n0 1.5\n60 2.5\n", {{kCountMismatch, kStageCaption}}},
      {"three entries on physical line 4",
       K::kStageHydrograph,
       "3\n0 1.5\n\n60 2.5 7\n",
       {{"Line No. 4 should contain two entries.", kStageCaption}}},
      {"text after the last row",
       K::kStageHydrograph,
       "1\n0 1.5\nend\n",
       {{"Line No. 3 should contain two entries.", kStageCaption}}},
      {"two entries on the first line",
       K::kRatingCurve,
       "2 2\n10 1.5\n20 2.5\n",
       {{"There should be one entry in the first line.", kRatingCaption}}},
      {"no ordinates", K::kStageHydrograph, "0\n", {{kNoOrdinates, kStageCaption}}},
      {"a negative count", K::kRatingCurve, "-1\n10 1.5\n", {{kCountMismatch, kRatingCaption}}},
  };
  CTempFolder folder;
  for (const CheckCase& c : cases) ExpectCheck(folder, c);
}

// The row width comes from the file's own head, 2 + 2 = 4 entries for two classes, and not from
// the classes of the case. The comparison with the case is a separate step, which can add a second
// message to one about the lines.
TEST(BoundarySeriesCheck, SedimentRowsHoldTwoEntriesMoreThanTheClassesAndTheClassesMatchTheCase) {
  using K = BoundarySeriesKind;
  // In "two 1" the class entry counts as 0: this earns the message about size groups, and because
  // 0 differs from the 2 of the case, the class message follows. With "0 0" in a case of 0 classes
  // the two agree, so the first message stands alone. Reading stops after the announced rows, as
  // for hydrographs.
  const CheckCase cases[] = {
      {"as the sediment page writes it",
       K::kBedload,
       "2\t2\r\n0\t2.5\t0.3\t0.7\t\r\n\r\n3600\t5\t0.4\t0.6\t\r\n",
       {}},
      {"rows after the announced ones are not read",
       K::kSuspendedLoad,
       "2 1\n0 0.1 0.5 0.5\nnot read\n",
       {}},
      // The line check's message, and then the one about the case's classes as well.
      {"a row of 5 entries where 4 belong, in a case of 3 classes",
       K::kSuspendedLoad,
       "2 3\n0 0.1 0.5 0.5 9\n",
       {{"Line No. 2 should contain 4  entries.", kSuspendedCaption}, kSbcClasses},
       0,
       3},
      {"a sound file of 2 classes in a case of 3",
       K::kBedload,
       "2 1\n0 0.1 0.5 0.5\n",
       {kBbcClasses},
       0,
       3},
      {"a row short", K::kBedload, "2 2\n0 0.1 0.5 0.5\n\n", {{kSedimentShort, kBedloadCaption}}},
      {"one entry on the first line",
       K::kSuspendedLoad,
       "2\n0 0.1 0.5 0.5\n",
       {{"There should be two entries in the first line.", kSuspendedCaption}}},
      {"three entries on the first line",
       K::kBedload,
       "2 1 1\n0 0.1 0.5 0.5\n",
       {{"There should be two entries in the first line.", kBedloadCaption}}},
      // The case has no classes either: only the first line's own message shows.
      {"no size groups",
       K::kSuspendedLoad,
       "0 0\n",
       {{"The size groups should be greater than zero.", kSuspendedCaption}},
       0,
       0},
      {"no time steps",
       K::kBedload,
       "2 0\n",
       {{"The time steps should be greater than zero.", kBedloadCaption}}},
      {"a classes entry without digits",
       K::kBedload,
       "two 1\n0 0.1 0.5 0.5\n",
       {{"The size groups should be greater than zero.", kBedloadCaption}, kBbcClasses}},
  };
  CTempFolder folder;
  for (const CheckCase& c : cases) ExpectCheck(folder, c);
}

// A line is read in pieces of at most 500 characters for hydrographs and bedload and 100 for
// rating curves and stages. What exceeds the limit is treated as the next line, with a line number
// of its own.
TEST(BoundarySeriesCheck, OnlyTheLongerLinesOfTheirKindAreReadOnAsTheNextLine) {
  using K = BoundarySeriesKind;
  // Four less than the limit, because the rows built below begin with the four characters "0 1 ":
  // 4 + 96 = 100 and 4 + 496 = 500.
  const std::string pad100(100 - 4, ' ');
  const std::string pad500(500 - 4, ' ');
  const CheckCase cases[] = {
      // "0 1" and blanks up to the limit; what follows is the next line's.
      {"a hydrograph line past 500 characters",
       K::kHydrograph,
       "3\n0 1 " + pad500 + "5 6 7 8\n0 1\n",
       {{"Line No. 3 should contain two or three entries.", kHydrographCaption}}},
      {"exactly 500 characters of a hydrograph are one line",
       K::kHydrograph,
       "3\n0 1 " + pad500 + "\n0 1 2 3\n",
       {{"Line No. 3 should contain two or three entries.", kHydrographCaption}}},
      {"exactly 500 characters and CR LF",
       K::kHydrograph,
       "2\r\n0 1 " + pad500 + "\r\n0 1 2 3\r\n",
       {{"Line No. 3 should contain two or three entries.", kHydrographCaption}}},
      {"104 characters are one hydrograph line",
       K::kHydrograph,
       "1\n0 " + pad100 + "     1\n",
       {},
       2},
      {"but two stage lines",
       K::kStageHydrograph,
       "1\n0 " + pad100 + "     1\n",
       {{"Line No. 2 should contain two entries.", kStageCaption}}},
      {"exactly 100 characters of a rating curve are one line",
       K::kRatingCurve,
       "2\n0 1 " + pad100 + "\n2 3 4\n",
       {{"Line No. 3 should contain two entries.", kRatingCaption}}},
      {"a rating curve line past 100 characters",
       K::kRatingCurve,
       "1\n0 1 " + pad100 + "2\n",
       {{"Line No. 3 should contain two entries.", kRatingCaption}}},
      {"a bedload row past 500 characters",
       K::kBedload,
       "1 2\n0 1 2 " + pad500.substr(2) + "3 4\n",
       {{"Line No. 3 should contain 3  entries.", kBedloadCaption}},
       0,
       1},
  };
  CTempFolder folder;
  for (const CheckCase& c : cases) ExpectCheck(folder, c);
}

// An empty path, a missing file and a folder must all give the same single message, for each of
// the five kinds.
TEST(BoundarySeriesCheck, AFileThatCannotBeOpenedIsRefusedWithItsKindsCaption) {
  CTempFolder folder;
  const struct {
    BoundarySeriesKind kind;
    const char* caption;
  } kinds[] = {{BoundarySeriesKind::kHydrograph, kHydrographCaption},
               {BoundarySeriesKind::kRatingCurve, kRatingCaption},
               {BoundarySeriesKind::kStageHydrograph, kStageCaption},
               {BoundarySeriesKind::kSuspendedLoad, kSuspendedCaption},
               {BoundarySeriesKind::kBedload, kBedloadCaption}};
  for (const auto& kind : kinds)
    for (const std::string& path : {std::string(), folder.File("gone"), folder.Path().string()}) {
      SCOPED_TRACE(kind.caption + (": \"" + path + "\""));
      const BoundarySeriesCheck check = CheckBoundarySeriesFile(kind.kind, path, 1);
      EXPECT_FALSE(check.accepted);
      // A sediment file that cannot be read is not asked for its classes.
      EXPECT_EQ(check.messages, (Messages{{"File could not be opened.", kind.caption}}));
    }
}

// --- What the displays show ----------------------------------------------------------------------

TEST(BoundaryDisplaySeries, RowsGiveTimeAndValueAndAThirdHydrographNumberIsDropped) {
  using K = BoundarySeriesKind;
  // The column count is passed in by the caller, not taken from the file. Read as two columns, the
  // numbers 0 10 1 60 20 2 pair up as (0, 10) and (1, 60), and the two announced rows are then
  // complete.
  const struct {
    const char* what;
    K kind;
    const char* bytes;
    int columns;
    std::vector<double> x, y;
  } cases[] = {
      {"three columns", K::kHydrograph, "2\n0 10 1\n60 20 2\n", 3, {0, 60}, {10, 20}},
      {"two columns",
       K::kHydrograph,
       "3\n0 10\n\n60 20\n120 12.5\n",
       2,
       {0, 60, 120},
       {10, 20, 12.5}},
      // Numbers are taken in turn: the line structure plays no part.
      {"three columns shown as two", K::kHydrograph, "2\n0 10 1\n60 20 2\n", 2, {0, 1}, {10, 60}},
      {"a rating curve",
       K::kRatingCurve,
       "2\r\n100 1.5\r\n200 2.25\r\n",
       0,
       {100, 200},
       {1.5, 2.25}},
      {"a stage hydrograph ignores the column count",
       K::kStageHydrograph,
       "2\n0 1\n60 2\n",
       3,
       {0, 60},
       {1, 2}},
      {"numbers stop: the rest are zeros",
       K::kStageHydrograph,
       "3\n0 1\n60 x 2\n",
       0,
       {0, 60, 0},
       {1, 0, 0}},
  };
  CTempFolder folder;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case overwrites the same file. The rating curve passes 0 columns and one stage
    // hydrograph passes 3, and both still come out in pairs. When "x" stops the numbers after 0, 1
    // and 60, the three announced rows are kept and their open places are 0; the 2 behind the "x"
    // is not picked up.
    const BoundaryDisplaySeries series =
        ReadBoundaryDisplaySeries(c.kind, folder.Write("shown", c.bytes), c.columns);
    EXPECT_EQ(series.x, c.x);
    EXPECT_EQ(series.y, c.y);
  }
}

// Such a file yields zero rows in place of an error. A count of 2147483647 in a file of a few
// bytes must be turned down before it sets the size of the vectors, since missing numbers would
// otherwise be filled with zeros. A sediment kind shows nothing either, although its file is well
// formed.
TEST(BoundaryDisplaySeries, ShowsNothingForACountTheFileCannotHold) {
  CTempFolder folder;
  const struct {
    const char* what;
    BoundarySeriesKind kind;
    std::string path;
  } cases[] = {
      {"missing", BoundarySeriesKind::kHydrograph, folder.File("gone.dhg")},
      {"a folder", BoundarySeriesKind::kRatingCurve, folder.Path().string()},
      {"no count", BoundarySeriesKind::kHydrograph, folder.Write("a.dhg", "x\n0 1\n")},
      {"a count of 0", BoundarySeriesKind::kStageHydrograph, folder.Write("b.shg", "0\n0 1\n")},
      {"a negative count", BoundarySeriesKind::kStageHydrograph, folder.Write("c.shg", "-3\n")},
      {"more rows than the bytes hold", BoundarySeriesKind::kHydrograph,
       folder.Write("d.dhg", "2147483647\n0 1\n60 2\n")},
      {"a sediment file", BoundarySeriesKind::kBedload, folder.Write("e.bbc", "1 1\n0 1 1\n")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(ReadBoundaryDisplaySeries(c.kind, c.path, 2).Rows(), 0);
  }
}

// The first line after the count that is not blank decides, so rows of 2 and then 3 entries give
// 2. CheckBoundarySeriesFile goes by the last row read and would report 3 for those same rows.
TEST(BoundaryDisplaySeries, AStoredHydrographTakesItsColumnsFromItsFirstRow) {
  CTempFolder folder;
  const struct {
    const char* what;
    std::string bytes;
    int columns;
  } cases[] = {
      {"second line", "2\n0 10 1\n60 20\n", 3},
      {"blank second line", "2\n\n  \t\n0 10\n60 20 1\n", 2},
      {"no rows", "2\n\n", 0},
      {"empty", "", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(StoredHydrographColumns(folder.Write("stored.dhg", c.bytes)), c.columns);
  }
  // A missing file gives 0, the same answer as a file without rows.
  EXPECT_EQ(StoredHydrographColumns(folder.File("gone.dhg")), 0);
}

}  // namespace
