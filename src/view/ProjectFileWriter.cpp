/*
 * Writes the shown project's screen to its project file. The save command first stores the image's
 * georeference where there is one, then the project file, then pending edits of the current run.
 * WriteProjectFile settles the project name and the file paths in the view state before it
 * collects the content, so the view and the written file name the same things. The content is read
 * from the view state, the settings, the scene, its current plot layer and the legend, and nothing
 * is written without a plot layer.
 */
#include "view/ProjectFileWriter.h"

#include <array>
#include <utility>

#include "io/TextFields.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "project/ProjectFile.h"
#include "project/ProjectFileGather.h"
#include "render/BackgroundImage.h"
#include "render/ColorLegend.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"
#include "render/TextLabel.h"
#include "render/TextLabelList.h"
#include "view/CurrentRunSave.h"
#include "view/EditCounters.h"
#include "view/ImageGeoreference.h"
#include "view/ImagePlacement.h"
#include "view/ProjectHost.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

namespace {

const char* const kSaveErrorCaption = "QOVA-GUI-File Save Error";

// Labels of the "Title" list: the title, then the simulation time.
constexpr int kTitleLabel = 0;
constexpr int kTimeLabel = 1;

// A missing list or label counts as hidden. The list is looked for before it is fetched, so that a
// scene without titles gives 0.
int LabelShown(CScene& scene, int number) {
  if (!scene.FindTextLabelList("Title")) return 0;
  const CTextLabel* label = scene.GetTextLabelList("Title")->GetLabel(number);
  return label ? label->GetShown() : 0;
}

// The counterpart of the reader's RestoreDisplay: each style value stored here is put back there,
// so a setting added to one must be added to the other.
void FillLayerSections(const CPlotLayer& layer, CProjectFileContent& content) {
  const PlotLayerStyle& style = layer.GetStyle();
  CProjectFileGeneral& general = content.general;
  general.mesh = style.meshLines;
  general.boundary = style.boundary;
  general.vector = style.vectors;
  general.shading = style.shading;
  general.contour = style.contour;
  general.polygon = layer.GetPolygons().GetVisible();

  CProjectFileMeshBoundary& mesh = content.meshBoundary;
  mesh.meshLineWidth = style.meshLineWidth;
  mesh.boundaryLineWidth = style.boundaryLineWidth;
  mesh.meshColorType = style.meshColourMode;
  mesh.meshColor = style.meshLineColour;
  mesh.boundaryColor = style.boundaryLineColour;
  mesh.frameColor = style.frameColour;

  CProjectFileContour& contour = content.contour;
  // The data range and the display range are stored apart, so that a range narrowed by the user
  // comes back without losing the full range of the data.
  contour.originalMin = layer.GetDataMin();
  contour.originalMax = layer.GetDataMax();
  contour.currentMin = layer.GetDisplayMin();
  contour.currentMax = layer.GetDisplayMax();
  contour.lineStep = style.contourInterval;
  contour.lineNumber = style.contourLevels;
  contour.lineWidth = style.contourLineWidth;
  contour.plotType = style.contourType;
  contour.setType = style.contourRangeMode;
  contour.colorType = style.contourColourMode;
  contour.lineColor = style.contourLineColour;

  CProjectFileVector& vector = content.vector;
  vector.color = style.vectorColour;
  vector.headAngle = style.headAngle;
  vector.headLength = style.headLength;
  vector.lineWidth = style.arrowLineWidth;
  vector.scaleFactor = style.vectorScale;
  vector.skipI = style.iStep;
  vector.skipJ = style.jStep;
  vector.headType = style.headType;
  vector.vectorType = style.vectorType;
  vector.colorType = style.vectorColourMode;
}

// The getters' names differ from the setters the reader uses for the same fields: legendType is
// the orientation here and goes back through SetTextColorOrOrientation.
void FillLegend(const CColorLegend& legend, CProjectFileLegend& out) {
  out.filledColor = legend.GetBoxColor();
  out.height = legend.GetBoxHeight();
  out.width = legend.GetBoxWidth();
  out.digitPrecision = legend.GetDigits();
  out.legendType = legend.GetOrientation();
  out.colorType = legend.GetFillMode();
  out.frameType = legend.GetBoxStyle();
  // Tells the reader that x and y hold a real position; without it the reader would not move the
  // legend.
  out.hasPosition = true;
  out.x = legend.GetX();
  out.y = legend.GetY();
}

}  // namespace

// Does nothing while no data is loaded.
void CProjectFileWriter::OnFileSaveProjectFile() {
  CGlobalSettings& settings = *m_context.settings;
  if (settings.dataLoaded == 0) return;
  // The georeference is written only for a loaded image with georeferenced equal to 1. If that
  // write fails, the command ends before the project file and the run's edits are touched.
  if (settings.imageLoaded != 0 && settings.georeferenced == 1 &&
      !WriteImageGeoreference(settings, m_image)) {
    ShowMessage("The \".grm\" file may be write protected or used by other application.",
                kSaveErrorCaption, MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  WriteProjectFile(settings.projectBasePath + ".qova");
  // The run itself is saved only when edits are counted; a change of the display alone needs just
  // the project file.
  if (m_edits.m_nEditCount > 0) m_caseSave.OnSaveChangesToCurrentRun();
}

// Returns 1 only when the file was written. Without a scene or a plot layer it returns 0 without a
// message; a failed write returns 0 after telling the user. The name and paths changed in the view
// state stay changed in both cases.
int CProjectFileWriter::WriteProjectFile(const std::string& path) {
  CGlobalSettings& settings = *m_context.settings;
  // A blank makes no XML name; the view goes on under the name the file is written with.
  ReplaceBlanksWithUnderscores(m_state.m_strProjectName, m_state.m_strProjectName);
  m_state.m_strGeometryFile =
      ProjectFileMeshPath(m_state.m_strGeometryFile, settings.projectBasePath);
  // Must come before FillContent, which copies the paths from the view state; in the other order
  // the file would record the paths from before the gathering.
  GatherShownFiles(path);

  CProjectFileContent content;
  if (!FillContent(content)) return 0;
  // The leading :: calls the free function that writes the content, not this method again.
  if (!::WriteProjectFile(content, m_state.m_strProjectName, path)) {
    ShowMessage(
        "The project file " + path + " may be write protected or used by other application.",
        kSaveErrorCaption, MessageButtons::Ok, MessageIcon::Exclamation);
    return 0;
  }
  return 1;
}

// Passes the shapefile, image and scatter point paths through GatherProjectFiles and takes back
// what it returns, so the view goes on with the same paths that are written. The mesh and results
// paths are not part of this.
void CProjectFileWriter::GatherShownFiles(const std::string& path) {
  CShownFiles shown;
  shown.shapeFiles = m_state.m_shapePaths;
  shown.imagePath = m_image.m_strImageFile;
  shown.scatterPointsPath = m_state.m_strPointDataFile;
  CShownFiles gathered = GatherProjectFiles(shown, m_state.m_strOpenProject, path);
  m_state.m_shapePaths = std::move(gathered.shapeFiles);
  m_image.m_strImageFile = std::move(gathered.imagePath);
  m_state.m_strPointDataFile = std::move(gathered.scatterPointsPath);
}

// False when there is no scene or no current plot layer. The paths and the extent are filled in by
// then, but the caller drops the content, so no half-filled file is written.
bool CProjectFileWriter::FillContent(CProjectFileContent& content) const {
  const CGlobalSettings& settings = *m_context.settings;
  content.files.meshPath = m_state.m_strGeometryFile;
  content.files.flowPath = m_state.m_strFlowResultsFile;
  content.files.sedimentPath = m_state.m_strSedimentResultsFile;
  content.files.bitmapPath = m_image.m_strImageFile;
  content.files.scatterPointsPath = m_state.m_strPointDataFile;

  CScene* scene = m_context.scene;
  content.view.xMin = m_state.m_dXMin;
  content.view.xMax = m_state.m_dXMax;
  content.view.yMin = m_state.m_dYMin;
  content.view.yMax = m_state.m_dYMax;
  if (scene) {
    content.view.rotationX = scene->GetRotationX();
    content.view.rotationY = scene->GetRotationY();
    content.view.rotationZ = scene->GetRotationZ();
  }

  const CPlotLayer* layer = scene ? scene->GetCurrentPlotLayer() : nullptr;
  // This test also covers a missing scene, which is why the scene is used below without another
  // check.
  if (!layer) return false;

  CProjectFileGeneral& general = content.general;
  general.light = scene->GetLighting();
  general.frame = scene->GetFrame3D();
  general.texture = scene->GetTexturing();
  general.scatterPoints = scene->GetScatterShown();
  if (const CBackgroundImage* image = scene->GetBackgroundImage())
    general.image = image->GetShown();
  general.time = LabelShown(*scene, kTimeLabel);
  general.title = LabelShown(*scene, kTitleLabel);
  general.axis = settings.showAxes;
  FillLayerSections(*layer, content);
  // Without a legend its section keeps the default values of the content structure.
  if (const CColorLegend* legend = scene->GetColorLegend()) {
    general.legend = legend->GetVisible();
    FillLegend(*legend, content.legend);
  }

  CProjectFileVariable& variable = content.variable;
  // The run names and the model mode are stored with the variable because the reader needs them to
  // find moved results files and to tell their kind from the file name.
  variable.variableName = settings.variableName;
  variable.variableParent = settings.variableParent;
  variable.flowRun = settings.flowRunName;
  variable.sedimentRun = settings.sedimentRunName;
  variable.meshRun = settings.meshRunName;
  variable.plan2D = scene->GetPlanView();
  variable.workingModule = settings.modelMode;
  variable.mapping = scene->GetImageMapping();
  // These are the paths left by GatherShownFiles, without extension as the reader expects them.
  content.shapeFiles = m_state.m_shapePaths;
  return true;
}
