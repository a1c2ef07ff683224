/*
 * Holds the page's choices between the record and the lists, and derives which constituents they
 * bring into the run. Load copies the record and fixes the frame limit; Select and ReadEdits
 * change the members alone. Store derives the constituents again, compares their number with the
 * settings' count, and ends in Commit or Revert. Some choices are kept counting from 1 and others
 * from 0, so ShownIndex and Select must shift the same lists by one.
 */
#include "dialogs/pages/WqOptionValues.h"

#include <algorithm>

#include "formats/ModelParameterSet.h"
#include "io/Paths.h"
#include "model/DataSet.h"
#include "model/GlobalSettings.h"
#include "model/Variable.h"
#include "platform/Platform.h"

namespace {

constexpr int kConstituents = SWaterQualityParameters::kConstituentCount;
using Concentrations = std::array<double, kConstituents>;

// The SOD list shows "Specified By User" whatever the record holds.
constexpr int kSodShownIndex = 1;

// Any role other than 0 counts, so constituents given by a profile are included along with the
// simulated ones.
int CountInRun(const ConstituentArray& roles) {
  return static_cast<int>(std::count_if(roles.begin(), roles.end(), [](int r) { return r != 0; }));
}

// The entry for a value, -1 when the list has none for it.
int EntryOrNone(WqOptionList list, int index) {
  const int count = static_cast<int>(WqOptionEntries(list).size());
  return index >= 0 && index < count ? index : -1;
}

// The case already has a flow history or water-quality results.
bool CaseHasResults(const CModelParameterSet& record) {
  // Either file alone is enough.
  return FileExists(record.FilePath(".his")) || FileExists(record.FilePath(".wq_mdw"));
}

// The initial concentrations of the run as it was follow their constituents into the new run.
void RepackRecordConcentrations(CModelParameterSet& record, const ConstituentArray& to) {
  CVariable* series =
      record.wqCurves ? record.wqCurves->PeekVariable(kInitialConcentrationSeries) : nullptr;
  if (!series) return;
  // The series may hold fewer or more values than there are constituents. The smaller number
  // bounds both the reading and the writing back, so the series keeps its length.
  const std::size_t held = std::min<std::size_t>(series->GetValues().size(), kConstituents);
  Concentrations packed = {};
  for (std::size_t k = 0; k < held; ++k) packed[k] = series->GetValues()[k];
  const Concentrations repacked = RepackInitialConcentrations(packed, record.wqConstituentRole, to);
  for (std::size_t k = 0; k < held; ++k) series->SetValue(static_cast<int>(k), repacked[k]);
}

}  // namespace

const std::array<WqOptionControl, kWqOptionListCount>& WqOptionLists() {
  static const std::array<WqOptionControl, kWqOptionListCount> lists = {{
      {1252, "Simulation Cycle", kSelectCycleGroupTitle},
      {1253, "Implementation Levels ", kDoCycleGroupTitle},
      {1257, "Sediment Oxygen Demand (SOD)", kDoCycleGroupTitle},
      {1258, "Reaeration Rate Coefficient", kDoCycleGroupTitle},
      {1254, "Models", kEutrophicationGroupTitle},
      {1255, "Options ", kEutrophicationGroupTitle},
      {1256, "Diffusive Flux Options", kEutrophicationGroupTitle},
  }};
  return lists;
}

const std::array<WqOptionControl, kWqOptionEditCount>& WqOptionEdits() {
  static const std::array<WqOptionControl, kWqOptionEditCount> edits = {{
      {1402, "Number of Frame", kFlowHistoryGroupTitle},
      {1403, "Start Frame Time (sec)", kFlowHistoryGroupTitle},
      {1404, "End Frame Time (sec)", kFlowHistoryGroupTitle},
  }};
  return edits;
}

const std::vector<const char*>& WqOptionEntries(WqOptionList list) {
  static const std::vector<const char*> byFormulaOrUser = {"By Formula", "Specified By User"};
  static const std::array<std::vector<const char*>, kWqOptionListCount> entries = {{
      {"DO Cycle", "Eutrophication Cycle"},
      {"Streeter-Phelps", "Modified Streeter-Phelps", "Full Linear DO Balance",
       "Nonlinear DO Balance"},
      byFormulaOrUser,
      byFormulaOrUser,
      {"WASP6", "BRAXO"},
      {"Phytoplanton Only", "Simple Phytoplankton Kinetics, PHYTO+N",
       "Simple Phytoplankton Kinetics, PHYTO+P", "Nitrogen Cycle Only", "Phosphorus Cycle Only",
       "Intermediate Eutrophication Kinetics"},
      byFormulaOrUser,
  }};
  // The outer array is indexed by the enumerator, so its rows must stay in the order of
  // WqOptionList.
  return entries[static_cast<std::size_t>(list)];
}

// Shared by Load and Revert. It leaves the maximum, the roles and the enabling flags alone, so the
// callers bring those up to date where needed.
void CWqOptionValues::CopyFrom(const CModelParameterSet& record) {
  simulationCycle = record.wqSimulationCycle;
  doLevel = record.wqDoLevel;
  sodOption = record.wqSodOption;
  reaerationOption = record.wqReaerationOption;
  kineticsModel = record.wqKineticsModel;
  eutrophicationOption = record.wqEutrophicationOption;
  diffusiveFluxOption = record.wqDiffusiveFluxOption;
  frameCount = record.wqFlowFrameCount;
  startFrameTime = record.wqFlowStartTime;
  endFrameTime = record.wqFlowEndTime;
}

void CWqOptionValues::Load(const CModelParameterSet& record) {
  CopyFrom(record);
  // Commit may lower the stored count, but this limit stays until the next Load: opened at 20 and
  // stored at 5, the page still accepts 20.
  maximumFrameCount = frameCount;
  ApplyEnablingRule();
  DeriveConstituents();
}

void CWqOptionValues::Revert(const CModelParameterSet& record) {
  CopyFrom(record);
  DeriveConstituents();
  ApplyEnablingRule();
}

// A cycle that no list entry names (only a file brings one) leaves the lists as they were.
void CWqOptionValues::ApplyEnablingRule() {
  if (simulationCycle == 1) {
    doCycleListsEnabled = true;
    eutrophicationListsEnabled = false;
  } else if (simulationCycle == 2) {
    doCycleListsEnabled = false;
    eutrophicationListsEnabled = true;
  }
}

// Values that count from 1 lose one here: DO level 4 shows entry 3, "Nonlinear DO Balance", while
// level 5 gives index 4, past the four entries, and so -1. The kinetics model and the diffusive
// flux option already count from 0, so model 1 shows "BRAXO".
int CWqOptionValues::ShownIndex(WqOptionList list) const {
  switch (list) {
    case kSimulationCycleList:
      return EntryOrNone(list, simulationCycle - 1);
    case kImplementationLevelList:
      return EntryOrNone(list, doLevel - 1);
    case kSodList:
      return kSodShownIndex;
    case kReaerationList:
      return EntryOrNone(list, reaerationOption - 1);
    case kKineticsModelList:
      return EntryOrNone(list, kineticsModel);
    case kEutrophicationOptionList:
      return EntryOrNone(list, eutrophicationOption - 1);
    case kDiffusiveFluxList:
      return EntryOrNone(list, diffusiveFluxOption);
  }
  return -1;
}

bool CWqOptionValues::IsListEnabled(WqOptionList list) const {
  switch (list) {
    case kImplementationLevelList:
    case kReaerationList:
      return doCycleListsEnabled;
    case kKineticsModelList:
    case kEutrophicationOptionList:
      return eutrophicationListsEnabled;
    case kSodList:
    case kDiffusiveFluxList:
      return false;
    case kSimulationCycleList:
      return true;
  }
  return false;
}

void CWqOptionValues::Select(WqOptionList list, int index) {
  // Without this check an index of -1 would be stored as cycle, level or option 0, which no entry
  // shows. A pick does not refresh roles and levels; they stay as last derived until
  // DeriveConstituents runs again.
  if (EntryOrNone(list, index) < 0) return;
  switch (list) {
    case kSimulationCycleList:
      simulationCycle = index + 1;
      ApplyEnablingRule();
      break;
    case kImplementationLevelList:
      doLevel = index + 1;
      break;
    case kReaerationList:
      reaerationOption = index + 1;
      break;
    case kKineticsModelList:
      kineticsModel = index;
      break;
    case kEutrophicationOptionList:
      eutrophicationOption = index + 1;
      break;
    case kSodList:
    case kDiffusiveFluxList:
      break;  // never enabled
  }
}

// The leading :: reaches the free function of the same name. Unqualified, the name would find this
// member, which takes no arguments.
int CWqOptionValues::DeriveConstituents() {
  ::DeriveConstituents(simulationCycle, doLevel, eutrophicationOption, roles, levels);
  return CountInRun(roles);
}

std::array<std::string, kWqOptionEditCount> CWqOptionValues::EditTexts() const {
  return {EditText(frameCount), EditText(startFrameTime), EditText(endFrameTime)};
}

std::optional<WqOptionRefusal> CWqOptionValues::ReadEdits(
    const std::array<std::string, kWqOptionEditCount>& texts) {
  // The range is not checked here: a count such as 0 passes and is brought into range when Commit
  // clamps it.
  if (auto failure = ReadInteger(texts[kFrameCountEdit], frameCount))
    return WqOptionRefusal{kFrameCountEdit, *failure};
  return std::nullopt;
}

int CWqOptionValues::ClampedFrameCount() const {
  // With a maximum of 20, 7 stays 7 while 0 and 25 both become 20. With a maximum of 0 the result
  // is 0 whatever was typed.
  return frameCount < 1 || frameCount > maximumFrameCount ? maximumFrameCount : frameCount;
}

WqOptionStore CWqOptionValues::Store(CModelParameterSet& record, CGlobalSettings* settings) {
  // Derived afresh because picks since the last derivation have not reached the roles, and Commit
  // writes the roles as it finds them.
  const int inRun = DeriveConstituents();
  // Without a count of simulated constituents there is nothing to be incompatible with.
  if (!settings || settings->wqConstituentCount == 0) {
    if (settings) settings->wqConstituentCount = inRun;
    Commit(record);
    return WqOptionStore::kCommitted;
  }
  // The order of the tests matters: the files are looked up only when the counts differ, and the
  // user is asked only when results exist. Just the numbers are compared, so a choice that swaps
  // constituents but keeps their count is stored without a question.
  if (settings->wqConstituentCount == inRun || !CaseHasResults(record) ||
      ShowMessage(kWqOptionWarningText, kWqOptionWarningCaption, MessageButtons::YesNo,
                  MessageIcon::Question) == MessageAnswer::Yes) {
    Commit(record);
    return WqOptionStore::kCommitted;
  }
  // Nothing has been written to the record yet, so copying from it restores its choices, and the
  // roles are derived again from them.
  Revert(record);
  return WqOptionStore::kReverted;
}

// Uses the roles and levels as they stand, so DeriveConstituents must have run since the last
// change of a choice.
void CWqOptionValues::Commit(CModelParameterSet& record) {
  record.wqSimulationCycle = simulationCycle;
  record.wqDoLevel = doLevel;
  record.wqSodOption = sodOption;
  record.wqReaerationOption = reaerationOption;
  record.wqKineticsModel = kineticsModel;
  record.wqEutrophicationOption = eutrophicationOption;
  record.wqDiffusiveFluxOption = diffusiveFluxOption;
  record.wqUsedConstituentCount = CountInRun(roles);
  // The page takes the clamped count as well, so its edit texts then agree with the record.
  frameCount = ClampedFrameCount();
  record.wqFlowFrameCount = frameCount;
  // Before the roles change: the packing read is the one of the old roles.
  RepackRecordConcentrations(record, roles);
  record.wqConstituentRole = roles;
  record.wqConstituentLevel = levels;
}

std::array<double, SWaterQualityParameters::kConstituentCount> RepackInitialConcentrations(
    const std::array<double, SWaterQualityParameters::kConstituentCount>& packed,
    const ConstituentArray& from, const ConstituentArray& to) {
  // Without this return no value would have a source constituent and the result would be all
  // zeros.
  if (CountInRun(from) == 0) return packed;
  // Works in two steps, unpacking into one slot per constituent and then packing for the new run.
  // If constituents 0 and 5 hold {2, 8} and constituent 1 joins, the slots 0 and 5 get 2 and 8,
  // and the new packing starts {2, 0, 8}.
  Concentrations byConstituent = {};
  std::size_t k = 0;
  for (std::size_t c = 0; c < from.size(); ++c)
    if (from[c] != 0) byConstituent[c] = packed[k++];
  Concentrations repacked = {};
  k = 0;
  for (std::size_t c = 0; c < to.size(); ++c)
    if (to[c] != 0) repacked[k++] = from[c] != 0 ? byConstituent[c] : 0.0;
  return repacked;
}
