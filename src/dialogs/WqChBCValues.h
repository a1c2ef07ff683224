#pragma once
// What the water-quality and chemicals page of an inlet edits: the inflow load of each simulated
// water-quality constituent and of the chemical. The series live on the inlet's companion
// strings, the strings of the same index range in the case's water-quality group
// ("WQBNDSTRING") and chemical group ("CHBNDSTRING"); they are made when missing and edited in
// place by the installed time-series editor. The project keeps, for the boundary files, the
// largest number of ordinates of each constituent and of the chemical, which an edit raises.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"
#include "dialogs/TimeSeriesEditor.h"

class CGlobalSettings;
class CModelParameterSet;
class CNodeStringGroup;
class CNodeStringSegment;
class CProject;

enum class WqChBCEdit { kWaterQualityOrdinates, kChemicalOrdinates };
constexpr std::size_t kWqChBCEditCount = 2;

// The two edits, water quality first. Typing in them marks nothing modified: the page stores
// nothing of its own.
const std::array<EditInfo<WqChBCEdit>, kWqChBCEditCount>& WqChBCEdits();

constexpr const char* kChemicalLoadTitle = "Chemical (mg/l)";
constexpr const char* kChemicalTimeSeries = "CH_HYD_TIME";
constexpr const char* kChemicalLoadSeries = "CH_HYD_LOAD";
// A made time series runs one ordinate an hour.
constexpr double kBoundarySeriesInterval = 3600.0;

// Whether the case shown runs water quality or a chemical: its folder holds the options file
// that the water-quality or the chemical sheet writes. Only then has an inlet loads to give.
bool CaseSimulatesInletLoads(const CGlobalSettings& settings);

// Constituent c (1 to 8) keeps "WQ_c_TIME" (id 2 (c - 1)) and "WQ_c_LOAD" (id 2 (c - 1) + 1).
std::string WaterQualityTimeSeries(int constituent);
std::string WaterQualityLoadSeries(int constituent);

class CWqChBCValues {
 public:
  int waterQualityOrdinates = 10;
  int chemicalOrdinates = 10;

  // Neither is owned; the page is given both before it opens.
  void SetProject(CProject* project) { m_project = project; }
  void SetInlet(CNodeStringSegment* inlet) { m_inlet = inlet; }

  // The simulated constituents listed and the first selected (its series' length shown when its
  // companion has one); the inlet's chemical companion string is made when missing, and the
  // length of its time series shown.
  void Open();

  // The constituents (1 to 8) the list shows, in their order.
  const std::vector<int>& ListedConstituents() const { return m_listed; }
  std::vector<std::string> ListEntries() const;
  bool ListEnabled() const { return !m_listed.empty(); }
  // The water-quality button needs a listed constituent, the inlet and the case's group; the
  // chemical button the inlet and the chemical group.
  bool WaterQualitySeriesEnabled() const;
  bool ChemicalSeriesEnabled() const;

  // -1 for none.
  int SelectedEntry() const { return m_selected; }
  // 1 to 8; 0 for none.
  int SelectedConstituent() const;
  // A pick from the list; anything that is no entry changes nothing. The number of ordinates
  // follows the length of the constituent's time series where the companion string has one.
  void SelectEntry(int entry);

  std::string Text(WqChBCEdit edit) const;
  // Both edits read back, each an integer from 0 to 100000 (what the editor takes); on a refusal
  // nothing changes and the refused edit is given.
  std::optional<EditRefusal<WqChBCEdit>> ReadEdits(
      const std::array<std::string, kWqChBCEditCount>& texts);

  // The button's preparation: the companion string made when missing, then its two series
  // (made when missing: times one hour apart, loads 0; an existing series' length becomes the
  // number of ordinates). Nothing without the group or a selected constituent.
  std::optional<TimeSeriesEdit> PrepareWaterQualitySeries();
  std::optional<TimeSeriesEdit> PrepareChemicalSeries();
  // The whole button: prepared, edited, and on OK the number of ordinates is the length the
  // editor left the series, which raises the project's largest count. True after OK.
  bool EditWaterQualitySeries(ITimeSeriesEditor& editor);
  bool EditChemicalSeries(ITimeSeriesEditor& editor);

 private:
  CNodeStringSegment* Companion(CNodeStringGroup* group, bool make) const;
  CNodeStringGroup* WaterQualityGroup() const;
  CNodeStringGroup* ChemicalGroup() const;
  // After OK: the ordinates from the time series, the bound raised to them.
  void TakeEditedLength(CNodeStringGroup* group, const std::string& times, int& ordinates,
                        int& bound);

  CProject* m_project = nullptr;
  CNodeStringSegment* m_inlet = nullptr;
  const CModelParameterSet* m_record = nullptr;
  std::vector<int> m_listed;
  int m_selected = -1;
};
