/*
 * Holds the input variables of four fish models, loads the equations of one model from a
 * coefficient file and prints the inputs with their stored indices as a text report.
 * ReadCoefficients parses the file into temporary structures first, then copies counts, kinds and
 * coefficients into the members that the bounds-checked accessors read. WriteReport takes its
 * number of variable lines from those counts, so a report written before a successful read lists
 * no variables. SetVariable and SetDefaults change the inputs alone and need no file.
 */
#include "formats/FishHabitatModel.h"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "io/LineReader.h"
#include "io/TextWriter.h"

namespace {

using Defaults = std::vector<double>;

// Variable 1 first; a model sets only as many variables as it has defaults.
const std::array<Defaults, CFishHabitatModel::kModelCount>& DefaultVariables() {
  // The rows hold 15, 14, 11 and 12 values. None may be longer than kVariableCount, since
  // SetDefaults copies a whole row into the variables without a further check.
  static const std::array<Defaults, CFishHabitatModel::kModelCount> defaults = {{
      {50, 40, 26, 180, 175, 4.5, 1, 25, 1, 26.5, 1, 29, 1.5, 200, 15},
      {60, 50, 2, 28, 180, 50, 4.5, 1, 25, 1, 26.5, 1, 29, 15},
      {6, 40, 18, 7.3, 28, 24, 25, 16.5, 7.4, 8.6, 40},
      {10, 35, 0.3, 4, 60, 7.3, 24, 19, 19.5, 15.5, 6.3, 8.8},
  }};
  return defaults;
}

// Models count from 1 and arrays from 0, so callers test here before subtracting 1; model 0 would
// otherwise turn into a huge unsigned index.
bool IsModel(int model) { return model >= 1 && model <= CFishHabitatModel::kModelCount; }

struct Term {
  double c1 = 0.0;
  double c2 = 0.0;
};

struct Equation {
  int kind = 0;
  std::vector<Term> terms;
};

// A whole coefficient file: every block's equation count and the chosen model's equations.
struct CoefficientFile {
  // Filled by the position of a block in the file, whereas chosen is picked by the type number in
  // the block's header.
  std::array<int, CFishHabitatModel::kModelCount> equationsPerModel{};
  // Stays empty when no block has the requested type, which differs from a matching block with
  // zero equations.
  std::optional<std::vector<Equation>> chosen;
};

// The range test bounds the vector sizes and loops that later depend on the count.
bool ReadCount(CLineReader& in, int largest, int& count) {
  return in.ReadInt(count) && count >= 0 && count <= largest;
}

// One equation; its terms are kept only when `keep` is set.
bool ReadEquation(CLineReader& in, bool keep, Equation& equation) {
  int unused = 0;
  int termCount = 0;
  if (!in.ReadInt(unused) || !ReadCount(in, CFishHabitatModel::kMaxTerms, termCount) ||
      !in.ReadInt(equation.kind))
    return false;
  Term term;
  for (int k = 0; k < termCount; ++k) {
    if (!in.ReadInt(unused) || !in.ReadInt(unused) || !in.ReadDouble(term.c1) ||
        !in.ReadDouble(term.c2))
      return false;
    // Terms of a block that is not wanted are still parsed, because the stream must move past them
    // to reach the next header.
    if (keep) equation.terms.push_back(term);
  }
  return true;
}

std::optional<CoefficientFile> ReadCoefficientFile(const std::string& path, int model) {
  CLineReader in(path);
  if (!in.IsOpen()) return std::nullopt;
  CoefficientFile file;
  // One pass per array element: all four blocks must parse, even when the requested one comes
  // first.
  for (int& equationCount : file.equationsPerModel) {
    int type = 0;
    int unused = 0;
    if (!in.ReadInt(type) || !ReadCount(in, CFishHabitatModel::kMaxEquations, equationCount) ||
        !in.ReadInt(unused))
      return std::nullopt;
    const bool keep = type == model;
    std::vector<Equation> equations(static_cast<std::size_t>(equationCount));
    for (Equation& equation : equations)
      if (!ReadEquation(in, keep, equation)) return std::nullopt;
    if (keep) file.chosen = std::move(equations);
  }
  return file;
}

}  // namespace

std::string FishCoefficientFilePath(const std::string& programFolder) {
  return programFolder + "/res/FishEqua.dat";
}

void CFishHabitatModel::SetVariable(const int& i, const double& value) {
  if (i >= 0 && i < kVariableCount) variables[static_cast<std::size_t>(i)] = value;
}

void CFishHabitatModel::SetDefaults(const int& model) {
  if (!IsModel(model)) return;
  const Defaults& defaults = DefaultVariables()[static_cast<std::size_t>(model - 1)];
  // A shorter row leaves the tail alone: model 3 sets indices 0 to 10 and keeps 11 to 14.
  std::copy(defaults.begin(), defaults.end(), variables.begin());
}

int CFishHabitatModel::ReadCoefficients(const int& model, const std::string& programFolder) {
  // Read whole before anything is taken, so that a refused file leaves the model as it was.
  const std::optional<CoefficientFile> file =
      ReadCoefficientFile(FishCoefficientFilePath(programFolder), model);
  if (!file) return 0;
  m_equationsPerModel = file->equationsPerModel;
  // Without a matching block the new counts are already in place, while the tables, kinds and
  // stride stay as the previous read left them.
  if (!file->chosen) return 1;

  const std::vector<Equation>& equations = *file->chosen;
  // The longest equation sets the row length: term counts of 2, 5 and 3 give a stride of 5, and
  // the shorter rows end in zeros.
  m_stride = 0;
  for (const Equation& equation : equations)
    m_stride = std::max(m_stride, static_cast<int>(equation.terms.size()));
  const std::size_t stride = static_cast<std::size_t>(m_stride);
  m_firstCoefficients.assign(kMaxEquations * stride, 0.0);
  m_secondCoefficients.assign(kMaxEquations * stride, 0.0);
  // All 15 entries are cleared so that a model with fewer equations keeps nothing of the one read
  // before.
  m_termsPerEquation.fill(0);
  m_equationKind.fill(0);
  for (std::size_t j = 0; j < equations.size(); ++j) {
    m_termsPerEquation[j] = static_cast<int>(equations[j].terms.size());
    m_equationKind[j] = equations[j].kind;
    for (std::size_t k = 0; k < equations[j].terms.size(); ++k) {
      // With a stride of 5, term 1 of equation 2 lands at 2 * 5 + 1 = 11 in both tables.
      m_firstCoefficients[j * stride + k] = equations[j].terms[k].c2;
      m_secondCoefficients[j * stride + k] = equations[j].terms[k].c1;
    }
  }
  return 1;
}

bool CFishHabitatModel::WriteReport(const std::string& path, const int& model) const {
  CTextWriter out(path);
  if (!out.IsOpen()) return false;
  const std::string rule(50, '-');
  out.Text("No.   ").Text("  Variable   ").Text("   Index   ").EndLine();
  out.Text(rule).EndLine();
  // ReadCount capped this count at kMaxEquations, which equals kVariableCount, so the index stays
  // inside both arrays.
  for (int i = 0; i < EquationCount(model); ++i) {
    const std::size_t at = static_cast<std::size_t>(i);
    out.Int(i + 1).Tab().General(variables[at]).Tab().General(variableIndices[at]).EndLine();
  }
  out.Text(rule).EndLine();
  out.Text("Food =").Tab().General(food).EndLine();
  out.Text("Cover =").Tab().General(cover).EndLine();
  out.Text("WaterQuality =").Tab().General(waterQuality).EndLine();
  out.Text("Reproduction =").Tab().General(reproduction).EndLine();
  out.Text("Other =").Tab().General(other).EndLine();
  out.Text(rule).EndLine();
  out.Text("Fish Suitability Index =").Tab().General(fishSuitabilityIndex).EndLine();
  return out.Close();
}

int CFishHabitatModel::EquationCount(int model) const {
  return IsModel(model) ? m_equationsPerModel[static_cast<std::size_t>(model - 1)] : 0;
}

int CFishHabitatModel::TermsPerEquation(int j) const {
  return j >= 0 && j < kMaxEquations ? m_termsPerEquation[static_cast<std::size_t>(j)] : 0;
}

int CFishHabitatModel::EquationKind(int j) const {
  return j >= 0 && j < kMaxEquations ? m_equationKind[static_cast<std::size_t>(j)] : 0;
}

double CFishHabitatModel::TableAt(const std::vector<double>& table, int j, int k) const {
  // The test on k matters even inside the vector: with a stride of 5, k = 5 of equation 0 would
  // read the first term of equation 1. Before the first read the stride is 0, so the empty tables
  // are not indexed.
  if (j < 0 || j >= kMaxEquations || k < 0 || k >= m_stride) return 0.0;
  return table[static_cast<std::size_t>(j) * static_cast<std::size_t>(m_stride) +
               static_cast<std::size_t>(k)];
}

double CFishHabitatModel::FirstCoefficient(int j, int k) const {
  return TableAt(m_firstCoefficients, j, k);
}

double CFishHabitatModel::SecondCoefficient(int j, int k) const {
  return TableAt(m_secondCoefficients, j, k);
}
