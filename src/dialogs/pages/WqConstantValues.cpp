/*
 * Keeps a working copy of the constants and passes the shown group's values through rowValues, the
 * buffer behind the edits. Typed values travel from ReadEdits into rowValues, by UseValue into
 * constants and by Store into the record, while FillConstantTable brings a group's constants back
 * into rowValues. ReadEdits therefore has to run before UseValue, a change of group or Store for
 * the latest typing to count.
 */
#include "dialogs/pages/WqConstantValues.h"

#include <memory>

#include "dialogs/pages/CurveSeriesEdit.h"
#include "formats/ModelParameterSet.h"
#include "model/DataSet.h"
#include "model/Variable.h"

namespace {

const CurveSeries kGrowthProfile = {kGrowthTimeSeries, kGrowthFactorSeries, kGrowthTimeStep,
                                    kGrowthProfileTitle};

CDataSet& WqCurves(CModelParameterSet& record) {
  if (!record.wqCurves) record.wqCurves = std::make_unique<CDataSet>();
  return *record.wqCurves;
}

bool IsGroup(int group) { return group >= 0 && group < kWqConstantGroupCount; }

}  // namespace

CWqConstantValues::CWqConstantValues() {
  for (std::size_t c = 0; c < constants.size(); ++c)
    ReadNumber(WqConstantRows()[c].defaultText, constants[c]);
}

void CWqConstantValues::Load(const CModelParameterSet& record) {
  for (std::size_t c = 0; c < constants.size(); ++c)
    constants[c] = record.*(WqConstantRows()[c].constant);
  // Without a time series in the record the number of ordinates keeps its former value, 10 on a
  // new page.
  if (record.wqCurves)
    if (const CVariable* times = record.wqCurves->PeekVariable(kGrowthTimeSeries))
      ordinates = static_cast<int>(times->GetValues().size());
}

int CWqConstantValues::ShownRowCount() const {
  if (!IsGroup(shownGroup)) return 0;
  return static_cast<int>(WqConstantGroups()[static_cast<std::size_t>(shownGroup)].rows.size());
}

bool CWqConstantValues::IsRowEditable(int row) const {
  if (row < 0 || row >= ShownRowCount()) return false;
  return !(shownGroup == kRatiosGroup && row == kFixedRatioRow);
}

// With no group shown the row count is 0, so the first FillConstantTable, or a Store before it,
// copies nothing.
void CWqConstantValues::UseValue() {
  const int first = FirstConstantOf(shownGroup);
  // The fixed ratio is copied too: it holds what was shown, so it stays as it was.
  for (int row = 0; row < ShownRowCount(); ++row)
    constants[static_cast<std::size_t>(first + row)] = rowValues[static_cast<std::size_t>(row)];
}

void CWqConstantValues::FillConstantTable(int group) {
  if (!IsGroup(group)) return;
  // Has to come before shownGroup changes, since UseValue writes to the group shown. Showing the
  // same group again skips it and so overwrites row values not yet taken.
  if (group != shownGroup) UseValue();
  shownGroup = group;
  const int first = FirstConstantOf(group);
  // Rows the group lacks are cleared: Phosphate takes row 0 from constants[7] and sets rows 1 to 8
  // to 0.
  for (int row = 0; row < kWqConstantRowEdits; ++row)
    rowValues[static_cast<std::size_t>(row)] =
        row < ShownRowCount() ? constants[static_cast<std::size_t>(first + row)] : 0.0;
}

std::array<std::string, kWqConstantEditCount> CWqConstantValues::EditTexts() const {
  std::array<std::string, kWqConstantEditCount> texts;
  texts[kOrdinatesEditIndex] = EditText(ordinates);
  for (int row = 0; row < kWqConstantRowEdits; ++row)
    texts[static_cast<std::size_t>(row + 1)] = EditText(rowValues[static_cast<std::size_t>(row)]);
  return texts;
}

std::optional<WqConstantRefusal> CWqConstantValues::ReadEdits(
    const std::array<std::string, kWqConstantEditCount>& texts) {
  if (auto failure = ReadInteger(texts[kOrdinatesEditIndex], ordinates))
    return WqConstantRefusal{kOrdinatesEditIndex, *failure};
  for (int row = 0; row < kWqConstantRowEdits; ++row) {
    // A skipped text is not even parsed, so with Ratios shown edit 3 can neither be refused nor
    // round the fixed ratio.
    if (!IsRowEditable(row)) continue;
    const int edit = row + 1;
    if (auto failure = ReadNumber(texts[static_cast<std::size_t>(edit)],
                                  rowValues[static_cast<std::size_t>(row)]))
      return WqConstantRefusal{edit, *failure};
  }
  return std::nullopt;
}

void CWqConstantValues::Store(CModelParameterSet& record) {
  UseValue();
  for (std::size_t c = 0; c < constants.size(); ++c)
    record.*(WqConstantRows()[c].constant) = constants[c];
  record.wqGrowthOrdinates = ordinates;
  // The parameter file writes its default profile in place of series shorter than the count,
  // and the user's factors would be lost from it.
  CDataSet& curves = WqCurves(record);
  // A profile is lengthened only when both its series exist; none is made here.
  if (curves.PeekVariable(kGrowthTimeSeries) && curves.PeekVariable(kGrowthFactorSeries) &&
      ordinates > 0) {
    EnsureSeriesLength(curves, kGrowthTimeSeries, ordinates, kGrowthTimeStep, true);
    EnsureSeriesLength(curves, kGrowthFactorSeries, ordinates, kGrowthTimeStep, false);
  }
}

bool CWqConstantValues::EditProfile(CModelParameterSet& record, ITimeSeriesEditor& editor) {
  // An existing series' length replaces the count even if the user cancels, so the typed number is
  // kept aside: 12 typed over a 10-row series is 12 again after Cancel.
  const int typed = ordinates;
  if (EditCurveSeries(WqCurves(record), kGrowthProfile, ordinates, editor)) return true;
  ordinates = typed;
  return false;
}
