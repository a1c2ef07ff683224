/*
 * Moves sand-bag records between their list and a text file in separate stages. Reading and
 * writing leave the corners as map coordinates; SandBagFileContentOf and ApplySandBagFile turn
 * them on the way from and to the list. LoadFromFile parses and checks a whole file into content
 * of its own before it touches the list, which is why a refusal costs nothing. WriteRecord and
 * ReadRecord go through the same values in the same order, so a change to one needs the same
 * change in the other.
 */
#include "formats/SandBagFiles.h"

#include <cstdint>

#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/TextWriter.h"
#include "model/GlobalSettings.h"
#include "model/MapTransform.h"
#include "platform/Platform.h"

namespace {

// Corners make up 20 of a record's 33 numbers (4 x 2 for the outline, 4 x 3 for the top), so the
// shortest record size depends on this count.
constexpr int kCorners = 4;
// A record holds 33 numbers, each with its separator.
constexpr std::uintmax_t kShortestRecord = 66;

void WriteRecord(CTextWriter& out, const SandBagRecord& r) {
  out.Int(r.inventoryIndex).EndLine();
  out.Int(r.shape).Tab().Int(r.angle).Tab().Fixed8(r.spare).EndLine();
  out.Fixed8(r.width).Tab().Fixed8(r.length).Tab().Fixed8(r.height).EndLine();
  out.Fixed8(r.density).EndLine();
  out.Fixed8(r.elevation).EndLine();
  for (int c = 0; c < kCorners; ++c)
    out.Fixed8(r.outlineX[c]).Tab().Fixed8(r.outlineY[c]).EndLine();
  for (int value : {r.countI, r.countJ, r.layers, r.blockStart}) out.Int(value).Tab();
  out.EndLine();
  for (int c = 0; c < kCorners; ++c)
    out.Fixed8(r.topX[c]).Tab().Fixed8(r.topY[c]).Tab().Fixed8(r.topZ[c]).EndLine();
}

// The first value that fails stops all later reads, because ok also guards both loops; the fields
// after it keep what they held.
bool ReadRecord(CLineReader& in, SandBagRecord& r) {
  bool ok = in.ReadInt(r.inventoryIndex) && in.ReadInt(r.shape) && in.ReadInt(r.angle) &&
            in.ReadDouble(r.spare) && in.ReadDouble(r.width) && in.ReadDouble(r.length) &&
            in.ReadDouble(r.height) && in.ReadDouble(r.density) && in.ReadDouble(r.elevation);
  for (int c = 0; ok && c < kCorners; ++c)
    ok = in.ReadDouble(r.outlineX[c]) && in.ReadDouble(r.outlineY[c]);
  ok = ok && in.ReadInt(r.countI) && in.ReadInt(r.countJ) && in.ReadInt(r.layers) &&
       in.ReadInt(r.blockStart);
  for (int c = 0; ok && c < kCorners; ++c)
    ok = in.ReadDouble(r.topX[c]) && in.ReadDouble(r.topY[c]) && in.ReadDouble(r.topZ[c]);
  return ok;
}

// The block of a record must be one that deleting it can find: counts of at least 1 and a
// start inside the list. The placing tool starts a block at the count before it; a bag added
// alone keeps the preset 1, one past the end of a list of one.
bool HasSoundBlock(const SandBagRecord& r, int count) {
  // With a count of 1, starts 0 and 1 pass and 2 is refused.
  return r.countI >= 1 && r.countJ >= 1 && r.layers >= 1 && r.blockStart >= 0 &&
         r.blockStart <= count;
}

std::string FileKind(const std::string& path) {
  std::string name;
  SplitPath(path, name, 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? "sand bag" : name.substr(dot);
}

// Applies turn(x, y) to every corner of both outlines.
template <typename Turn>
void TurnCorners(SandBagRecord& r, Turn turn) {
  // turn gets references and overwrites each pair in place. topZ is not passed, so heights are the
  // same in file and list.
  for (int c = 0; c < kCorners; ++c) {
    turn(r.outlineX[c], r.outlineY[c]);
    turn(r.topX[c], r.topY[c]);
  }
}

}  // namespace

FileRead<SandBagFileContent> ReadSandBagFile(const std::string& path) {
  FileRead<SandBagFileContent> read;
  CLineReader in(path);
  if (!in.IsOpen()) {
    read.outcome = FileOutcome::Missing();
    return read;
  }
  // Set before the first read so that every early return below reports it; only a complete read
  // replaces it with Done.
  read.outcome =
      FileOutcome::Refused("Fail to load " + FileKind(path) + " file !", "QOVA_GUI-File Error");
  int count = 0;
  if (!in.ReadInt(count) || count < 0) return read;
  // Comes before the reserve, so that a broken count cannot ask for memory out of proportion to
  // the file: 660 bytes allow at most 10 records.
  if (static_cast<std::uintmax_t>(count) > FileSize(path) / kShortestRecord) return read;
  std::vector<SandBagRecord>& records = read.record.records;
  records.reserve(static_cast<std::size_t>(count));
  for (int n = 0; n < count; ++n) {
    SandBagRecord& r = records.emplace_back();
    // The block is held against the declared count, not the records read so far, so a start
    // further down the list passes.
    if (!ReadRecord(in, r) || !HasSoundBlock(r, count)) return read;
  }
  read.outcome = FileOutcome::Done();
  return read;
}

FileOutcome WriteSandBagFile(const std::string& path, const SandBagFileContent& content) {
  CTextWriter out(path);
  if (!out.IsOpen()) return FileOutcome::Missing();
  out.Int(static_cast<long long>(content.records.size())).EndLine();
  for (const SandBagRecord& r : content.records) WriteRecord(out, r);
  return out.Close() ? FileOutcome::Done() : FileOutcome::Refused();
}

SandBagFileContent SandBagFileContentOf(const CSandBagList& list, const MapTransform& map) {
  SandBagFileContent content;
  content.records = list.GetRecords();
  // The corners are turned in the copy; the list keeps its model coordinates.
  for (SandBagRecord& r : content.records)
    TurnCorners(r, [&map](double& x, double& y) { map.ToMap(x, y, x, y); });
  return content;
}

void ApplySandBagFile(const SandBagFileContent& content, const MapTransform& map,
                      CSandBagList& list) {
  // The list has to be empty first, so that the record at index n is the one added for the file's
  // record n.
  list.RemoveAll();
  const int count = static_cast<int>(content.records.size());
  list.AddEmptyRecords(count);
  for (int n = 0; n < count; ++n) {
    SandBagRecord& r = *list.GetAt(n);
    // Taken before the assignment overwrites the whole record: the file's content has only presets
    // for id and active, and the bag must keep those it got from AddEmptyRecords.
    const SandBagRecord fresh = r;
    r = content.records[n];
    r.id = fresh.id;
    r.active = fresh.active;
    TurnCorners(r, [&map](double& x, double& y) { map.ToModel(x, y, x, y); });
  }
}

int SaveToFile(const CSandBagList& list, const std::string& path) {
  // The transform is taken from the global settings at each call, so they must fit the case before
  // its bags are saved or loaded.
  const MapTransform map = MapTransform::Of(g_pGlobalSettings);
  return WriteSandBagFile(path, SandBagFileContentOf(list, map)).Ok() ? 1 : 0;
}

int LoadFromFile(CSandBagList& list, const std::string& path) {
  const FileRead<SandBagFileContent> read = ReadSandBagFile(path);
  if (!read.Ok()) {
    // A missing file has no message and ends silently, with the same 0 as a refused one.
    if (read.outcome.HasMessage()) ShowError(read.outcome.message, read.outcome.caption);
    return 0;
  }
  ApplySandBagFile(read.record, MapTransform::Of(g_pGlobalSettings), list);
  return 1;
}
