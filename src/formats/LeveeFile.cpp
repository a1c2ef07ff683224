/*
 * Reads and writes the levee breaching file as plain numbers in a fixed order. Reading takes the
 * count, then levee after levee, and the breaching model just read decides how many values follow
 * it. Writing asks the same BreachValueCount, so both directions agree on the layout. A refused
 * read still returns the levees completed before the failure, so callers must look at the outcome
 * first.
 */
#include "formats/LeveeFile.h"

#include <cstddef>
#include <utility>

#include "io/LineReader.h"
#include "io/TextWriter.h"

namespace {

const char kRefusal[] = "Invalid levee breaching file (.levee) !";
const char kCaption[] = "QOVA_GUI-File Error";

bool ReadLevee(CLineReader& reader, MeshNodeLimits limits, LeveeRecord& levee) {
  if (!reader.ReadInt(levee.alignment) ||
      !ReadNodeRange(reader, limits, IndexOrder::IIJJ, levee.range) ||
      !reader.ReadInt(levee.breachingModel))
    return false;
  // The model fixes the length: model 1 makes room for 6 numbers, while model 3 makes room for
  // none, so the next number read is already the following levee's alignment.
  levee.breachValues.resize(static_cast<std::size_t>(BreachValueCount(levee.breachingModel)));
  for (double& value : levee.breachValues)
    if (!reader.ReadDouble(value)) return false;
  return true;
}

}  // namespace

int BreachValueCount(int breachingModel) {
  switch (breachingModel) {
    case 1:
      return 6;
    case 2:
      return 10;
    default:
      return 0;
  }
}

FileRead<LeveeFileContent> ReadLeveeFile(const std::string& path, MeshNodeLimits limits) {
  FileRead<LeveeFileContent> read;
  CLineReader reader(path);
  if (!reader.IsOpen()) {
    read.outcome = FileOutcome::Missing();
    return read;
  }
  // Asked before the count is read, while the reader still stands at the start of the file.
  read.record.empty = reader.AtEnd();
  int count = 0;
  bool complete = ReadRecordCount(reader, count);
  // Kept one by one as read, so what is held never exceeds what the file holds.
  for (int n = 0; n < count && complete; ++n) {
    LeveeRecord levee;
    complete = ReadLevee(reader, limits, levee);
    if (complete) read.record.levees.push_back(std::move(levee));
  }
  if (!complete) read.outcome = FileOutcome::Refused(kRefusal, kCaption);
  return read;
}

FileOutcome WriteLeveeFile(const std::string& path, const LeveeFileContent& content) {
  CTextWriter out(path);
  if (!out.IsOpen()) return FileOutcome::Missing();
  if (!content.empty) {
    out.Int(static_cast<long long>(content.levees.size())).EndLine();
    for (const LeveeRecord& levee : content.levees) {
      out.Int(levee.alignment).Tab();
      WriteNodeRange(out, levee.range, IndexOrder::IIJJ);
      out.EndLine().Int(levee.breachingModel).EndLine();
      const int count = BreachValueCount(levee.breachingModel);
      // A model's line is always written, of zeros where values are missing: the reader
      // expects it, and without it every levee of the file would be lost.
      if (count == 0) continue;
      for (int k = 0; k < count; ++k) {
        if (k > 0) out.Tab();
        const std::size_t at = static_cast<std::size_t>(k);
        // Model 1 with four stored values writes those four and two zeros; with eight stored, the
        // last two are left out.
        out.General(at < levee.breachValues.size() ? levee.breachValues[at] : 0.0);
      }
      out.EndLine();
    }
  }
  return out.Close() ? FileOutcome::Done() : FileOutcome::Refused();
}
