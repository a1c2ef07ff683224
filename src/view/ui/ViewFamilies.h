#pragma once
// What the main view is made of: every command family and the window adapters they talk to,
// built in the order they hold each other and registered with the view's router, timers and
// tool table in the order the router needs (a later registration of a command wins). The view
// owns one and reaches the families through it.

#include <memory>

#include "view/AnimationStep.h"
#include "view/AnnotationTools.h"
#include "view/BoundaryCommands.h"
#include "view/BoundaryReload.h"
#include "view/CaseLoading.h"
#include "view/CaseMenuCommands.h"
#include "view/CaseSave.h"
#include "view/CommandRouter.h"
#include "view/CrossSectionCommands.h"
#include "view/DataActivation.h"
#include "view/DispatchTable.h"
#include "view/DisplayToggles.h"
#include "view/FrameExportCommands.h"
#include "view/HistoryCommands.h"
#include "view/ImageCommands.h"
#include "view/InitialConditionTools.h"
#include "view/MeshEditCommands.h"
#include "view/MonitorPointTools.h"
#include "view/MouseDispatch.h"
#include "view/NodeStringTools.h"
#include "view/ParameterCommands.h"
#include "view/PictureExport.h"
#include "view/PlaneCommands.h"
#include "view/PlaneLayers.h"
#include "view/PlaneUpkeep.h"
#include "view/ProbeCommands.h"
#include "view/ProjectCommands.h"
#include "view/ProjectFileReader.h"
#include "view/ProjectFileWriter.h"
#include "view/QualityResultsCommands.h"
#include "view/RunCommands.h"
#include "view/SandBagExchange.h"
#include "view/ShapeCommands.h"
#include "view/StructureTools.h"
#include "view/TableCommands.h"
#include "view/TerrainCommands.h"
#include "view/TreeActions.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewShortcuts.h"
#include "view/ViewState.h"
#include "view/ViewTreeActionTarget.h"
#include "view/VisualizationCommands.h"
#include "view/ZoomCommands.h"
#include "view/tools/ToolTable.h"

class CAnalysisWindow;
class CAnnotationWindow;
class CBoundaryDialogsWindow;
class CHistoryWindow;
class CImageWindow;
class CMeshEditWindow;
class CMouseWindow;
class CParameterSheetWindow;
class CProbeWindow;
class CProjectWindow;
class CQOVA_GUIView;
class CRunWindow;
class CShapeWindow;
class CTerrainWindow;
class CVariableDisplayWindow;
class CVerticalDistributionWindow;
class CVisualizationWindow;

class CViewFamilies {
 public:
  // The view's own state, which every family works over; the view outlives what it is given.
  CViewFamilies(CQOVA_GUIView& view, CViewContext& context, CViewState& state, CToolState& tools,
                CCommandRouter& router, CDispatchTable& timerRoutes);
  ~CViewFamilies();
  CViewFamilies(const CViewFamilies&) = delete;
  CViewFamilies& operator=(const CViewFamilies&) = delete;

 private:
  // The commands the families answer, their tools and timers, in the order the router needs.
  void Register(CQOVA_GUIView& view);

  CViewContext& m_context;
  CViewState& m_state;
  CToolState& m_tools;
  CCommandRouter& m_router;
  CDispatchTable& m_timerRoutes;

 public:
  // Declared in the order they are made: the window's parts before the families that talk to
  // them, and each family after the families it holds.
  CViewTreeActionTarget m_treeTarget;
  std::unique_ptr<CVariableDisplayWindow> m_variableDisplayWindow;
  std::unique_ptr<CVisualizationWindow> m_visualizationWindow;
  std::unique_ptr<CParameterSheetWindow> m_parameterSheetWindow;
  std::unique_ptr<CBoundaryDialogsWindow> m_boundaryDialogsWindow;
  std::unique_ptr<CRunWindow> m_runWindow;
  std::unique_ptr<CProjectWindow> m_projectWindow;
  std::unique_ptr<CProbeWindow> m_probeWindow;
  CToolTable m_toolTable;
  std::unique_ptr<CMouseWindow> m_mouseWindow;
  CPlaneLayers m_planeLayers;
  CPlaneCommands m_planeCommands;
  CCrossSectionCommands m_sections;
  CBoundaryReload m_boundaryReload;
  CVariableDisplay m_variableDisplay;
  std::unique_ptr<CShapeWindow> m_shapeWindow;
  CShapeCommands m_shapes;
  std::unique_ptr<CImageWindow> m_imageWindow;
  CImageCommands m_images;
  CZoomCommands m_zoom;
  CMouseDispatch m_mouse;
  CViewShortcuts m_shortcuts;
  CDisplayToggles m_toggles;
  CPlaneUpkeep m_planeUpkeep;
  std::unique_ptr<CVerticalDistributionWindow> m_verticalDistributionWindow;
  std::unique_ptr<CMeshEditWindow> m_meshEditWindow;
  CMeshEditCommands m_meshEdit;
  CCaseSave m_caseSave;
  CRunCommands m_run;
  CProbeCommands m_probe;
  std::unique_ptr<CTerrainWindow> m_terrainWindow;
  CTerrainCommands m_terrain;
  CDataActivation m_activation;
  CVisualizationCommands m_visualization;
  CParameterCommands m_parameters;
  CBoundaryCommands m_boundary;
  CNodeStringTools m_nodeStringTools;
  CStructureTools m_structureTools;
  std::unique_ptr<IInitialConditionDialogsHost> m_initialConditionWindow;
  CInitialConditionTools m_initialConditions;
  CSandBagExchange m_sandBagExchange;
  CAnimationStep m_animationStep;
  std::unique_ptr<CHistoryWindow> m_historyWindow;
  CHistoryCommands m_history;
  CCaseLoading m_caseLoading;
  CProjectFileReader m_projectReader;
  CProjectFileWriter m_projectWriter;
  CProjectCommands m_project;
  CCaseMenuCommands m_caseCommands;
  CPictureExport m_pictures;
  CFrameExportCommands m_frameExports;
  CQualityResultsCommands m_quality;
  std::unique_ptr<CAnalysisWindow> m_analysisWindow;
  CTreeActions m_treeActions;
  CTableCommands m_tables;
  CMonitorPointTools m_monitorPoints;
  std::unique_ptr<CAnnotationWindow> m_annotationWindow;
  CAnnotationTools m_annotations;
};
