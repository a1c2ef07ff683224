#pragma once
// The cases of a project and the runs of a case. A case is keyed by its number (the id) and
// its name "Case-" + n; a run by its number k and its name "Run-" + k. Both lists keep the
// named-list order: the newest entry and the last one looked up at the head.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/NamedList.h"

class CRunInfo : public CNamedItem {
 public:
  CRunInfo() : CNamedItem("", -1) {}
  CRunInfo(std::string name, int number) : CNamedItem(std::move(name), number) {}

  int GetNumber() const { return GetId(); }
  void SetNumberAndName(int number, const std::string& name) {
    SetId(number);
    SetName(name);
  }
  void SetRunOption(int option) { runOption = option; }
  void SetFromFlowRun(int number) { fromFlowRun = number; }
  void SetFromSedimentRun(int number) { fromSedimentRun = number; }
  void SetRunStatus(int status) { runStatus = status; }
  void SetNotes(const std::string& text) { notes = text; }

  // Below 1 the run starts from rest.
  int fromFlowRun = 0;
  int fromSedimentRun = 0;
  int runOption = 0;
  int runStatus = 0;  // 1 running, 2 succeeded, 3 failed
  std::string notes;  // edited in the Case Properties dialog; not kept in the .cif file
};

// Run options and statuses as the Case Properties dialog shows them.
const char* RunOptionText(int option);
const char* RunStatusText(int status);
// "Run-" + number, or "Rest" for a run started from rest (number below 1).
std::string FromRunText(int number);

class CCaseInfo : public CNamedItem {
 public:
  CCaseInfo() : CNamedItem("", -1) {}
  CCaseInfo(std::string name, int number) : CNamedItem(std::move(name), number) {}

  int GetNumber() const { return GetId(); }

  // Refused only when both the number and the name are taken (by any runs).
  CRunInfo* AddRun(int number, const std::string& name) { return m_runs.Emplace(name, number); }
  int FindRunByNumber(int number) { return m_runs.FindById(number); }
  int FindRunByName(const std::string& name) { return m_runs.FindByName(name); }
  CRunInfo* GetRunByNumber(int number) { return m_runs.GetById(number); }
  CRunInfo* GetRunByName(const std::string& name) { return m_runs.GetByName(name); }
  int IsRunNumberFree(int number) const { return m_runs.IsIdUnused(number); }
  int IsRunNameFree(const std::string& name) const { return m_runs.IsNameUnused(name); }
  void RemoveAllRuns() { m_runs.Clear(); }
  int GetRunCount() const { return m_runs.GetCount(); }
  CRunInfo* GetRunHead() const { return m_runs.GetHead(); }
  // The runs from the head, as the Case Properties dialog lists them.
  const CNamedList<CRunInfo>& Runs() const { return m_runs; }

  // Adds the runs in turn as AddRun would, each refused only when both its number and its name
  // are taken (by the case's runs or one added before it), in time linear in the runs; a case
  // of many runs is read from its file this way. Returns how many were added.
  int AddRuns(std::vector<std::unique_ptr<CRunInfo>> runs) {
    return m_runs.AddAll(std::move(runs));
  }
  // Moves these runs of the case to the front one after another, as looking each up in turn
  // would: the last one given ends at the head.
  void MoveRunsToFront(const std::vector<const CRunInfo*>& runs) { m_runs.MoveEachToFront(runs); }

  // The case information file (.cif) is read and written by ReadCaseInfoFile and
  // WriteCaseInfoFile of formats/CaseInfoFile.h.

  int imax = 0;  // mesh nodes along I
  int jmax = 0;  // mesh nodes along J
  std::string notes;
  int changes = 0;  // kept as read; shown as "Changes ="
  int from = 0;     // kept as read; shown as "From ="

 private:
  CNamedList<CRunInfo> m_runs;
};
