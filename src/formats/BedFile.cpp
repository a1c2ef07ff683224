/*
 * Reads and writes a bed as a plain sequence of numbers: counts and minimum thickness, then the
 * samples, then a record with its layers for each wet node. ReadBedFile takes the counts first and
 * lets CountsFit hold them against the file's size before ReadSamples and ReadNodes size anything
 * by them. All of these draw on one reader, so their order is the file's order. Which node a
 * record belongs to comes from the caller's wet flags, not from the numbers in the file.
 */
#include "formats/BedFile.h"

#include <cstdint>
#include <filesystem>
#include <system_error>

#include "io/LineReader.h"
#include "io/ReplacementFile.h"
#include "io/TextFields.h"

namespace {

constexpr std::size_t kFirstLineLimit = 200;
// Every number of the file takes at least one character and a separator.
constexpr std::uintmax_t kShortestValue = 2;
// The node's two indices, erodibility, greatest erosion and greatest deposition.
constexpr std::uintmax_t kNodeLineNumbers = 5;
// The layer's number, thickness and sample.
constexpr std::uintmax_t kLayerLineNumbers = 3;
// The layer and class values per node that any bed may have without the file backing them: a
// mesh whose nodes are all dead holds no node lines, yet keeps its layers and classes like the
// default bed does. Beyond these, every value kept per node needs a byte of the file.
constexpr std::uintmax_t kValuesPerNodeWithoutBacking = 8;

const char* const kLoadFailure = "Fail to load .bed file !";
const char* const kLoadFailureCaption = "QOVA_GUI-File Error";

// A size that cannot be had counts as 0, which makes CountsFit refuse any class, layer or sample
// count above 0.
std::uintmax_t FileSize(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  return error ? 0 : size;
}

// Passes over a number that is not used; it must still be there and readable, or the load fails.
bool Skip(CLineReader& in) {
  double ignored;
  return in.ReadDouble(ignored);
}

std::uintmax_t WetCount(std::span<const std::uint8_t> wet) {
  std::uintmax_t count = 0;
  for (std::uint8_t flag : wet) count += flag != 0;
  return count;
}

// The counts against what the file can hold, all in 64 bits, before anything is sized by them.
bool CountsFit(const BedFileContent& bed, int samples, const BedFileLimits& limits,
               std::uintmax_t fileSize) {
  // Negative counts must go before the casts below, which would turn them into huge unsigned
  // values.
  if (bed.classes < 0 || bed.layers < 0 || samples < 0 || samples > limits.sampleTableSize)
    return false;
  const std::uintmax_t values = fileSize / kShortestValue;
  const auto classes = static_cast<std::uintmax_t>(bed.classes);
  const auto layers = static_cast<std::uintmax_t>(bed.layers);
  // Each sample has its number, its porosity and one fraction per class.
  const std::uintmax_t sampleNumbers = static_cast<std::uintmax_t>(samples) * (2 + classes);
  const std::uintmax_t nodeNumbers =
      WetCount(limits.wet) * (kNodeLineNumbers + kLayerLineNumbers * layers);
  // sampleNumbers is known not to exceed values by the time it is subtracted, so the difference
  // cannot wrap. For example, 100 wet nodes with 2 layers need 100 * (5 + 6) = 1100 numbers, hence
  // at least 2200 bytes.
  if (classes > values || layers > values || sampleNumbers > values ||
      nodeNumbers > values - sampleNumbers)
    return false;
  // The mesh keeps 2 L + C values per node (at least one class), dead nodes included.
  const std::uintmax_t perNode = 2 * layers + (classes > 0 ? classes : 1);
  // 3 layers and 2 classes make exactly 8 values and pass here. With 4 classes there are 10, so
  // 1000 nodes need a file of at least 2000 bytes for the 2 beyond the allowance.
  if (perNode <= kValuesPerNodeWithoutBacking) return true;
  return static_cast<std::uintmax_t>(limits.wet.size()) *
             (perNode - kValuesPerNodeWithoutBacking) <=
         fileSize;
}

bool ReadSamples(CLineReader& in, int count, BedFileContent& bed) {
  bed.samples.resize(static_cast<std::size_t>(count));
  for (BedSampleRecord& sample : bed.samples) {
    // The sample's own number is skipped: its position in the list is what identifies it.
    if (!Skip(in) || !in.ReadDouble(sample.porosity)) return false;
    sample.fractions.resize(static_cast<std::size_t>(bed.classes));
    for (double& fraction : sample.fractions)
      if (!in.ReadDouble(fraction)) return false;
  }
  return true;
}

// Needs one wet flag per node, which ReadBedFile checks beforehand. The flags run with i fastest,
// and n advances over dry nodes too, so it stays in step with i and j.
bool ReadNodes(CLineReader& in, const BedFileLimits& limits, BedFileContent& bed) {
  for (int j = 0, n = 0; j < limits.nj; ++j) {
    for (int i = 0; i < limits.ni; ++i, ++n) {
      // A dry node has no lines in the file, so nothing may be read for it.
      if (!limits.wet[static_cast<std::size_t>(n)]) continue;
      BedNodeRecord node;
      node.i = i;
      node.j = j;
      int erodibility = 0;
      // The two skipped numbers are the node's indices; the loop's own i and j are stored instead.
      if (!Skip(in) || !Skip(in) || !in.ReadInt(erodibility) || !in.ReadDouble(node.maxErosion) ||
          !in.ReadDouble(node.maxDeposition))
        return false;
      node.erodibility = erodibility;
      bed.nodes.push_back(node);
      for (int l = 0; l < bed.layers; ++l) {
        double thickness, sample;
        if (!Skip(in) || !in.ReadDouble(thickness) || !in.ReadDouble(sample)) return false;
        // Thickness and sample alternate in one flat list, node after node, the layout
        // WriteBedFile indexes.
        bed.layerValues.push_back(thickness);
        bed.layerValues.push_back(sample);
      }
    }
  }
  return true;
}

}  // namespace

FileOutcome BedFileNotLoaded() { return FileOutcome::Refused(kLoadFailure, kLoadFailureCaption); }

// Looks at the first line alone: one field of any kind is enough, so a true result does not mean
// the file will load.
bool BedFileHasEntries(const std::string& path) {
  CLineReader in(path);
  std::string_view line;
  return in.IsOpen() && in.ReadLine(line, kFirstLineLimit) && CountFields(line) > 0;
}

std::vector<double> BedFileContent::LastFractions() const {
  return samples.empty() ? std::vector<double>() : samples.back().fractions;
}

FileRead<BedFileContent> ReadBedFile(const std::string& path, BedFileLimits limits) {
  FileRead<BedFileContent> result;
  CLineReader in(path);
  if (!in.IsOpen()) {
    result.outcome = FileOutcome::Missing(kLoadFailure, kLoadFailureCaption);
    return result;
  }
  BedFileContent& bed = result.record;
  int samples = 0;
  const bool read = in.ReadInt(bed.classes) && in.ReadInt(bed.layers) &&
                    in.ReadDouble(bed.minThickness) && in.ReadInt(samples);
  // The product is taken in 64 bits so it cannot overflow, and the sign tests keep two negative
  // sizes from multiplying to a matching count.
  const bool meshFits =
      limits.ni >= 0 && limits.nj >= 0 &&
      static_cast<long long>(limits.ni) * limits.nj == static_cast<long long>(limits.wet.size());
  // The order matters: each test runs only if those before it passed, so no count sizes a list
  // before CountsFit has accepted it. After a refusal the record may be partly filled.
  if (!read || !meshFits || !CountsFit(bed, samples, limits, FileSize(path)) ||
      !ReadSamples(in, samples, bed) || !ReadNodes(in, limits, bed))
    result.outcome = BedFileNotLoaded();
  return result;
}

// To be read back, each sample needs as many fractions as there are classes, and the nodes must be
// the wet ones in the reader's order, i fastest.
FileOutcome WriteBedFile(const std::string& path, const BedFileContent& content) {
  CReplacementFile file(path, LineEnd::CrLf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  CTextWriter& out = file.Writer();
  out.Int(content.classes).Tab().Int(content.layers).EndLine();
  out.Fixed8(content.minThickness).EndLine();
  out.Int(static_cast<long long>(content.samples.size())).EndLine();
  for (std::size_t k = 0; k < content.samples.size(); ++k) {
    out.Int(static_cast<long long>(k + 1)).Tab().Fixed8(content.samples[k].porosity).Tab();
    for (double fraction : content.samples[k].fractions) out.Fixed8(fraction).Tab();
    out.EndLine();
  }
  const double* layerValue = content.layerValues.data();
  const std::size_t layerValues = content.layerValues.size();
  for (std::size_t m = 0; m < content.nodes.size(); ++m) {
    const BedNodeRecord& node = content.nodes[m];
    // Indices are written from 1, j before i.
    out.Int(node.j + 1).Tab().Int(node.i + 1).Tab().Int(node.erodibility).Tab();
    out.Fixed8(node.maxErosion).Tab().Fixed8(node.maxDeposition).EndLine();
    for (int l = 0; l < content.layers; ++l) {
      // Two values per layer: with 3 layers, node 2 and layer 1, both from 0, start at (2 * 3 + 1)
      // * 2 = 14, and the sample is at 15. A list that is too short yields zeros, so each node
      // still gets all its layer lines.
      const std::size_t at = (m * static_cast<std::size_t>(content.layers) + l) * 2;
      const double thickness = at < layerValues ? layerValue[at] : 0.0;
      const double sample = at + 1 < layerValues ? layerValue[at + 1] : 0.0;
      out.Int(l + 1).Tab().Fixed8(thickness).Tab().Fixed8(sample).EndLine();
    }
  }
  // The outcome rests on the commit; a file that could not be opened was reported as missing
  // above.
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}
