/*
 * Tests the fish habitat model through its coefficient file, its default variables and its text
 * report. ProgramFolder puts a file where the model looks for it, ReadCoefficients takes the
 * equations of one model type from it, and CoefficientState records what a read may change, so
 * that a failed read can be shown to change nothing. Small helpers build large or faulty files out
 * of blocks, equations and terms. Where left-over state matters, a test reads twice with the same
 * model.
 */
#include "formats/FishHabitatModel.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

// Four blocks in model order with different equation counts; every coefficient differs, and the
// line breaks fall in the middle of headers and terms.
constexpr const char* kFourBlocks =
    "1 2 0\n"
    "0 2 7  1 1 0.5 1.5  1 2 2.5 3.5\n"
    "0 1 8  2 1 4.25 5.75\n"
    "2 3\n0\n"
    "1 3 4\n1 1 10 20\n1 2 11 21\n1 3 12\n22\n"
    "2 1 5 2 1 13 23\n"
    "3 0 6\n"
    "3 1 0 1 2 9 1 1 -1 -2 1 2 -3 -4\n"
    "4 4 0 1 1 1 0 0 31 41 2 1 2 0 0 32 42 3 1 3 0 0 33 43 4 1 4 0 0 34 44\n";

// The program folder of one test, with the coefficient file where the program looks for it.
struct ProgramFolder {
  // Creates the subfolder before writing, as the file could not be opened without it. A second
  // call replaces the file, which lets a test change it between two reads.
  std::string Write(const std::string& bytes) const {
    std::filesystem::create_directories(folder.Path() / "res");
    return folder.Write("res/FishEqua.dat", bytes);
  }
  // Gives the root and not the res folder, because ReadCoefficients finds the file below the root
  // by itself.
  std::string Path() const { return folder.Path().string(); }
  CTempFolder folder;
};

// Everything the coefficient file can change, to compare a model before and after a read.
struct CoefficientState {
  // Models 1 to 4 are the ones a file has blocks for; 0 and 5 are kept too, so that a count stored
  // one place off would show.
  std::array<int, 6> counts{};  // models 0 to 5
  std::vector<int> terms, kinds;
  std::vector<double> first, second;
  int stride = 0;

  explicit CoefficientState(const CFishHabitatModel& model) : stride(model.Stride()) {
    for (int m = 0; m < 6; ++m) counts[static_cast<std::size_t>(m)] = model.EquationCount(m);
    // Visits the largest possible number of equations and not just those in use, so values left
    // behind in unused places are compared as well.
    for (int j = 0; j < CFishHabitatModel::kMaxEquations; ++j) {
      terms.push_back(model.TermsPerEquation(j));
      kinds.push_back(model.EquationKind(j));
      // The tables are read only as wide as the stride. The stride is a member too, so two states
      // of different width are never equal.
      for (int k = 0; k < model.Stride(); ++k) {
        first.push_back(model.FirstCoefficient(j, k));
        second.push_back(model.SecondCoefficient(j, k));
      }
    }
  }
  // Compares member by member, the coefficients exactly: an untouched model must give the very
  // same numbers.
  bool operator==(const CoefficientState&) const = default;
};

// A block begins with model type, equation count and a third number; an equation with a number,
// its term count and its kind; a term has two numbers before its two coefficients. In kFourBlocks,
// "1 3 4" thus starts an equation of three terms and kind 4. The equation counts of the four
// blocks are stored whichever model is chosen, but the terms, kinds and tables come from that
// model's block alone.
TEST(FishHabitatModel, TheChosenModelsBlockGivesTermsKindsAndBothTables) {
  ProgramFolder program;
  program.Write(kFourBlocks);
  CFishHabitatModel model;
  ASSERT_EQ(model.ReadCoefficients(2, program.Path()), 1);

  EXPECT_EQ(model.EquationCount(1), 2);
  EXPECT_EQ(model.EquationCount(2), 3);
  EXPECT_EQ(model.EquationCount(3), 1);
  EXPECT_EQ(model.EquationCount(4), 4);
  EXPECT_EQ(model.Stride(), 3) << "the longest equation of the chosen block";
  EXPECT_EQ(model.TermsPerEquation(0), 3);
  EXPECT_EQ(model.TermsPerEquation(1), 1);
  EXPECT_EQ(model.TermsPerEquation(2), 0);
  EXPECT_EQ(model.EquationKind(0), 4);
  EXPECT_EQ(model.EquationKind(1), 5);
  EXPECT_EQ(model.EquationKind(2), 6);
  // The first table holds each term's second coefficient, the second table its first.
  EXPECT_DOUBLE_EQ(model.FirstCoefficient(0, 0), 20);
  EXPECT_DOUBLE_EQ(model.SecondCoefficient(0, 0), 10);
  // This term is "1 3 12" with its 22 on the next line, so the value is right only if numbers are
  // read across line ends.
  EXPECT_DOUBLE_EQ(model.FirstCoefficient(0, 2), 22);
  EXPECT_DOUBLE_EQ(model.SecondCoefficient(0, 2), 12);
  EXPECT_DOUBLE_EQ(model.FirstCoefficient(1, 0), 23);
  EXPECT_DOUBLE_EQ(model.SecondCoefficient(1, 0), 13);
  EXPECT_DOUBLE_EQ(model.FirstCoefficient(1, 1), 0) << "past the equation's terms";

  // Another model's read leaves nothing of the first model's equations behind.
  ASSERT_EQ(model.ReadCoefficients(3, program.Path()), 1);
  // Model 3 has a single equation of two terms, so the width shrinks from 3 to 2, and the kind 5
  // of the former second equation has to be cleared to 0.
  EXPECT_EQ(model.Stride(), 2);
  EXPECT_EQ(model.TermsPerEquation(0), 2);
  EXPECT_EQ(model.TermsPerEquation(1), 0);
  EXPECT_EQ(model.EquationKind(1), 0);
  EXPECT_DOUBLE_EQ(model.FirstCoefficient(0, 1), -4);
  EXPECT_DOUBLE_EQ(model.SecondCoefficient(0, 1), -3);
}

// The equation counts follow the blocks' order, the equations the block's own model type.
TEST(FishHabitatModel, ABlockIsChosenByItsModelTypeAndCountedByItsPlace) {
  ProgramFolder program;
  // The first block is of type 2 and has one equation, the second of type 1 and has two. By place,
  // EquationCount(1) is therefore 1, although the equations loaded for model 1 are the two of the
  // second block.
  program.Write(
      "2 1 0 0 1 9 0 0 7 8\n"
      "1 2 0 0 1 3 0 0 1 2 0 1 4 0 0 5 6\n"
      "3 0 0\n"
      "4 0 0\n");
  CFishHabitatModel model;
  ASSERT_EQ(model.ReadCoefficients(1, program.Path()), 1);
  EXPECT_EQ(model.EquationCount(1), 1);
  EXPECT_EQ(model.EquationCount(2), 2);
  EXPECT_EQ(model.EquationKind(0), 3) << "model 1's equations are in the second block";
  EXPECT_DOUBLE_EQ(model.FirstCoefficient(1, 0), 6);
  EXPECT_DOUBLE_EQ(model.SecondCoefficient(1, 0), 5);
}

TEST(FishHabitatModel, AFileWithoutTheModelOnlyUpdatesTheEquationCounts) {
  ProgramFolder program;
  program.Write(kFourBlocks);
  CFishHabitatModel model;
  ASSERT_EQ(model.ReadCoefficients(2, program.Path()), 1);
  // The types here are 1, 1, 3 and 4. The second block is empty, so the count for model 2 drops
  // from 3 to 0, while the three terms loaded before remain. A file without the wanted model still
  // counts as read and returns 1.
  program.Write("1 1 0 0 0 0  1 0 0  3 0 0  4 5 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0\n");
  ASSERT_EQ(model.ReadCoefficients(2, program.Path()), 1) << "no block is model 2's";
  EXPECT_EQ(model.EquationCount(2), 0);
  EXPECT_EQ(model.EquationCount(4), 5);
  EXPECT_EQ(model.TermsPerEquation(0), 3) << "the coefficients stay as they were";
  EXPECT_DOUBLE_EQ(model.FirstCoefficient(0, 2), 22);
}

TEST(FishHabitatModel, AMissingFileLeavesTheModelAsItWas) {
  ProgramFolder program;
  program.Write(kFourBlocks);
  CFishHabitatModel model;
  ASSERT_EQ(model.ReadCoefficients(2, program.Path()), 1);
  const CoefficientState before(model);
  std::filesystem::remove(program.folder.File("res/FishEqua.dat"));
  // Asks for a different model than the one loaded, so that clearing or replacing anything before
  // the file is opened would change the state.
  EXPECT_EQ(model.ReadCoefficients(3, program.Path()), 0);
  EXPECT_TRUE(CoefficientState(model) == before);
}

// The name labels the failing case in the test output; the text is owned because the cases are put
// together from helper results.
struct RefusedFile {
  const char* name;
  std::string text;
};

// The body must bring as many equations as the header announces, unless a test wants the mismatch.
std::string Block(int type, int equations, const std::string& body) {
  return std::to_string(type) + " " + std::to_string(equations) + " 0\n" + body;
}

// Each line is an equation with no terms and kind 1, the shortest that a block can hold.
std::string EmptyEquations(int n) {
  std::string text;
  for (int j = 0; j < n; ++j) text += "0 0 1\n";
  return text;
}

// Makes one equation with its header, whose second number is the term count. For a term, 1.5 goes
// to the second table and 2.5 to the first.
std::string Terms(int n) {
  std::string text = "0 " + std::to_string(n) + " 1\n";
  for (int k = 0; k < n; ++k) text += "0 0 1.5 2.5\n";
  return text;
}

// A file needs four blocks. Adding three empty ones to a faulty first block leaves that fault as
// the only reason for the file to be refused.
const std::string kLastThreeBlocks = Block(2, 0, "") + Block(3, 0, "") + Block(4, 0, "");

// Whatever a refused file holds before its fault, none of it reaches the model.
TEST(FishHabitatModel, ACoefficientFileThatIsNotWholeIsRefusedAndChangesNothing) {
  const std::vector<RefusedFile> cases = {
      {"16 equations in a block", Block(1, 16, EmptyEquations(16)) + kLastThreeBlocks},
      {"a negative equation count", Block(1, -1, "") + kLastThreeBlocks},
      {"a negative term count", Block(1, 1, "0 -2 1\n") + kLastThreeBlocks},
      {"1001 terms in an equation", Block(1, 1, Terms(1001)) + kLastThreeBlocks},
      {"a coefficient that is no number", Block(1, 1, "0 1 1 0 0 x 2\n") + kLastThreeBlocks},
      {"a count that is no number", Block(1, 1, "0 one 1 0 0 1 2\n") + kLastThreeBlocks},
      {"an end inside the fourth block",
       Block(1, 1, Terms(2)) + Block(2, 0, "") + Block(3, 0, "") + Block(4, 2, EmptyEquations(1))},
      {"an end after three blocks", Block(1, 1, Terms(2)) + Block(2, 0, "") + Block(3, 0, "")},
      {"an empty file", ""},
  };
  for (const RefusedFile& refused : cases) {
    SCOPED_TRACE(refused.name);
    ProgramFolder program;
    // A good file is read first, so the model holds values that a half-finished read could damage.
    // The refused file is then read for the same model type; in the two cases that end too early,
    // model 1's block is complete before the end is reached, and still it must not be taken over.
    program.Write(kFourBlocks);
    CFishHabitatModel model;
    ASSERT_EQ(model.ReadCoefficients(1, program.Path()), 1);
    const CoefficientState before(model);
    program.Write(refused.text);
    EXPECT_EQ(model.ReadCoefficients(1, program.Path()), 0);
    EXPECT_TRUE(CoefficientState(model) == before);
  }
}

// Exactly at both limits: one equation more or one term more is refused in the test before. The
// fourteen empty equations bring the block to fifteen.
TEST(FishHabitatModel, FifteenEquationsAndAThousandTermsAreTaken) {
  ProgramFolder program;
  program.Write(Block(1, 15, Terms(1000) + EmptyEquations(14)) + kLastThreeBlocks);
  CFishHabitatModel model;
  ASSERT_EQ(model.ReadCoefficients(1, program.Path()), 1);
  EXPECT_EQ(model.EquationCount(1), 15);
  EXPECT_EQ(model.TermsPerEquation(0), 1000);
  EXPECT_EQ(model.Stride(), 1000);
  // Index 999 is the last of the thousand terms, so the whole width of the tables is in use.
  EXPECT_DOUBLE_EQ(model.FirstCoefficient(0, 999), 2.5);
  EXPECT_DOUBLE_EQ(model.SecondCoefficient(0, 999), 1.5);
}

TEST(FishHabitatModel, SetVariableTakesOnlyTheFifteenVariables) {
  CFishHabitatModel model;
  // Tries the index just below the range, the one just above it and one far beyond; the variables
  // must still be the zeros of a fresh model.
  for (const int i : {-1, 15, 100}) model.SetVariable(i, 9.0);
  EXPECT_EQ(model.variables, (std::array<double, 15>{}));
  model.SetVariable(0, 1.5);
  model.SetVariable(14, 2.5);
  EXPECT_DOUBLE_EQ(model.variables[0], 1.5);
  EXPECT_DOUBLE_EQ(model.variables[14], 2.5);
}

TEST(FishHabitatModel, DefaultsSetOnlyTheVariablesTheModelHasDefaultsFor) {
  CFishHabitatModel model;
  // The -1 marks what a call leaves alone: model 4 sets the first twelve variables, and the last
  // three keep the mark. The calls below work on what the one before left, so their order is part
  // of the expected values.
  model.variables.fill(-1.0);
  model.SetDefaults(4);
  EXPECT_EQ(model.variables, (std::array<double, 15>{10, 35, 0.3, 4, 60, 7.3, 24, 19, 19.5, 15.5,
                                                     6.3, 8.8, -1, -1, -1}));
  model.SetDefaults(1);
  EXPECT_EQ(model.variables, (std::array<double, 15>{50, 40, 26, 180, 175, 4.5, 1, 25, 1, 26.5, 1,
                                                     29, 1.5, 200, 15}));
  model.SetDefaults(3);
  EXPECT_EQ(model.variables, (std::array<double, 15>{6, 40, 18, 7.3, 28, 24, 25, 16.5, 7.4, 8.6, 40,
                                                     29, 1.5, 200, 15}))
      << "variables 12 to 15 keep model 1's values";
  model.SetDefaults(2);
  EXPECT_EQ(model.variables,
            (std::array<double, 15>{60, 50, 2, 28, 180, 50, 4.5, 1, 25, 1, 26.5, 1, 29, 15, 15}));
  const std::array<double, 15> before = model.variables;
  // For a type outside 1 to 4 nothing is set, not even back to zero.
  for (const int other : {0, 5, -1}) model.SetDefaults(other);
  EXPECT_EQ(model.variables, before);
}

// Model 2 has three equations in kFourBlocks, and the report has three rows, each with a number
// from 1, the variable and its index. Numbers are written with six significant digits, so one
// third becomes 0.333333 and 1234567 becomes 1.23457e+06.
TEST(FishHabitatModel, TheReportListsTheChosenModelsVariablesAndEveryIndex) {
  ProgramFolder program;
  program.Write(kFourBlocks);
  CFishHabitatModel model;
  ASSERT_EQ(model.ReadCoefficients(2, program.Path()), 1);
  model.SetDefaults(2);
  model.variableIndices = {0.25, 0.5, 1.0 / 3.0};
  model.food = 0.125;
  model.cover = 1234567;
  model.waterQuality = -0.75;
  model.reproduction = 1e-7;
  model.other = 2;
  model.fishSuitabilityIndex = 0.123456789;
  const std::string path = program.folder.File("report.txt");
  ASSERT_TRUE(model.WriteReport(path, 2));

  // The line of dashes appears three times: below the heading, after the variables and before the
  // final index.
  const std::string rule(50, '-');
  EXPECT_EQ(CTempFolder::Read(path), "No.     Variable      Index   \n" + rule +
                                         "\n"
                                         "1\t60\t0.25\n"
                                         "2\t50\t0.5\n"
                                         "3\t2\t0.333333\n" +
                                         rule +
                                         "\n"
                                         "Food =\t0.125\n"
                                         "Cover =\t1.23457e+06\n"
                                         "WaterQuality =\t-0.75\n"
                                         "Reproduction =\t1e-07\n"
                                         "Other =\t2\n" +
                                         rule +
                                         "\n"
                                         "Fish Suitability Index =\t0.123457\n");
}

TEST(FishHabitatModel, AReportWithoutAModelListsNoVariable) {
  ProgramFolder program;
  program.Write(kFourBlocks);
  CFishHabitatModel model;
  // Loading first gives the four models equations, so the empty list below comes from the type
  // passed to WriteReport and not from an empty model. The index lines are written all the same,
  // as zeros.
  ASSERT_EQ(model.ReadCoefficients(4, program.Path()), 1);
  const std::string rule(50, '-');
  const std::string noVariables = "No.     Variable      Index   \n" + rule + "\n" + rule +
                                  "\nFood =\t0\nCover =\t0\nWaterQuality =\t0\nReproduction =\t0\n"
                                  "Other =\t0\n" +
                                  rule + "\nFish Suitability Index =\t0\n";
  for (const int type : {0, 5}) {
    const std::string path = program.folder.File("report" + std::to_string(type) + ".txt");
    ASSERT_TRUE(model.WriteReport(path, type));
    EXPECT_EQ(CTempFolder::Read(path), noVariables) << "model type " << type;
  }
}

TEST(FishHabitatModel, AReportThatCannotBeCreatedWritesNothing) {
  CTempFolder folder;
  CFishHabitatModel model;
  // The parent folder does not exist and must not be created for the report, so the file cannot be
  // opened and the call returns false.
  const std::string path = folder.File("missing/report.txt");
  EXPECT_FALSE(model.WriteReport(path, 1));
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(model.WriteReport(folder.Path().string(), 1)) << "a folder is no report";
}

}  // namespace
