/*
 * Builds the view's command families and the window objects they show dialogs through, links them,
 * and enters their handlers in the tables that dispatch them. Commands go into the router, mouse
 * tools into m_toolTable and two timers into m_timerRoutes. Many families are built on the same
 * context, state and tool state, and they take one another as constructor arguments. Where two
 * objects need each other, the second link is made afterwards by a setter in Register.
 */
#include "view/ui/ViewFamilies.h"

#include "dialogs/ui/PSDisplayPmt.h"
#include "view/CommandIds.h"
#include "view/CommandUpdates.h"
#include "view/ViewTimers.h"
#include "view/ui/AnalysisWindow.h"
#include "view/ui/AnnotationWindow.h"
#include "view/ui/BoundaryDialogsWindow.h"
#include "view/ui/FrameBars.h"
#include "view/ui/HistoryWindow.h"
#include "view/ui/ImageWindow.h"
#include "view/ui/InitialConditionWindow.h"
#include "view/ui/MeshEditWindow.h"
#include "view/ui/MouseWindow.h"
#include "view/ui/ParameterSheetWindow.h"
#include "view/ui/ProbeWindow.h"
#include "view/ui/ProjectWindow.h"
#include "view/ui/QOVA_GUIView.h"
#include "view/ui/RunWindow.h"
#include "view/ui/ShapeWindow.h"
#include "view/ui/TerrainWindow.h"
#include "view/ui/VariableDisplayWindow.h"
#include "view/ui/VerticalDistributionWindow.h"
#include "view/ui/VisualizationWindow.h"

// Members are initialized in the order the class declares them, whatever the order written here,
// so a declaration must not move ahead of something its initializer uses. m_runWindow, for
// example, dereferences m_boundaryDialogsWindow and m_parameterSheetWindow, and m_projectWindow
// and m_probeWindow then dereference m_runWindow. In the same way m_caseSave calls
// m_meshEdit.History(), so m_meshEdit must be complete by then. Lambdas that capture view or this
// look up the frame or wizard only when they run, not during construction.
CViewFamilies::CViewFamilies(CQOVA_GUIView& view, CViewContext& context, CViewState& state,
                             CToolState& tools, CCommandRouter& router, CDispatchTable& timerRoutes)
    : m_context(context),
      m_state(state),
      m_tools(tools),
      m_router(router),
      m_timerRoutes(timerRoutes),
      m_treeTarget(m_context, [&view](const std::string& text) { view.SetCasePaneText(text); }),
      m_variableDisplayWindow(std::make_unique<CVariableDisplayWindow>(view)),
      m_visualizationWindow(std::make_unique<CVisualizationWindow>(view)),
      m_parameterSheetWindow(std::make_unique<CParameterSheetWindow>(&view)),
      m_boundaryDialogsWindow(std::make_unique<CBoundaryDialogsWindow>(&view)),
      m_runWindow(
          std::make_unique<CRunWindow>(view, *m_boundaryDialogsWindow, *m_parameterSheetWindow)),
      m_projectWindow(std::make_unique<CProjectWindow>(view, *m_runWindow)),
      m_probeWindow(std::make_unique<CProbeWindow>(&view, *m_runWindow)),
      m_mouseWindow(std::make_unique<CMouseWindow>(view)),
      m_planeLayers(m_context, m_state),
      m_planeCommands(m_context, m_state, m_planeLayers),
      m_sections(m_context, m_state),
      m_boundaryReload(m_context, m_state),
      m_variableDisplay(m_context, m_state, m_planeCommands, *m_variableDisplayWindow),
      m_shapeWindow(std::make_unique<CShapeWindow>(&view)),
      m_shapes(m_context, m_state, m_variableDisplay, *m_shapeWindow),
      m_imageWindow(std::make_unique<CImageWindow>(&view)),
      m_images(m_context, m_state, m_tools, m_shapes, m_variableDisplay, *m_imageWindow),
      m_zoom(m_context, m_state, m_images.Placement(), m_tools),
      m_mouse(m_context, m_state, m_tools, m_toolTable, m_zoom, *m_mouseWindow),
      m_shortcuts(m_context, m_tools, m_variableDisplay),
      m_toggles(m_context, m_state, m_tools, m_zoom, m_planeLayers, m_sections),
      m_planeUpkeep(m_context, m_state, m_planeLayers, m_planeCommands, m_boundaryReload),
      m_verticalDistributionWindow(std::make_unique<CVerticalDistributionWindow>(&view)),
      m_meshEditWindow(std::make_unique<CMeshEditWindow>(&view)),
      m_meshEdit(m_context, m_state, m_tools, m_boundaryReload, m_variableDisplay, m_planeUpkeep,
                 *m_meshEditWindow),
      m_caseSave(m_context, m_state, m_tools, m_meshEdit.History().Counters(), m_variableDisplay,
                 m_meshEdit.History()),
      m_run(m_context, m_state, m_caseSave, m_boundaryReload, m_variableDisplay, m_sections,
            *m_runWindow),
      m_probe(m_context, m_state, m_tools, *m_probeWindow),
      m_terrainWindow(std::make_unique<CTerrainWindow>(CTerrainWindow::ViewOperations{
          [&view] { return view.GetMainFrame(); },
          [&view](const std::string& title) { view.SetDocumentTitle(title); }})),
      m_terrain(m_context, m_state, *m_terrainWindow, m_sections, m_variableDisplay),
      m_activation(m_context, m_state, m_tools, m_planeLayers, m_planeCommands, m_boundaryReload,
                   m_caseSave, m_terrain, view),
      m_visualization(m_context, m_state, m_activation, m_variableDisplay, m_sections,
                      *m_visualizationWindow),
      m_parameters(m_context, m_state, m_run, *m_parameterSheetWindow),
      m_boundary(m_context, *m_boundaryDialogsWindow),
      m_nodeStringTools(m_context, m_state, m_tools, m_boundary, m_boundaryReload,
                        m_variableDisplay, m_run, m_sections),
      m_structureTools(m_context, m_state, m_tools, m_boundary, m_boundaryReload, m_variableDisplay,
                       *m_boundaryDialogsWindow),
      m_initialConditionWindow(std::make_unique<CInitialConditionWindow>(&view)),
      m_initialConditions(m_context, m_state, m_tools, m_meshEdit.History(), m_variableDisplay,
                          *m_initialConditionWindow),
      m_sandBagExchange(m_context, m_state),
      m_animationStep(m_context, m_state),
      m_historyWindow(std::make_unique<CHistoryWindow>(
          &view, CHistoryWindow::ViewOperations{[this] { m_runWindow->DestroyWizard(); },
                                                [&view] { view.CloseDataProbe(); },
                                                [&view](QToolBar* bar) {
                                                  // The frame is asked for when the bar is to be
                                                  // filled; without one the bar is left as it is.
                                                  if (IFrameBars* frame = view.GetMainFrame())
                                                    frame->FillPlaybackBar(bar);
                                                }})),
      m_history(m_context, m_state, m_meshEdit.History().Counters(), m_activation,
                m_variableDisplay, *m_historyWindow),
      m_caseLoading(m_context, m_state, m_images.Placement(), m_activation, m_variableDisplay,
                    m_terrain, m_images, *m_projectWindow),
      m_projectReader(m_context, m_state, m_images.Placement(), m_caseLoading, m_activation,
                      m_history, m_terrain, m_images, m_shapes, *m_projectWindow),
      m_projectWriter(m_context, m_state, m_images.Placement(), m_meshEdit.History().Counters(),
                      m_caseSave),
      m_project(m_context, m_state, m_tools, m_images.Placement(), m_meshEdit.History().Counters(),
                m_planeLayers, m_projectReader, m_projectWriter, m_activation, m_caseLoading,
                m_variableDisplay, m_sections, *m_projectWindow),
      m_caseCommands(m_context, m_state, m_caseLoading),
      m_pictures(m_context),
      m_frameExports(m_context, m_state, *m_historyWindow, m_history, m_variableDisplay,
                     m_pictures),
      m_quality(m_context, m_state, m_activation, m_variableDisplay, m_history, m_visualization),
      m_analysisWindow(std::make_unique<CAnalysisWindow>(&view)),
      m_treeActions(m_context.settings, m_state,
                    {m_activation, m_caseLoading, m_variableDisplay, m_boundaryReload, m_boundary,
                     m_parameters, m_visualization, m_quality, m_terrain, m_history,
                     m_meshEdit.History().Counters()},
                    m_treeTarget),
      m_tables(m_context, m_state, m_variableDisplay, *m_analysisWindow),
      m_monitorPoints(m_context, m_state, m_tools, m_meshEdit.Monitors()),
      m_annotationWindow(std::make_unique<CAnnotationWindow>(
          &view, *m_analysisWindow,
          [&view] { view.OpenDisplayOptions(CPSDisplayPmt::kLegendPage); })),
      m_annotations(m_context, m_state, m_tools, m_probe, m_shapes, m_toggles,
                    *m_annotationWindow) {
  // Comes last because Register calls into members and takes their addresses, so they must all be
  // constructed.
  Register(view);
}

// Defined here because deleting the window objects through their unique_ptrs needs the complete
// types, which the includes above supply.
CViewFamilies::~CViewFamilies() = default;

// Called once, from the constructor. The order of calls is part of the behavior where a comment
// ties one registration to an earlier one, so keep those in place when adding a family.
void CViewFamilies::Register(CQOVA_GUIView& view) {
  m_zoom.Register(m_router);
  // Tools go into a table apart from the router. The constructor has already passed that table to
  // m_mouse, before the RegisterTools calls here add to it.
  m_zoom.RegisterTools(m_toolTable);
  m_project.Register(m_router);
  m_caseCommands.Register(m_router);
  m_caseLoading.Register(m_router);
  // Handled by the view itself, not by m_project. The lambda holds a reference, so the view must
  // outlive its use by the router.
  m_router.Register(kFileSaveProjectFile, [&view] { view.OnFileSaveProjectFile(); });
  m_planeCommands.Register(m_router);
  m_sections.Register(m_router);
  m_variableDisplay.SetCrossSections(&m_sections);
  m_variableDisplay.Register(m_router);
  // The first callback runs the command, the second updates the state of its user interface item.
  m_router.Register(
      kViewModelView, [&view] { view.OnViewModelView(); },
      [&view](CCmdUI& ui) { view.OnUpdateViewModelView(ui); });
  m_router.Register(kViewOptions, [&view] { view.OnViewOptions(); });
  // Dereferences the settings, so the context must already hold a non-null settings pointer when
  // this object is constructed.
  RegisterNeedsDataUpdates(m_router, *m_context.settings);
  m_toggles.Register(m_router);
  m_meshEdit.Register(m_router);
  m_meshEdit.RegisterTools(m_toolTable);
  // m_meshEdit takes m_planeUpkeep in its constructor, so the upkeep can get the edit history and
  // monitors only now.
  m_planeUpkeep.SetEditing(&m_meshEdit.History(), &m_meshEdit.Monitors());
  // Another circle: m_planeUpkeep is built from m_planeCommands, which here gets the upkeep back.
  // The dialog window is lent as a raw pointer and stays owned by this object.
  m_planeCommands.SetVerticalDistribution(m_verticalDistributionWindow.get(), &m_planeUpkeep);
  m_shortcuts.Register(m_router);
  m_visualization.Register(m_router);
  m_parameters.Register(m_router);
  // After the case menu's commands: its Properties is the run commands' Case Properties.
  m_run.Register(m_router);
  // m_run is built on the run window, so the way back is set here. Until then the window ignores
  // wizard steps and closes the wizard on its own.
  m_runWindow->SetCommands(&m_run);
  // After the parameter commands: "Set Chemical Parameters" takes Select Node String's rule.
  m_nodeStringTools.Register(m_router);
  m_nodeStringTools.RegisterTools(m_toolTable);
  m_structureTools.Register(m_router);
  m_structureTools.RegisterTools(m_toolTable);
  m_initialConditions.Register(m_router);
  m_initialConditions.RegisterTools(m_toolTable);
  m_probe.Register(m_router);
  // The same two-way link as for the run window: m_probe was built on m_probeWindow.
  m_probeWindow->SetCommands(&m_probe);
  m_shapes.Register(m_router);
  m_images.Register(m_router);
  m_images.RegisterTools(m_toolTable);  // after the zoom tools: mode 21 is the image's own
  m_terrain.Register(m_router);
  // Closes a longer circle: m_project takes m_projectReader, which takes m_terrain, so the terrain
  // commands can't receive the project in their constructor.
  m_terrain.SetProjectStart(&m_project);
  // Both timer handlers capture this, so the timer table must not call them after this object is
  // destroyed.
  m_timerRoutes.Register(ViewTimers::kMesh, [this] { m_sandBagExchange.OnMeshTimer(); });
  m_timerRoutes.Register(ViewTimers::kAnimation, [this] { m_animationStep.OnAnimationTimer(); });
  m_history.Register(m_router);
  m_tables.Register(m_router);
  // m_history was constructed with this window, which therefore gets its commands only now.
  m_historyWindow->SetCommands(&m_history);
  m_pictures.Register(m_router);
  m_frameExports.Register(m_router);
  m_quality.Register(m_router);
  m_monitorPoints.Register(m_router);
  m_monitorPoints.RegisterTools(m_toolTable);
  m_annotations.Register(m_router);
  m_annotations.RegisterTools(m_toolTable);
}
