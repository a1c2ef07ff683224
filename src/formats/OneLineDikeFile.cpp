#include "formats/OneLineDikeFile.h"

#include "io/LineReader.h"
#include "io/TextWriter.h"

namespace {

const char kRefusal[] = "Invalid one line dike file (.ldk) !";
const char kCaption[] = "QOVA_GUI-File Error";

// A count, then that many ranges; false as soon as one does not read. The ranges are kept one
// by one as read, so what is held never exceeds what the file holds.
bool ReadRanges(CLineReader& reader, MeshNodeLimits limits, std::vector<NodeRange>& ranges) {
  int count = 0;
  if (!ReadRecordCount(reader, count)) return false;
  for (int n = 0; n < count; ++n) {
    NodeRange range;
    if (!ReadNodeRange(reader, limits, IndexOrder::IIJJ, range)) return false;
    ranges.push_back(range);
  }
  return true;
}

void WriteRanges(CTextWriter& out, const std::vector<NodeRange>& ranges) {
  out.Int(static_cast<long long>(ranges.size())).EndLine();
  for (const NodeRange& range : ranges) {
    WriteNodeRange(out, range, IndexOrder::IIJJ);
    out.EndLine();
  }
}

}  // namespace

FileRead<OneLineDikeFileContent> ReadOneLineDikeFile(const std::string& path,
                                                     MeshNodeLimits limits) {
  FileRead<OneLineDikeFileContent> read;
  CLineReader reader(path);
  if (!reader.IsOpen()) {
    read.outcome = FileOutcome::Missing();
    return read;
  }
  read.record.empty = reader.AtEnd();
  if (!ReadRanges(reader, limits, read.record.dikes) ||
      !ReadRanges(reader, limits, read.record.brinkLines))
    read.outcome = FileOutcome::Refused(kRefusal, kCaption);
  return read;
}

FileOutcome WriteOneLineDikeFile(const std::string& path, const OneLineDikeFileContent& content) {
  CTextWriter out(path);
  if (!out.IsOpen()) return FileOutcome::Missing();
  if (!content.empty) {
    WriteRanges(out, content.dikes);
    WriteRanges(out, content.brinkLines);
  }
  return out.Close() ? FileOutcome::Done() : FileOutcome::Refused();
}
