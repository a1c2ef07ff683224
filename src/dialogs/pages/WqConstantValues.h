#pragma once
// What the water-quality Constants page edits: its own copy of the kinetic constants, shown one
// group at a time in nine value edits, and the phytoplankton growth profile ("WQPHYTOTIME",
// "WQPHYTO" in the record's water-quality curves), whose series the installed time-series
// editor changes in place. The values typed for a group are taken when the user asks, when
// another group is shown and when the page stores.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"
#include "dialogs/TimeSeriesEditor.h"
#include "dialogs/pages/WqConstantTable.h"

class CModelParameterSet;

struct WqConstantControl {
  int id;
  const char* label;
};
inline constexpr WqConstantControl kConstantGroupList{1257, "Constant Group"};
inline constexpr WqConstantControl kConstantList{1260, ""};
// The row values stand beside the rows with no label of their own: ids 1262 to 1270.
inline constexpr int kFirstRowValueEditId = 1262;
inline constexpr WqConstantControl kUseValueButton{1271, "Use Value"};
inline constexpr WqConstantControl kOrdinatesEdit{1261, "Number of Ordinates"};
inline constexpr WqConstantControl kEditProfileButton{1259, "View/Edit Profile ..."};
inline constexpr const char* kGrowthProfileGroupTitle = "Phytoplankton Growth Profile";
// The list's columns and their widths.
inline constexpr std::array<const char*, 4> kConstantColumns = {"Constant", "Default", "Min",
                                                                "Max"};
inline constexpr std::array<int, 4> kConstantColumnWidths = {205, 60, 45, 45};

// The growth profile's series and the editor's title.
inline constexpr const char* kGrowthTimeSeries = "WQPHYTOTIME";
inline constexpr const char* kGrowthFactorSeries = "WQPHYTO";
inline constexpr const char* kGrowthProfileTitle = "Growth Factor Of PHYTO";
// New times run one an hour.
inline constexpr double kGrowthTimeStep = 3600.0;
// The profile's length before a series says otherwise.
inline constexpr int kDefaultGrowthOrdinates = 10;

// The edits the page reads: the number of ordinates, then the nine row values.
constexpr int kWqConstantEditCount = 1 + kWqConstantRowEdits;
constexpr int kOrdinatesEditIndex = 0;

// The edit: 0 the number of ordinates, 1 to 9 the row values.
using WqConstantRefusal = EditRefusal<int>;

class CWqConstantValues {
 public:
  // Every constant at its "Default" text.
  CWqConstantValues();

  int ordinates = kDefaultGrowthOrdinates;
  std::array<double, kWqConstantRowEdits> rowValues = {};
  // -1 until the first group is shown.
  int shownGroup = -1;
  // The page's copy of the constants, in the order of WqConstantRows().
  std::array<double, kWqConstantCount> constants = {};

  // On entry: the record's constants; an existing profile's length as the number of ordinates.
  void Load(const CModelParameterSet& record);

  // Shows group `group` in the row values, first taking the values typed for the group shown
  // before. A group outside the list shows nothing and changes nothing.
  void FillConstantTable(int group);
  // The row values of the group shown into its constants.
  void UseValue();
  int ShownRowCount() const;
  // A row the shown group has, and not the fixed oxygen/carbon ratio.
  bool IsRowEditable(int row) const;

  std::array<std::string, kWqConstantEditCount> EditTexts() const;
  // The edits in order, as the framework's exchange takes them: every value before a refusal is
  // taken, none after it. Rows that cannot be edited keep their values exactly.
  std::optional<WqConstantRefusal> ReadEdits(
      const std::array<std::string, kWqConstantEditCount>& texts);

  // The values typed for the shown group taken, then every constant and the number of
  // ordinates into the record. Existing growth series shorter than the number are lengthened
  // (added hours with factor 0), so that the file keeps the profile's values.
  void Store(CModelParameterSet& record);

  // The profile button: the series made when missing (n ordinates one hour apart, factors 0),
  // an existing series' length taken as n, the editor opened. OK takes the editor's row count
  // and is true; Cancel leaves the number of ordinates as typed.
  bool EditProfile(CModelParameterSet& record, ITimeSeriesEditor& editor);
};
