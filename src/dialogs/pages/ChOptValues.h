#pragma once
// What the chemical Options page shows and stores: the fate process (one is offered), whether
// the chemical moves in steady or unsteady flow fields, and how often the history is saved.
// A fate process or flow field the page has no control for goes back to the record as it came.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"

class CModelParameterSet;

struct ChOptControl {
  int id;
  const char* label;
};
// The fate list has no label of its own: it goes by its group's title.
inline constexpr ChOptControl kChOptFateList{1316, "Fate Process"};
inline constexpr ChOptControl kChOptSteadyRadio{1317, "Steady Flow Fields"};
inline constexpr ChOptControl kChOptUnsteadyRadio{1318, "Unsteady Flow Fields"};

inline constexpr const char* kChOptFateGroupTitle = "Fate Process";
inline constexpr const char* kChOptFlowFieldGroupTitle = "Flow Field";

constexpr int kChSteadyFlowField = 1;
constexpr int kChUnsteadyFlowField = 2;

// The fate processes; the one stored is the entry's index + 1.
const std::array<const char*, 1>& FateProcessEntries();

// The page's one edit.
enum ChOptEdit { kChOptHistoryIntervalEdit };
constexpr int kChOptEditCount = 1;
const std::array<ChOptControl, kChOptEditCount>& ChOptEdits();

using ChOptRefusal = EditRefusal<ChOptEdit>;

class CChOptValues {
 public:
  int historyInterval = 0;
  int fateProcess = 1;
  int flowField = kChSteadyFlowField;

  void Load(const CModelParameterSet& record);
  void Store(CModelParameterSet& record) const;

  std::optional<ChOptRefusal> ReadEdits(const std::array<std::string, kChOptEditCount>& texts);
  std::array<std::string, kChOptEditCount> EditTexts() const;

  // The list's entry for the fate process; -1 for a process it has none for.
  int FateProcessIndex() const;
  void SelectFateProcess(int index);
  // A radio button's click: kChSteadyFlowField or kChUnsteadyFlowField; nothing else.
  void ChooseFlowField(int field);
};
