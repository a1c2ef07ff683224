#pragma once
// The main view: the program's one OpenGL window and the centre its commands go through. It
// creates the global settings object before anything else and deletes it last, owns the data
// store, the open projects and the command families (composed in CViewFamilies), and routes the
// menus' commands, the tree panels' clicks and its timers to them. The families work over a
// CViewContext and see the view only as its IViewSurface.

#include <QOpenGLWidget>
#include <functional>
#include <memory>

#include "dialogs/DisplayOptionsOwner.h"
#include "view/ActivationHost.h"
#include "view/CommandRouter.h"
#include "view/DispatchTable.h"
#include "view/ViewContext.h"
#include "view/ViewData.h"
#include "view/ViewState.h"
#include "view/ViewTimers.h"
#include "view/ui/ViewFamilies.h"

class QPainter;
class CHistoryWindow;
class CScene;
class CTextLabel;
class IFrameBars;

class CQOVA_GUIView : public QOpenGLWidget,
                      public IViewSurface,
                      public IDisplayOptionsOwner,
                      public IActivationHost {
  Q_OBJECT

 public:
  static constexpr int kMeshTimer = ViewTimers::kMesh;
  static constexpr int kAnimationTimer = ViewTimers::kAnimation;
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
  CEditCounters& EditCounters() { return m_families->m_meshEdit.History().Counters(); }
  // The 3D planes shown, kept by the plane layers.
  CPlaneState& Planes() { return m_families->m_planeLayers.State(); }
  // The mouse messages, in framebuffer pixels, as the Qt handlers hand them on, and the tool
  // of each mode, which the families that own tools fill.
  CMouseDispatch& Mouse() { return m_families->m_mouse; }
  CToolTable& ToolTable() { return m_families->m_toolTable; }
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
  ITreeControl* FileViewTree() const { return m_pFileViewTree; }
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
  int ReadProjectFile(const std::string& path) {
    return m_families->m_projectReader.ReadProjectFile(path);
  }
  // 1 after saving the project file at `path`, 0 when nothing was written.
  int WriteProjectFile(const std::string& path) {
    return m_families->m_projectWriter.WriteProjectFile(path);
  }
  // The newest run results of the case whose mesh file is given; Run > Load.
  void LoadLatestRunResults(const std::string& geometryFile) {
    m_families->m_caseLoading.LoadLatestRunResults(geometryFile);
  }
  void OnRunLoad() { m_families->m_caseLoading.OnRunLoad(); }
  // Before the settings are reset for another document.
  void WriteOpenProjectFile();
  // File > New Project (Ctrl+N), Open Project File..., Save as Geometry File.
  void OnFileNew() { m_families->m_project.OnFileNew(); }
  void OnFileOpenProjectFile() { m_families->m_project.OnFileOpenProjectFile(); }
  void OnFileSaveAsGeometryFile() { m_families->m_project.OnFileSaveAsGeometryFile(); }
  // What names the document after the project shown (the application's document).
  void SetDocumentTitleHandler(std::function<void(const std::string&)> handler);
  void SetDocumentTitle(const std::string& title);
  // The File View's case menu: New..., Clone..., Delete, Refresh.
  void OnRunNew() { m_families->m_caseCommands.OnRunNew(); }
  void OnRunClone() { m_families->m_caseCommands.OnRunClone(); }
  void OnRunDelete() { m_families->m_caseCommands.OnRunDelete(); }
  void OnRunRefresh() { m_families->m_caseCommands.OnRunRefresh(); }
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
  void OnSetFlowParameters() { m_families->m_parameters.OnSetFlowParameters(); }
  void OnSetSedimentParameters() { m_families->m_parameters.OnSetSedimentParameters(); }
  void OnSetWaterQualityParameters() { m_families->m_parameters.OnSetWaterQualityParameters(); }
  void OnSetChemicalParameters() { m_families->m_parameters.OnSetChemicalParameters(); }
  // A chemical properties table into the chemical parameters (nothing offers the command).
  void OnImportChemicalProperties() { m_families->m_parameters.OnImportChemicalProperties(); }

  // Simulation > Run Simulation..., the two saves of the edits, Run Properties... and the
  // wizard with its two requests.
  void OnRunSimulation() { m_families->m_run.OnRunSimulation(); }
  void OnSaveChangesToANewRun() { m_families->m_run.OnSaveChangesToANewRun(); }
  void OnUpdateSaveChanges(CCmdUI& ui) const { m_families->m_run.OnUpdateSaveChanges(ui); }
  void OnRunProperties() { m_families->m_run.OnRunProperties(); }
  void OnSimulationWizard() { m_families->m_run.OnSimulationWizard(); }
  int OnWizardStep() { return m_families->m_run.OnWizardStep(); }
  int OnWizardClose() { return m_families->m_run.OnWizardClose(); }

  // Data > Probe... and Data > Extract from Polyline..., and what the probe and polyline tools
  // hand the probe (model coordinates).
  void OnDataProbe() { m_families->m_probe.OnDataProbe(); }
  void OnDataExtractFromPolyline() { m_families->m_probe.OnDataExtractFromPolyline(); }

  // The shapefile layers: one loaded (the import and the project file's reader), and the
  // attribute table a shape pick opens.
  int LoadShapeFileLayer(const std::string& path, int append, int fromList) {
    return m_families->m_shapes.LoadShapeFileLayer(path, append, fromList);
  }
  IShapeAttributesHost& ShapeAttributes() { return m_families->m_shapes; }
  // The background image and its ".grm" (the import and the project file's reader).
  void LoadBackgroundImage(const std::string& path) {
    m_families->m_images.LoadBackgroundImage(path);
  }
  CImageCommands& Images() { return m_families->m_images; }
  // A scatter-point or measured cross-section file by name (the project file, Run > Load).
  void LoadPointDataFile(const std::string& path) { m_families->m_terrain.LoadPointDataFile(path); }
  void ProbeNodeAt(double x, double y) { m_families->m_probe.ProbeNodeAt(x, y); }
  bool AddClickedPolylinePoint(const std::string& name, int number, int id, double x, double y,
                               double z) {
    return m_families->m_probe.AddClickedPolylinePoint(name, number, id, x, y, z);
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
  CCrossSectionCommands& CrossSections() { return m_families->m_sections; }
  void ResetXYPlotDataTypes() { m_families->m_sections.ResetXYPlotDataTypes(); }
  // Data > Table... and the node of the row clicked in its dialog.
  void OnDataTable() { m_families->m_tables.OnDataTable(); }
  int OnTableRowSelected() { return m_families->m_tables.OnTableRowSelected(); }

  // A client point (device pixels from the top-left corner) to world coordinates, and a world
  // point to the window as OpenGL gives it (y from the bottom), through the last projection.
  // The outputs stay as they were before anything has been drawn.
  void ScreenToWorld(const double& x, const double& y, double* worldX, double* worldY,
                     double* worldZ);
  void WorldToScreen(const double& x, const double& y, double* screenX, double* screenY,
                     double* screenZ);
  // The same client point to world coordinates; false when the picture gives none.
  bool ClientToWorld(int x, int y, double& worldX, double& worldY, double& worldZ);

  // The 3D planes and the 3D Plot Control bar.
  void BuildPlaneLayer(int k, const std::string& variableName, int orientation, int mode) {
    m_families->m_planeLayers.BuildPlaneLayer(k, variableName, orientation, mode);
  }
  void RenewPlaneState() { m_families->m_planeLayers.RenewPlaneState(); }
  // The case's .con3d on the current project; the plane layers showing the concentration
  // follow it.
  int Load3DConcentrationResults(const std::string& path);
  void OnPlaneIJ() { m_families->m_planeCommands.OnPlaneIJ(); }
  void OnPlaneJK() { m_families->m_planeCommands.OnPlaneJK(); }
  void OnPlaneKI() { m_families->m_planeCommands.OnPlaneKI(); }
  void OnChangePlaneNumber() { m_families->m_planeCommands.OnChangePlaneNumber(); }
  void FillPlaneCombo() { m_families->m_planeCommands.FillPlaneCombo(); }
  void OnSelchangePlaneCombo() { m_families->m_variableDisplay.OnSelchangePlaneCombo(); }
  void OnAddAPlane() { m_families->m_planeCommands.OnAddAPlane(); }
  void OnDeleteAPlane() { m_families->m_planeCommands.OnDeleteAPlane(); }
  void OnUpdatePlaneCommands(CCmdUI& ui) const {
    m_families->m_planeCommands.OnUpdatePlaneCommands(ui);
  }
  void OnUpdatePlaneIJ(CCmdUI& ui) const { m_families->m_planeCommands.OnUpdatePlaneIJ(ui); }
  void OnUpdatePlaneJK(CCmdUI& ui) const { m_families->m_planeCommands.OnUpdatePlaneJK(ui); }
  void OnUpdatePlaneKI(CCmdUI& ui) const { m_families->m_planeCommands.OnUpdatePlaneKI(ui); }
  // The 3D line and level edits that keep every plane consistent (replay 1 from the history).
  void Rebuild3DPlanesAfterAddILine(double x, double y, double z, int replay) {
    m_families->m_planeUpkeep.Rebuild3DPlanesAfterAddILine(&x, &y, &z, &replay);
  }
  void Rebuild3DPlanesAfterDeleteILine(double x, double y, double z, int replay) {
    m_families->m_planeUpkeep.Rebuild3DPlanesAfterDeleteILine(&x, &y, &z, &replay);
  }
  void Rebuild3DPlanesAfterAddJLine(double x, double y, double z, int replay) {
    m_families->m_planeUpkeep.Rebuild3DPlanesAfterAddJLine(&x, &y, &z, &replay);
  }
  void Rebuild3DPlanesAfterDeleteJLine(double x, double y, double z, int replay) {
    m_families->m_planeUpkeep.Rebuild3DPlanesAfterDeleteJLine(&x, &y, &z, &replay);
  }
  void Rebuild3DPlanesAfterAddSurface(int level, double fraction, int replay) {
    m_families->m_planeUpkeep.Rebuild3DPlanesAfterAddSurface(&level, &fraction, &replay);
  }
  void Rebuild3DPlanesAfterDeleteSurface(int level, double fraction, int replay) {
    m_families->m_planeUpkeep.Rebuild3DPlanesAfterDeleteSurface(&level, &fraction, &replay);
  }
  // Shows the variable the settings name as displayed, and redraws.
  void RefreshVariableDisplay();
  // An empty scene in place of the one shown, with its textures, made with the context current.
  void ReplaceScene();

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
  void OnFileExportAsBitmap() { m_families->m_pictures.OnFileExportAsBitmap(); }
  bool SaveViewAsBitmap(const std::string& path) {
    return m_families->m_pictures.SaveViewAsBitmap(path);
  }
  bool ExportGeoTiffFrame(const std::string& bmpPath, const std::string& tifPath,
                          const std::string& tfwPath) {
    return m_families->m_pictures.ExportGeoTiffFrame(bmpPath, tifPath, tfwPath);
  }
  void OnExtractFrameData() { m_families->m_frameExports.OnExtractFrameData(); }
  void OnExportImage() { m_families->m_frameExports.OnExportImage(); }
  void OnCreateAvi() { m_families->m_frameExports.OnCreateAvi(); }
  CFrameExportCommands& FrameExports() { return m_families->m_frameExports; }

  // Data-set activation.
  int ActivateDataSet(const int& kind, const std::string& file, const int& stage);
  // The boundary data of the case from the folder of the node-string file.
  void ReloadBoundaryData(const std::string& nodeStringFile, int reload) {
    m_families->m_boundaryReload.ReloadBoundaryData(nodeStringFile, reload);
  }
  void OnSaveChangesToCurrentRun() { m_families->m_caseSave.OnSaveChangesToCurrentRun(); }
  // The open projects; the activation shows the data of the one the settings name.
  CProjectList& Projects() { return m_data.Projects(); }

  // IActivationHost
  void CloseHistoryPlayer() override;
  CHistoryWindow& HistoryWindow() { return *m_families->m_historyWindow; }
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
  // The scene frees its display lists as it goes, so the context is made current first.
  void DeleteScene();
  void ReportMissingContext();
  // The current tool's overlay over the picture just shown, when it has one.
  void PaintToolOverlay();
  // An event position in framebuffer pixels.
  CPixelPoint DevicePoint(const QPointF& position) const;

  // Declared in the order they are made: the settings first, so that they go last; the scene
  // after the data store and the projects; the families after the view's own state, and the
  // window's parts last, so that they go first.
  CViewData m_data;
  std::unique_ptr<CScene> m_pScene;
  CViewState m_state;
  CToolState m_tools;
  CViewContext m_context;
  std::function<void(const std::string&)> m_setDocumentTitle;
  CCommandRouter m_router;
  CDispatchTable m_timerRoutes;
  std::function<void()> m_onTreeClick;
  ITreeControl* m_pFileViewTree = nullptr;
  ITreeControl* m_pVariableViewTree = nullptr;
  std::unique_ptr<CViewFamilies> m_families;
  std::unique_ptr<CWindowParts> m_window;  // timers, cursors, the drawing context's state
  IFrameBars* m_pMainFrame = nullptr;
};
