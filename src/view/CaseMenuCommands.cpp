/*
 * Turns the case menu's choices into work on the case folders and brings the tree and the case
 * count into line with the result. New, Clone and Delete share one path: get the loaded project,
 * settle which case is meant, ask the user, let a project function do the disk work, update the
 * tree, then report what failed. The tree fields of the settings say what was right-clicked, while
 * caseNumber says which case is loaded. The count is copied from the project only after a tree
 * update, and the next new number is derived from it.
 */
#include "view/CaseMenuCommands.h"

#include <algorithm>
#include <vector>

#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/CaseCommands.h"
#include "project/CaseFolders.h"
#include "project/CaseTreeUpdate.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "project/TreeClickRules.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/RunLoading.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

const char* const kQuestionCaption = "QOVA-GUI-Question";
const char* const kErrorCaption = "QOVA-GUI-Error";

std::string Lines(const std::vector<std::string>& paths) {
  std::string text;
  // Each path brings its own leading line break, so the result can follow a heading directly: two
  // paths make a heading and two lines.
  for (const std::string& path : paths) text += "\n" + path;
  return text;
}

const char* HistoryQuestion(CloneQuestion question) {
  // Every value but FlowHistory gets the sediment text, so None must be filtered out first, as
  // AskHistoryQuestions does.
  return question == CloneQuestion::FlowHistory
             ? "A flow history file was found. Do you want to clone this History File?"
             : "A sediment history file was found. Do you want to clone this History File?";
}

// Each history question once, however many files it stands for.
std::vector<CloneQuestion> AskHistoryQuestions(const std::vector<CloneFile>& plan) {
  std::vector<CloneQuestion> asked, yes;
  for (const CloneFile& file : plan) {
    if (file.question == CloneQuestion::None) continue;
    if (std::find(asked.begin(), asked.end(), file.question) != asked.end()) continue;
    // Recorded before the answer is known, so a No is not asked again either. Two flow files and
    // one sediment file, answered No and Yes, give two questions and a result holding only the
    // sediment one.
    asked.push_back(file.question);
    if (AskYesNo(HistoryQuestion(file.question), kQuestionCaption)) yes.push_back(file.question);
  }
  return yes;
}

}  // namespace

void ReportCaseFolderWork(const CaseFolderWork& work) {
  if (work.AllDone()) return;
  std::string text;
  // Puts a blank line between parts but none before the first.
  const auto add = [&text](const std::string& part) {
    if (!text.empty()) text += "\n\n";
    text += part;
  };
  for (const std::string& folder : work.failedFolders)
    add("The case folder " + folder + " could not be created.");
  // Tested for empty because the heading would otherwise appear with no files under it.
  if (!work.failedCopies.empty())
    add("These files could not be copied:" + Lines(work.failedCopies));
  if (!work.failedDeletions.empty())
    add("These files could not be deleted:" + Lines(work.failedDeletions));
  ShowMessage(text, kErrorCaption, MessageButtons::Ok, MessageIcon::Exclamation);
}

void CCaseMenuCommands::Register(CCommandRouter& router) {
  router.Register(kRunNew, [this] { OnRunNew(); });
  router.Register(kRunClone, [this] { OnRunClone(); });
  router.Register(kRunDelete, [this] { OnRunDelete(); });
  router.Register(kRunRefresh, [this] { OnRunRefresh(); });
}

CProject* CCaseMenuCommands::LoadedProject() const {
  const CGlobalSettings& settings = *m_context.settings;
  // GetProject's result is passed on as it is, so callers test for null before using it.
  if (settings.dataLoaded == 0 || !m_context.projects) return nullptr;
  return m_context.projects->GetProject(settings.projectBasePath);
}

CCaseFolders CCaseMenuCommands::Folders() const {
  // Built afresh on each call, so it follows the base path now in the settings.
  return CCaseFolders(m_context.settings->projectBasePath);
}

int CCaseMenuCommands::NextCaseNumber() const {
  // A count of 4 gives 5; a count of 999 gives 1000, which is refused. The message is shown here,
  // so callers just return on 0.
  const int number = m_state.m_nCaseCount + 1;
  if (CCaseFolders::IsCaseNumber(number)) return number;
  ShowMessage("A project holds the cases Case-1 to Case-999 only: no case can be added.",
              kErrorCaption, MessageButtons::Ok, MessageIcon::Exclamation);
  return 0;
}

void CCaseMenuCommands::TakeCaseCount(CProject& project) {
  // Call after UpdateCaseTree, which renews the project's list. Taken earlier, the old count would
  // make the next New or Clone propose a number already used.
  m_state.m_nCaseCount = project.CaseList().m_nCaseCount;
  m_context.settings->caseCount = m_state.m_nCaseCount;
}

void CCaseMenuCommands::OnRunNew() {
  CProject* project = LoadedProject();
  if (!project) return;
  const int number = NextCaseNumber();
  if (number == 0) return;
  const std::string caseName = CCaseFolders::CaseName(number);
  if (!AskYesNo("Are you sure you want to create a new Case (" + caseName + ")?", kQuestionCaption))
    return;
  const CaseFolderWork work = CreateCaseFolder(Folders(), number);
  // A ready folder is enough for the case to enter the tree, even if some file copies failed; the
  // report below covers both outcomes.
  if (work.folderReady) {
    project->UpdateCaseTree(number, CCaseTreeUpdate::CaseAdded);
    TakeCaseCount(*project);
  }
  ReportCaseFolderWork(work);
}

void CCaseMenuCommands::OnRunClone() {
  CProject* project = LoadedProject();
  if (!project) return;
  CGlobalSettings& settings = *m_context.settings;
  const int source = settings.treeCaseNumber;
  // Tested before NextCaseNumber, so an unusable source ends quietly without the message about a
  // full project.
  if (!CCaseFolders::IsCaseNumber(source)) return;
  const int number = NextCaseNumber();
  if (number == 0) return;
  const std::string caseName = CCaseFolders::CaseName(number);
  if (!AskYesNo("Are you sure you want to clone " + settings.treeCaseName + " to " + caseName + "?",
                kQuestionCaption))
    return;

  // Declared outside the block so that the wait cursor is gone before the report opens.
  CaseFolderWork work;
  {
    CWaitCursor wait;
    const CCaseFolders folders = Folders();
    const std::vector<CloneFile> plan = PlanCaseClone(folders, source);
    // The questions come from the plan, and the copying gets both the plan and the Yes answers.
    const std::vector<CloneQuestion> yes = AskHistoryQuestions(plan);
    work = CloneCaseFiles(folders, source, number, plan, yes);
    if (work.folderReady) {
      // Must come before FindCaseByName, since the update is what adds the clone to the list.
      // Cloning Case-2 to Case-5 then leaves the note "Case-5: Cloned from Case-2".
      project->UpdateCaseTree(number, CCaseTreeUpdate::CaseAdded);
      TakeCaseCount(*project);
      // Kept in the case list only; the note file is written when the case is run.
      if (CCaseInfo* clone = project->FindCaseByName(caseName))
        clone->notes = caseName + ": Cloned from " + settings.treeCaseName;
    }
  }
  ReportCaseFolderWork(work);
}

void CCaseMenuCommands::OnRunDelete() {
  CProject* project = LoadedProject();
  if (!project) return;
  // The right click left treeAction behind; a value other than these three does nothing.
  switch (m_context.settings->treeAction) {
    case TreeMenuCase:
      DeleteCase(*project);
      break;
    case TreeMenuFlowRun:
      DeleteRun(*project, true);
      break;
    case TreeMenuSedimentRun:
      DeleteRun(*project, false);
      break;
    default:
      break;
  }
}

void CCaseMenuCommands::DeleteCase(CProject& project) {
  CGlobalSettings& settings = *m_context.settings;
  const int number = settings.treeCaseNumber;
  if (!CCaseFolders::IsCaseNumber(number)) return;
  if (!AskYesNo("Are you sure you want to delete " + settings.treeCaseName + "?", kQuestionCaption))
    return;
  // Decides, once the files are gone, whether another case has to be loaded in place of this one.
  const bool current = settings.caseNumber == number;
  CaseFolderWork work;
  {
    CWaitCursor wait;
    work = DeleteCaseFiles(Folders(), number);
    // Done whether or not every file could be deleted, unlike in DeleteRun, because the count has
    // to come from what is on disk.
    project.UpdateCaseTree(number, CCaseTreeUpdate::CaseDeleted);
    TakeCaseCount(project);
  }
  ReportCaseFolderWork(work);
  // The rescan's count is the highest case still on disk; a project left without any has no
  // case to load.
  if (!current || !CCaseFolders::IsCaseNumber(m_state.m_nCaseCount)) return;
  // OnRunLoad reads the tree number and name, so these must name the replacement before the call.
  // If the loaded Case-5 is deleted and Case-4 is the highest left, Case-4 is loaded.
  settings.caseNumber = settings.treeCaseNumber = m_state.m_nCaseCount;
  settings.meshRunName = settings.treeCaseName = CCaseFolders::CaseName(m_state.m_nCaseCount);
  m_caseLoading.OnRunLoad();
}

void CCaseMenuCommands::DeleteRun(CProject& project, bool flow) {
  const CGlobalSettings& settings = *m_context.settings;
  // The flag picks name, path, wording and tree update together, so the question and the deletion
  // concern the same run.
  const std::string& run = flow ? settings.treeFlowRunName : settings.treeSedimentRunName;
  const std::string& path = flow ? settings.treeFlowRunPath : settings.treeSedimentRunPath;
  const std::string what = flow ? "flow" : "sediment";
  if (!AskYesNo("Are you sure you want to delete the selected " + what + " results of " +
                    settings.treeCaseName + "_" + run + " ?",
                kQuestionCaption))
    return;
  CaseFolderWork work;
  {
    CWaitCursor wait;
    work = DeleteRunResultsFile(Folders(), settings.treeCaseNumber, path);
    // A results file that stays keeps its item.
    if (work.AllDone())
      project.UpdateCaseTree(settings.treeCaseNumber, flow ? CCaseTreeUpdate::FlowRunDeleted
                                                           : CCaseTreeUpdate::SedimentRunDeleted);
  }
  ReportCaseFolderWork(work);
}

void CCaseMenuCommands::OnRunRefresh() {
  // Rescans the branch of the loaded case, not of treeCaseNumber, which Clone and Delete work on.
  if (CProject* project = LoadedProject())
    project->UpdateCaseTree(m_context.settings->caseNumber, CCaseTreeUpdate::RescanOnly);
}
