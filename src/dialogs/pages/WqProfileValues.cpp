/*
 * Keeps the lengths of the hourly profiles and decides which series a button opens in the editor.
 * Load lists the constituents given by a profile, and the place picked in that list, not the
 * constituent's number, names the series. CurveOf describes the curve for a button, and EditSeries
 * passes it on with the matching length. Store writes the lengths and has the series brought up to
 * them.
 */
#include "dialogs/pages/WqProfileValues.h"

#include <memory>

#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"
#include "model/Variable.h"

namespace {

// Profiles and the sediment series created by the page run one ordinate an hour.
constexpr double kProfileTimeStep = 3600.0;
const CurveSeries kSuspendedSedimentCurve = {"WQSSTIME", "WQSS", kProfileTimeStep,
                                             "Suspended Sediment (mg/l)"};

// Creates the record's curve set on first use, so callers can rely on a valid reference; the
// record owns the set.
CDataSet& WqCurves(CModelParameterSet& record) {
  if (!record.wqCurves) record.wqCurves = std::make_unique<CDataSet>();
  return *record.wqCurves;
}

// Here k is a place among the profiles: if constituents 1 and 4 are given by one, constituent 4
// has k = 1 and the series "WQPROFILE_1".
CurveSeries ProfileCurve(int k, const std::string& title) {
  return {kWqProfileTimeSeries, WqProfileSeriesName(k), kProfileTimeStep, title};
}

}  // namespace

const std::array<WqProfileControl, kWqProfileEditCount>& WqProfileEdits() {
  static const std::array<WqProfileControl, kWqProfileEditCount> edits = {{
      {1289, "Number of Ordinates"},
      {1290, "Number of Ordinates"},
  }};
  return edits;
}

const WqProfileControl& WqProfileButtonOf(WqProfileSeries series) {
  static const std::array<WqProfileControl, 2> buttons = {{
      {1287, "View/Edit Profiles..."},
      {1288, "View/Edit Profiles..."},
  }};
  return buttons[series == WqProfileSeries::kVariable ? 0 : 1];
}

std::string WqProfileSeriesName(int k) { return "WQPROFILE_" + std::to_string(k); }

int WqGivenConstituentCount(const CModelParameterSet& record) {
  int given = 0;
  for (const int role : record.wqConstituentRole) given += role == kWqRoleGivenByProfile ? 1 : 0;
  return given;
}

void CWqProfileValues::Load(const CModelParameterSet& record) {
  profileOrdinates = record.wqProfileOrdinates;
  suspendedSedimentOrdinates = record.wqSuspendedSedimentOrdinates;
  variables.clear();
  for (int c = 0; c < kWqConstituentCount; ++c)
    if (record.wqConstituentRole[static_cast<std::size_t>(c)] == kWqRoleGivenByProfile)
      variables.push_back(c);
  // An earlier pick is not kept, since its place may belong to another constituent in the new
  // list.
  selected = variables.empty() ? -1 : 0;
}

void CWqProfileValues::Store(CModelParameterSet& record) const {
  record.wqProfileOrdinates = profileOrdinates;
  record.wqSuspendedSedimentOrdinates = suspendedSedimentOrdinates;
  // The profile file announces this many profiles and is read back by it; the list's length
  // would be stale after an options change in the same sheet.
  record.wqProfileCount = WqGivenConstituentCount(record);
  // The profile writer writes no row unless the times and every announced profile hold the
  // length: one profile edited of three would otherwise be lost.
  CDataSet& curves = WqCurves(record);
  // The loop runs over the fresh count rather than the page's list, and the profiles share one
  // time series, so they are all given the same length.
  for (int k = 0; k < record.wqProfileCount; ++k)
    EnsureCurveSeries(curves, ProfileCurve(k, {}), profileOrdinates);
  EnsureCurveSeries(curves, kSuspendedSedimentCurve, suspendedSedimentOrdinates);
}

std::string CWqProfileValues::EntryText(int index) const {
  // Covers the -1 of no pick as well, which gives an empty text.
  if (index < 0 || index >= static_cast<int>(variables.size())) return {};
  return kWqConstituentLabels[static_cast<std::size_t>(variables[static_cast<std::size_t>(index)])];
}

// An index outside the list keeps the old pick, yet the length is still refreshed. Without a time
// series the current length stays; an existing but empty one gives 0, which the last line turns
// into the default.
void CWqProfileValues::SelectVariable(const CModelParameterSet& record, int index) {
  if (index >= 0 && index < static_cast<int>(variables.size())) selected = index;
  if (const CVariable* times =
          record.wqCurves ? record.wqCurves->PeekVariable(kWqProfileTimeSeries) : nullptr)
    profileOrdinates = static_cast<int>(times->GetValues().size());
  if (profileOrdinates < 1) profileOrdinates = kWqDefaultProfileOrdinates;
}

std::optional<WqProfileRefusal> CWqProfileValues::ReadEdits(
    const std::array<std::string, kWqProfileEditCount>& texts) {
  // Both texts must parse before either length changes.
  int profile = 0, sediment = 0;
  if (auto failure = ReadInteger(texts[kWqProfileOrdinatesEdit], profile))
    return WqProfileRefusal{kWqProfileOrdinatesEdit, *failure};
  if (auto failure = ReadInteger(texts[kWqSedimentOrdinatesEdit], sediment))
    return WqProfileRefusal{kWqSedimentOrdinatesEdit, *failure};
  profileOrdinates = profile;
  suspendedSedimentOrdinates = sediment;
  return std::nullopt;
}

std::array<std::string, kWqProfileEditCount> CWqProfileValues::EditTexts() const {
  return {EditText(profileOrdinates), EditText(suspendedSedimentOrdinates)};
}

// Only the variable button can come back without a curve; the sediment curve does not depend on
// the pick.
std::optional<CurveSeries> CWqProfileValues::CurveOf(WqProfileSeries series) const {
  if (series == WqProfileSeries::kSuspendedSediment) return kSuspendedSedimentCurve;
  if (selected < 0 || selected >= static_cast<int>(variables.size())) return std::nullopt;
  return ProfileCurve(selected, EntryText(selected));
}

// Returns a reference to the member itself, so a length written through it is the one Store later
// uses.
int& CWqProfileValues::OrdinatesOf(WqProfileSeries series) {
  return series == WqProfileSeries::kVariable ? profileOrdinates : suspendedSedimentOrdinates;
}

bool CWqProfileValues::EditSeries(CModelParameterSet& record, WqProfileSeries series,
                                  ITimeSeriesEditor& editor) {
  const std::optional<CurveSeries> curve = CurveOf(series);
  // Leaving before WqCurves is called means that a press without a pick does not create a curve
  // set in the record.
  if (!curve) return false;
  return EditCurveSeries(WqCurves(record), *curve, OrdinatesOf(series), editor);
}
