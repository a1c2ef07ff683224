#pragma once
// Reading and writing the plain-text parameter files of a case. Values are separated by white
// space when read and by one TAB when written; every line ends with CR LF. In the files that
// have them, a line of keywords comes before each value line; readers go by position and
// never look at the keywords.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "formats/FileOutcome.h"
#include "io/LineReader.h"
#include "io/TextWriter.h"

class CDataSet;
class CVariable;

class CParameterReader {
 public:
  explicit CParameterReader(const std::string& path);

  bool IsOpen() const { return m_reader.IsOpen(); }
  bool Failed() const { return m_reader.Failed(); }
  std::uintmax_t FileSize() const { return m_fileSize; }

  // Reads the values in turn. A value that fails to parse stops the reading: it and every
  // later value keep what they held.
  template <typename... Values>
  bool Read(Values&... values) {
    return (ReadOne(values) && ...);
  }
  // Reads values of these types and drops them.
  bool SkipInts(int count);
  bool SkipDoubles(int count);

  // Passes over what is left of the value line just read and the keyword line after it. A
  // keyword line of any length is passed over whole, so the values after it keep their place.
  void PassKeywordLine();
  // The next line, at most `limit` characters (the rest is passed over).
  bool ReadLine(std::string& line, std::size_t limit);

 private:
  bool ReadOne(int& value);
  bool ReadOne(double& value);

  CLineReader m_reader;
  std::uintmax_t m_fileSize = 0;
  bool m_midLine = false;  // values were read from the current line
};

// A count read from a file that cannot be meant: negative, or a large table with more
// entries than the file has bytes (every entry takes at least one). Small tables pass, so
// that a file cut short still sizes its tables as it declares.
bool IsImplausibleCount(int count, const CParameterReader& reader);
bool IsImplausibleTable(unsigned long long entries, const CParameterReader& reader);

// What the parameter readers report: Missing when the file cannot be opened; Refused, with the
// message to show, when a count in it does not fit (nothing changed then); Done otherwise, for
// a file cut short too: the values before the first one that fails are taken, the later ones
// keep what they held.
//
// A reader whose file carries a value that the global settings follow (the dry depth, a count)
// also gives that value, when the settings are to take it.
template <typename Value>
struct MirroredRead {
  FileOutcome outcome;
  std::optional<Value> mirrored;
};

// "The parameter file <path> cannot be read:" with the reason, as a refusal to show.
FileOutcome RefusedParameterFile(const std::string& path, const std::string& reason);

// Removes every series of these names from the curves first, then adds them anew in this
// order, each with n zeros and the id of the number of variables the curves hold just before
// it. Removing them all before adding any gives a read of the file the same ids every time.
// The series added, in the order of the names.
std::vector<CVariable*> ReplaceSeries(CDataSet& curves, const std::vector<std::string>& names,
                                      int n);
// The series of that name when it holds at least n values, else null. Looks without moving
// the series to the front of the curves.
const CVariable* SeriesOfAtLeast(const CDataSet& curves, const std::string& name, int n);

// True when every writer reported 1. The writers are all called first (a braced list runs
// them in order), so one failure does not keep the later files from being written.
bool AllWritten(std::initializer_list<int> results);

enum class NumberForm { General, Fixed8 };

class CParameterWriter {
 public:
  CParameterWriter(const std::string& path, NumberForm form);

  bool IsOpen() const { return m_writer.IsOpen(); }

  // One line of values separated by TABs: ints as integers, doubles in the file's form.
  template <typename... Values>
  void Line(Values... values) {
    bool first = true;
    ((first ? void(first = false) : void(m_writer.Tab()), Value(values)), ...);
    m_writer.EndLine();
  }
  // One line of values without a line end after it.
  template <typename... Values>
  void LastLine(Values... values) {
    bool first = true;
    ((first ? void(first = false) : void(m_writer.Tab()), Value(values)), ...);
  }
  // The values separated by TABs.
  template <typename Range>
  void ValuesLine(const Range& values) {
    bool first = true;
    for (auto value : values) {
      if (!first) m_writer.Tab();
      first = false;
      Value(value);
    }
    m_writer.EndLine();
  }
  // The values each followed by a TAB, then the line end.
  template <typename Range>
  void TrailingTabLine(const Range& values) {
    for (auto value : values) {
      Value(value);
      m_writer.Tab();
    }
    m_writer.EndLine();
  }
  void Keywords(std::initializer_list<const char*> keywords);

  // Done when everything reached the file, else Refused.
  FileOutcome Close() { return m_writer.Close() ? FileOutcome::Done() : FileOutcome::Refused(); }

 private:
  template <typename T>
  void Value(T value) {
    if constexpr (std::is_integral_v<T>) {
      m_writer.Int(value);
    } else if (m_form == NumberForm::Fixed8) {
      m_writer.Fixed8(value);
    } else {
      m_writer.General(value);
    }
  }

  CTextWriter m_writer;
  NumberForm m_form;
};
