#pragma once
// Save Changes to Current Run and Save Changes to a New Run. The mouse tools' edits live in
// memory with their undo snapshots until one of these commands makes them permanent: written
// into the current case's files, or into a new case folder beside it, after which memory is
// taken back to the current case's files. Despite their texts both work on cases; the runs of a
// case are not touched.
//
// A save is all or nothing for the edit state: when a file cannot be written the user is told
// which, the edits and their snapshots stay, no results are deleted and nothing is undone, so
// the save can be made again.

#include <string>
#include <vector>

#include "view/CurrentRunSave.h"

class CCmdUI;
class CMeshBlock;
class CProject;
class CVariableDisplay;
class ICaseSaveHost;
struct CEditCounters;
struct CToolState;
struct CViewContext;
struct CViewState;

class CCaseSave : public ICurrentRunSave {
 public:
  // The display shows the current case again after a save into a new one; the counters are
  // the undo history's.
  CCaseSave(CViewContext& context, CViewState& state, CToolState& toolState, CEditCounters& edits,
            CVariableDisplay& display, ICaseSaveHost& host)
      : m_context(context),
        m_state(state),
        m_toolState(toolState),
        m_edits(edits),
        m_display(display),
        m_host(host) {}

  // Writes the edits into the current case's files. After a change of the mesh size the
  // case's results no longer fit: the user either lets them be deleted or saves into a new
  // case instead.
  void OnSaveChangesToCurrentRun() override;
  // Writes the edits into a new case folder and undoes them in memory.
  void OnSaveChangesToANewRun();
  // Both commands: enabled when data is loaded and an edit was made.
  void OnUpdateSaveChanges(CCmdUI& ui) const;
  // The edits a save would make permanent; a new mesh starts them again.
  CEditCounters& Edits() { return m_edits; }
  const CEditCounters& Edits() const { return m_edits; }

 private:
  using FailedWrites = std::vector<std::string>;

  // The project the settings name, null without data; the mesh block of the case, null
  // before one is loaded.
  CProject* CurrentProject() const;
  CMeshBlock* MainMesh() const;
  std::string ProjectName() const;

  // The paths that could not be written, empty when every file was.
  FailedWrites WriteCurrentCase(CProject& project, const std::string& stem, bool withResults);
  FailedWrites WriteNewCase(CProject& project, const std::string& folder);
  void WriteBoundaryFiles(CProject& project, const std::string& stem, FailedWrites& failed);

  void DropSnapshots(int edits, bool withNodeStrings);
  // The current case's change count and mesh size, as the Case Properties show them.
  void RecordCaseInfo(CProject& project, int edits);
  void ClearEditState(int toolMode);

  CViewContext& m_context;
  CViewState& m_state;
  CToolState& m_toolState;
  CEditCounters& m_edits;
  CVariableDisplay& m_display;
  ICaseSaveHost& m_host;
};
