#pragma once
// The main view: the program's one OpenGL window and the centre its commands go through. It
// creates the global settings object before anything else and deletes it last, owns the data
// store, the open projects and the command families, and routes the menus' commands, the tree
// panels' clicks and its timers to them. The families work over a CViewContext and see the view
// only as its IViewSurface.

#include <QOpenGLWidget>
#include <functional>
#include <memory>

#include "dialogs/DisplayOptionsOwner.h"
#include "view/ActivationHost.h"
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
#include "view/PlaneBarHost.h"
#include "view/PlaneCommands.h"
#include "view/PlaneLayers.h"
#include "view/PlaneUpkeep.h"
#include "view/ProbeCommands.h"
#include "view/ProjectCommands.h"
#include "view/ProjectFileReader.h"
#include "view/ProjectFileWriter.h"
#include "view/ProjectHost.h"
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
#include "view/ViewData.h"
#include "view/ViewShortcuts.h"
#include "view/ViewState.h"
#include "view/ViewTreeActionTarget.h"
#include "view/VisualizationCommands.h"
#include "view/ZoomCommands.h"
#include "view/tools/ToolTable.h"

class CAnalysisWindow;
class CBoundaryDialogsWindow;
class QPainter;
class CHistoryWindow;
class CMeshEditWindow;
class CVerticalDistributionWindow;
class CImageWindow;
class CTerrainWindow;
class CParameterSheetWindow;
class CAnnotationWindow;
class CProbeWindow;
class CRunWindow;
class CScene;
class CShapeWindow;
class CTextLabel;
class CVisualizationWindow;
class IFrameBars;

class CQOVA_GUIView : public QOpenGLWidget,
                      public IViewSurface,
                      public IDisplayOptionsOwner,
                      public IActivationHost {
  Q_OBJECT

 public:
  static constexpr int kMeshTimer = 1;       // the sand-bag and levee exchange, every second
  static constexpr int kAnimationTimer = 2;  // animated vectors and streamlines
  // The update hint of a click in the File View or the Variable View.
  static constexpr int kTreeClickHint = 90;

  explicit CQOVA_GUIView(QWidget* parent = nullptr);
  ~CQOVA_GUIView() override;

  // Where the frame sends every command and asks whether it is enabled and checked.
  CCommandRouter& Router() { return m_router; }
  // What each timer's tick runs, by timer id.
  CDispatchTable& TimerRoutes() { return m_timerRoutes; }
  CViewState& State() { return m_state; }
  // What the mouse tools keep between messages: the tool mode, the press, the click counters.
  CToolState& Tools() { return m_tools; }
  // The edit counters of the loaded case, kept by the undo history.
  CEditCounters& EditCounters() { return m_meshEdit.History().Counters(); }
  // The 3D planes shown, kept by the plane layers.
  CPlaneState& Planes() { return m_planeLayers.State(); }
  // The mouse messages, in framebuffer pixels, as the Qt handlers hand them on, and the tool
  // of each mode, which the families that own tools fill.
  CMouseDispatch& Mouse() { return m_mouse; }
  CToolTable& ToolTable() { return m_toolTable; }
  // The picture the paint routine draws; null while the view has none.
  CScene* GetScene() const { return m_pScene.get(); }

  // The frame introduces itself once it has its bars.
  void SetMainFrame(IFrameBars* frame);
  IFrameBars* GetMainFrame() const { return m_pMainFrame; }

  // What a tree click carries out: the action its code in the settings names (by default the
  // view's own answer to the click).
  void SetTreeClickHandler(std::function<void()> handler);
  // The panels' trees, which every project the view makes current writes its items into.
  void SetTreeControls(ITreeControl* fileView, ITreeControl* variableView);
  // "Model View": shows or hides the File View panel and builds the current project's tree
  // again from the disk.
  void OnViewModelView();
  void OnUpdateViewModelView(CCmdUI& ui) const;

  // After each new or opened document.
  void OnInitialUpdate();
  // The document's update of all views; only the tree-click hint does anything.
  void OnUpdate(int hint);
  // Draws the picture now, before returning.
  void OnDraw();
  void OnTimer(int id);
  // Shows the cursor of the current mouse tool and its stage.
  void OnSetCursor();

  void OnFileSaveProjectFile();
  // The project file at `path` brought back on the screen; 0 when it stopped early.
  int ReadProjectFile(const std::string& path) { return m_projectReader.ReadProjectFile(path); }
  // 1 after saving the project file at `path`, 0 when nothing was written.
  int WriteProjectFile(const std::string& path) { return m_projectWriter.WriteProjectFile(path); }
  // The newest run results of the case whose mesh file is given; Run > Load.
  void LoadLatestRunResults(const std::string& geometryFile) {
    m_caseLoading.LoadLatestRunResults(geometryFile);
  }
  void OnRunLoad() { m_caseLoading.OnRunLoad(); }
  // Before the settings are reset for another document.
  void WriteOpenProjectFile();
  // File > New Project (Ctrl+N), Open Project File..., Save as Geometry File.
  void OnFileNew() { m_project.OnFileNew(); }
  void OnFileOpenProjectFile() { m_project.OnFileOpenProjectFile(); }
  void OnFileSaveAsGeometryFile() { m_project.OnFileSaveAsGeometryFile(); }
  // What names the document after the project shown (the application's document).
  void SetDocumentTitleHandler(std::function<void(const std::string&)> handler);
  // The File View's case menu: New..., Clone..., Delete, Refresh.
  void OnRunNew() { m_caseCommands.OnRunNew(); }
  void OnRunClone() { m_caseCommands.OnRunClone(); }
  void OnRunDelete() { m_caseCommands.OnRunDelete(); }
  void OnRunRefresh() { m_caseCommands.OnRunRefresh(); }
  // The frame is closing: the project is saved (this once) and the drawing resources are given
  // back while the context still exists.
  void DestroyWindow();

  void OnViewIncreasinglyZoomIn();
  void OnViewIncreasinglyZoomOut();

  // The loaded cases, for what shows them.
  CCaseDataList& DataStore() const { return m_data.DataStore(); }
  // The update rule of the commands that need something loaded.
  void OnUpdateNeedsData(CCmdUI& ui) const;

  // Simulation > Set Flow Parameters... and the other parameter sheets.
  void OnSetFlowParameters() { m_parameters.OnSetFlowParameters(); }
  void OnSetSedimentParameters() { m_parameters.OnSetSedimentParameters(); }
  void OnSetWaterQualityParameters() { m_parameters.OnSetWaterQualityParameters(); }
  void OnSetChemicalParameters() { m_parameters.OnSetChemicalParameters(); }
  // A chemical properties table into the chemical parameters (nothing offers the command).
  void OnImportChemicalProperties() { m_parameters.OnImportChemicalProperties(); }

  // Simulation > Run Simulation..., the two saves of the edits, Run Properties... and the
  // wizard with its two requests.
  void OnRunSimulation() { m_run.OnRunSimulation(); }
  void OnSaveChangesToANewRun() { m_run.OnSaveChangesToANewRun(); }
  void OnUpdateSaveChanges(CCmdUI& ui) const { m_run.OnUpdateSaveChanges(ui); }
  void OnRunProperties() { m_run.OnRunProperties(); }
  void OnSimulationWizard() { m_run.OnSimulationWizard(); }
  int OnWizardStep() { return m_run.OnWizardStep(); }
  int OnWizardClose() { return m_run.OnWizardClose(); }

  // Data > Probe... and Data > Extract from Polyline..., and what the probe and polyline tools
  // hand the probe (model coordinates).
  void OnDataProbe() { m_probe.OnDataProbe(); }
  void OnDataExtractFromPolyline() { m_probe.OnDataExtractFromPolyline(); }

  // The shapefile layers: one loaded (the import and the project file's reader), and the
  // attribute table a shape pick opens.
  int LoadShapeFileLayer(const std::string& path, int append, int fromList) {
    return m_shapes.LoadShapeFileLayer(path, append, fromList);
  }
  IShapeAttributesHost& ShapeAttributes() { return m_shapes; }
  // The background image and its ".grm" (the import and the project file's reader).
  void LoadBackgroundImage(const std::string& path) { m_images.LoadBackgroundImage(path); }
  CImageCommands& Images() { return m_images; }
  // A scatter-point or measured cross-section file by name (the project file, Run > Load).
  void LoadPointDataFile(const std::string& path) { m_terrain.LoadPointDataFile(path); }
  void ProbeNodeAt(double x, double y) { m_probe.ProbeNodeAt(x, y); }
  bool AddClickedPolylinePoint(const std::string& name, int number, int id, double x, double y,
                               double z) {
    return m_probe.AddClickedPolylinePoint(name, number, id, x, y, z);
  }

  // Printing. Before a print job: the picture of the window as it is drawn (labels and
  // textures as on the screen) is taken from the view's own frame, its context untouched; false,
  // after the message that nothing can be drawn, when it cannot be taken, and the job sends no
  // page. Without data the page stays blank.
  bool OnPreparePrinting();
  // One page: the picture taken, as large as the page (device pixels) allows and centred.
  void OnPrint(QPainter& painter, const QRect& page);

  // View > Options...: the display options sheet at its General page.
  void OnViewOptions();
  // The same sheet at any page (numbered as CPSDisplayPmt makes them); after OK the new range
  // goes into the displayed variable and the legend, and the picture is drawn again.
  void OpenDisplayOptions(int startPage);

  // IDisplayOptionsOwner: the sheet's Apply and the 3D page's sliders.
  int OnDisplayOptionsApplied(int id, int unused) override;
  int OnRedrawRequest(int id, int unused) override;
  // Display toggles: the Add Text dialog tells the view after each change to its label (the
  // newest label when it names none).
  void OnTextLabelChanged(CTextLabel* edited = nullptr);
  // The analysis dialogs the mouse tools open: the Add Text dialog on a label (true after OK)
  // and the bed-change budget of a polygon.
  bool RunAddTextDialog(CTextLabel* label);
  void RunBedChangeVolumeDialog(double deposition, double erosion, double area);
  void OnViewZoomToFullSize();
  // The cross-section bar and the XY Plot panel's plots.
  CCrossSectionCommands& CrossSections() { return m_sections; }
  void ResetXYPlotDataTypes() { m_sections.ResetXYPlotDataTypes(); }
  // Data > Table... and the node of the row clicked in its dialog.
  void OnDataTable() { m_tables.OnDataTable(); }
  int OnTableRowSelected() { return m_tables.OnTableRowSelected(); }

  // A client point (device pixels from the top-left corner) to world coordinates, and a world
  // point to the window as OpenGL gives it (y from the bottom), through the last projection.
  // The outputs stay as they were before anything has been drawn.
  void ScreenToWorld(const double& x, const double& y, double* worldX, double* worldY,
                     double* worldZ);
  void WorldToScreen(const double& x, const double& y, double* screenX, double* screenY,
                     double* screenZ);

  // The 3D planes and the 3D Plot Control bar.
  void BuildPlaneLayer(int k, const std::string& variableName, int orientation, int mode) {
    m_planeLayers.BuildPlaneLayer(k, variableName, orientation, mode);
  }
  void RenewPlaneState() { m_planeLayers.RenewPlaneState(); }
  // The case's .con3d on the current project; the plane layers showing the concentration
  // follow it.
  int Load3DConcentrationResults(const std::string& path);
  void OnPlaneIJ() { m_planeCommands.OnPlaneIJ(); }
  void OnPlaneJK() { m_planeCommands.OnPlaneJK(); }
  void OnPlaneKI() { m_planeCommands.OnPlaneKI(); }
  void OnChangePlaneNumber() { m_planeCommands.OnChangePlaneNumber(); }
  void FillPlaneCombo() { m_planeCommands.FillPlaneCombo(); }
  void OnSelchangePlaneCombo() { m_variableDisplay.OnSelchangePlaneCombo(); }
  void OnAddAPlane() { m_planeCommands.OnAddAPlane(); }
  void OnDeleteAPlane() { m_planeCommands.OnDeleteAPlane(); }
  void OnUpdatePlaneCommands(CCmdUI& ui) const { m_planeCommands.OnUpdatePlaneCommands(ui); }
  void OnUpdatePlaneIJ(CCmdUI& ui) const { m_planeCommands.OnUpdatePlaneIJ(ui); }
  void OnUpdatePlaneJK(CCmdUI& ui) const { m_planeCommands.OnUpdatePlaneJK(ui); }
  void OnUpdatePlaneKI(CCmdUI& ui) const { m_planeCommands.OnUpdatePlaneKI(ui); }
  // The 3D line and level edits that keep every plane consistent (replay 1 from the history).
  void Rebuild3DPlanesAfterAddILine(double x, double y, double z, int replay) {
    m_planeUpkeep.Rebuild3DPlanesAfterAddILine(&x, &y, &z, &replay);
  }
  void Rebuild3DPlanesAfterDeleteILine(double x, double y, double z, int replay) {
    m_planeUpkeep.Rebuild3DPlanesAfterDeleteILine(&x, &y, &z, &replay);
  }
  void Rebuild3DPlanesAfterAddJLine(double x, double y, double z, int replay) {
    m_planeUpkeep.Rebuild3DPlanesAfterAddJLine(&x, &y, &z, &replay);
  }
  void Rebuild3DPlanesAfterDeleteJLine(double x, double y, double z, int replay) {
    m_planeUpkeep.Rebuild3DPlanesAfterDeleteJLine(&x, &y, &z, &replay);
  }
  void Rebuild3DPlanesAfterAddSurface(int level, double fraction, int replay) {
    m_planeUpkeep.Rebuild3DPlanesAfterAddSurface(&level, &fraction, &replay);
  }
  void Rebuild3DPlanesAfterDeleteSurface(int level, double fraction, int replay) {
    m_planeUpkeep.Rebuild3DPlanesAfterDeleteSurface(&level, &fraction, &replay);
  }
  // Shows the variable the settings name as displayed, and redraws.
  void RefreshVariableDisplay();

  // IViewSurface
  void Redraw() override;
  void ScreenToWorld(int x, int y, double& worldX, double& worldY) override;
  void WorldToScreen(double worldX, double worldY, int& x, int& y) override;
  int ClientWidth() const override;
  int ClientHeight() const override;
  void MakeCurrent() override;
  bool RestartTimer(int id) override;
  bool ReadPicture(BitmapImage& picture) override;

  // Pictures of the view.
  void OnFileExportAsBitmap() { m_pictures.OnFileExportAsBitmap(); }
  bool SaveViewAsBitmap(const std::string& path) { return m_pictures.SaveViewAsBitmap(path); }
  bool ExportGeoTiffFrame(const std::string& bmpPath, const std::string& tifPath,
                          const std::string& tfwPath) {
    return m_pictures.ExportGeoTiffFrame(bmpPath, tifPath, tfwPath);
  }
  void OnExtractFrameData() { m_frameExports.OnExtractFrameData(); }
  void OnExportImage() { m_frameExports.OnExportImage(); }
  void OnCreateAvi() { m_frameExports.OnCreateAvi(); }
  CFrameExportCommands& FrameExports() { return m_frameExports; }

  // Data-set activation.
  int ActivateDataSet(const int& kind, const std::string& file, const int& stage);
  // The boundary data of the case from the folder of the node-string file.
  void ReloadBoundaryData(const std::string& nodeStringFile, int reload) {
    m_boundaryReload.ReloadBoundaryData(nodeStringFile, reload);
  }
  void OnSaveChangesToCurrentRun() { m_caseSave.OnSaveChangesToCurrentRun(); }
  // The open projects; the activation shows the data of the one the settings name.
  CProjectList& Projects() { return m_data.Projects(); }

  // IActivationHost
  void CloseHistoryPlayer() override;
  CHistoryWindow& HistoryWindow() { return *m_historyWindow; }
  void CloseDataProbe() override;
  void SetCasePaneText(const std::string& text) override;
  void Show3DPlotControlBar(bool shown) override;
  ITreeControl* VariableViewTree() override { return m_pVariableViewTree; }
  bool RestartMeshTimer() override;

 protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  // The mouse goes to the dispatch in framebuffer pixels; a double click's second press is
  // the double click alone.
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // Arrows turn the 3D view, Delete hides the selected texts; the key goes on to the window.
  void keyPressEvent(QKeyEvent* event) override;

 private:
  struct CWindowParts;
  // The project families' way to the window: its dialogs, title, panes, trees and scene.
  class CProjectWindow;
  // The variable display's way to the frame's XY graph and the 3D Plot Control bar.
  class CVariableDisplayWindow;
  // The mouse dispatch's way to the window: conversions, pane 3, the cursor, the overlay.
  class CMouseWindow;

  // The scene drawn into the view's picture buffer, kept with what it was drawn from; false,
  // with nothing drawn, when the buffer cannot be made.
  bool DrawPicture();
  // The picture into the window's buffer: drawn when what it shows changed, else the kept one.
  void PaintPicture();
  void Render();
  // Data is loaded and the scene is there to draw it.
  bool SceneShowsData() const;
  // World to window pixels (y up) and back, through the picture on the screen.
  bool ProjectToWindow(double x, double y, double& windowX, double& windowY, double& windowZ);
  bool UnprojectFromWindow(double windowX, double windowY, double& x, double& y, double& z);
  void ReleaseContextResources();
  // An empty scene in place of the one shown, with its textures, made with the context current.
  void ReplaceScene();
  // The scene frees its display lists as it goes, so the context is made current first.
  void DeleteScene();
  void ReportMissingContext();
  // The current tool's overlay over the picture just shown, when it has one.
  void PaintToolOverlay();
  // An event position in framebuffer pixels.
  CPixelPoint DevicePoint(const QPointF& position) const;

  // Declared in the order they are made: the settings first, so that they go last; the scene
  // after the data store and the projects; the window's parts before the families, and each
  // family after the families it holds.
  CViewData m_data;
  std::unique_ptr<CScene> m_pScene;
  CViewState m_state;
  CToolState m_tools;
  CViewContext m_context;
  CViewTreeActionTarget m_treeTarget;
  std::unique_ptr<CProjectWindow> m_projectWindow;
  std::function<void(const std::string&)> m_setDocumentTitle;
  CCommandRouter m_router;
  CDispatchTable m_timerRoutes;
  std::function<void()> m_onTreeClick;
  ITreeControl* m_pFileViewTree = nullptr;
  ITreeControl* m_pVariableViewTree = nullptr;
  std::unique_ptr<CVariableDisplayWindow> m_variableDisplayWindow;
  std::unique_ptr<CVisualizationWindow> m_visualizationWindow;
  std::unique_ptr<CParameterSheetWindow> m_parameterSheetWindow;
  std::unique_ptr<CBoundaryDialogsWindow> m_boundaryDialogsWindow;
  std::unique_ptr<CRunWindow> m_runWindow;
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
  std::unique_ptr<CWindowParts> m_window;  // timers, cursors, the drawing context's state
  IFrameBars* m_pMainFrame = nullptr;
};
