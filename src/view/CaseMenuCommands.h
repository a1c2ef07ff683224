#pragma once
// The case commands of the File View's "Run" pop-up menus, on the cases of the current project:
// New makes an empty case with the project's geometry, Clone copies the right-clicked case into
// a new one, Delete removes a case or one run's results file, and Refresh brings the current
// case's branch of the File View up to date with its folder. New cases are numbered one above
// the project's case count. Each command does nothing while nothing is loaded.

#include <string>

class CCaseFolders;
class CCmdUI;
class CCommandRouter;
class CProject;
class IRunLoading;
struct CaseFolderWork;
struct CViewContext;
struct CViewState;

class CCaseMenuCommands {
 public:
  // Run > Load is the case loading's.
  CCaseMenuCommands(CViewContext& context, CViewState& state, IRunLoading& caseLoading)
      : m_context(context), m_state(state), m_caseLoading(caseLoading) {}

  // New, Clone, Delete and Refresh; Properties is shown disabled until its dialog exists.
  void Register(CCommandRouter& router);

  void OnRunNew();
  void OnRunClone();
  // By the right-clicked item: a case, a flow run or a sediment run.
  void OnRunDelete();
  void OnRunRefresh();

 private:
  // The project of the settings' base path while something is loaded, else null.
  CProject* LoadedProject() const;
  CCaseFolders Folders() const;
  // The number of the case New and Clone would make, or 0 after telling the user there is no
  // room for another.
  int NextCaseNumber() const;
  void TakeCaseCount(CProject& project);
  void DeleteCase(CProject& project);
  void DeleteRun(CProject& project, bool flow);

  CViewContext& m_context;
  CViewState& m_state;
  IRunLoading& m_caseLoading;
};

// Tells the user what a case command could not do; nothing when all was done.
void ReportCaseFolderWork(const CaseFolderWork& work);
