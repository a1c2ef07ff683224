#pragma once
// What the Profiles page edits: the time profile of each constituent that the options give by a
// profile, all sharing the times "WQPROFILETIME" and one length, and the suspended sediment
// seen by phytoplankton ("WQSSTIME" / "WQSS"). A profile is named by the constituent's place in
// the page's list: "WQPROFILE_0" is the first constituent given by a profile. The series are
// edited in place by the installed time-series editor; the page keeps the lengths.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"
#include "dialogs/TimeSeriesEditor.h"
#include "dialogs/pages/CurveSeriesEdit.h"
#include "dialogs/pages/WqConstituents.h"

class CModelParameterSet;

struct WqProfileControl {
  int id;
  const char* label;
};
inline constexpr WqProfileControl kWqVariableList{1286, "Select a Variable"};
inline constexpr const char* kWqVariablesGroupTitle = "Profiles for Variables";
inline constexpr const char* kWqSedimentGroupTitle = "Suspended Sediments for Phytoplankton";
inline constexpr const char* kWqProfileTimeSeries = "WQPROFILETIME";
// The length the list's pick gives where the profiles have none yet.
constexpr int kWqDefaultProfileOrdinates = 10;

// The edits, in the order the page shows them.
enum WqProfileEdit { kWqProfileOrdinatesEdit, kWqSedimentOrdinatesEdit };
constexpr int kWqProfileEditCount = 2;
const std::array<WqProfileControl, kWqProfileEditCount>& WqProfileEdits();

// The two series buttons.
enum class WqProfileSeries { kVariable, kSuspendedSediment };
const WqProfileControl& WqProfileButtonOf(WqProfileSeries series);

// The profile of the list's entry k: "WQPROFILE_" and k.
std::string WqProfileSeriesName(int k);

using WqProfileRefusal = EditRefusal<WqProfileEdit>;

class CWqProfileValues {
 public:
  int profileOrdinates = kWqDefaultProfileOrdinates;
  int suspendedSedimentOrdinates = kWqDefaultProfileOrdinates;
  // The list: the constituents given by a profile when the page read the record, in order.
  std::vector<int> variables;
  int selected = -1;  // the entry picked, -1 for none

  // The lengths, and the list built from the record's roles with its first entry picked.
  void Load(const CModelParameterSet& record);
  // The lengths go as typed; as the number of profiles goes the count of constituents the
  // record gives by a profile now (the list may have been built under other options). Series
  // shorter than a stored length, and profiles that were never opened, are made up to it (see
  // EnsureCurveSeries), so that the profile and sediment files hold the rows they announce.
  void Store(CModelParameterSet& record) const;

  bool VariablesEnabled() const { return !variables.empty(); }
  std::string EntryText(int index) const;

  // A pick from the list: the profiles' length becomes that of "WQPROFILETIME" where it exists;
  // a length below 1 becomes 10.
  void SelectVariable(const CModelParameterSet& record, int index);

  std::optional<WqProfileRefusal> ReadEdits(
      const std::array<std::string, kWqProfileEditCount>& texts);
  std::array<std::string, kWqProfileEditCount> EditTexts() const;

  // The curve each button opens: the picked entry's profile (none without a pick) or the
  // suspended sediment.
  std::optional<CurveSeries> CurveOf(WqProfileSeries series) const;
  // The series button: as the climate page's, over the button's curve. True on OK; false
  // without an editor run.
  bool EditSeries(CModelParameterSet& record, WqProfileSeries series, ITimeSeriesEditor& editor);
  int& OrdinatesOf(WqProfileSeries series);
};

// The number of constituents the record gives by a profile.
int WqGivenConstituentCount(const CModelParameterSet& record);
