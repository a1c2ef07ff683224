#pragma once
// The project families' way to the window's dialogs, title, panes, trees and scene.

#include "view/ProjectHost.h"

class CQOVA_GUIView;
class CRunWindow;

class CProjectWindow : public IProjectHost {
 public:
  CProjectWindow(CQOVA_GUIView& view, CRunWindow& runWindow)
      : m_view(view), m_runWindow(runWindow) {}

  void CloseWizard() override;
  void CloseHistoryPlayer() override;
  void CloseDataProbe() override;
  void SetDocumentTitle(const std::string& title) override;
  void SetCasePaneText(const std::string& text) override;
  void SetCursorPaneText(const std::string& text) override;
  void EmptyTrees() override;
  // The panels' own trees, the ones the tree clicks were given with them.
  void AttachTrees(CProject& project) override;
  void ReplaceScene() override;
  void ClearWindow() override;

 private:
  CQOVA_GUIView& m_view;
  CRunWindow& m_runWindow;
};
