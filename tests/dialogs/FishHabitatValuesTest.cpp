/*
 * Checks the fish habitat page: choosing a model, stepping through its variables, typing values
 * and saving a report. OnSelectModel takes a zero-based index, sets the model's variables and
 * count, and reads the coefficients from res/FishEqua.dat under the folder given to the
 * constructor. The step handlers get the texts of all edits, store the typed value under the typed
 * number and then move; a refusal comes back as the return value and leaves the page unchanged.
 * The tests pass EditTexts, with some texts replaced, in the role of the controls.
 */
#include "dialogs/FishHabitatValues.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "TestPlatform.h"

namespace {

using Texts = std::array<std::string, kFishHabitatEditCount>;

// Model 1 has two equations, model 2 three, model 3 one and model 4 four.
constexpr const char* kCoefficients =
    "1 2 0  0 1 7 0 0 1 2  0 0 8\n"
    "2 3 0  0 2 4 0 0 10 20 0 0 11 21  0 0 5  0 0 6\n"
    "3 1 0  0 0 9\n"
    "4 4 0  0 0 1  0 0 2  0 0 3  0 0 4\n";

// The order of the members matters: values is built from the folder's path, so folder has to come
// first.
struct FishHabitatValuesTest : ::testing::Test {
  CTempFolder folder;
  CTestPlatform platform;
  CFishHabitatValues values{folder.Path().string()};

  // The temporary folder starts empty, so a test that does not call this runs without a
  // coefficient file.
  void WriteCoefficients(const std::string& text) {
    std::filesystem::create_directories(folder.Path() / "res");
    folder.Write("res/FishEqua.dat", text);
  }

  // What the controls show, with the value edit and the number edit replaced.
  Texts Typed(const std::string& value, const std::string& number) const {
    Texts texts = values.EditTexts();
    texts[kVariableValueEdit] = value;
    texts[kVariableNumberEdit] = number;
    return texts;
  }
  Texts Shown() const { return values.EditTexts(); }

  // Shown() is taken again in each round, because a step starts from the number in the texts; one
  // fixed set of texts would repeat the same step.
  void Step(int times, bool next) {
    for (int i = 0; i < times; ++i)
      ASSERT_FALSE(next ? values.OnNextVariable(Shown()) : values.OnPreviousVariable(Shown()));
  }
};

TEST_F(FishHabitatValuesTest, ChoosingModel3AfterModel1KeepsModel1sLastFourVariables) {
  WriteCoefficients(kCoefficients);
  // Index 0 is model 1, so the index 2 chosen below gives modelType 3.
  values.OnSelectModel(0);
  // Filled with numbers so that the zeros checked below prove that choosing a model clears the
  // results.
  values.results = {1, 2, 3, 4, 5, 6};
  values.OnSelectModel(2);
  EXPECT_EQ(values.modelType, 3);
  EXPECT_EQ(values.variableCount, 10);
  EXPECT_EQ(values.currentNumber, 1);
  EXPECT_DOUBLE_EQ(values.currentValue, 6);
  EXPECT_EQ(values.description, "Variable 1");
  EXPECT_EQ(values.results, (std::array<double, 6>{}));
  // The array has room for 15 variables. Model 3 uses the first ten, up to 8.6; the five behind
  // them lie outside variableCount.
  EXPECT_EQ(values.model.variables, (std::array<double, 15>{6, 40, 18, 7.3, 28, 24, 25, 16.5, 7.4,
                                                            8.6, 40, 29, 1.5, 200, 15}));
  EXPECT_EQ(values.model.EquationCount(3), 1);
  // Kinds are counted from the chosen model's first equation: 9 ends model 3's line, whereas model
  // 1 would give 7.
  EXPECT_EQ(values.model.EquationKind(0), 9) << "model 3's coefficients were read";
  EXPECT_EQ(Shown()[kVariableCountEdit], "10");
}

TEST_F(FishHabitatValuesTest, TheModelsVariableCountsAndDescriptionTables) {
  const std::array<int, 4> counts = {15, 14, 10, 11};
  for (int index = 0; index < 4; ++index) {
    values.OnSelectModel(index);
    EXPECT_EQ(values.variableCount, counts[static_cast<std::size_t>(index)]);
    EXPECT_EQ(FishModelNames()[static_cast<std::size_t>(index)],
              "Model " + std::to_string(index + 1));
    // The last variable is the one to ask for, as it shows that the table is as long as the count.
    const int last = values.variableCount;
    EXPECT_EQ(FishVariableDescription(values.modelType, last), "Variable " + std::to_string(last));
  }
  EXPECT_EQ(FishVariableDescription(2, 15), "") << "the second table has 14 texts";
  EXPECT_EQ(FishVariableDescription(0, 1), "");
}

TEST_F(FishHabitatValuesTest, TheArrowsStopAtTheModelsFirstAndLastVariable) {
  values.OnSelectModel(3);
  // A step at the end of the range is no refusal: it reports success and stays where it is.
  ASSERT_FALSE(values.OnPreviousVariable(Shown()));
  EXPECT_EQ(values.currentNumber, 1);
  // Ten steps from variable 1 reach 11, the last one of model 4.
  Step(10, true);
  EXPECT_EQ(values.currentNumber, 11);
  ASSERT_FALSE(values.OnNextVariable(Shown()));
  EXPECT_EQ(values.currentNumber, 11);
  EXPECT_DOUBLE_EQ(values.currentValue, 6.3);
  EXPECT_EQ(values.description, "Variable 11");
  ASSERT_FALSE(values.OnPreviousVariable(Shown()));
  EXPECT_EQ(values.currentNumber, 10);
  EXPECT_DOUBLE_EQ(values.currentValue, 15.5);
  EXPECT_EQ(values.description, "Variable 10");
}

TEST_F(FishHabitatValuesTest, WithoutAModelTheNumberRunsToFifteenAndTheDescriptionStays) {
  // Index 14 is variable 15, so its value shows that the page stopped at the right place.
  values.model.variables[14] = 3.25;
  // More steps than there are variables. With no model chosen, the array's 15 entries are the
  // limit.
  Step(20, true);
  EXPECT_EQ(values.currentNumber, 15);
  EXPECT_DOUBLE_EQ(values.currentValue, 3.25);
  EXPECT_EQ(values.description, "Static");
  Step(20, false);
  EXPECT_EQ(values.currentNumber, 1);
  EXPECT_EQ(values.description, "Static");
}

TEST_F(FishHabitatValuesTest, AStepKeepsTheTypedValueAsTheVariableLeft) {
  values.OnSelectModel(1);
  ASSERT_FALSE(values.OnNextVariable(Typed("7.5", "1")));
  // The value typed for variable 1 is stored at index 0 before the page moves to variable 2 and
  // its 50.
  EXPECT_DOUBLE_EQ(values.model.variables[0], 7.5);
  EXPECT_EQ(values.currentNumber, 2);
  EXPECT_DOUBLE_EQ(values.currentValue, 50);
  // A number typed into the number edit is where the value goes and where the step starts.
  ASSERT_FALSE(values.OnPreviousVariable(Typed("-2", "6")));
  // Typed number 6 wins over the current 2: -2 goes to index 5, and one step back shows variable
  // 5.
  EXPECT_DOUBLE_EQ(values.model.variables[5], -2);
  EXPECT_EQ(values.currentNumber, 5);
  EXPECT_DOUBLE_EQ(values.currentValue, 180);
}

// The number edit takes any integer: a step from outside the variables lands on the nearest
// one, and the value typed with it is kept nowhere.
TEST_F(FishHabitatValuesTest, AStepFromATypedNumberOutsideTheVariablesLandsOnOne) {
  struct Case {
    const char* number;
    bool next;
    int landsOn;
  };
  // Typed numbers are brought into 1 to 11: 99 gives 11 in either direction, and 0 with a step
  // forward gives 1. The largest and smallest int are here because adding or subtracting 1 before
  // the limit is applied would overflow.
  for (const Case& c :
       {Case{"99", true, 11}, Case{"99", false, 11}, Case{"-3", false, 1}, Case{"0", true, 1},
        Case{"2147483647", true, 11}, Case{"-2147483648", false, 1}}) {
    SCOPED_TRACE(std::string(c.number) + (c.next ? " >>" : " <<"));
    // Choosing the model again puts each case back on variable 1.
    values.OnSelectModel(3);
    const std::array<double, 15> before = values.model.variables;
    const Texts texts = Typed("123", c.number);
    ASSERT_FALSE(c.next ? values.OnNextVariable(texts) : values.OnPreviousVariable(texts));
    EXPECT_EQ(values.currentNumber, c.landsOn);
    EXPECT_EQ(values.model.variables, before);
    EXPECT_DOUBLE_EQ(values.currentValue, before[static_cast<std::size_t>(c.landsOn - 1)]);
  }
}

TEST_F(FishHabitatValuesTest, ARefusedEditStopsTheStepAndChangesNothing) {
  struct Case {
    FishHabitatEdit edit;
    const char* text;
    const char* message;
  };
  // Not only the value and the number are read before the step: an empty cover edit stops it as
  // well.
  for (const Case& c : {Case{kVariableValueEdit, "abc", "Please enter a number."},
                        Case{kVariableNumberEdit, "2.5", "Please enter an integer."},
                        Case{kCoverEdit, "", "Please enter a number."}}) {
    SCOPED_TRACE(c.text);
    values.OnSelectModel(0);
    // Moves to variable 2, so that neither a reset to 1 nor a step to 3 could pass for staying.
    ASSERT_FALSE(values.OnNextVariable(Shown()));
    Texts texts = Typed("8", "2");
    // Replaces one text after Typed has set "8" and "2", so the other texts would read.
    texts[c.edit] = c.text;
    const auto refusal = values.OnNextVariable(texts);
    ASSERT_TRUE(refusal);
    EXPECT_EQ(refusal->edit, c.edit);
    EXPECT_EQ(refusal->failure.message, c.message);
    EXPECT_EQ(values.currentNumber, 2);
    EXPECT_DOUBLE_EQ(values.currentValue, 40);
    // In the number and cover cases the value "8" was readable, yet 40 stays: nothing is stored
    // until all the texts have been read.
    EXPECT_DOUBLE_EQ(values.model.variables[1], 40);
  }
}

TEST_F(FishHabitatValuesTest, TypingKeepsEachValueThatReadsAndPassesOverTheRestQuietly) {
  values.OnSelectModel(0);
  ASSERT_FALSE(values.OnNextVariable(Shown()));
  // A lone minus is what the edit holds halfway through typing -4. It must neither raise a message
  // nor replace the 40.
  values.OnChangeValue(Typed("-", "2"));
  EXPECT_DOUBLE_EQ(values.model.variables[1], 40);
  // The value is kept at once, without waiting for a step.
  values.OnChangeValue(Typed("-4", "2"));
  EXPECT_DOUBLE_EQ(values.model.variables[1], -4);
  EXPECT_DOUBLE_EQ(values.currentValue, -4);
  values.OnChangeValue(Typed("", "2"));
  EXPECT_DOUBLE_EQ(values.model.variables[1], -4);
  // CTestPlatform fails the test on any message.
}

TEST_F(FishHabitatValuesTest, AMissingCoefficientFileKeepsTheCoefficientsWithoutAMessage) {
  WriteCoefficients(kCoefficients);
  // Reads the coefficients while the file is still there; the checks after its removal rely on
  // this.
  values.OnSelectModel(1);
  ASSERT_EQ(values.model.Stride(), 2);
  std::filesystem::remove_all(folder.Path() / "res");
  values.OnSelectModel(3);
  // Counts for models 2 and 4 are both there, as one read takes in all models of the file.
  EXPECT_EQ(values.model.EquationCount(2), 3);
  EXPECT_EQ(values.model.EquationCount(4), 4);
  EXPECT_EQ(values.model.TermsPerEquation(0), 2);
  // The second term of model 2's first equation is written 0 0 11 21: the last number is the first
  // coefficient and the one before it the second.
  EXPECT_DOUBLE_EQ(values.model.FirstCoefficient(0, 1), 21);
  EXPECT_DOUBLE_EQ(values.model.SecondCoefficient(0, 1), 11);
  EXPECT_EQ(values.variableCount, 11) << "the model is chosen all the same";
}

TEST_F(FishHabitatValuesTest, SaveResultsAsksForATextFileAndWritesTheModelsReport) {
  WriteCoefficients(kCoefficients);
  values.OnSelectModel(1);
  // Stores 61 as variable 1, which the first row of the report must show, and moves on to variable
  // 2.
  ASSERT_FALSE(values.OnNextVariable(Typed("61", "1")));
  const std::string path = folder.File("fish.txt");
  // The answer is queued before saving, since the dialog is asked for inside OnSaveResults.
  platform.QueueFileName(path);
  EXPECT_TRUE(values.OnSaveResults());

  ASSERT_EQ(platform.FileDialogs().size(), 1u);
  const FileDialogRecord& asked = platform.FileDialogs()[0];
  EXPECT_TRUE(asked.save);
  EXPECT_EQ(asked.request.title, "Save Fish Suitability Index Results");
  EXPECT_EQ(asked.request.filter, "Text Files (*.txt)|*.txt||");
  EXPECT_EQ(asked.request.defaultName, "*.txt");
  EXPECT_EQ(asked.request.defaultExtension, "TXT");
  const std::string rule(50, '-');
  // Three rows, as many as model 2 has equations, although it has 14 variables. The indexes and
  // sums are 0 because choosing the model cleared the results and nothing is calculated here.
  EXPECT_EQ(CTempFolder::Read(path), "No.     Variable      Index   \n" + rule +
                                         "\n1\t61\t0\n2\t50\t0\n3\t2\t0\n" + rule +
                                         "\nFood =\t0\nCover =\t0\nWaterQuality =\t0\n"
                                         "Reproduction =\t0\nOther =\t0\n" +
                                         rule + "\nFish Suitability Index =\t0\n");
}

TEST_F(FishHabitatValuesTest, SaveResultsWritesNothingWhenCancelledOrWhenTheFileCannotBeMade) {
  values.OnSelectModel(0);
  // An empty answer is the user cancelling the dialog.
  platform.QueueFileName(std::nullopt);
  EXPECT_FALSE(values.OnSaveResults());
  // The folders in this path do not exist, so the file cannot be opened.
  const std::string unwritable = folder.File("no/such/folder/fish.txt");
  platform.QueueFileName(unwritable);
  EXPECT_FALSE(values.OnSaveResults());
  EXPECT_FALSE(std::filesystem::exists(unwritable));
  // Saving must not create the missing folders either.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

}  // namespace
