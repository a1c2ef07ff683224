#pragma once
// The fish habitat suitability model: up to 15 input variables of one of four fish models, the
// equation coefficients of that model from the coefficient file "FishEqua.dat" in the folder
// "res" beside the program, and the suitability report. Nothing computes the indices yet: the
// report writes what the model holds.
//
// The coefficient file is read by stream extraction (line structure does not matter): four
// blocks, each a header of model type, equation count E and one unused int, then E equations,
// each a header of one unused int, the term count T and the equation kind, then T terms of two
// unused ints and the coefficients c1 and c2.

#include <array>
#include <string>
#include <vector>

class CFishHabitatModel {
 public:
  static constexpr int kVariableCount = 15;
  static constexpr int kModelCount = 4;
  // Bounds of the coefficient file: a block holds at most one equation per variable, and no
  // equation of the models has anywhere near this many terms.
  static constexpr int kMaxEquations = 15;
  static constexpr int kMaxTerms = 1000;

  // The model's input variables, numbered 1 to 15 on the dialog (index 0 to 14).
  std::array<double, kVariableCount> variables{};
  // What the report lists: the suitability index of each variable, the five group indices and
  // the overall index.
  std::array<double, kVariableCount> variableIndices{};
  double food = 0.0;
  double cover = 0.0;
  double waterQuality = 0.0;
  double reproduction = 0.0;
  double other = 0.0;
  double fishSuitabilityIndex = 0.0;

  // Stores the value as variable i (0 to 14); other indices are ignored.
  void SetVariable(const int& i, const double& value);
  // The default variables of model 1 to 4; variables the model has no default for keep their
  // values, and any other model changes nothing.
  void SetDefaults(const int& model);

  // Reads <programFolder>/res/FishEqua.dat. The equation count of every block is kept as the
  // count of models 1 to 4 in file order; the block whose model type is `model` gives the
  // terms, kinds and coefficients (the last such block when several are). Returns 1 after
  // reading. Returns 0, without a message and with the model unchanged, when the file cannot
  // be opened or is not a whole coefficient file: a block of more than kMaxEquations
  // equations, an equation of more than kMaxTerms terms, a negative count, a value that is no
  // number, or an end before the fourth block is complete.
  int ReadCoefficients(const int& model, const std::string& programFolder);

  // Writes the report of `model` to the path (created or overwritten), one variable line for
  // each equation of the model; a type other than 1 to 4 has none. False, with nothing
  // written, when the file cannot be created or a write fails.
  bool WriteReport(const std::string& path, const int& model) const;

  // The equations of model 1 to 4 in the last coefficient file read; 0 for any other type.
  int EquationCount(int model) const;
  // Of equation j (0 to 14) of the chosen model; 0 outside.
  int TermsPerEquation(int j) const;
  int EquationKind(int j) const;
  // Term k of equation j: the first table holds the term's c2, the second its c1; 0 outside.
  double FirstCoefficient(int j, int k) const;
  double SecondCoefficient(int j, int k) const;
  // Row length of both tables: the largest term count of the chosen model's equations.
  int Stride() const { return m_stride; }

 private:
  double TableAt(const std::vector<double>& table, int j, int k) const;

  std::array<int, kMaxEquations> m_termsPerEquation{};
  std::array<int, kMaxEquations> m_equationKind{};
  std::vector<double> m_firstCoefficients;   // kMaxEquations x m_stride
  std::vector<double> m_secondCoefficients;  // kMaxEquations x m_stride
  std::array<int, kModelCount> m_equationsPerModel{};
  int m_stride = 0;
};

// Where the program keeps the coefficient file.
std::string FishCoefficientFilePath(const std::string& programFolder);
