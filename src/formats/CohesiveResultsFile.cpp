/*
 * Reads and writes two text files of per-node values, a results table and a list of id pairs. Both
 * readers first compare the expected amount of numbers with the file's size, then append the
 * values node by node to flat vectors, and refuse the file at the first number that fails. The
 * writers index the same flat vectors and replace the target through Commit. Node and layer counts
 * come from the caller, who must pass those the file was made with, since the files do not state
 * them.
 */
#include "formats/CohesiveResultsFile.h"

#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/ReplacementFile.h"

namespace {

const char* const kLoadFailure = "Fail to load cohesive results file !";
const char* const kLoadFailureCaption = "QOVA_GUI-File Error";

// Appends to values, so the order of the calls fixes the layout of the vectors. Numbers read
// before a failure stay in them.
bool Take(CLineReader& in, int count, std::vector<double>& values) {
  for (int k = 0; k < count; ++k) {
    double value;
    if (!in.ReadDouble(value)) return false;
    values.push_back(value);
  }
  return true;
}

bool Skip(CLineReader& in, int count) {
  double ignored;
  for (int k = 0; k < count; ++k)
    if (!in.ReadDouble(ignored)) return false;
  return true;
}

// Every number takes at least one character and a separator but the last.
bool CountsFit(std::uintmax_t nodes, std::uintmax_t classes, std::uintmax_t layers,
               std::uintmax_t fileSize) {
  // Seven bytes such as "1 2 3 4" hold at most (7 + 1) / 2 = 4 numbers.
  const std::uintmax_t numbers = (fileSize + 1) / 2;
  // Two numbers go to the time and the class count. Bounding classes and layers here also keeps
  // the sums and products below from wrapping.
  if (numbers < 2 || classes > numbers || layers > numbers) return false;
  const std::uintmax_t perLayer = 4 + classes;
  if (layers > 0 && perLayer > numbers / layers) return false;
  // With 2 classes and 1 layer a node takes 3 + 4 + 6 = 13 numbers, so 5 nodes need 67 with the
  // two at the start, which is at least 133 bytes.
  const std::uintmax_t perNode = 3 + 2 * classes + layers * perLayer;
  return nodes == 0 || perNode <= (numbers - 2) / nodes;
}

bool ReadNode(CLineReader& in, CohesiveResultsContent& content) {
  const int c = content.classes;
  // Passes over the node index, keeps the total and the fractions, then passes over the second
  // index and the class values after it.
  if (!Skip(in, 1) || !Take(in, 1, content.total) || !Take(in, c, content.fractions) ||
      !Skip(in, 1 + c))
    return false;
  for (int l = 0; l < content.layers; ++l)
    if (!Skip(in, 1) || !Take(in, 1, content.thickness) || !Take(in, 1, content.dryDensity) ||
        !Take(in, 1, content.shearStrength) || !Take(in, c, content.layerFractions))
      return false;
  return true;
}

// Toward zero; a value no integer holds (or not a number) is 0.
long long Truncated(double value) {
  // -2.7 becomes -2 and 1e19 becomes 0. The bounds lie just inside the 64-bit range, where the
  // cast is defined, and NaN fails both comparisons.
  return value > -9.2e18 && value < 9.2e18 ? static_cast<long long>(value) : 0;
}

}  // namespace

FileOutcome CohesiveResultsNotLoaded() {
  return FileOutcome::Refused(kLoadFailure, kLoadFailureCaption);
}

FileRead<CohesiveResultsContent> ReadCohesiveResultsFile(const std::string& path,
                                                         std::size_t activeNodes, int layers) {
  FileRead<CohesiveResultsContent> result;
  CLineReader in(path);
  if (!in.IsOpen()) {
    result.outcome = FileOutcome::Missing();
    return result;
  }
  CohesiveResultsContent& content = result.record;
  // A negative layer count is read as no layers.
  content.layers = layers < 0 ? 0 : layers;
  // The order matters: the class count is tested for its sign before it is cast to an unsigned
  // type.
  if (!in.ReadDouble(content.time) || !in.ReadInt(content.classes) || content.classes < 0 ||
      !CountsFit(activeNodes, static_cast<std::uintmax_t>(content.classes),
                 static_cast<std::uintmax_t>(content.layers), FileSize(path))) {
    result.outcome = CohesiveResultsNotLoaded();
    return result;
  }
  // A refusal part way leaves the values read so far in the record, so the outcome must be checked
  // before the record is used. Text after the last node is not looked at.
  for (std::size_t m = 0; m < activeNodes; ++m)
    if (!ReadNode(in, content)) {
      result.outcome = CohesiveResultsNotLoaded();
      return result;
    }
  return result;
}

FileOutcome WriteCohesiveResultsFile(const std::string& path, const CohesiveResultsContent& content,
                                     const std::vector<std::uint32_t>& activeNodes) {
  CReplacementFile file(path, LineEnd::CrLf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  CTextWriter& out = file.Writer();
  // The vectors are indexed without checks: each must hold the entries these counts imply for
  // every active node, and the counts must not be negative.
  const std::size_t c = static_cast<std::size_t>(content.classes);
  const std::size_t layers = static_cast<std::size_t>(content.layers);
  out.General(content.time).Tab().Int(content.classes).EndLine();
  for (std::size_t m = 0; m < activeNodes.size(); ++m) {
    const long long n = activeNodes[m];
    out.Int(n).Tab().General(content.total[m]).EndLine();
    for (std::size_t k = 0; k < c; ++k) out.General(content.fractions[m * c + k]).Tab();
    out.EndLine();
    out.Int(n).EndLine();
    // Fills the places of the class values that ReadNode passes over.
    for (std::size_t k = 0; k < c; ++k) out.Int(0).EndLine();
    for (std::size_t l = 0; l < layers; ++l) {
      // For node 2 of a 3-layer table, layer 1 is entry 7, and with 2 classes its fractions start
      // at 14.
      const std::size_t at = m * layers + l;
      out.Int(n).Tab().General(content.thickness[at]).Tab().General(content.dryDensity[at]);
      out.Tab().General(content.shearStrength[at]).EndLine();
      for (std::size_t k = 0; k < c; ++k) out.General(content.layerFractions[at * c + k]).Tab();
      out.EndLine();
    }
  }
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}

FileRead<CohesiveBedIds> ReadCohesiveBedIdsFile(const std::string& path, std::size_t activeNodes) {
  FileRead<CohesiveBedIds> result;
  CLineReader in(path);
  if (!in.IsOpen()) {
    result.outcome = FileOutcome::Missing();
    return result;
  }
  const std::uintmax_t numbers = (FileSize(path) + 1) / 2;
  // Each node needs two numbers: 3 nodes need 6, which takes at least 11 bytes.
  if (activeNodes > numbers / 2) {
    result.outcome = CohesiveResultsNotLoaded();
    return result;
  }
  for (std::size_t m = 0; m < activeNodes; ++m)
    if (!Take(in, 1, result.record.sample) || !Take(in, 1, result.record.cohesive)) {
      result.outcome = CohesiveResultsNotLoaded();
      return result;
    }
  // The ids are read as doubles, so one written as 3.0 is accepted; fractions are dropped once the
  // whole file has been read.
  for (std::vector<double>* ids : {&result.record.sample, &result.record.cohesive})
    for (double& id : *ids) id = static_cast<double>(Truncated(id));
  return result;
}

FileOutcome WriteCohesiveBedIdsFile(const std::string& path, const CohesiveBedIds& ids) {
  CReplacementFile file(path, LineEnd::CrLf);
  if (!file.IsOpen()) return FileOutcome::Missing();
  // Stops at the shorter list, so only complete pairs are written.
  for (std::size_t m = 0; m < ids.sample.size() && m < ids.cohesive.size(); ++m)
    file.Writer().Int(Truncated(ids.sample[m])).Tab().Int(Truncated(ids.cohesive[m])).EndLine();
  return file.Commit() ? FileOutcome::Done() : FileOutcome::Refused();
}
