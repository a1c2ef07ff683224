/*
 * Loads and saves the constituent values of one results time as plain text. The reader tests the
 * file's size against the active node count before it allocates, and works in its own record, so
 * the outcome tells the caller whether the values may be used. Rows carry no node numbers: the
 * caller's active nodes must come in the order in which the rows were written.
 */
#include "formats/WaterQualityResultsFile.h"

#include "formats/ReadProgress.h"
#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/ReplacementFile.h"

namespace {

const char* const kLoadFailure = "Fail to load water quality results file !";
const char* const kLoadFailureCaption = "QOVA_GUI-File Error";

// Every number takes at least one character and all but the last a separator after it.
bool CountsFit(std::uintmax_t activeNodes, std::uintmax_t fileSize) {
  // Rounding up lets the last number go without a separator. One active node needs nine numbers,
  // at least 17 bytes: (17 + 1) / 2 = 9 and (9 - 1) / 8 = 1, so it fits, while 16 bytes give 8 and
  // 0. Dividing, rather than multiplying the node count, rules out an overflow.
  const std::uintmax_t numbers = (fileSize + 1) / 2;
  return numbers >= 1 && activeNodes <= (numbers - 1) / kWaterQualityConstituents;
}

}  // namespace

FileOutcome WaterQualityResultsNotLoaded() {
  return FileOutcome::Refused(kLoadFailure, kLoadFailureCaption);
}

FileRead<WaterQualityResultsContent> ReadWaterQualityResultsFile(
    const std::string& path, const std::vector<std::uint32_t>& activeNodes, int ni,
    IReadProgress* progress) {
  FileRead<WaterQualityResultsContent> result;
  CLineReader in(path);
  if (!in.IsOpen()) {
    result.outcome = FileOutcome::Missing(kLoadFailure, kLoadFailureCaption);
    return result;
  }
  WaterQualityResultsContent& content = result.record;
  if (!in.ReadDouble(content.time) || !CountsFit(activeNodes.size(), FileSize(path))) {
    result.outcome = WaterQualityResultsNotLoaded();
    return result;
  }
  const std::uint32_t row = ni > 0 ? static_cast<std::uint32_t>(ni) : 1u;
  if (progress)
    progress->Begin(activeNodes.empty() ? 0 : static_cast<int>(activeNodes.back() / row + 1));
  content.values.resize(activeNodes.size() * kWaterQualityConstituents);
  double* value = content.values.data();
  std::uint32_t stepped = 0;
  for (const std::uint32_t n : activeNodes) {
    // Catches up over rows without active nodes: with ni = 10, going from node 5 to node 32 steps
    // for rows 1, 2 and 3.
    for (; progress && stepped <= n / row; ++stepped) progress->Step();
    for (int c = 0; c < kWaterQualityConstituents; ++c)
      if (!in.ReadDouble(*value++)) {
        result.outcome = WaterQualityResultsNotLoaded();
        content.values.clear();
        return result;
      }
  }
  return result;
}

FileOutcome WriteWaterQualityResultsFile(const std::string& path,
                                         const WaterQualityResultsContent& content) {
  CReplacementFile file(path, LineEnd::CrLf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  CTextWriter& out = file.Writer();
  out.General(content.time).EndLine();
  const std::size_t nodes = content.values.size() / kWaterQualityConstituents;
  const double* value = content.values.data();
  for (std::size_t m = 0; m < nodes; ++m) {
    for (int c = 0; c < kWaterQualityConstituents; ++c) out.General(*value++).Tab();
    out.EndLine();
  }
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}
