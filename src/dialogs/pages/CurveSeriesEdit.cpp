#include "dialogs/pages/CurveSeriesEdit.h"

#include <vector>

#include "model/DataSet.h"
#include "model/Variable.h"

namespace {

int LengthOf(const CVariable& series) { return static_cast<int>(series.GetValues().size()); }

// The value a made or lengthened series gets at ordinate i.
double Filler(int i, double timeStep, bool times) { return times ? i * timeStep : 0.0; }

void AddSeries(CDataSet& curves, const std::string& name, int n, double timeStep, bool times) {
  curves.AddSeriesVariable(name, curves.GetVariableCount(), n);
  if (CVariable* added = curves.GetVariable(name))
    for (int i = 0; i < n; ++i) added->SetValue(i, Filler(i, timeStep, times));
}

void Lengthen(CVariable& series, int n, double timeStep, bool times) {
  const std::vector<double> old(series.GetValues().begin(), series.GetValues().end());
  series.SetUpSeries(series.GetName(), series.GetId(), n);
  for (int i = 0; i < n; ++i) {
    const auto at = static_cast<std::size_t>(i);
    series.SetValue(i, at < old.size() ? old[at] : Filler(i, timeStep, times));
  }
}

// The named series, made n long when missing; n follows an existing series' length.
void Find(CDataSet& curves, const std::string& name, int& n, double timeStep, bool times) {
  if (const CVariable* existing = curves.GetVariable(name))
    n = LengthOf(*existing);
  else
    AddSeries(curves, name, n, timeStep, times);
}

}  // namespace

void EnsureSeriesLength(CDataSet& curves, const std::string& name, int n, double timeStep,
                        bool times) {
  CVariable* series = curves.GetVariable(name);
  if (!series)
    AddSeries(curves, name, n, timeStep, times);
  else if (LengthOf(*series) < n)
    Lengthen(*series, n, timeStep, times);
}

void EnsureCurveSeries(CDataSet& curves, const CurveSeries& curve, int n) {
  if (n <= 0) return;
  EnsureSeriesLength(curves, curve.times, n, curve.timeStep, true);
  EnsureSeriesLength(curves, curve.values, n, curve.timeStep, false);
}

TimeSeriesEdit PrepareCurveSeries(CDataSet& curves, const CurveSeries& curve, int& n) {
  if (n < 0) n = 0;
  Find(curves, curve.times, n, curve.timeStep, true);
  Find(curves, curve.values, n, curve.timeStep, false);
  EnsureSeriesLength(curves, curve.times, n, curve.timeStep, true);
  EnsureSeriesLength(curves, curve.values, n, curve.timeStep, false);
  TimeSeriesEdit edit;
  edit.rows = n;
  edit.columns = 2;
  edit.title = curve.title;
  // Looked up again: finding a series moves it in the store, making one may move the other.
  edit.times = curves.GetVariable(curve.times);
  edit.values = curves.GetVariable(curve.values);
  return edit;
}

bool EditCurveSeries(CDataSet& curves, const CurveSeries& curve, int& n,
                     ITimeSeriesEditor& editor) {
  const TimeSeriesEditResult result = editor.Edit(PrepareCurveSeries(curves, curve, n));
  // Kept or not, the series' own length is the curve's: the editor's count is its last filled
  // row even when nothing was kept.
  if (result.accepted) n = SeriesLength(curves.PeekVariable(curve.times));
  return result.accepted;
}
