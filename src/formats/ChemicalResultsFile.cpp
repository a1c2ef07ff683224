/*
 * Turns the text of a chemical results file into a ChemicalResultsContent and back. Reading checks
 * the header, then whether the file is large enough for the active nodes, and then takes the nodes
 * one by one into arrays that grow in step. Writing walks the same arrays in the same order,
 * either into a given writer or into a replacement file that is committed at the end.
 */
#include "formats/ChemicalResultsFile.h"

#include <cmath>

#include "formats/ReadProgress.h"
#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/ReplacementFile.h"

namespace {

const char* const kLoadFailure = "Fail to load chemical results file !";
const char* const kLoadFailureCaption = "QOVA_GUI-File Error";
constexpr double kLargestTime = 1e40;
// The index, four water values and Ln: the least a node holds.
constexpr std::uintmax_t kNodeNumbers = 6;

bool CountsFit(std::uintmax_t activeNodes, std::uintmax_t fileSize) {
  // Numbers need at least one character each and one between them, so s bytes hold at most (s + 1)
  // / 2. A file of 27 bytes holds 14; less the two of the header that leaves 12, enough for 2
  // nodes. Testing for 2 first keeps the unsigned subtraction from wrapping.
  const std::uintmax_t numbers = (fileSize + 1) / 2;
  return numbers >= 2 && activeNodes <= (numbers - 2) / kNodeNumbers;
}

bool ReadNode(CLineReader& in, int maxLayers, ChemicalResultsContent& content) {
  double index = 0;
  int layers = 0;
  if (!in.ReadDouble(index)) return false;
  // Converting a double outside the 64-bit range is undefined, so such an index becomes 0, as does
  // NaN, which fails both comparisons.
  content.index.push_back(index > -9.2e18 && index < 9.2e18 ? static_cast<std::int64_t>(index) : 0);
  for (int w = 0; w < 4; ++w) {
    double value;
    if (!in.ReadDouble(value)) return false;
    content.water.push_back(value);
  }
  if (!in.ReadInt(layers) || layers < 0 || layers > maxLayers) return false;
  content.layers.push_back(layers);
  for (int b = 0; b < 5 * layers; ++b) {
    double value;
    if (!in.ReadDouble(value)) return false;
    content.bed.push_back(value);
  }
  return true;
}

}  // namespace

FileOutcome ChemicalResultsNotLoaded() {
  return FileOutcome::Refused(kLoadFailure, kLoadFailureCaption);
}

FileRead<ChemicalResultsContent> ReadChemicalResultsFile(
    const std::string& path, const std::vector<std::uint32_t>& activeNodes, int ni, int maxLayers,
    IReadProgress* progress) {
  FileRead<ChemicalResultsContent> result;
  CLineReader in(path);
  if (!in.IsOpen()) {
    result.outcome = FileOutcome::Missing();
    return result;
  }
  ChemicalResultsContent& content = result.record;
  in.ReadDouble(content.time);
  // A count that cannot be read is 0.
  if (!in.ReadInt(content.layerCount)) content.layerCount = 0;
  // Written as a negated <= so that a NaN time is skipped as well.
  if (!(std::fabs(content.time) <= kLargestTime) || content.layerCount < 0) {
    result.outcome = FileOutcome::Skipped();
    return result;
  }
  // Comes before the reserves, so a file too small for the mesh is refused before memory is set
  // aside.
  if (!CountsFit(activeNodes.size(), FileSize(path))) {
    result.outcome = ChemicalResultsNotLoaded();
    return result;
  }
  content.index.reserve(activeNodes.size());
  content.water.reserve(4 * activeNodes.size());
  content.layers.reserve(activeNodes.size());
  // Keeps the division below from dividing by zero when ni is not positive.
  const std::uint32_t row = ni > 0 ? static_cast<std::uint32_t>(ni) : 1u;
  std::uint32_t stepped = 0;
  for (const std::uint32_t n : activeNodes) {
    // Catches up to the node's row, counting rows without active nodes too: with ni = 10, node 3
    // gives one step and node 25 two more.
    for (; progress && stepped <= n / row; ++stepped) progress->Step();
    if (!ReadNode(in, maxLayers, content)) {
      result.outcome = ChemicalResultsNotLoaded();
      return result;
    }
  }
  return result;
}

void WriteChemicalResults(CTextWriter& out, const ChemicalResultsContent& content,
                          ChemicalNumbers numbers) {
  const auto number = [&out, numbers](double value) -> CTextWriter& {
    return numbers == ChemicalNumbers::General ? out.General(value) : out.Scientific8(value);
  };
  number(content.time).Tab().Int(content.layerCount).EndLine();
  // Counts layer lines across all nodes, not within one. With layer counts 2 and 1, the second
  // node's line is number 2 and starts at bed[10].
  std::size_t line = 0;
  for (std::size_t m = 0; m < content.layers.size(); ++m) {
    // A missing index is written as 0, but water and bed are read unchecked: they must hold four
    // values per node and five per layer line.
    out.Int(m < content.index.size() ? content.index[m] : 0).EndLine();
    for (int w = 0; w < 4; ++w) {
      if (w > 0) out.Tab();
      number(content.water[4 * m + w]);
    }
    out.EndLine();
    out.Int(content.layers[m]).EndLine();
    for (int l = 0; l < content.layers[m]; ++l, ++line) {
      for (int b = 0; b < 5; ++b) {
        if (b > 0) out.Tab();
        number(content.bed[5 * line + b]);
      }
      out.EndLine();
    }
  }
}

FileOutcome WriteChemicalResultsFile(const std::string& path, const ChemicalResultsContent& content,
                                     ChemicalNumbers numbers) {
  // The line ends are chosen here; WriteChemicalResults leaves them to the writer it is given.
  CReplacementFile file(path, LineEnd::CrLf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  WriteChemicalResults(file.Writer(), content, numbers);
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}
