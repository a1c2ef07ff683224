// The case information file <name>.cif:
//   Imax TAB Jmax
//   changes TAB from
//   N
//   N pairs of lines, one pair per run number k = 1..N:
//     from-flow run TAB from-sediment run
//     run option TAB run status
//   the notes
// Run entries are positional; run names are not stored.

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "io/LineReader.h"
#include "io/TextFields.h"
#include "io/TextWriter.h"
#include "model/CaseInfo.h"

namespace {

constexpr int kNoteLines = 100;
constexpr std::size_t kNoteLineLimit = 500;

// The shortest run entry ("0\t0\n0\t0\n") takes 8 bytes; a count the file cannot hold is a
// corrupt file, not a long one, and must not make us add billions of runs.
bool RunCountFits(const std::string& path, int count) {
  if (count <= 0) return true;
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  return !error && static_cast<unsigned long long>(count) <= size / 8;
}

// An integer the file fails to give reads as 0.
int ReadIntOrZero(CLineReader& reader) {
  int value = 0;
  return reader.ReadInt(value) ? value : 0;
}

void WriteIntPair(CTextWriter& writer, int first, int second) {
  writer.Int(first).Tab().Int(second).EndLine();
}

}  // namespace

int CCaseInfo::ReadCaseInfoFile(const std::string& path) {
  CLineReader reader(path);
  if (!reader.IsOpen()) return 0;

  const int imaxRead = ReadIntOrZero(reader);
  const int jmaxRead = ReadIntOrZero(reader);
  const int changesRead = ReadIntOrZero(reader);
  const int fromRead = ReadIntOrZero(reader);
  const int runCount = ReadIntOrZero(reader);
  if (!RunCountFits(path, runCount)) return 0;

  RemoveAllRuns();
  imax = imaxRead;
  jmax = jmaxRead;
  changes = changesRead;
  from = fromRead;
  for (int number = 1; number <= runCount; ++number) {
    CRunInfo* run = AddRun(number, "Run-" + std::to_string(number));
    if (!run) continue;
    run->fromFlowRun = ReadIntOrZero(reader);
    run->fromSedimentRun = ReadIntOrZero(reader);
    run->runOption = ReadIntOrZero(reader);
    run->runStatus = ReadIntOrZero(reader);
  }

  std::string line;
  reader.ReadLine(line, kNoteLineLimit, LongLine::Discard);  // the rest of the last number line
  notes.clear();
  for (int i = 0; i < kNoteLines; ++i) {
    if (!reader.ReadLine(line, kNoteLineLimit, LongLine::NextLine)) line.clear();
    if (i > 0) notes += '\n';
    notes += line;
  }
  return 1;
}

int CCaseInfo::WriteCaseInfoFile(const std::string& path) {
  CTextWriter writer(path);
  if (!writer.IsOpen()) return 0;
  const int runCount = std::max(GetRunCount(), HighestRunNumber());
  WriteIntPair(writer, imax, jmax);
  WriteIntPair(writer, changes, from);
  writer.Int(runCount).EndLine();
  for (long long number = 1; number <= runCount; ++number) {
    const CRunInfo* run = GetRunByNumber(static_cast<int>(number));
    if (run) {
      WriteIntPair(writer, run->fromFlowRun, run->fromSedimentRun);
      WriteIntPair(writer, run->runOption, run->runStatus);
    } else {
      WriteIntPair(writer, 0, 0);
      WriteIntPair(writer, 0, 0);
    }
  }
  writer.Text(notes).EndLine();
  return writer.Close() ? 1 : 0;
}

int CCaseInfo::HighestRunNumber() const {
  int highest = 0;
  for (const auto& run : m_runs) {
    const std::string& name = run->GetName();
    const std::size_t at = name.find("Run-");
    if (at != std::string::npos)
      highest = std::max(highest, ParseInt(std::string_view(name).substr(at + 4)));
  }
  return highest;
}
