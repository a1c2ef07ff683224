#pragma once
// Handing a case over to the solver. The solver is a program of its own: it is told through
// files in the case folder what to run (the five-line "case" file), the run is registered in
// the case information (.cif), the run's inputs are copied under the run label, and the solver
// is started in the case folder and left to itself. Nothing here waits for it or shows a
// message: the caller reports the outcome.

#include <string>

#include "model/ModelMode.h"
#include "project/RunChoice.h"

class CCaseInfo;

// Where the profile keeps the solver: its path without an extension, which is the program.
inline constexpr const char* kSolverProfileSection = "BRAXOGUI3";
inline constexpr const char* kSolverProfileKey = "path";

struct SolverHandOverRequest {
  std::string caseFolder;   // F: project base path + "_" + case name
  std::string projectName;  // the case stem is F + "/" + projectName
  ModelMode modelMode = ModelMode::TwoD;
  RunChoice choice;
  std::string solverPath;  // as the profile holds it
};

enum class HandOverOutcome {
  CaseFileRefused,  // "case" could not be written; nothing else was done
  StartFailed,      // everything written, the solver did not start
  Started,
};

// The labels of lines 3 and 4: the sediment labels for a continued sediment run, the flow
// labels for every other code.
const std::string& StartLabelOf(const RunChoice& choice);
const std::string& RunLabelOf(const RunChoice& choice);
// The option a run record keeps: a sediment run from a flow result is kept as 3.
int StoredRunOption(int runCode);

// The five CR LF lines of the "case" file.
std::string CaseFileText(const std::string& projectName, const RunChoice& choice,
                         ModelMode modelMode);

// The program to start for the run: the profile's path, with "1" for a run with sand bags. Empty
// when the path cannot name the solver: empty, relative (a relative program would be looked for
// inside the case folder, which a case could then supply) or not an executable file.
std::string SolverProgram(const std::string& solverPath, int runCode);

// Sets the run "Run-" + N of the case (adding it when missing) to what the choice starts: its
// option, the run it starts from (and for a continued sediment run the sediment run; 0 for
// every other code, so that a reused record keeps no old origin) and status 1, running.
void RegisterRun(CCaseInfo& caseInfo, const RunChoice& choice);

// The whole hand-over, in this order: "case" written whole (replacing the old one), the run
// registered in `caseInfo` (when there is one) and the .cif written, the inputs copied under
// the run label, the case's intermediate results (.mdw, .mds) deleted, and the solver started
// with no arguments in the case folder, detached. The intermediate results go before the start,
// so that a fast solver's new ones survive.
HandOverOutcome HandOverToSolver(const SolverHandOverRequest& request, CCaseInfo* caseInfo);
