/*
 * Keeps the type and the time, flow and load series of a point discharge in step with the dialog.
 * The type lives negated in the segment's kind: Open reads it from there and ChooseType writes it
 * back at once. A series button runs EditSeries, which lets PrepareSeries bring the shared times
 * and one value series to the current number of ordinates, hands both to the editor and then takes
 * over the length it left. Until Open has run, the type is 0 whatever the kind says.
 */
#include "dialogs/PointDischargeValues.h"

#include "dialogs/SpreadSheetGrid.h"
#include "model/DataSet.h"
#include "model/NodeStringSegment.h"
#include "model/Variable.h"

namespace {

// A text's position is its type number, so the order must follow the kPointDischarge constants.
const std::array<const char*, 4> kTypeNames = {
    "No Discharge",
    "Water Intake only",
    "Water with Chemical Injection",
    "Chemical Spill only",
};

// The named series of exactly n values.
void SetSeriesLength(CDataSet& data, const std::string& name, int n, bool times) {
  CVariable* series = data.PeekVariable(name);
  if (!series) {
    data.AddSeriesVariable(name, data.GetVariableCount(), n);
    return;
  }
  // An equal length returns here to keep what the user entered; going from 5 ordinates to 6 clears
  // the series instead.
  if (SeriesLength(series) == n) return;
  series->SetUpSeries(name, series->GetId(), n);
  if (times)
    for (int i = 0; i < n; ++i) series->SetValue(i, i * kPointDischargeInterval);
}

const char* ValueSeries(PointDischargeSeries series) {
  return series == PointDischargeSeries::kDischarge ? kPointDischargeFlowSeries
                                                    : kPointDischargeLoadSeries;
}

}  // namespace

const std::array<const char*, 4>& PointDischargeTypeNames() { return kTypeNames; }

CPointDischargeValues::CPointDischargeValues(CNodeStringSegment* pointDischarge, int ordinates)
    : m_pointDischarge(pointDischarge), m_ordinates(ordinates) {}

void CPointDischargeValues::Open() {
  if (!m_pointDischarge) return;
  // A kind of -2 gives type 2; a positive kind gives a negative type, for which TypeIndex answers
  // -1.
  m_type = -m_pointDischarge->kind;
  if (m_pointDischarge->dataSet)
    if (const CVariable* times = m_pointDischarge->dataSet->PeekVariable(kPointDischargeTimeSeries))
      m_ordinates = SeriesLength(times);
}

int CPointDischargeValues::TypeIndex() const {
  return m_type >= 0 && m_type < static_cast<int>(kTypeNames.size()) ? m_type : -1;
}

void CPointDischargeValues::ChooseType(int index) {
  if (!m_pointDischarge || index < 0 || index >= static_cast<int>(kTypeNames.size())) return;
  m_type = index;
  m_pointDischarge->SetKind(-m_type);
}

bool CPointDischargeValues::SeriesEnabled(PointDischargeSeries series) const {
  if (!m_pointDischarge) return false;
  if (series == PointDischargeSeries::kDischarge)
    return m_type == kPointDischargeWaterIntake || m_type == kPointDischargeWaterWithChemical;
  return m_type == kPointDischargeWaterWithChemical || m_type == kPointDischargeChemicalSpill;
}

std::optional<ExchangeFailure> CPointDischargeValues::ReadOrdinates(const std::string& text) {
  // The number is read into a copy, so a refused text leaves the ordinates as they were.
  int read = m_ordinates;
  if (auto failure = ReadInteger(text, read)) return failure;
  // Beyond the editor's bound the series alone would take the memory; below 0 there is none.
  if (auto failure = CheckIntegerRange(read, 0, CSpreadSheetGrid::kMaxOrdinates)) return failure;
  m_ordinates = read;
  return std::nullopt;
}

std::string CPointDischargeValues::Title(PointDischargeSeries series) const {
  if (series == PointDischargeSeries::kDischarge) return "Water Intake";
  return m_type == kPointDischargeChemicalSpill ? "Chemical Rate (g/s)" : "Chemical (mg/l)";
}

std::optional<TimeSeriesEdit> CPointDischargeValues::PrepareSeries(PointDischargeSeries series) {
  // SeriesEnabled is false without a segment, which is why the segment can be dereferenced here
  // and below.
  if (!SeriesEnabled(series) || !m_pointDischarge->dataSet) return std::nullopt;
  CDataSet& data = *m_pointDischarge->dataSet;
  SetSeriesLength(data, kPointDischargeTimeSeries, m_ordinates, true);
  // The other value series is not touched: under type 2 it keeps its old length until its own
  // button prepares it.
  SetSeriesLength(data, ValueSeries(series), m_ordinates, false);
  TimeSeriesEdit edit;
  edit.rows = m_ordinates;
  edit.columns = 2;
  edit.title = Title(series);
  // Both are looked up after the resizing, since either may have been created just above.
  edit.times = data.PeekVariable(kPointDischargeTimeSeries);
  edit.values = data.PeekVariable(ValueSeries(series));
  return edit;
}

bool CPointDischargeValues::EditSeries(PointDischargeSeries series, ITimeSeriesEditor& editor) {
  const std::optional<TimeSeriesEdit> edit = PrepareSeries(series);
  if (!edit || !editor.Edit(*edit).accepted) return false;
  // The editor's count is its last filled row even when the user kept nothing; taking it would
  // set both series up anew at the next button.
  m_ordinates = SeriesLength(m_pointDischarge->dataSet->PeekVariable(kPointDischargeTimeSeries));
  return true;
}
