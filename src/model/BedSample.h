#pragma once
// One bed-material sample: the volume fraction of each size class, then the bed porosity.

#include <vector>

class CBedSample {
 public:
  static constexpr double kDefaultPorosity = 0.4;

  virtual ~CBedSample() = default;

  // n fractions of 0 and the porosity 0.4.
  void SetSizeClassCount(int n);
  // Index 0 to classCount - 1 is a fraction, index classCount the porosity; any other index
  // is ignored.
  void SetValue(int index, double value);
  // The fractions sum to 1 within 0.00001; never for a sample without classes.
  bool IsFractionSumOne() const;

  int GetClassCount() const { return classCount; }
  bool HasValues() const { return hasValues != 0; }
  double GetFraction(int index) const { return values[index]; }
  double GetPorosity() const { return values[classCount]; }
  const std::vector<double>& GetValues() const { return values; }

 private:
  int classCount = 0;
  std::vector<double> values;
  int hasValues = 0;
};
