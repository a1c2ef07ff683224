/*
 * Builds the paths of a case's small text files and resets, reads and rewrites them. The two
 * resets and the creation of a missing bag list write straight to the target path, while the
 * levee-bed records and the acknowledgement go through CReplacementFile and count only once Commit
 * succeeds. No state is kept between calls.
 */
#include "formats/CaseSideFiles.h"

#include "formats/SandBagFiles.h"
#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/ReplacementFile.h"
#include "io/TextFields.h"
#include "io/TextWriter.h"

namespace {

// The exchange line holds three short numbers; anything longer is no report.
constexpr std::size_t kReportLineLimit = 256;

}  // namespace

std::string CaseSideFilePath(const std::string& caseFolder, const std::string& projectName,
                             const std::string& extension) {
  return caseFolder + "/" + projectName + extension;
}

int ResetSandBagStateFile(const std::string& path) {
  CTextWriter writer(path);
  writer.Int(0).Tab().Int(0).Tab().Int(0).EndLine();
  return writer.Close() ? 1 : 0;
}

int ResetLeveeBedFile(const std::string& path) {
  CTextWriter writer(path);
  writer.Int(0).EndLine();
  return writer.Close() ? 1 : 0;
}

LeftSandBagFileResult ReadOrCreateLeftSandBagFile(const std::string& path, CSandBagList& list) {
  if (FileExists(path)) {
    // A refused file has shown its message and left the list alone; it still counts as the
    // file the run left, so it is not replaced.
    LoadFromFile(list, path);
    return LeftSandBagFileResult::Read;
  }
  CTextWriter writer(path);
  writer.Int(0).EndLine();
  // Close reports whether the writing worked, so a path that cannot be written ends as Neither;
  // the list is untouched in both cases.
  return writer.Close() ? LeftSandBagFileResult::Created : LeftSandBagFileResult::Neither;
}

std::optional<SandBagReport> ReadSandBagReport(const std::string& path) {
  CLineReader reader(path);
  if (!reader.IsOpen()) return std::nullopt;
  std::string_view line;
  if (!reader.ReadLine(line, kReportLineLimit)) return std::nullopt;
  std::vector<std::string_view> fields;
  SplitFields(line, fields);
  SandBagReport report;
  // The field count is tested first, so fields[2] is not indexed on a short line. "-3 TAB 0 TAB
  // 12.5" gives count -3 and time 12.5; further fields are ignored.
  if (fields.size() < 3 || !TryParseInt(fields[0], report.count) ||
      !TryParseInt(fields[1], report.unused) || !TryParseDouble(fields[2], report.time))
    return std::nullopt;
  return report;
}

bool WriteLeveeBedFile(const std::string& path, const std::vector<LeveeBedRecord>& records) {
  CReplacementFile file(path);
  if (!file.IsOpen()) return false;
  CTextWriter& writer = file.Writer();
  // With no records the file is the single line "0", the same text ResetLeveeBedFile writes.
  writer.Int(static_cast<long long>(records.size())).EndLine();
  for (const LeveeBedRecord& record : records)
    writer.Int(record.i).Tab().Int(record.j).Tab().Fixed8(record.z).EndLine();
  return file.Commit();
}

bool AcknowledgeSandBagReport(const std::string& path, double time) {
  // Tested before the replacement is opened, since committing one would otherwise create a report
  // where there was none.
  if (!FileExists(path)) return false;
  CReplacementFile file(path);
  if (!file.IsOpen()) return false;
  // The leading 0 takes the place of the negative count, so a later ReadSandBagReport no longer
  // sees a step to acknowledge.
  file.Writer().Int(0).Tab().Int(1).Tab().General(time).EndLine();
  return file.Commit();
}
