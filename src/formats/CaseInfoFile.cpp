/*
 * Moves a case's sizes, runs and notes between a text file and a CCaseInfo, with
 * CaseInfoFileContent as the stage in between. Reading fills the content in full before
 * ApplyCaseInfo touches the case, so a file that is missing or refused changes nothing. Writing
 * takes a content from the case first, then saves it. Runs are matched by number: the content may
 * hold fewer entries than runCount, and numbers without an entry are written as zeros.
 */
#include "formats/CaseInfoFile.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/TextFields.h"
#include "io/TextWriter.h"
#include "model/CaseInfo.h"

namespace {

constexpr int kNoteLines = 100;
constexpr std::size_t kNoteLineLimit = 500;
// The shortest run entry ("0\t0\n0\t0\n") takes 8 bytes; a count the file cannot hold is a
// corrupt file, not a long one, and must not make us add billions of runs.
constexpr std::uintmax_t kShortestRunEntry = 8;

// An integer the file fails to give reads as 0.
int ReadIntOrZero(CLineReader& reader) {
  int value = 0;
  return reader.ReadInt(value) ? value : 0;
}

void WriteIntPair(CTextWriter& writer, int first, int second) {
  writer.Int(first).Tab().Int(second).EndLine();
}

std::string RunName(int number) { return "Run-" + std::to_string(number); }

// The highest number following "Run-" in the run names, at least the run count.
int WrittenRunCount(const CCaseInfo& caseInfo) {
  // A run count of 3 with a run named "Run-7" gives 7, so the file gets entries up to number 7.
  // The 4 below is the length of "Run-".
  int highest = caseInfo.GetRunCount();
  for (const auto& run : caseInfo.Runs()) {
    const std::string& name = run->GetName();
    const std::size_t at = name.find("Run-");
    if (at != std::string::npos)
      highest = std::max(highest, ParseInt(std::string_view(name).substr(at + 4)));
  }
  return highest;
}

// For each number from 1 to runCount that a run has, the first such run from the head, by
// ascending number: the runs the writer looks up.
std::vector<const CRunInfo*> RunsToWrite(const CCaseInfo& caseInfo, int runCount) {
  // emplace leaves an entry that is already there, so of two runs with one number the first
  // counts. The map has no order, hence the sort below. The pointers belong to caseInfo and last
  // only as long as its runs.
  std::unordered_map<int, const CRunInfo*> firstWithNumber;
  for (const auto& run : caseInfo.Runs())
    if (run->GetNumber() >= 1 && run->GetNumber() <= runCount)
      firstWithNumber.emplace(run->GetNumber(), run.get());
  std::vector<const CRunInfo*> runs;
  runs.reserve(firstWithNumber.size());
  for (const auto& [number, run] : firstWithNumber) runs.push_back(run);
  std::sort(runs.begin(), runs.end(),
            [](const CRunInfo* a, const CRunInfo* b) { return a->GetNumber() < b->GetNumber(); });
  return runs;
}

}  // namespace

FileRead<CaseInfoFileContent> ReadCaseInfoFile(const std::string& path) {
  FileRead<CaseInfoFileContent> read;
  CLineReader reader(path);
  if (!reader.IsOpen()) {
    read.outcome = FileOutcome::Missing();
    return read;
  }
  CaseInfoFileContent& content = read.record;
  content.imax = ReadIntOrZero(reader);
  content.jmax = ReadIntOrZero(reader);
  content.changes = ReadIntOrZero(reader);
  content.from = ReadIntOrZero(reader);
  // A negative count is taken as 0. As for large ones, a file of 80 bytes has room for at most 10
  // entries, so a count of 11 is refused before the resize.
  content.runCount = std::max(0, ReadIntOrZero(reader));
  // A file without runs needs no look at its size.
  if (content.runCount > 0 &&
      static_cast<std::uintmax_t>(content.runCount) > FileSize(path) / kShortestRunEntry) {
    read.outcome = FileOutcome::Refused();
    return read;
  }
  content.runs.resize(static_cast<std::size_t>(content.runCount));
  for (int k = 0; k < content.runCount; ++k) {
    CaseRunEntry& run = content.runs[k];
    run.number = k + 1;
    // Numbers missing at the end of a short file come out as zeros and do not make the read fail.
    run.fromFlowRun = ReadIntOrZero(reader);
    run.fromSedimentRun = ReadIntOrZero(reader);
    run.runOption = ReadIntOrZero(reader);
    run.runStatus = ReadIntOrZero(reader);
  }

  std::string line;
  // Without this the remainder would be taken as the first note line, and the notes would move
  // down by one.
  reader.ReadLine(line, kNoteLineLimit, LongLine::Discard);  // the rest of the last number line
  for (int i = 0; i < kNoteLines; ++i) {
    // Past the end of the file each line counts as empty, so the notes come out as 100 lines
    // joined by 99 line breaks.
    if (!reader.ReadLine(line, kNoteLineLimit, LongLine::NextLine)) line.clear();
    if (i > 0) content.notes += '\n';
    content.notes += line;
  }
  return read;
}

FileOutcome WriteCaseInfoFile(const std::string& path, const CaseInfoFileContent& content) {
  CTextWriter writer(path);
  if (!writer.IsOpen()) return FileOutcome::Missing();
  WriteIntPair(writer, content.imax, content.jmax);
  WriteIntPair(writer, content.changes, content.from);
  writer.Int(content.runCount).EndLine();
  // One pass is enough as long as the entries ascend by number; an entry out of order or repeated
  // is skipped. With runCount 3 and entries 1 and 3, number 2 gets two lines of zeros.
  auto entry = content.runs.begin();
  for (long long number = 1; number <= content.runCount; ++number) {
    while (entry != content.runs.end() && entry->number < number) ++entry;
    if (entry != content.runs.end() && entry->number == number) {
      WriteIntPair(writer, entry->fromFlowRun, entry->fromSedimentRun);
      WriteIntPair(writer, entry->runOption, entry->runStatus);
    } else {
      WriteIntPair(writer, 0, 0);
      WriteIntPair(writer, 0, 0);
    }
  }
  writer.Text(content.notes).EndLine();
  return writer.Close() ? FileOutcome::Done() : FileOutcome::Refused();
}

void ApplyCaseInfo(const CaseInfoFileContent& content, CCaseInfo& caseInfo) {
  caseInfo.RemoveAllRuns();
  caseInfo.imax = content.imax;
  caseInfo.jmax = content.jmax;
  caseInfo.changes = content.changes;
  caseInfo.from = content.from;
  caseInfo.notes = content.notes;
  // The runs are collected here and handed over in one call. A number without an entry still gets
  // its run, "Run-2" for 2, with the values CRunInfo starts with.
  std::vector<std::unique_ptr<CRunInfo>> runs;
  runs.reserve(static_cast<std::size_t>(std::max(0, content.runCount)));
  auto entry = content.runs.begin();
  for (int number = 1; number <= content.runCount; ++number) {
    auto& run = runs.emplace_back(std::make_unique<CRunInfo>(RunName(number), number));
    while (entry != content.runs.end() && entry->number < number) ++entry;
    if (entry == content.runs.end() || entry->number != number) continue;
    run->SetFromFlowRun(entry->fromFlowRun);
    run->SetFromSedimentRun(entry->fromSedimentRun);
    run->SetRunOption(entry->runOption);
    run->SetRunStatus(entry->runStatus);
  }
  caseInfo.AddRuns(std::move(runs));
}

CaseInfoFileContent CaseInfoFileContentOf(const CCaseInfo& caseInfo) {
  CaseInfoFileContent content;
  content.imax = caseInfo.imax;
  content.jmax = caseInfo.jmax;
  content.changes = caseInfo.changes;
  content.from = caseInfo.from;
  content.notes = caseInfo.notes;
  content.runCount = WrittenRunCount(caseInfo);
  for (const CRunInfo* run : RunsToWrite(caseInfo, content.runCount))
    content.runs.push_back(
        {run->GetNumber(), run->fromFlowRun, run->fromSedimentRun, run->runOption, run->runStatus});
  return content;
}

int ReadCaseInfoFile(CCaseInfo& caseInfo, const std::string& path) {
  const FileRead<CaseInfoFileContent> read = ReadCaseInfoFile(path);
  if (!read.Ok()) return 0;
  ApplyCaseInfo(read.record, caseInfo);
  return 1;
}

int WriteCaseInfoFile(CCaseInfo& caseInfo, const std::string& path) {
  // Taken before the runs are moved, since their order decides which of two runs with one number
  // is saved.
  const CaseInfoFileContent content = CaseInfoFileContentOf(caseInfo);
  const FileOutcome outcome = WriteCaseInfoFile(path, content);
  // When the file cannot be created, the runs are left as they are; after a failed write they are
  // still moved, and the result is 0.
  if (outcome.status == FileStatus::Missing) return 0;
  caseInfo.MoveRunsToFront(RunsToWrite(caseInfo, content.runCount));
  return outcome.Ok() ? 1 : 0;
}
