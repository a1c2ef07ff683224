/*
 * Reads and writes the results of a sediment run for the wet nodes of a mesh, and sets the time in
 * such a file back to zero. The reader checks the header against the mesh and the file's size
 * before it reserves memory, then goes through the three sections by counting numbers. The writer
 * produces the same sections from flat vectors indexed by the position of a node among the wet
 * ones. The counts of numbers per line are shared by the size check and the section readers, so a
 * change of layout touches both and the writer.
 */
#include "formats/SedimentResultsFile.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/ReplacementFile.h"

namespace {

const char* const kLoadFailure = "Fail to load sediment history file !";
const char* const kLoadFailureCaption = "QOVA_GUI-File Error";

// The solver writes its time as "0.000000000000000E+000": a zero of that width changes nothing
// else in the file.
constexpr char kSolverZeroTime[] = "0.000000000000000E+000";
// The subtraction leaves out the terminating null, which must not reach the file; 22 characters
// remain.
constexpr std::size_t kSolverTimeWidth = sizeof(kSolverZeroTime) - 1;

constexpr std::uintmax_t kHeaderNumbers = 5;
// n, j, i and one value: the rate and thickness lines of section C.
constexpr std::uintmax_t kShortLineNumbers = 4;
// n, j, i and two values: the layer lines of section A and the change lines of section B.
constexpr std::uintmax_t kLongLineNumbers = 5;

// The numbers passed over are still parsed, so a malformed one stops the reading even though its
// value is dropped.
bool Skip(CLineReader& in, int count) {
  double ignored;
  for (int k = 0; k < count; ++k)
    if (!in.ReadDouble(ignored)) return false;
  return true;
}

// Values appended before a failure stay in the vector, so after false its contents are incomplete.
bool Append(CLineReader& in, int count, std::vector<double>& values) {
  for (int k = 0; k < count; ++k) {
    double value;
    if (!in.ReadDouble(value)) return false;
    values.push_back(value);
  }
  return true;
}

// Every number takes at least one character and all but the last a separator after it: what
// the header claims, with the wet nodes of the mesh, must fit in the file's size. In 64 bits,
// with every product bounded before it is formed.
bool CountsFit(const SedimentResultsHeader& header, std::uintmax_t wetNodes, int loadParts,
               std::uintmax_t fileSize) {
  // N numbers need at least 2N - 1 characters, so 9 bytes hold at most 5 numbers. The casts below
  // rely on the caller having refused counts under 1.
  const std::uintmax_t numbers = (fileSize + 1) / 2;
  const auto layers = static_cast<std::uintmax_t>(header.layers);
  const auto classes = static_cast<std::uintmax_t>(header.classes);
  if (numbers < kHeaderNumbers || layers > numbers || classes > numbers) return false;
  const std::uintmax_t layerLines = kLongLineNumbers + classes;
  // Dividing instead of multiplying keeps the product of layers and line length from overflowing;
  // once this holds, the product below is at most `numbers`.
  if (layers > numbers / layerLines) return false;
  // Sections A, B and C in turn. One layer, two classes and one load give 7 + 7 + 12 = 26 numbers
  // for a node, so ten wet nodes and the header need 265 numbers, or 529 bytes.
  const std::uintmax_t perNode =
      layers * layerLines + kLongLineNumbers + classes +
      static_cast<std::uintmax_t>(loadParts) * (2 * kShortLineNumbers + 2 * classes);
  // The zero test guards the division, and the first check above keeps the subtraction from going
  // below zero.
  return wetNodes == 0 || perNode <= (numbers - kHeaderNumbers) / wetNodes;
}

// One load section of a node: the rate, its fractions, and the thickness and class lines passed
// over.
bool ReadLoadPart(CLineReader& in, int classes, std::vector<double>& rate,
                  std::vector<double>& fractions) {
  // Takes 3 + 1 + C numbers and passes over another 4 + C. With two classes that is 6 + 6 = 12,
  // the share of one load in CountsFit.
  return Skip(in, 3) && Append(in, 1, rate) && Append(in, classes, fractions) &&
         Skip(in, static_cast<int>(kShortLineNumbers) + classes);
}

// The position in the stream is the only guide, so each section must be consumed to its last
// number before the next begins. The node numbers in the file are not compared with `nodes`; the
// m-th entry simply belongs to the m-th wet node.
bool ReadSections(CLineReader& in, SedimentResultsContent& results) {
  const int layers = results.header.layers;
  const int classes = results.header.classes;
  for (std::size_t m = 0; m < results.nodes.size(); ++m) {
    // Only the first layer's class line holds the composition; the layers below are read past
    // whatever their count, and nothing is kept of them.
    if (!Skip(in, static_cast<int>(kLongLineNumbers)) ||
        !Append(in, classes, results.finalFractions))
      return false;
    for (int l = 1; l < layers; ++l)
      if (!Skip(in, static_cast<int>(kLongLineNumbers) + classes)) return false;
  }
  for (std::size_t m = 0; m < results.nodes.size(); ++m)
    if (!Skip(in, 3) || !Append(in, 1, results.d50) || !Append(in, 1, results.bedChange) ||
        !Skip(in, classes))
      return false;
  // Both loads of a node come before the next node, bed load first. Two separate loops would
  // misread a file that holds both.
  for (std::size_t m = 0; m < results.nodes.size(); ++m) {
    if (results.bedLoad &&
        !ReadLoadPart(in, classes, results.bedLoadRate, results.bedLoadFractions))
      return false;
    if (results.suspendedLoad &&
        !ReadLoadPart(in, classes, results.suspendedRate, results.suspendedFractions))
      return false;
  }
  return true;
}

// Lets the writer work with vectors that are short or empty. Content that came from the reader has
// no layer thicknesses, for example, and gets zeros there.
double At(const std::vector<double>& values, std::size_t index) {
  return index < values.size() ? values[index] : 0.0;
}

// `first` is where the node's values begin in the flat vector: with 3 classes the node at position
// 2 starts at index 6.
void WriteClassLine(CTextWriter& out, const std::vector<double>& values, std::size_t first,
                    int classes) {
  for (int c = 0; c < classes; ++c) out.Fixed8(At(values, first + c)).Tab();
  out.EndLine();
}

void WriteZeroLine(CTextWriter& out, int classes) {
  for (int c = 0; c < classes; ++c) out.Fixed8(0.0).Tab();
  out.EndLine();
}

// The counterpart of ReadLoadPart, line for line. The prefix already ends in a TAB, so the value
// follows it directly.
void WriteLoadPart(CTextWriter& out, const std::string& prefix, std::size_t m, int classes,
                   double thickness, const std::vector<double>& rate,
                   const std::vector<double>& fractions) {
  out.Text(prefix).Fixed8(At(rate, m)).EndLine();
  WriteClassLine(out, fractions, m * classes, classes);
  out.Text(prefix).Fixed8(thickness).EndLine();
  WriteZeroLine(out, classes);
}

}  // namespace

// Stated by exclusion, so an unlisted mode such as 0 carries both loads. No mode is excluded here
// and in CarriesSuspendedLoad at once, so section C always has at least one load.
bool CarriesBedLoad(int transportMode) {
  return transportMode != 2 && transportMode != 5 && transportMode != 6;
}

bool CarriesSuspendedLoad(int transportMode) { return transportMode != 1 && transportMode != 4; }

FileOutcome SedimentResultsNotLoaded() {
  return FileOutcome::Refused(kLoadFailure, kLoadFailureCaption);
}

// Works in the order header, mesh, size, sections, and each stage relies on the one before. After
// a failure the record may be partly filled, so the outcome has to be looked at first.
FileRead<SedimentResultsContent> ReadSedimentResultsFile(const std::string& path,
                                                         SedimentResultsLimits limits) {
  FileRead<SedimentResultsContent> result;
  CLineReader in(path);
  if (!in.IsOpen()) {
    result.outcome = FileOutcome::Missing(kLoadFailure, kLoadFailureCaption);
    return result;
  }
  SedimentResultsContent& results = result.record;
  SedimentResultsHeader& header = results.header;
  const bool read = in.ReadDouble(header.time) && in.ReadInt(header.transportMode) &&
                    in.ReadDouble(header.minThickness) && in.ReadInt(header.layers) &&
                    in.ReadInt(header.classes);
  // The signs are tested because two negative sizes would give a positive product: -2 x -3 would
  // match a mesh of 6 nodes. The product is formed in 64 bits.
  const bool meshFits =
      limits.ni >= 0 && limits.nj >= 0 &&
      static_cast<long long>(limits.ni) * limits.nj == static_cast<long long>(limits.wet.size());
  if (!read || !meshFits || header.layers < 1 || header.classes < 1 ||
      (limits.classes > 0 && header.classes != limits.classes)) {
    result.outcome = SedimentResultsNotLoaded();
    return result;
  }
  results.bedLoad = CarriesBedLoad(header.transportMode);
  results.suspendedLoad = CarriesSuspendedLoad(header.transportMode);
  for (std::size_t n = 0; n < limits.wet.size(); ++n)
    if (limits.wet[n]) results.nodes.push_back(static_cast<int>(n));
  const int loadParts = int{results.bedLoad} + int{results.suspendedLoad};
  // Has to stand before the reserves below: it bounds the memory they ask for by what a file of
  // this size could hold.
  if (!CountsFit(header, results.nodes.size(), loadParts, FileSize(path))) {
    result.outcome = SedimentResultsNotLoaded();
    return result;
  }
  const std::size_t wet = results.nodes.size();
  const auto classes = static_cast<std::size_t>(header.classes);
  results.finalFractions.reserve(wet * classes);
  results.d50.reserve(wet);
  results.bedChange.reserve(wet);
  if (results.bedLoad) {
    results.bedLoadRate.reserve(wet);
    results.bedLoadFractions.reserve(wet * classes);
  }
  if (results.suspendedLoad) {
    results.suspendedRate.reserve(wet);
    results.suspendedFractions.reserve(wet * classes);
  }
  if (!ReadSections(in, results)) result.outcome = SedimentResultsNotLoaded();
  return result;
}

// Writes the three sections, each with its own loop over the wet nodes, and gives the file its
// place with Commit. The load flags come from the content, while a reader goes by the header's
// mode, so the two must agree if the file is to be read back.
FileOutcome WriteSedimentResultsFile(const std::string& path, int ni,
                                     const SedimentResultsContent& content) {
  CReplacementFile file(path, LineEnd::CrLf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  CTextWriter& out = file.Writer();
  const SedimentResultsHeader& header = content.header;
  const int layers = header.layers;
  const int classes = header.classes;
  out.Fixed8(header.time).EndLine();
  out.Int(header.transportMode).EndLine();
  out.Fixed8(header.minThickness).Tab().Int(layers).Tab().Int(classes).EndLine();

  // "n TAB j TAB i TAB" of every wet node, in node order.
  std::vector<std::string> prefixes;
  prefixes.reserve(content.nodes.size());
  for (int n : content.nodes) {
    // With ni = 5, node 12 lies at j = 2, i = 2 and gets the prefix 13, 3, 3. Without nodes in a
    // row the division is avoided and the index itself serves as i.
    const int j = ni > 0 ? n / ni : 0, i = ni > 0 ? n % ni : n;
    prefixes.push_back(std::to_string(n + 1) + "\t" + std::to_string(j + 1) + "\t" +
                       std::to_string(i + 1) + "\t");
  }
  for (std::size_t m = 0; m < prefixes.size(); ++m) {
    for (int l = 0; l < layers; ++l) {
      out.Text(prefixes[m]).Int(l + 1).Tab();
      // The thicknesses lie node by node: with 3 layers, layer l of the node at position 1 is at
      // index 3 + l.
      out.Fixed8(At(content.layerThickness, m * layers + l)).EndLine();
      if (l == 0)
        WriteClassLine(out, content.finalFractions, m * classes, classes);
      else
        WriteZeroLine(out, classes);
    }
  }
  for (std::size_t m = 0; m < prefixes.size(); ++m) {
    out.Text(prefixes[m]).Fixed8(At(content.d50, m)).Tab();
    out.Fixed8(At(content.bedChange, m)).EndLine();
    WriteZeroLine(out, classes);
  }
  for (std::size_t m = 0; m < prefixes.size(); ++m) {
    // Section C repeats the thickness of the node's first layer, the same entry that section A
    // wrote for l = 0.
    const double thickness = layers > 0 ? At(content.layerThickness, m * layers) : 0.0;
    if (content.bedLoad)
      WriteLoadPart(out, prefixes[m], m, classes, thickness, content.bedLoadRate,
                    content.bedLoadFractions);
    if (content.suspendedLoad)
      WriteLoadPart(out, prefixes[m], m, classes, thickness, content.suspendedRate,
                    content.suspendedFractions);
  }
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}

// Chooses between two ways by looking at the first 22 bytes. If they hold no line end, they are
// overwritten where they stand; otherwise the time is shorter than that, and the file is rebuilt
// with a new first line.
FileOutcome ResetSedimentResultsTime(const std::string& path) {
  if (!FileExists(path)) return FileOutcome::Missing();
  // This mode updates an existing file without emptying it, and binary keeps byte positions exact.
  std::FILE* file = std::fopen(path.c_str(), "r+b");
  if (!file) return FileOutcome::Refused();
  char head[kSolverTimeWidth];
  const std::size_t got = std::fread(head, 1, kSolverTimeWidth, file);
  bool solverForm = got == kSolverTimeWidth;
  // A first line such as "12.50000000" ends after 11 characters, so its line end shows up here.
  // Overwriting 22 bytes would then destroy the line below it.
  for (std::size_t k = 0; solverForm && k < got; ++k)
    solverForm = head[k] != '\n' && head[k] != '\r';
  if (solverForm) {
    // The seek returns to the start, and C also requires one between reading and writing on the
    // same stream.
    bool written = std::fseek(file, 0, SEEK_SET) == 0 &&
                   std::fwrite(kSolverZeroTime, 1, kSolverTimeWidth, file) == kSolverTimeWidth;
    // The close comes first in the expression so that it happens even after a failed write;
    // buffered data may fail to reach the disk only at this point.
    written = std::fclose(file) == 0 && written;
    return written ? FileOutcome::Done() : FileOutcome::Refused();
  }
  std::fclose(file);

  // A header of the writer's own form: only the time is new, the line end and every later byte
  // are the file's.
  std::ifstream in(path, std::ios::binary);
  if (!in.is_open()) return FileOutcome::Refused();
  // The whole file is held in memory because the new time can differ in length from the old one,
  // which moves every later byte.
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return FileOutcome::Refused();
  std::size_t lineEnd = text.find_first_of("\r\n");
  // Without a line end the entire text counts as the time, and nothing is left to copy after it.
  if (lineEnd == std::string::npos) lineEnd = text.size();
  CReplacementFile replacement(path, LineEnd::CrLf);
  if (!replacement.IsOpen()) return FileOutcome::Refused();
  // No line end is written here, since the copied rest begins with the file's own.
  replacement.Writer().Fixed8(0.0).Text(std::string_view(text).substr(lineEnd));
  return replacement.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}
