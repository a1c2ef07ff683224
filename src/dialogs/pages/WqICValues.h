#pragma once
// What the Initial Concentration page edits: the beginning day of the run and the uniform
// initial concentration of each constituent in it. The record keeps the concentrations packed
// in "WQINICON": value k belongs to the k-th constituent in the run, in constituent order, so
// the page offers only the constituents in the run and reads and writes them through that
// packing. The distribution option is shown as "Uniform Distribution" and goes back unchanged.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"
#include "dialogs/pages/WqConstituents.h"

class CModelParameterSet;

struct WqICControl {
  int id;
  const char* label;
};
inline constexpr WqICControl kWqUniformDistributionRadio{1273, "Uniform Distribution"};
inline constexpr WqICControl kWqVariedDistributionRadio{1274, "Varied Distribution"};
inline constexpr const char* kWqDistributionGroupTitle = "Distribution Option";
inline constexpr const char* kWqConcentrationGroupTitle = "Concentration (mg/l)";
inline constexpr const char* kWqInitialConcentrationSeries = "WQINICON";

// The edits: the beginning day, then one concentration per constituent in constituent order.
constexpr int kWqBeginningDayEdit = 0;
constexpr int kWqICEditCount = 1 + kWqConstituentCount;
constexpr int WqConcentrationEditOf(int constituent) { return 1 + constituent; }
const std::array<WqICControl, kWqICEditCount>& WqICEdits();

using WqICRefusal = EditRefusal<int>;

class CWqICValues {
 public:
  std::array<double, kWqConstituentCount> concentrations{};  // mg/l, in constituent order
  double beginningDay = 0.0;                                 // days
  int distributionOption = 1;
  // The constituents the page offers: those in the run when it last read the record.
  std::array<bool, kWqConstituentCount> offered{};

  // Offers the constituents in the run and takes their packed values (0 where "WQINICON" has
  // none); a constituent out of the run keeps the concentration the page held.
  void Load(const CModelParameterSet& record);
  // Packs by the record's constituents in the run as they are now: the options page may have
  // stored new roles (and re-packed the values) since this page read them. A constituent in the
  // run that the page does not offer keeps the value the record has for it.
  void Store(CModelParameterSet& record) const;

  bool EditEnabled(int edit) const;

  // Every text or none; the refused edit is named.
  std::optional<WqICRefusal> ReadEdits(const std::array<std::string, kWqICEditCount>& texts);
  std::array<std::string, kWqICEditCount> EditTexts() const;
};
