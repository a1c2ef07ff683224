/*
 * Brings back a saved project screen from one parsed project file. ReadProjectFile first copies
 * the recorded extent, run names and paths into the shared view state and settings, and the later
 * steps work from those copies. The mesh is loaded first, then the results, scatter points, image
 * and shapefiles, each path being corrected or cleared in the view state when its file has moved
 * or is given up. The display settings and the variable's range come last, since they go into the
 * plot layer that is current once the mesh is active.
 */
#include "view/ProjectFileReader.h"

#include <optional>

#include "io/Paths.h"
#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/Field.h"
#include "model/GlobalSettings.h"
#include "model/Variable.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/HistoryFrames.h"
#include "project/ModelFileLoader.h"
#include "project/Project.h"
#include "project/ProjectFile.h"
#include "project/ProjectList.h"
#include "render/ColorLegend.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "view/BackgroundImageLoading.h"
#include "view/DataSetActivator.h"
#include "view/DisplayOptionsFollowUp.h"
#include "view/HistoryPlayerOpening.h"
#include "view/ImagePlacement.h"
#include "view/PointDataLoading.h"
#include "view/ProjectHost.h"
#include "view/RunLoading.h"
#include "view/ShapeFileLoading.h"
#include "view/ViewContext.h"
#include "view/ViewFrame.h"
#include "view/ViewProject.h"
#include "view/ViewState.h"

namespace {

constexpr int kMeshKind = 1;
// Positions in the scene's "Title" label list; the project file writer reads the same two
// positions, so both must change together.
constexpr int kTitleLabel = 0;
constexpr int kTimeLabel = 1;
constexpr int kProgressWidth = 95;
// Serves as the variable to show when the project file can't be parsed, and as the one variable
// whose range also goes to the layer's elevation display range.
const char* const kBedElevation = "Initial Bed Elevation";
const char* const kSuspendedLoad = "Suspended Load Concentration";
const char* const kSuspendedLoadField = "Suspended Load Concentration_IJ_0";
const char* const kQuestionCaption = "QOVA-GUI-Question";
// The shapefile question has always been asked under this caption.
const char* const kShapeQuestionCaption = "QOVA_GUI-Question";

// Matches anywhere in the text and minds upper and lower case: "run.mdw.old" holds ".mdw",
// "RUN.MDW" does not.
bool Holds(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

std::string MissingFileQuestion(const std::string& path) {
  return "The file " + path + " can't be found! \nDo you want to search it?";
}

// Null when the scene has no "Title" list, so callers test the result before using it.
CTextLabel* TitleLabel(CScene& scene, int number) {
  CTextLabelList* list = scene.GetTextLabelList("Title");
  return list ? list->GetLabel(number) : nullptr;
}

}  // namespace

// The first match decides. In 3D "case1_his.dat" gives {7, 3, 6}: kind 7, stage 3, history player
// type 6. In 2D the same name holds neither ".mdw" nor ".his" and falls through to the final
// results, {2, 3, -1}.
ResultsFileKind FlowResultsFileKind(const std::string& path, ModelMode modelMode) {
  const std::string name = FileNameOf(path);
  if (IsThreeD(modelMode)) {
    if (Holds(name, "mdw3d")) return {7, 1, -1};
    if (Holds(name, "_his")) return {7, 3, 6};
    return {7, 2, -1};
  }
  if (Holds(name, ".mdw")) return {2, 2, -1};
  if (Holds(name, ".his")) return {2, 4, 0};
  return {2, 3, -1};
}

// The 2D stages are not those of the flow results: a ".his" file is stage 3 here and stage 4
// there, so the two tables can't be merged by swapping the kind alone.
ResultsFileKind SedimentResultsFileKind(const std::string& path, ModelMode modelMode) {
  const std::string name = FileNameOf(path);
  if (IsThreeD(modelMode)) {
    if (Holds(name, "mdw3d")) return {9, 1, -1};
    if (Holds(name, "_his")) return {9, 3, 8};
    return {9, 2, -1};
  }
  if (Holds(name, ".mds")) return {3, 1, -1};
  if (Holds(name, ".his")) return {3, 3, 1};
  return {3, 2, -1};
}

int CProjectFileReader::ReadProjectFile(const std::string& path) {
  if (!FileExists(path)) return 0;
  CGlobalSettings& settings = *m_context.settings;
  // A blank would make the project element no XML name; such a project was never written.
  if (m_state.m_strProjectName.find(' ') != std::string::npos) {
    ShowMessage("The project name has spaces!\nLoading Project File Failed!", "Error",
                MessageButtons::Ok, MessageIcon::Stop);
    return 0;
  }
  // The leading :: picks the free function that parses the file; without it the name would mean
  // this method, which takes one argument.
  const std::optional<CProjectFileContent> content =
      ::ReadProjectFile(path, m_state.m_strProjectName);
  // Nothing has been restored at this point, so a file that can't be parsed changes only the
  // variable name.
  if (!content) {
    settings.variableName = kBedElevation;
    return 0;
  }

  // These three only copy values, apart from the scene's rotations. They must precede the loads,
  // which take the paths, the run names, the model mode and m_project from what is set here.
  RestoreView(*content);
  RestoreRuns(*content);
  RestoreFiles(*content);
  // With 3 cases left and case 5 recorded, case 3 is shown. A project without cases keeps the
  // recorded number, as there is no last case to turn to.
  if (m_state.m_nCaseCount >= 1 && settings.caseNumber > m_state.m_nCaseCount) FallBackToLastCase();

  bool meshShown = false;
  // Stopping here leaves the extent, run names and paths already restored in place; only the
  // layers and display settings are not reached.
  if (!LoadMesh(meshShown)) return 0;
  if (!m_state.m_strFlowResultsFile.empty())
    LoadResults(m_state.m_strFlowResultsFile, settings.flowRunName, false);
  if (!m_state.m_strSedimentResultsFile.empty())
    LoadResults(m_state.m_strSedimentResultsFile, settings.sedimentRunName, true);
  if (!m_state.m_strPointDataFile.empty()) LoadScatterPoints();
  if (!m_placement.m_strImageFile.empty()) LoadImage();
  LoadShapeFiles(*content);

  // RestoreVariable has to follow RestoreDisplay: in 3D it switches off the lighting that
  // RestoreDisplay has just set from the file.
  RestoreDisplay(*content, meshShown);
  RestoreVariable(*content, meshShown);
  return 1;
}

void CProjectFileReader::RestoreView(const CProjectFileContent& content) {
  const CProjectFileView& view = content.view;
  // An empty window (nothing saved, or a damaged file) is no window to keep: the mesh is then
  // fitted to the view when it is activated.
  const bool empty = view.xMin >= view.xMax || view.yMin >= view.yMax;
  if (!empty) {
    m_state.m_dXMin = view.xMin;
    m_state.m_dXMax = view.xMax;
    m_state.m_dYMin = view.yMin;
    m_state.m_dYMax = view.yMax;
  }
  // Cleared for an empty window, while the view state keeps the extent it had: xMin = xMax = 0
  // counts as empty and is not copied.
  m_context.settings->extentValid = empty ? 0 : 1;
  if (CScene* scene = m_context.scene) {
    scene->SetRotationX(view.rotationX);
    scene->SetRotationY(view.rotationY);
    scene->SetRotationZ(view.rotationZ);
  }
}

void CProjectFileReader::RestoreRuns(const CProjectFileContent& content) {
  CGlobalSettings& settings = *m_context.settings;
  settings.flowRunName = content.variable.flowRun;
  settings.sedimentRunName = content.variable.sedimentRun;
  settings.meshRunName = content.variable.meshRun;
  settings.caseNumber = content.variable.caseNumber;
  settings.modelMode = content.variable.workingModule;
  // Looked up by base path and kept for the history frame count and the tree rebuild; it stays
  // null without a project list, and both uses test for that.
  m_project =
      m_context.projects ? m_context.projects->GetProject(settings.projectBasePath) : nullptr;
}

// The shapefile paths are not taken here; LoadShapeFiles converts them itself, as it also
// registers each name in the settings.
void CProjectFileReader::RestoreFiles(const CProjectFileContent& content) {
  const CProjectFileFiles& files = content.files;
  m_state.m_strGeometryFile = ToNativePath(files.meshPath);
  m_state.m_strFlowResultsFile = ToNativePath(files.flowPath);
  m_state.m_strSedimentResultsFile = ToNativePath(files.sedimentPath);
  m_placement.m_strImageFile = ToNativePath(files.bitmapPath);
  m_state.m_strPointDataFile = ToNativePath(files.scatterPointsPath);
}

// The recorded case was deleted since the file was written: the last case is shown instead,
// through Run > Load, and the geometry then comes from the project base path.
void CProjectFileReader::FallBackToLastCase() {
  CGlobalSettings& settings = *m_context.settings;
  const int count = m_state.m_nCaseCount;
  settings.caseNumber = count;
  // An emptied geometry path makes LoadMesh fall back to the base path plus ".geo", and emptied
  // results paths keep the files of the deleted case from being loaded.
  m_state.m_strGeometryFile.clear();
  m_state.m_strFlowResultsFile.clear();
  m_state.m_strSedimentResultsFile.clear();
  settings.meshRunName = "Case-" + std::to_string(count);
  settings.treeCaseName = settings.meshRunName;
  settings.treeCaseNumber = count;
  // Comes last because the case number and the tree's case name, "Case-3" for a count of 3, must
  // be in the settings before the run is loaded.
  m_caseLoading.OnRunLoad();
}

int CProjectFileReader::LoadMesh(bool& meshShown) {
  CGlobalSettings& settings = *m_context.settings;
  std::string& geometry = m_state.m_strGeometryFile;
  // A recorded file that is gone stops the whole read, though the path is reset to the project's
  // own geometry. An empty path is no error and simply takes that default.
  if (!geometry.empty() && !FileExists(geometry)) {
    geometry = settings.projectBasePath + ".geo";
    return 0;
  }
  if (geometry.empty()) geometry = settings.projectBasePath + ".geo";
  CModelFileLoader loader(ViewGeometryReads(m_context));
  loader.meshActivationFollows = 1;
  // The check takes a path without extension, built from the geometry's folder and the project
  // name: "/data/river.geo" in project "river" is checked as "/data/river".
  if (!loader.CheckGeometryFile(FolderOf(geometry) + "/" + m_state.m_strProjectName)) {
    ShowMessage("Loading Mesh Geo File Failed!", "Error", MessageButtons::Ok, MessageIcon::Stop);
    meshShown = false;
    // Still 1, so that results, map layers and scene switches are restored without a mesh;
    // meshShown = false keeps RestoreDisplay and RestoreVariable away from the plot layer.
    return 1;
  }
  m_activation.ActivateDataSet(kMeshKind, geometry, 1);
  meshShown = true;
  return 1;
}

// A results file that moved is looked for, without a word, beside the project and in the
// run's folder; the path then names where it was found.
void CProjectFileReader::LoadResults(std::string& path, const std::string& runName, bool sediment) {
  const CGlobalSettings& settings = *m_context.settings;
  std::string found;
  if (FileExists(path)) {
    found = path;
  } else {
    // For base path "/data/river", run "Case-2" and file "a.his", the places tried are
    // "/data/river/a.his" and then "/data/river_Case-2/a.his". If neither exists, nothing is shown
    // and the recorded path stays as it was.
    const std::string name = FileNameOf(path);
    const std::string beside = settings.projectBasePath + "/" + name;
    const std::string inRun = settings.projectBasePath + "_" + runName + "/" + name;
    if (FileExists(beside))
      found = beside;
    else if (FileExists(inRun))
      found = inRun;
    else
      return;
  }
  // path refers to the view state's own string, so the next project file written records the place
  // where the file was found.
  path = found;
  const ResultsFileKind kind = sediment
                                   ? SedimentResultsFileKind(found, ModelModeOf(settings.modelMode))
                                   : FlowResultsFileKind(found, ModelModeOf(settings.modelMode));
  m_activation.ActivateDataSet(kind.kind, found, kind.stage);
  // Types start at 0 (2D flow history), so the test must be >= 0; only -1 means that no player is
  // wanted.
  if (kind.historyType >= 0) ShowHistoryPlayer(kind.historyType);
}

// The wizard and the data probe are closed before the player opens. Without a current project the
// player is given 0 frames.
void CProjectFileReader::ShowHistoryPlayer(int historyType) {
  m_state.m_nHistoryType = historyType;
  m_host.CloseWizard();
  m_host.CloseDataProbe();
  m_history.ShowHistoryPlayer(historyType,
                              m_project ? HistoryFrameCount(*m_project, historyType) : 0);
}

// Refusing the search empties the path, so the view no longer names a file it does not show.
// Agreeing hands over to the import command, which takes no path from here.
void CProjectFileReader::LoadScatterPoints() {
  std::string& path = m_state.m_strPointDataFile;
  if (FileExists(path)) {
    m_pointData.LoadPointDataFile(path);
  } else if (AskYesNo(MissingFileQuestion(path), kQuestionCaption)) {
    m_pointData.OnFileImportScatterPoints();
  } else {
    path.clear();
  }
}

void CProjectFileReader::LoadImage() {
  std::string& path = m_placement.m_strImageFile;
  if (FileExists(path)) {
    CProgressBar bar("Loading Image...", kProgressWidth, 0, true, 0);
    m_image.LoadBackgroundImage(path);
  } else if (AskYesNo(MissingFileQuestion(path), kQuestionCaption)) {
    // Created only after the question is answered, so the bar does not stand behind the message
    // box; it goes away at the end of the branch.
    CProgressBar bar("Loading Image...", kProgressWidth, 0, true, 0);
    m_image.OnFileImportBitmapImage();
  } else {
    path.clear();
  }
}

// Works in two passes: first every recorded path goes into the view state and the settings, then
// the layers are loaded one by one. The old list is dropped even when the project records no
// shapefiles.
void CProjectFileReader::LoadShapeFiles(const CProjectFileContent& content) {
  std::vector<std::string>& paths = m_state.m_shapePaths;
  paths.clear();
  if (content.shapeFiles.empty()) return;
  const int count = static_cast<int>(content.shapeFiles.size());
  CProgressBar bar("Loading Shapes...", kProgressWidth, count, true, 0);
  for (const std::string& recorded : content.shapeFiles) {
    paths.push_back(ToNativePath(recorded));
    m_context.settings->AddShapeFileName(paths.back());
  }

  const std::string projectFolder = FolderOf(m_context.settings->projectBasePath);
  constexpr int kFromProject = 1;
  for (std::size_t i = 0; i < paths.size(); ++i) {
    // The first layer replaces the project's shapes, every later one is added.
    const int append = i == 0 ? 0 : 1;
    std::string& path = paths[i];
    // Recorded paths carry no extension, so ".shp" is added for each test. The second place tried
    // is the folder that holds the project: base path "/data/river" and file "roads" give
    // "/data/roads.shp".
    const std::string inProject = projectFolder + "/" + FileNameOf(path);
    if (FileExists(path + ".shp")) {
      m_shapes.LoadShapeFileLayer(path + ".shp", append, kFromProject);
    } else if (FileExists(inProject + ".shp")) {
      path = inProject;
      m_shapes.LoadShapeFileLayer(path + ".shp", append, kFromProject);
    } else if (AskYesNo(MissingFileQuestion(path), kShapeQuestionCaption)) {
      FileDialogRequest request;
      request.title = "Open a Shape File";
      request.filter = "Shape Files (*.shp)|*.shp||";
      request.defaultExtension = "SHAPE";
      if (std::optional<std::string> chosen = AskOpenFileName(request)) {
        path = *chosen;
        m_shapes.LoadShapeFileLayer(path, append, kFromProject);
        // The dialog returns a full file name, while the list keeps paths without extension, so
        // the last four characters are cut: "/maps/roads.shp" becomes "/maps/roads". A name
        // shorter than four characters becomes empty, as substr would otherwise get a wrapped
        // length.
        path = path.size() >= 4 ? path.substr(0, path.size() - 4) : std::string();
      }
    }
    bar.StepIt();
  }
  // Done once after the loop, so the tree is built from the finished set of layers.
  if (m_project) m_project->RebuildProjectTree();
}

// Without a shown mesh the scene has no layer of this project: its switches are still set, the
// layer and the legend are left alone.
void CProjectFileReader::RestoreDisplay(const CProjectFileContent& content, bool meshShown) {
  CGlobalSettings& settings = *m_context.settings;
  const CProjectFileGeneral& general = content.general;
  settings.showAxes = general.axis;
  // The fixed margins are set only when the axes are shown; otherwise the settings keep the
  // margins they have.
  if (general.axis == 1) {
    settings.margin1 = 50;
    settings.margin2 = 50;
    settings.margin3 = 100;
    settings.margin4 = 10;
  }
  CScene* scene = m_context.scene;
  if (!scene) return;
  scene->SetLighting(general.light);
  scene->SetFrame3D(general.frame);
  scene->SetTexturing(general.texture);
  scene->SetNumberOrShowFlag(general.scatterPoints);
  if (CBackgroundImage* image = scene->GetBackgroundImage())
    image->SetShowFlagOrItemNumber(general.image);
  if (CTextLabel* time = TitleLabel(*scene, kTimeLabel)) time->SetShown(general.time);
  if (CTextLabel* title = TitleLabel(*scene, kTitleLabel)) title->SetShown(general.title);
  scene->SetPlanView(content.variable.plan2D);
  scene->SetImageMapping(content.variable.mapping);

  // Without this test a layer left in the scene by something else could take on this project's
  // style.
  CPlotLayer* layer = meshShown ? scene->GetCurrentPlotLayer() : nullptr;
  if (!layer) return;
  PlotLayerStyle& style = layer->Style();
  style.meshLines = general.mesh;
  style.boundary = general.boundary;
  style.vectors = general.vector;
  style.shading = general.shading;
  style.contour = general.contour;
  layer->Polygons().SetVisible(general.polygon);

  const CProjectFileMeshBoundary& mesh = content.meshBoundary;
  style.meshLineWidth = mesh.meshLineWidth;
  style.boundaryLineWidth = mesh.boundaryLineWidth;
  style.meshLineColour = mesh.meshColor;
  style.boundaryLineColour = mesh.boundaryColor;
  style.frameColour = mesh.frameColor;
  style.meshColourMode = mesh.meshColorType;

  const CProjectFileContour& contour = content.contour;
  // The original range goes to the data range and the current one to the display range;
  // RestoreVariable later gives that same current range to the variable and the legend.
  layer->SetDataRange(contour.originalMin, contour.originalMax);
  style.contourInterval = contour.lineStep;
  style.contourLevels = contour.lineNumber;
  layer->SetDisplayRange(contour.currentMin, contour.currentMax);
  style.contourLineColour = contour.lineColor;
  style.contourLineWidth = contour.lineWidth;
  style.contourType = contour.plotType;
  style.contourRangeMode = contour.setType;
  style.contourColourMode = contour.colorType;

  const CProjectFileVector& vector = content.vector;
  style.headAngle = vector.headAngle;
  style.headLength = vector.headLength;
  style.arrowLineWidth = vector.lineWidth;
  style.vectorScale = vector.scaleFactor;
  style.iStep = vector.skipI;
  style.jStep = vector.skipJ;
  style.headType = vector.headType;
  style.vectorType = vector.vectorType;
  style.vectorColourMode = vector.colorType;
  style.vectorColour = vector.color;

  if (CColorLegend* legend = scene->GetColorLegend()) {
    const CProjectFileLegend& stored = content.legend;
    legend->SetVisible(general.legend);
    legend->SetHeightOrScale(stored.height);
    legend->SetDigitsOrNumber(stored.digitPrecision);
    legend->SetBoxWidth(stored.width);
    legend->SetBoxColor(stored.filledColor);
    legend->SetTextColorOrOrientation(stored.legendType);
    legend->SetNodeIndexOrLegendMode(stored.colorType);
    legend->SetBoxStyleOrFontDirty(stored.frameType);
    // Taken from the layer's style, which got the recorded level count above, so the contour
    // section must be applied before the legend.
    legend->SetLevelCount(style.contourLevels);
    // A file without a legend position leaves the legend where it is.
    if (stored.hasPosition) legend->SetPosition(stored.x, stored.y);
  }
}

// Sets the recorded display range on the shown variable, the legend and, for the bed elevation,
// the layer. The variable's name and parent go into the settings first, because the lookup reads
// them there.
void CProjectFileReader::RestoreVariable(const CProjectFileContent& content, bool meshShown) {
  CGlobalSettings& settings = *m_context.settings;
  settings.variableName = content.variable.variableName;
  settings.variableParent = content.variable.variableParent;
  CScene* scene = m_context.scene;

  CVariable* variable = nullptr;
  if (m_context.dataStore)
    variable = FindDisplayedVariable(*m_context.dataStore, settings).variable;
  if (IsThreeD(ModelModeOf(settings.modelMode))) {
    if (scene) {
      // The 3D view is shown unlit; the switch reaches the drawing at its next paint.
      if (m_context.surface) m_context.surface->MakeCurrent();
      scene->SetupLighting(MakeViewFrame(settings, m_state));
      scene->SetLighting(0);
    }
    // In 3D this lookup replaces the general one: the recorded variable name picks a component of
    // the suspended load field. If the case data, data set or field is absent, the variable
    // becomes null and no range is set.
    if (settings.variableParent == kSuspendedLoad && m_context.dataStore) {
      CCaseData* caseData = m_context.dataStore->GetCaseData(0);
      CDataSet* dataSet = caseData ? caseData->GetDataSet(settings.projectBasePath) : nullptr;
      CField* field = dataSet ? dataSet->GetField(kSuspendedLoadField) : nullptr;
      variable = field ? field->GetComponent(settings.variableName) : nullptr;
    }
  }
  if (!variable) return;
  const double lo = content.contour.currentMin, hi = content.contour.currentMax;
  variable->SetRange(lo, hi);
  CPlotLayer* layer = meshShown && scene ? scene->GetCurrentPlotLayer() : nullptr;
  if (!layer) return;
  if (CColorLegend* legend = scene->GetColorLegend()) legend->SetRange(lo, hi);
  if (settings.variableName == kBedElevation) layer->SetElevationDisplayRange(lo, hi);
}
