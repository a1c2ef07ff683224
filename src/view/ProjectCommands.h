#pragma once
// The view's handling of the project shown: the set-up after each new or opened document, and
// the writing of the project file when the program closes or another geometry is opened.

class CGlobalSettings;
struct CViewContext;
struct CViewState;

// What a new document starts from: nothing loaded, no results of any kind, no image, scatter
// points or shapefile layers listed, the view extent not set. The shapefile names stay; only
// their count goes.
void ClearLoadedState(CGlobalSettings& settings);

class CProjectCommands {
 public:
  CProjectCommands(CViewContext& context, CViewState& state) : m_context(context), m_state(state) {}

  // After every new or opened document: clears the loaded state, then opens the project the
  // document chose, if it chose one (none at start-up, after a new document or a declined
  // open).
  void OnInitialUpdate();

  // Save Project File; run once more when the program closes. Does nothing while nothing is
  // loaded.
  void OnFileSaveProjectFile();

  // Writes the project file of the project shown so far; the open path calls it before the
  // settings are reset for the new document. Nothing while no project is shown.
  void WriteOpenProjectFile();

 private:
  // Registers the project, reads its project file or opens its geometry and newest run.
  void OpenProjectOfBasePath();

  CViewContext& m_context;
  CViewState& m_state;
};
