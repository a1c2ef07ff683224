#pragma once
// What the project families (the project commands, the project file's reader and the case
// loading) ask of the window around them: its modeless dialogs closed, the title, the panes,
// the tree panels and the scene. The view implements it; tests give a recording fake. What
// they ask of other families goes to those families.

#include <string>

class CProject;

class IProjectHost {
 public:
  virtual ~IProjectHost() = default;

  // --- Modeless dialogs: each closes and deletes its dialog when it is open.
  virtual void CloseWizard() = 0;
  virtual void CloseHistoryPlayer() = 0;
  virtual void CloseDataProbe() = 0;

  // --- The window.
  // The document's title (the frame shows it with the program's name).
  virtual void SetDocumentTitle(const std::string& title) = 0;
  virtual void SetCasePaneText(const std::string& text) = 0;
  virtual void SetCursorPaneText(const std::string& text) = 0;
  // Both tree panels emptied.
  virtual void EmptyTrees() = 0;
  // Gives the project both tree panels; done for each project as it becomes current.
  virtual void AttachTrees(CProject& project) = 0;
  // The scene deleted and a new, empty one made, with the drawing context current.
  virtual void ReplaceScene() = 0;
  // The window cleared to white at once.
  virtual void ClearWindow() = 0;
};
