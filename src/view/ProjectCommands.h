#pragma once
// The view's handling of whole projects: the set-up after each new or opened document, New
// Project, Open Project File, Save as Geometry File and the closing of the project shown, which
// New and Open share. The project file's reader and writer, the activation, Run > Load, the
// variable display and the XY plot are their families' own; the window's title, panes, trees,
// dialogs and scene go through IProjectHost.

#include <string>

#include "view/ProjectStart.h"

class CCommandRouter;
class CGlobalSettings;
class CPlaneLayers;
class CProject;
class IDataSetActivator;
class IProjectFileReading;
class IProjectFileWriting;
class IProjectHost;
class IRunLoading;
class IVariableRefresh;
class IXYPlotReset;
struct CEditCounters;
struct CImagePlacement;
struct CToolState;
struct CViewContext;
struct CViewState;

// What a new document starts from: nothing loaded, no results of any kind, no image, scatter
// points or shapefile layers listed, the view extent not set. The shapefile names stay; only
// their count goes.
void ClearLoadedState(CGlobalSettings& settings);

class CProjectCommands : public IProjectStart {
 public:
  CProjectCommands(CViewContext& context, CViewState& state, CToolState& toolState,
                   CImagePlacement& image, CEditCounters& edits, CPlaneLayers& planes,
                   IProjectFileReading& reader, IProjectFileWriting& writer,
                   IDataSetActivator& activation, IRunLoading& caseLoading,
                   IVariableRefresh& display, IXYPlotReset& xyPlot, IProjectHost& host)
      : m_context(context),
        m_state(state),
        m_toolState(toolState),
        m_image(image),
        m_edits(edits),
        m_planes(planes),
        m_reader(reader),
        m_writer(writer),
        m_activation(activation),
        m_caseLoading(caseLoading),
        m_display(display),
        m_xyPlot(xyPlot),
        m_host(host) {}

  // New, Open Project File and Save as Geometry File (the last needs data, as its update rule
  // elsewhere says).
  void Register(CCommandRouter& router);

  // After every new or opened document: clears the loaded state, then opens the project the
  // document chose, if it chose one (none at start-up, after a new document or a declined
  // open).
  void OnInitialUpdate() override;

  void OnFileNew();
  void OnFileOpenProjectFile();
  void OnFileSaveAsGeometryFile();

  // Writes the file of the project shown, forgets its data, and leaves an empty scene, empty
  // trees and panes, and nothing loaded.
  void CloseCurrentProject();

  // Writes the project file of the project shown so far; the open path calls it before the
  // settings are reset for the new document. Nothing while no project is shown.
  void WriteOpenProjectFile();

 private:
  // The settings' base path, the open project and the window's title from a chosen project
  // file; its name and folder into the view.
  void TakeBasePath(const std::string& basePath);
  void TakeProjectNames(const std::string& basePath);
  // Registered (or made current again), given the trees, its File View built from the disk and
  // its case count taken; null only without a project list.
  CProject* RegisterProject(const std::string& basePath);
  // The geometry of the project the document chose (a new project's adopts it).
  std::string ChooseGeometry();
  void ForgetShownFiles();
  // The three case names, the XY plot and the tree item after a project came in.
  void FinishOpening();
  void LoadElevationGridProject(CProject& project);
  // The view's pointers into a case data that is being removed.
  void ForgetCaseDataPointers();

  CViewContext& m_context;
  CViewState& m_state;
  CToolState& m_toolState;
  CImagePlacement& m_image;
  CEditCounters& m_edits;
  CPlaneLayers& m_planes;
  IProjectFileReading& m_reader;
  IProjectFileWriting& m_writer;
  IDataSetActivator& m_activation;
  IRunLoading& m_caseLoading;
  IVariableRefresh& m_display;
  IXYPlotReset& m_xyPlot;
  IProjectHost& m_host;
};
