/*
 * Helpers for parameter files in which keyword lines alternate with lines of values. The reader
 * takes values one by one and remembers whether it stands behind a value, so that passing a
 * keyword line first finishes the value line before it. The size of the file, taken on opening,
 * serves to turn down counts the file could not hold. The rest replaces and looks up series in a
 * data set and writes keyword lines.
 */
#include "formats/ParameterFile.h"

#include <filesystem>
#include <system_error>

#include "model/DataSet.h"

namespace {
// The keyword lines are passed over in reads of this many characters.
constexpr std::size_t kKeywordLineLimit = 100;
// Tables up to this many entries are cheap, whatever the file.
constexpr unsigned long long kSmallTable = 1 << 16;
}  // namespace

CParameterReader::CParameterReader(const std::string& path) : m_reader(path) {
  if (!m_reader.IsOpen()) return;
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // With a size of 0 every table above kSmallTable entries is held implausible.
  m_fileSize = error ? 0 : size;
}

// On failure both the caller's value and m_midLine stay as they were.
bool CParameterReader::ReadOne(int& value) {
  int read = 0;
  if (!m_reader.ReadInt(read)) return false;
  value = read;
  m_midLine = true;
  return true;
}

bool CParameterReader::ReadOne(double& value) {
  double read = 0.0;
  if (!m_reader.ReadDouble(read)) return false;
  value = read;
  m_midLine = true;
  return true;
}

// Goes through ReadOne, so skipped values also leave the reader in mid-line. A count of 0 or less
// reads nothing and succeeds.
bool CParameterReader::SkipInts(int count) {
  int ignored = 0;
  for (int n = 0; n < count; ++n)
    if (!ReadOne(ignored)) return false;
  return true;
}

bool CParameterReader::SkipDoubles(int count) {
  double ignored = 0.0;
  for (int n = 0; n < count; ++n)
    if (!ReadOne(ignored)) return false;
  return true;
}

void CParameterReader::PassKeywordLine() {
  std::string_view ignored;
  // Right after a keyword line there is no value line to finish: passing over a second line
  // then would swallow the values.
  if (m_midLine) m_reader.ReadLine(ignored, kKeywordLineLimit, LongLine::Discard);
  m_reader.ReadLine(ignored, kKeywordLineLimit, LongLine::Discard);
  m_midLine = false;
}

// Starts where the reader stands: straight after a value this gives the rest of that value's line,
// not the next line, unlike PassKeywordLine.
bool CParameterReader::ReadLine(std::string& line, std::size_t limit) {
  m_midLine = false;
  return m_reader.ReadLine(line, limit, LongLine::Discard);
}

bool IsImplausibleCount(int count, const CParameterReader& reader) {
  return count < 0 || IsImplausibleTable(static_cast<unsigned long long>(count), reader);
}

// An entry takes at least one character, so a table cannot have more entries than the file has
// bytes. 70000 entries are implausible in a file of 50000 bytes but not in one of 80000, and 65536
// pass in any file.
bool IsImplausibleTable(unsigned long long entries, const CParameterReader& reader) {
  return entries > kSmallTable && entries > reader.FileSize();
}

FileOutcome RefusedParameterFile(const std::string& path, const std::string& reason) {
  return FileOutcome::Refused("The parameter file " + path + " cannot be read:\n" + reason +
                                  "\n\nThe parameters in this file won't be loaded!",
                              "QOVA_GUI-File Error");
}

std::vector<CVariable*> ReplaceSeries(CDataSet& curves, const std::vector<std::string>& names,
                                      int n) {
  // All the old series go before the first new one is added, as the count taken for each new
  // series would otherwise include old ones still to be removed. The result has one pointer per
  // name, in the order of the names.
  for (const std::string& name : names) curves.RemoveVariableByName(name);
  std::vector<CVariable*> added;
  added.reserve(names.size());
  for (const std::string& name : names) {
    // A new series is the head; a refused one leaves the series of that name in place.
    added.push_back(curves.AddSeriesVariable(name, curves.GetVariableCount(), n)
                        ? curves.GetVariableHead()
                        : curves.GetVariable(name));
  }
  return added;
}

const CVariable* SeriesOfAtLeast(const CDataSet& curves, const std::string& name, int n) {
  const CVariable* series = curves.Variables().PeekByName(name);
  // The size is compared as an int, so that an n of 0 or less accepts any series found instead of
  // turning into a huge unsigned number.
  if (!series || static_cast<int>(series->GetValues().size()) < n) return nullptr;
  return series;
}

// Only a result of exactly 1 counts as written. An empty list passes.
bool AllWritten(std::initializer_list<int> results) {
  for (int result : results)
    if (result != 1) return false;
  return true;
}

CParameterWriter::CParameterWriter(const std::string& path, NumberForm form)
    : m_writer(path, LineEnd::CrLf), m_form(form) {}

void CParameterWriter::Keywords(std::initializer_list<const char*> keywords) {
  bool first = true;
  for (const char* keyword : keywords) {
    // The tab goes before each keyword but the first, so no line ends in one.
    if (!first) m_writer.Tab();
    first = false;
    m_writer.Text(keyword);
  }
  m_writer.EndLine();
}
