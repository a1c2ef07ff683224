/*
 * Opens a results file and reads only its head to tell whether it holds results, with an error
 * message when it does not. Intermediate and final results are read as text, histories as binary.
 * The flow check answers with the stage, the sediment check with a count from the file.
 */
#include "project/ResultsFileCheck.h"

#include <cstdint>
#include <string_view>

#include "io/BinaryReader.h"
#include "io/LineReader.h"
#include "io/TextFields.h"
#include "platform/Platform.h"

namespace {

constexpr std::size_t kResultsLineLimit = 200;

// The two refusals of a results check: the file is not there, or holds no results.
struct Refusals {
  std::string file;  // "Final flow results file", ...
  const char* caption;
  int refusal;  // the result after a message

  int NotPresent() const { return Refuse(" is not present."); }
  int Empty() const { return Refuse(" is empty."); }
  // Shows the message and hands back the failure value, so a check can report and leave in one
  // return statement.
  int Refuse(const char* what) const {
    ShowError(file + what, caption);
    return refusal;
  }
};

}  // namespace

int CResultsFileCheck::CheckFlowResultsFile(int stage, const std::string& path) const {
  const Refusals check{stage == 2   ? "Intermediate flow results file"
                       : stage == 3 ? "Final flow results file"
                                    : "Flow history file",
                       "QOVA_GUI-Flow Results File Open Error", 1};
  if (stage == 2 || stage == 3) {
    CLineReader in(path);
    if (!in.IsOpen()) return check.NotPresent();
    std::string_view line;
    // The first line must have exactly three fields; two or four count as empty too.
    if (!in.ReadLine(line, kResultsLineLimit) || CountFields(line) != 3) return check.Empty();
    return stage;
  }
  if (stage != 4) return stage;
  CBinaryReader in(path);
  if (!in.IsOpen()) return check.NotPresent();
  // The values are not used; reading both proves that the file holds at least 16 bytes.
  double first = 0.0, second = 0.0;
  if (!in.ReadFloat64(first) || !in.ReadFloat64(second)) return check.Empty();
  return stage;
}

int CResultsFileCheck::CheckSedimentResultsFile(int stage, const std::string& path) const {
  const char* const caption = "QOVA_GUI-Sediment Results File Open Error";
  {
    // Tested before the stage is looked at, so a missing bed file gives the message and 0 for any
    // stage.
    CLineReader bed(m_caseFolder + "/" + m_projectName + ".bed");
    if (!bed.IsOpen()) {
      ShowError("File could not be opened.", caption);
      return 0;
    }
  }
  const Refusals check{stage == 1   ? "Intermediate sediment results file"
                       : stage == 2 ? "Final sediment results file"
                                    : "Sediment history file",
                       caption, 0};
  if (stage == 1 || stage == 2) {
    CLineReader in(path);
    if (!in.IsOpen()) return check.NotPresent();
    std::string_view line;
    // Read from what follows the first line, which itself needs only one field.
    int count = 0;
    // A head without its count is as good as empty.
    if (!in.ReadLine(line, kResultsLineLimit) || CountFields(line) < 1 || !in.ReadInt(count))
      return check.Empty();
    return count;
  }
  if (stage != 3) return 0;
  CBinaryReader in(path);
  if (!in.IsOpen()) return check.NotPresent();
  double first = 0.0;
  std::int32_t count = 0;
  // The head is an 8-byte number and a 4-byte count, so a file under 12 bytes counts as empty.
  if (!in.ReadFloat64(first) || !in.ReadInt32(count)) return check.Empty();
  return count;
}
