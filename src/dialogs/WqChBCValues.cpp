#include "dialogs/WqChBCValues.h"

#include <algorithm>

#include "dialogs/SpreadSheetGrid.h"
#include "dialogs/pages/CurveSeriesEdit.h"
#include "dialogs/pages/WqConstituents.h"
#include "formats/ModelParameterSet.h"
#include "io/Paths.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/NodeStringGroup.h"
#include "model/Variable.h"
#include "project/CaseFolders.h"
#include "project/Project.h"

namespace {

const std::array<EditInfo<WqChBCEdit>, kWqChBCEditCount> kEdits = {{
    {WqChBCEdit::kWaterQualityOrdinates, 1296, "Number of Ordinates", false},
    {WqChBCEdit::kChemicalOrdinates, 1297, "Number of Ordinates", false},
}};

// The two series of one button; an id below 0 numbers a made series by the set's count.
struct SeriesPair {
  std::string times, loads;
  int timesId = -1, loadsId = -1;
};

void AddSeries(CDataSet& data, const std::string& name, int id, int n, bool times) {
  data.AddSeriesVariable(name, id < 0 ? data.GetVariableCount() : id, n);
  CVariable* added = data.PeekVariable(name);
  if (times && added)
    for (int i = 0; i < n; ++i) added->SetValue(i, i * kBoundarySeriesInterval);
}

// A missing series is made n long; an existing one gives its length as n.
void FindSeries(CDataSet& data, const std::string& name, int id, int& n, bool times) {
  if (const CVariable* existing = data.PeekVariable(name))
    n = SeriesLength(existing);
  else
    AddSeries(data, name, id, n, times);
}

TimeSeriesEdit PrepareSeries(CDataSet& data, const SeriesPair& pair, const std::string& title,
                             int& n) {
  n = std::max(n, 0);
  FindSeries(data, pair.times, pair.timesId, n, true);
  FindSeries(data, pair.loads, pair.loadsId, n, false);
  // A made time series and an older load of more values: the editor reads n rows of both.
  EnsureSeriesLength(data, pair.times, n, kBoundarySeriesInterval, true);
  EnsureSeriesLength(data, pair.loads, n, kBoundarySeriesInterval, false);
  TimeSeriesEdit edit;
  edit.rows = n;
  edit.columns = 2;
  edit.title = title;
  edit.times = data.PeekVariable(pair.times);
  edit.values = data.PeekVariable(pair.loads);
  return edit;
}

SeriesPair WaterQualityPair(int constituent) {
  const int first = 2 * (constituent - 1);
  return {WaterQualityTimeSeries(constituent), WaterQualityLoadSeries(constituent), first,
          first + 1};
}

SeriesPair ChemicalPair() { return {kChemicalTimeSeries, kChemicalLoadSeries, -1, -1}; }

}  // namespace

const std::array<EditInfo<WqChBCEdit>, kWqChBCEditCount>& WqChBCEdits() { return kEdits; }

bool CaseSimulatesInletLoads(const CGlobalSettings& settings) {
  const std::string projectName = FileNameOf(settings.projectBasePath);
  if (projectName.empty()) return false;
  const std::string caseFolder = settings.projectBasePath + "_" + settings.meshRunName;
  const std::string waterQuality = projectName + ".wq_opt", chemical = projectName + ".ch_opt";
  for (const std::string& name : CCaseFolders::ListFolder(caseFolder))
    if (name == waterQuality || name == chemical) return true;
  return false;
}

std::string WaterQualityTimeSeries(int constituent) {
  return "WQ_" + std::to_string(constituent) + "_TIME";
}

std::string WaterQualityLoadSeries(int constituent) {
  return "WQ_" + std::to_string(constituent) + "_LOAD";
}

CNodeStringGroup* CWqChBCValues::WaterQualityGroup() const {
  return m_project ? m_project->Boundary().m_pWaterQualityGroup : nullptr;
}

CNodeStringGroup* CWqChBCValues::ChemicalGroup() const {
  return m_project ? m_project->Boundary().m_pChemicalGroup : nullptr;
}

CNodeStringSegment* CWqChBCValues::Companion(CNodeStringGroup* group, bool make) const {
  if (!group || !m_inlet) return nullptr;
  const CNodeStringSegment& inlet = *m_inlet;
  CNodeStringSegment* companion = group->GetSegment(inlet.I1, inlet.J1, inlet.I2, inlet.J2);
  if (!companion && make) {
    companion = group->AddSegment();
    companion->SetIndexRange(inlet.I1, inlet.J1, inlet.I2, inlet.J2);
  }
  return companion && companion->dataSet ? companion : nullptr;
}

void CWqChBCValues::Open() {
  m_record = m_project ? &m_project->ModelParameters() : nullptr;
  m_listed.clear();
  for (int c = 1; m_record && c <= kWqConstituentCount; ++c)
    if (m_record->wqConstituentRole[static_cast<std::size_t>(c - 1)] == kWqRoleSimulated)
      m_listed.push_back(c);
  m_selected = -1;
  SelectEntry(0);
  if (const CNodeStringSegment* companion = Companion(ChemicalGroup(), true))
    if (const CVariable* times = companion->dataSet->PeekVariable(kChemicalTimeSeries))
      chemicalOrdinates = SeriesLength(times);
}

std::vector<std::string> CWqChBCValues::ListEntries() const {
  std::vector<std::string> entries;
  for (const int c : m_listed) entries.emplace_back(kWqConstituentLabels[c - 1]);
  return entries;
}

bool CWqChBCValues::WaterQualitySeriesEnabled() const {
  return SelectedConstituent() > 0 && m_inlet && WaterQualityGroup();
}

bool CWqChBCValues::ChemicalSeriesEnabled() const { return m_inlet && ChemicalGroup(); }

int CWqChBCValues::SelectedConstituent() const {
  return m_selected >= 0 ? m_listed[static_cast<std::size_t>(m_selected)] : 0;
}

void CWqChBCValues::SelectEntry(int entry) {
  if (entry < 0 || entry >= static_cast<int>(m_listed.size())) return;
  m_selected = entry;
  if (const CNodeStringSegment* companion = Companion(WaterQualityGroup(), false))
    if (const CVariable* times =
            companion->dataSet->PeekVariable(WaterQualityTimeSeries(SelectedConstituent())))
      waterQualityOrdinates = SeriesLength(times);
}

std::string CWqChBCValues::Text(WqChBCEdit edit) const {
  return EditText(edit == WqChBCEdit::kWaterQualityOrdinates ? waterQualityOrdinates
                                                             : chemicalOrdinates);
}

std::optional<EditRefusal<WqChBCEdit>> CWqChBCValues::ReadEdits(
    const std::array<std::string, kWqChBCEditCount>& texts) {
  std::array<int, 2> read = {waterQualityOrdinates, chemicalOrdinates};
  for (std::size_t at = 0; at < texts.size(); ++at) {
    std::optional<ExchangeFailure> failure = ReadInteger(texts[at], read[at]);
    if (!failure) failure = CheckIntegerRange(read[at], 0, CSpreadSheetGrid::kMaxOrdinates);
    if (failure) return EditRefusal<WqChBCEdit>{kEdits[at].edit, *failure};
  }
  waterQualityOrdinates = read[0];
  chemicalOrdinates = read[1];
  return std::nullopt;
}

std::optional<TimeSeriesEdit> CWqChBCValues::PrepareWaterQualitySeries() {
  const int c = SelectedConstituent();
  CNodeStringSegment* companion = c > 0 ? Companion(WaterQualityGroup(), true) : nullptr;
  if (!companion) return std::nullopt;
  return PrepareSeries(*companion->dataSet, WaterQualityPair(c),
                       kWqConstituentLabels[static_cast<std::size_t>(c - 1)],
                       waterQualityOrdinates);
}

std::optional<TimeSeriesEdit> CWqChBCValues::PrepareChemicalSeries() {
  CNodeStringSegment* companion = Companion(ChemicalGroup(), true);
  if (!companion) return std::nullopt;
  return PrepareSeries(*companion->dataSet, ChemicalPair(), kChemicalLoadTitle, chemicalOrdinates);
}

void CWqChBCValues::TakeEditedLength(CNodeStringGroup* group, const std::string& times,
                                     int& ordinates, int& bound) {
  // The editor's count is its last filled row even when the user kept nothing; the series'
  // own length is what the next button meets.
  if (const CNodeStringSegment* companion = Companion(group, false))
    ordinates = SeriesLength(companion->dataSet->PeekVariable(times));
  bound = std::max(bound, ordinates);
}

bool CWqChBCValues::EditWaterQualitySeries(ITimeSeriesEditor& editor) {
  const std::optional<TimeSeriesEdit> edit = PrepareWaterQualitySeries();
  if (!edit || !editor.Edit(*edit).accepted) return false;
  const int c = SelectedConstituent();
  TakeEditedLength(
      WaterQualityGroup(), WaterQualityTimeSeries(c), waterQualityOrdinates,
      m_project->Boundary().m_nWaterQualitySeriesBound[static_cast<std::size_t>(c - 1)]);
  return true;
}

bool CWqChBCValues::EditChemicalSeries(ITimeSeriesEditor& editor) {
  const std::optional<TimeSeriesEdit> edit = PrepareChemicalSeries();
  if (!edit || !editor.Edit(*edit).accepted) return false;
  TakeEditedLength(ChemicalGroup(), kChemicalTimeSeries, chemicalOrdinates,
                   m_project->Boundary().m_nChemicalSeriesBound);
  return true;
}
