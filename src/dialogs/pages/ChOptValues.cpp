/*
 * Carries the fate process, the flow field and the history interval between the record and the
 * page. Load and Store copy them without a check; the checks sit where the user's choices and text
 * come in.
 */
#include "dialogs/pages/ChOptValues.h"

#include "formats/ModelParameterSet.h"

const std::array<const char*, 1>& FateProcessEntries() {
  static const std::array<const char*, 1> entries = {
      "Simple Fate Process. 2 Phase Partition. Const FD, FP"};
  return entries;
}

const std::array<ChOptControl, kChOptEditCount>& ChOptEdits() {
  static const std::array<ChOptControl, kChOptEditCount> edits = {
      {{1320, "Time Interval for Saving History File"}}};
  return edits;
}

void CChOptValues::Load(const CModelParameterSet& record) {
  historyInterval = record.chemHistoryInterval;
  fateProcess = record.chemFateProcess;
  flowField = record.chemFlowField;
}

void CChOptValues::Store(CModelParameterSet& record) const {
  record.chemHistoryInterval = historyInterval;
  record.chemFateProcess = fateProcess;
  record.chemFlowField = flowField;
}

std::optional<ChOptRefusal> CChOptValues::ReadEdits(
    const std::array<std::string, kChOptEditCount>& texts) {
  // The interval is read into a local first, so a refused text leaves the member unchanged.
  int interval = 0;
  if (auto failure = ReadInteger(texts[kChOptHistoryIntervalEdit], interval))
    return ChOptRefusal{kChOptHistoryIntervalEdit, *failure};
  historyInterval = interval;
  return std::nullopt;
}

std::array<std::string, kChOptEditCount> CChOptValues::EditTexts() const {
  return {EditText(historyInterval)};
}

int CChOptValues::FateProcessIndex() const {
  // With one entry in the list, process 1 gives index 0, while 0 or 2 gives -1.
  const int index = fateProcess - 1;
  return index >= 0 && index < static_cast<int>(FateProcessEntries().size()) ? index : -1;
}

void CChOptValues::SelectFateProcess(int index) {
  // An index of -1, as for no selection, must not become process 0, so it is ignored.
  if (index < 0 || index >= static_cast<int>(FateProcessEntries().size())) return;
  fateProcess = index + 1;
}

void CChOptValues::ChooseFlowField(int field) {
  // Any value but the two constants leaves the present field, even one the page has no button for.
  if (field == kChSteadyFlowField || field == kChUnsteadyFlowField) flowField = field;
}
