#pragma once
// What the Run Simulation dialog decides and does, without its window: the kind of run (one of
// four simulation options), the earlier flow or sediment result it starts from, the number of
// the new run and its labels, and the pre-run checks that rewrite the case's boundary,
// parameter and bed files from memory. "Start Simulation" may end the dialog only when every
// check passed.
//
// One case per run: the settings' current case (meshRunName, "Case-<n>") names the folder of
// every file the dialog lists, checks or writes, and of the model parameter set.
//
// Once a check has failed (or the user declined to overwrite a history), the dialog can no
// longer start a run: later presses run the checks again, with their writes and messages, but
// the user has to cancel, correct the case and open the dialog again.

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "project/RunChoice.h"
#include "project/RunResultsListing.h"

class CProject;

// The result list an option takes its starting result from.
enum class RunResultList { None, Flow, Sediment };

class CRunSimulationValues {
 public:
  static constexpr int kOfferedOptions = 4;
  static const std::array<const char*, kOfferedOptions> kOptionTexts;

  // The check log's verdicts: 50 hyphens and the outcome.
  static const char* const kVerdictOk;
  static const char* const kVerdictNotOk;

  // projectName: the file-name part of the project base path. The project is not owned.
  CRunSimulationValues(const std::string& projectName, CProject* project);

  // Lists the case's flow and sediment results, fixes N (the highest run number found + 1) and
  // takes option 0, the flow simulation from rest.
  void OnInitDialog();

  // "Run Simulation (" + case name + ")" and "Run-" + N.
  std::string Caption() const;
  std::string GroupText() const;

  int OptionPosition() const { return m_optionPosition; }
  int RunCode() const { return m_runCode; }
  int NewRunNumber() const { return m_newRunNumber; }

  // The texts of each list, in the order listed, and the entry selected (-1 for none).
  std::vector<std::string> FlowResultTexts() const { return Texts(m_flowResults); }
  std::vector<std::string> SedimentResultTexts() const { return Texts(m_sedimentResults); }
  int SelectedFlowResult() const { return m_selectedFlow; }
  int SelectedSedimentResult() const { return m_selectedSediment; }
  bool IsFlowListEnabled() const { return m_enabledList == RunResultList::Flow; }
  bool IsSedimentListEnabled() const { return m_enabledList == RunResultList::Sediment; }

  // A new option position, offered (0 to 3) or not (4 to 9, 17, 18). False when refused: a
  // requirement not met (after its message) puts the previous position back, with both lists
  // disabled and the run code and labels as they were; a position the dialog does not know
  // changes nothing.
  bool OnSelchangeSimulationOption(int position);
  // The flow (sediment) result at `index` is the one the run starts from; an index without an
  // entry changes nothing.
  void OnSelchangeFlowField(int index);
  void OnSelchangeSedimentResult(int index);

  // Runs the checks, appending their title and verdict lines to the log; 1 when the dialog may
  // close, 0 otherwise.
  int CheckInputs();
  // "Start Simulation": the checks, then for a run from a result whose time is not zero the
  // question whether to start from time 0 (Yes resets the result file's times). True when the
  // dialog may end with OK: not after a failed check, nor after a reset that failed (with its
  // message; the user may press again and answer No).
  bool OnOK();

  // Every line of every check run so far, oldest first.
  const std::vector<std::string>& Log() const { return m_log; }
  // Called after each line the checks add, so that a window shows the log as it grows, also
  // while a check's message is up.
  void SetLogListener(std::function<void()> listener) { m_logListener = std::move(listener); }
  bool IsFailureMarked() const { return m_failureMark; }

  RunChoice Choice() const;

 private:
  struct Option;
  static const Option* FindOption(int position);

  static std::vector<std::string> Texts(const RunResultsListing& listing);
  RunResultsListing List(RunResultsFamily family, bool threeD) const;
  const RunResultsEntry* SelectedEntry(RunResultsFamily family) const;

  // The option handler's steps.
  RunResultList EnabledList(const Option& option) const;
  bool MeetsRequirement(const Option& option);
  void SetLabelsFromRest();
  void SetFlowLabels();
  void SetSedimentLabels();

  // The checks' steps.
  void AddLogLine(const char* line);
  void Title(const char* title) { AddLogLine(title); }
  void Verdict(bool ok);
  bool CheckBoundaryConditions();
  bool CheckFlowParameters();
  void CheckOtherModels();
  void CheckSediment();
  bool CheckSizeClasses();
  bool CheckSedimentBoundaryFiles();
  void AskAboutHistory();
  // The flow or sediment result the run starts from; reset to time 0 on the user's Yes. False
  // after the message of a reset that failed.
  bool OfferRestartFromZero();

  std::string CaseFile(const std::string& extension) const { return m_caseStem + extension; }

  std::string m_projectName;
  CProject* m_project;
  std::string m_basePath;    // project folder + "/" + project name
  std::string m_caseName;    // "Case-<n>"
  int m_caseNumber = 0;      // 0 when the case name carries no number
  std::string m_caseFolder;  // base path + "_" + case name
  std::string m_caseStem;    // case folder + "/" + project name

  RunResultsListing m_flowResults;
  RunResultsListing m_sedimentResults;
  int m_selectedFlow = -1;
  int m_selectedSediment = -1;
  RunResultList m_enabledList = RunResultList::None;

  int m_newRunNumber = 1;
  int m_optionPosition = 0;
  int m_runCode = kRunFlowFromRest;
  std::string m_flowStartLabel;
  std::string m_flowRunLabel;
  std::string m_sedimentStartLabel;
  std::string m_sedimentRunLabel;
  std::string m_fromRunText = "0";

  bool m_failureMark = false;
  std::vector<std::string> m_log;
  std::function<void()> m_logListener;
};
