/*
 * Passes one run to the external solver by leaving files in the case folder and then starting the
 * program there. HandOverToSolver calls the other functions in turn, and the labels and codes they
 * use come from one RunChoice, so the case file, the run record and the copies agree. Only a
 * refused case file ends it early; failures between that and the start are passed over.
 */
#include "project/SolverHandOver.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "formats/CaseInfoFile.h"
#include "io/ReplacementFile.h"
#include "model/CaseInfo.h"
#include "platform/Platform.h"
#include "project/CaseFolders.h"

namespace fs = std::filesystem;

namespace {

constexpr int kStoredSedimentFromFlow = 3;
constexpr int kRunning = 1;

// The inputs a run keeps a copy of, in the order they are copied.
constexpr std::array<const char*, 5> kRunInputs = {".nsg", ".ldk", ".bank", ".flw_pmt", ".sed_pmt"};
// The intermediate results the new run replaces.
constexpr std::array<const char*, 2> kIntermediateResults = {".mdw", ".mds"};

// True only when the commit succeeded as well.
bool WriteCaseFile(const std::string& path, const std::string& text) {
  CReplacementFile file(path, LineEnd::Lf);  // the text carries its own CR LF
  if (!file.IsOpen()) return false;
  file.Writer().Text(text);
  return file.Commit();
}

// A missing input leaves no copy; a copy that fails is not reported either.
void CopyRunInputs(const std::string& stem, const std::string& runLabel) {
  for (const char* extension : kRunInputs) {
    const fs::path source = stem + extension;
    std::error_code error;
    if (!fs::is_regular_file(source, error)) continue;
    // With stem "F/P" and label "2" the .nsg is copied to "F/P_Run-2.nsg"; an older copy under
    // that label is overwritten.
    fs::copy_file(source, stem + "_Run-" + runLabel + extension,
                  fs::copy_options::overwrite_existing, error);
  }
}

void DeleteIntermediateResults(const std::string& stem) {
  for (const char* extension : kIntermediateResults) {
    std::error_code error;
    // The error_code overload keeps a refused removal from throwing and ending the hand-over; a
    // missing file is no error.
    fs::remove(stem + extension, error);
  }
}

// One execute bit of owner, group or others is enough; links are followed to their target.
bool IsExecutableFile(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (error || !fs::is_regular_file(status)) return false;
  constexpr fs::perms anyExecute =
      fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
  return (status.permissions() & anyExecute) != fs::perms::none;
}

}  // namespace

const std::string& StartLabelOf(const RunChoice& choice) {
  return choice.runCode == kRunContinueSediment ? choice.sedimentStartLabel : choice.flowStartLabel;
}

const std::string& RunLabelOf(const RunChoice& choice) {
  return choice.runCode == kRunContinueSediment ? choice.sedimentRunLabel : choice.flowRunLabel;
}

int StoredRunOption(int runCode) {
  return runCode == kRunSedimentFromFlow ? kStoredSedimentFromFlow : runCode;
}

std::string CaseFileText(const std::string& projectName, const RunChoice& choice,
                         ModelMode modelMode) {
  const std::string end = "\r\n";
  // The run code goes out as chosen, whereas the run record keeps the value from StoredRunOption.
  return projectName + end + std::to_string(choice.runCode) + end + StartLabelOf(choice) + end +
         RunLabelOf(choice) + end + std::to_string(NumberOf(modelMode)) + end;
}

std::string SolverProgram(const std::string& solverPath, int runCode) {
  if (solverPath.empty()) return std::string();
  // "/opt/s" becomes "/opt/s1" for sand bags; when that program is not there the result is empty,
  // with no return to the plain one.
  const std::string program = solverPath + (runCode == kRunWithSandBags ? "1" : "");
  const fs::path path(program);
  if (!path.is_absolute() || !IsExecutableFile(path)) return std::string();
  return program;
}

void RegisterRun(CCaseInfo& caseInfo, const RunChoice& choice) {
  const std::string name = CCaseFolders::RunName(choice.runNumber);
  // Looked up by name first, so that starting a run number again updates its record instead of
  // adding a second.
  CRunInfo* run = caseInfo.GetRunByName(name);
  if (!run) run = caseInfo.AddRun(choice.runNumber, name);
  if (!run) return;
  const int from = std::atoi(choice.fromRunText.c_str());
  run->SetRunOption(StoredRunOption(choice.runCode));
  run->SetFromFlowRun(from);
  run->SetFromSedimentRun(choice.runCode == kRunContinueSediment ? from : 0);
  run->SetRunStatus(kRunning);
}

HandOverOutcome HandOverToSolver(const SolverHandOverRequest& request, CCaseInfo* caseInfo) {
  const std::string stem = request.caseFolder + "/" + request.projectName;
  const RunChoice& choice = request.choice;
  if (!WriteCaseFile(request.caseFolder + "/case",
                     CaseFileText(request.projectName, choice, request.modelMode)))
    return HandOverOutcome::CaseFileRefused;

  if (caseInfo) {
    // The record is updated before the .cif is written, or the file would lack this run.
    RegisterRun(*caseInfo, choice);
    WriteCaseInfoFile(*caseInfo, stem + ".cif");
  }
  CopyRunInputs(stem, RunLabelOf(choice));
  DeleteIntermediateResults(stem);

  // An unusable path is found only here, so the case file, the run record and the copies are
  // already in place.
  const std::string program = SolverProgram(request.solverPath, choice.runCode);
  if (program.empty()) return HandOverOutcome::StartFailed;
  ProcessRequest process;
  process.executable = program;
  process.workingFolder = request.caseFolder;
  process.detached = true;
  return StartProgram(process) ? HandOverOutcome::Started : HandOverOutcome::StartFailed;
}
