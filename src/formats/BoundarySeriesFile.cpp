/*
 * Reads and writes boundary series files of three kinds, with the kind choosing the extension, the
 * messages and the form of the header. Reading goes from ReadHeader through HasBlocks to one
 * ReadBlock per announced string; a failure in the header or a block empties the record and gives
 * the kind's invalid-file message. Indices count from 1 in the file and from 0 in memory. The
 * writer puts out the fields in the order the reader takes them, so a change to one needs the same
 * change in the other.
 */
#include "formats/BoundarySeriesFile.h"

#include "io/LineReader.h"
#include "io/TextWriter.h"

namespace {

const char* const kFileErrorCaption = "QOVA_GUI-File Error";

struct Constituent {
  const char* extension;
  const char* name;  // as the messages name it
};

// The index is the constituent, so the order matters: 0 is NH3, whose extension carries the number
// 1.
const Constituent kConstituentFiles[BoundarySeriesFileKind::kConstituents] = {
    {".wq_hyd1NH3", "NH3"},
    {".wq_hyd2NO3", "NO3"},
    {".wq_hyd3PO4", "PO4"},
    {".wq_hyd4PHYT", "Phytoplankton"},
    {".wq_hyd5CBOD", "CBOD"},
    {".wq_hyd6DO", "DO"},
    {".wq_hyd7ON", "Organic Nitrate"},
    {".wq_hyd8OP", "Organic Phosphorous"},
};

// Constituent 6 gives "Organic Nitrate boundary file (.wq_hyd7ON) !". The index is not checked
// here, and the other kinds carry -1, so the callers sort those out first.
std::string ConstituentFile(int constituent) {
  const Constituent& c = kConstituentFiles[constituent];
  return std::string(c.name) + " boundary file (" + c.extension + ") !";
}

enum class HeaderResult { Nothing, Read, Invalid };

HeaderResult ReadHeader(CLineReader& reader, LoadSeriesKind kind, BoundarySeriesFileContent& file) {
  // A file without any number holds no strings.
  if (reader.AtEnd()) return HeaderResult::Nothing;
  if (!reader.ReadInt(file.count) || !reader.ReadInt(file.bound)) return HeaderResult::Invalid;
  double unused = 0.0;
  int repeatedCount = 0;
  // The value has no use but must be taken off the reader, or the first block would start with it.
  // The repeated count below is read for the same reason and not compared with count.
  if (kind == LoadSeriesKind::Chemical && !reader.ReadDouble(unused)) return HeaderResult::Invalid;
  if (kind == LoadSeriesKind::WaterQuality &&
      (!reader.ReadDouble(file.headerValue) || !reader.ReadInt(repeatedCount)))
    return HeaderResult::Invalid;
  return HeaderResult::Read;
}

// A block is refused when its range leaves the mesh or its points are not all in the file.
bool ReadBlock(CLineReader& reader, BoundarySeriesFileLimits limits, BoundarySeriesBlock& block) {
  int a = 0, b = 0, c = 0, d = 0, points = 0;
  if (!reader.ReadInt(a) || !reader.ReadInt(b) || !reader.ReadInt(c) || !reader.ReadInt(d) ||
      !reader.ReadInt(points))
    return false;
  const auto inside = [](int index, int count) { return index >= 1 && index <= count; };
  // With ni = 10, an index of 10 passes and is kept as 9, while 0 and 11 are refused. A count of 0
  // points is allowed and gives a block with empty vectors.
  if (!inside(a, limits.ni) || !inside(c, limits.ni) || !inside(b, limits.nj) ||
      !inside(d, limits.nj) || points < 0)
    return false;
  block.I1 = a - 1, block.J1 = b - 1, block.I2 = c - 1, block.J2 = d - 1;
  // The vectors grow only with the points really present, whatever N says.
  for (int k = 0; k < points; ++k) {
    double time = 0.0, load = 0.0;
    if (!reader.ReadDouble(time) || !reader.ReadDouble(load)) return false;
    block.times.push_back(time);
    block.loads.push_back(load);
  }
  return true;
}

// A water-quality file with bound 0 and a file with no strings are taken as header only.
bool HasBlocks(BoundarySeriesFileKind kind, const BoundarySeriesFileContent& file) {
  if (kind.IsWaterQuality() && file.bound == 0) return false;
  // A negative count is also taken as header only, and not refused.
  return file.count >= 1;
}

void WriteHeader(CTextWriter& out, LoadSeriesKind kind, const BoundarySeriesFileContent& content) {
  // count is written as given, not taken from the blocks. The reader relies on it for the number
  // of blocks, so the two must agree.
  out.Int(content.count).Tab().Int(content.bound).EndLine();
  if (kind == LoadSeriesKind::Chemical) out.General(1.0).EndLine();
  if (kind == LoadSeriesKind::WaterQuality)
    out.General(content.headerValue).EndLine().Int(content.count).EndLine();
}

void WriteBlock(CTextWriter& out, const BoundarySeriesBlock& block) {
  // times sets the number of points: a missing load is written as 0 and a surplus one is left out.
  // Adding 1LL does the shift in 64 bits, so the largest int does not overflow.
  const std::size_t points = block.times.size();
  out.Int(block.I1 + 1LL).Tab().Int(block.J1 + 1LL).Tab().Int(block.I2 + 1LL).Tab();
  out.Int(block.J2 + 1LL).Tab().Int(static_cast<long long>(points)).EndLine();
  for (std::size_t k = 0; k < points; ++k) {
    out.General(block.times[k]).Tab();
    out.General(k < block.loads.size() ? block.loads[k] : 0.0).EndLine();
  }
}

}  // namespace

std::string BoundarySeriesFileKind::Extension() const {
  switch (kind) {
    case LoadSeriesKind::Cohesive:
      return ".cs_hyd";
    case LoadSeriesKind::Chemical:
      return ".ch_hyd";
    case LoadSeriesKind::WaterQuality:
      break;
  }
  return kConstituentFiles[constituent].extension;
}

std::string BoundarySeriesFileKind::LoadFailureMessage() const {
  switch (kind) {
    case LoadSeriesKind::Cohesive:
      return "Fail to load cohesive sediment boundary file (.cs_hyd) !";
    case LoadSeriesKind::Chemical:
      return "Fail to load chemical boundary file (.ch_hyd) !";
    case LoadSeriesKind::WaterQuality:
      break;
  }
  return "Fail to load " + ConstituentFile(constituent);
}

// The cohesive text differs from LoadFailureMessage by leaving out "sediment"; the other kinds
// share theirs.
std::string BoundarySeriesFileKind::NoDataSetMessage() const {
  if (kind == LoadSeriesKind::Cohesive) return "Fail to load cohesive boundary file (.cs_hyd) !";
  return LoadFailureMessage();
}

std::string BoundarySeriesFileKind::InvalidFileMessage() const {
  switch (kind) {
    case LoadSeriesKind::Cohesive:
      return "Invaid cohesive sediment boundary file (.cs_hyd) !";
    case LoadSeriesKind::Chemical:
      return "Invaid chemical boundary file (.ch_hyd) !";
    case LoadSeriesKind::WaterQuality:
      break;
  }
  return "Invaid " + ConstituentFile(constituent);
}

FileRead<BoundarySeriesFileContent> ReadBoundarySeriesFile(const std::string& path,
                                                           BoundarySeriesFileKind kind,
                                                           BoundarySeriesFileLimits limits) {
  FileRead<BoundarySeriesFileContent> read;
  BoundarySeriesFileContent& file = read.record;
  CLineReader reader(path);
  if (!reader.IsOpen()) {
    read.outcome = FileOutcome::Missing();
    return read;
  }
  const auto invalid = [&read, kind]() {
    read.record = BoundarySeriesFileContent();
    read.outcome = FileOutcome::Refused(kind.InvalidFileMessage(), kFileErrorCaption);
    return read;
  };
  switch (ReadHeader(reader, kind.kind, file)) {
    case HeaderResult::Nothing:
      file.empty = true;
      return read;
    case HeaderResult::Invalid:
      return invalid();
    case HeaderResult::Read:
      break;
  }
  if (!HasBlocks(kind, file)) return read;
  // No memory is set aside for count: one that is far too high fails at the first block that is
  // not there.
  for (int n = 0; n < file.count; ++n) {
    BoundarySeriesBlock block;
    if (!ReadBlock(reader, limits, block)) return invalid();
    file.blocks.push_back(std::move(block));
  }
  return read;
}

FileOutcome WriteBoundarySeriesFile(const std::string& path, BoundarySeriesFileKind kind,
                                    const BoundarySeriesFileContent& content) {
  CTextWriter out(path);
  if (!out.IsOpen()) return FileOutcome::Missing();
  WriteHeader(out, kind.kind, content);
  for (const BoundarySeriesBlock& block : content.blocks) WriteBlock(out, block);
  // Close gives the result for the whole file, so the writes above are not checked one by one.
  return out.Close() ? FileOutcome::Done() : FileOutcome::Refused();
}
