/*
 * Runs the background image's commands: it loads a picture, shifts, scales and turns the window
 * cut from its plane, and works out the transform from that plane to the map. The image window and
 * the fitted transform live in the placement, the angle and flags in the global settings, and the
 * tool mode and pick counter in the shared tool state. Loading has to come first, since it sets
 * the window, the home window and the two reference points that the later steps start from. A
 * toolbar step only refits the transform over the mesh as it stands, whereas two picked points, or
 * a stored mapping, move the case data into the image's plane.
 */
#include "view/ImageCommands.h"

#include <optional>

#include "dialogs/MapBackgroundImageValues.h"
#include "dialogs/TransformImageCoordinatesValues.h"
#include "dialogs/TransformationSettingsValues.h"
#include "formats/GeoreferenceFile.h"
#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MapTransform.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "project/Project.h"
#include "project/ProjectFileSupport.h"
#include "project/ProjectList.h"
#include "render/BackgroundImage.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ExtentSteps.h"
#include "view/ImageDialogsHost.h"
#include "view/ImageGeoreference.h"
#include "view/ShapeCommands.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewFrame.h"
#include "view/ViewState.h"
#include "view/tools/ImagePanTool.h"
#include "view/tools/PanTool.h"
#include "view/tools/ReferencePointTool.h"
#include "view/tools/ToolTable.h"

namespace {

// A fit re-expresses just the mesh block and the scatter set with these ids; ApplyFitToCaseData
// looks up no others.
constexpr int kMainBlockId = 0;
constexpr int kScatterSetId = 0;

// Cuts four characters whatever they are, which suits the three-letter extensions of the import
// filter: "map.bmp" gives "map". A path of fewer than four characters gives an empty string;
// without the test the unsigned subtraction would wrap round and return the whole path.
std::string WithoutExtension(const std::string& path) {
  return path.substr(0, path.size() >= 4 ? path.size() - 4 : 0);
}

}  // namespace

// Members are initialised in the order the header declares them, not in the order of this list.
// m_placement must therefore stay declared ahead of m_panDrag, and m_panDrag ahead of m_panTool,
// because each is handed to the next one's constructor.
CImageCommands::CImageCommands(CViewContext& context, CViewState& state, CToolState& toolState,
                               CShapeCommands& shapes, CVariableDisplay& display,
                               IImageDialogsHost& host)
    : m_context(context),
      m_state(state),
      m_toolState(toolState),
      m_shapes(shapes),
      m_display(display),
      m_host(host),
      m_panDrag(
          std::make_unique<CPanTool>(context, state, m_placement, toolState, CPanTool::kImageOnly)),
      m_panTool(std::make_unique<CImagePanTool>(*m_panDrag, *this, toolState)),
      m_referenceTool(std::make_unique<CReferencePointTool>(*this)) {}

// Defined here because the header only forward-declares the tool classes, and unique_ptr needs the
// complete types to delete them.
CImageCommands::~CImageCommands() = default;

// The handlers capture this object by pointer, so it has to outlive the router's use of them.
void CImageCommands::Register(CCommandRouter& router) {
  // The import keeps the shared rule of the commands that need data loaded.
  router.Register(kFileImportBitmapImage, [this] { OnFileImportBitmapImage(); });
  const auto step = [this](CCmdUI& ui) { OnUpdateImageStep(ui); };
  router.Register(
      kZoomInImage, [this] { OnZoomInImage(); }, step);
  router.Register(
      kZoomOutImage, [this] { OnZoomOutImage(); }, step);
  router.Register(
      kRotateImageAnticlockwise, [this] { OnRotateAnticlockwise(); }, step);
  router.Register(
      kRotateImageClockwise, [this] { OnRotateClockwise(); }, step);
  router.Register(
      kMoveImageLeft, [this] { OnMoveLeft(); }, step);
  router.Register(
      kMoveImageRight, [this] { OnMoveRight(); }, step);
  router.Register(
      kMoveImageUpward, [this] { OnMoveUpward(); }, step);
  router.Register(
      kMoveImageDownward, [this] { OnMoveDownward(); }, step);
  router.Register(
      kTransformCoordinates, [this] { OnTransformCoordinates(); }, step);
  router.Register(
      kSetImageEditingProperties, [this] { OnSetEditingProperties(); }, step);
  router.Register(
      kPanImage, [this] { OnPanImage(); }, [this](CCmdUI& ui) { OnUpdatePanImage(ui); });
  const auto reference = [this](CCmdUI& ui) { OnUpdateSelectReferencePoint(ui); };
  router.Register(
      kSelectReferencePoint, [this] { OnSelectReferencePoint(); }, reference);
  router.Register(
      kDeleteImage, [this] { OnDeleteImage(); }, reference);
  router.Register(
      kShowHideImage, [this] { OnShowHideImage(); },
      [this](CCmdUI& ui) { OnUpdateShowHideImage(ui); });
}

// The tools remain owned by this object, so it must also outlive the table's use of them.
void CImageCommands::RegisterTools(CToolTable& table) {
  table.Register(kToolPanImage, *m_panTool);
  table.Register(kToolSelectReferencePoint, *m_referenceTool);
}

// Reads 0 before a pair and 1 after its first point; OnReferencePointReleased puts it back to 0
// with the second point, so a finished pair does not read as 2.
int CImageCommands::PickedPointCount() const { return m_toolState.m_nToolStage; }

bool CImageCommands::ImageShown() const {
  const CBackgroundImage* image = m_context.scene ? m_context.scene->GetBackgroundImage() : nullptr;
  return image && image->GetShown() != 0;
}

// --- loading ----------------------------------------------------------------------------

void CImageCommands::OnFileImportBitmapImage() {
  FileDialogRequest request;
  request.title = "Open an Image File";
  request.defaultExtension = "Image";
  request.filter =
      "Bitmap Files (*.bmp)|*.bmp| JPEG File (*.jpg)|*.jpg| Graphical Interchange Format File "
      "(*.gif)|*.gif| Windows Meta File (*.wmf)|*.wmf| Enhanced Meta File (*.emf)|*.emf| ICON "
      "File (*.ico)|*.ico||";
  // Cancelling leaves the present image and its fit as they are.
  const std::optional<std::string> path = AskOpenFileName(request);
  if (!path) return;
  CWaitCursor wait;
  LoadBackgroundImage(*path);
  m_display.RefreshVariableDisplay();
}

void CImageCommands::LoadBackgroundImage(const std::string& path) {
  CGlobalSettings& settings = *m_context.settings;
  CWaitCursor wait;
  CBackgroundImage* image = m_context.scene ? m_context.scene->GetBackgroundImage() : nullptr;
  if (image && m_host.LoadBitmap(*image, path)) {
    settings.imageLoaded = 1;
    // A ".grm" read below leaves this at 0. A step or a two-point fit sets it to 1, and that is
    // what makes Transform Coordinates write the file.
    settings.georeferenced = 0;
    settings.imagePath = path;
    m_placement.m_strImageFile = path;
    // Taken only now: a refused file must not become the place the shown image's fit is saved.
    m_placement.m_strImageBase = WithoutExtension(path);
    const std::array<double, 4>& extent = image->GetExtent();
    // A fresh image starts with the window, its home and the pan's press window all on the full
    // picture; ReadGeoreference may then replace them.
    m_placement.m_dImageRect = m_placement.m_dImageExtent = m_toolState.m_dPressImageRect = extent;
    // The extent is ordered x min, x max, y min, y max, but the reference points are x, y pairs,
    // hence the crossed indices. An extent of {0, 800, 0, 600} gives the opposite corners (0, 0)
    // and (800, 600).
    m_reference = {extent[0], extent[2], extent[1], extent[3]};
    settings.hasImage = 1;
    ReadGeoreference(m_placement.m_strImageBase + ".grm");
  }
  // The tree is rebuilt whether or not the bitmap could be loaded.
  if (CProject* project =
          m_context.projects ? m_context.projects->GetProject(settings.projectBasePath) : nullptr)
    project->RebuildProjectTree();
}

// A missing or unusable file leaves the image on its pixels and the transform as it was.
void CImageCommands::ReadGeoreference(const std::string& path) {
  const std::optional<CGeoreference> read = ReadGeoreferenceFile(path);
  if (!read) return;
  CGlobalSettings& settings = *m_context.settings;
  m_placement.m_dImageRect = {read->left, read->right, read->bottom, read->top};
  settings.imageAngle = read->imageAngle;
  m_placement.m_dImageX0 = read->geoX0, m_placement.m_dImageY0 = read->geoY0;
  m_placement.m_dImageCos = read->geoCos, m_placement.m_dImageSin = read->geoSin;
  settings.mappingType = read->mappingType;

  // Needs no null test: LoadBackgroundImage, the one caller, gets here only with an image it took
  // from this scene.
  CScene& scene = *m_context.scene;
  // The file's angle is added to the turn the view already has, unless the two are equal. With 30
  // in the file, a view at 10 goes to 40, while a view already at 30 stays there instead of going
  // to 60.
  const double turned = scene.GetRotationZ();
  scene.SetRotationZ(turned == settings.imageAngle ? settings.imageAngle
                                                   : settings.imageAngle + turned);
  // The settings must hold the transform before ApplyFitToCaseData runs, since that method moves
  // the data but does not store the transform there.
  settings.geoX0 = m_placement.m_dImageX0, settings.geoY0 = m_placement.m_dImageY0;
  settings.geoCos = m_placement.m_dImageCos, settings.geoSin = m_placement.m_dImageSin;
  if (settings.mappingType != 0) {
    // As after a fit by two points: the data extent follows the mesh into the image's frame,
    // else the mesh would be drawn by the extent of the frame it left.
    ApplyFitToCaseData(true);
    scene.SetImageMapping(0);
  } else {
    // The image keeps the place it was given; the mesh and the origin stay in their frame.
    m_placement.m_dImageExtent = m_toolState.m_dPressImageRect = m_placement.m_dImageRect;
  }
}

// The order matters: the mesh changes frame first, its extent is then measured from the moved
// nodes, and the origin and view window are set from the placement last. Without a mesh the
// origin, view, scatter points and shapes are still brought over. Callers must already have put
// the same transform into both the placement and the settings.
void CImageCommands::ApplyFitToCaseData(bool meshExtent) {
  CGlobalSettings& settings = *m_context.settings;
  CViewState& s = m_state;
  CScene& scene = *m_context.scene;
  CCaseData* caseData = MainCaseData(m_context.dataStore);
  CMeshBlock* mesh = caseData ? caseData->PeekMeshBlockById(kMainBlockId) : nullptr;
  if (mesh)
    mesh->ChangeLocalFrame(m_placement.m_dImageX0, m_placement.m_dImageY0, m_placement.m_dImageCos,
                           m_placement.m_dImageSin);
  if (mesh && meshExtent)
    scene.ComputeDataExtent(mesh->Nodes().data(), mesh->ni, mesh->nj, mesh->nk, settings.originZ);

  const std::array<double, 4>& home = m_placement.m_dImageExtent;
  const std::array<double, 4>& window = m_placement.m_dImageRect;
  settings.modelXMin = home[0], settings.modelXMax = home[1];
  settings.modelYMin = home[2], settings.modelYMax = home[3];
  // The data now lie in the image's plane: the origin is its home corner.
  settings.originX = home[0], settings.originY = home[2];
  settings.viewXMin = window[0], settings.viewXMax = window[1];
  settings.viewYMin = window[2], settings.viewYMax = window[3];
  // The view window is kept relative to the origin. A home window of {100, 900, 50, 650} puts the
  // origin at (100, 50), so an image window of {300, 700, 200, 500} becomes x 200 to 600 and y 150
  // to 450. ImageToModel adds the origin back.
  s.m_dXMin = window[0] - settings.originX, s.m_dXMax = window[1] - settings.originX;
  s.m_dYMin = window[2] - settings.originY, s.m_dYMax = window[3] - settings.originY;
  UpdateAxesSize(m_context, s);

  if (CScatterPointSet* points =
          caseData ? caseData->GetScatterPointSetById(kScatterSetId) : nullptr) {
    points->ChangeLocalFrame(m_placement.m_dImageX0, m_placement.m_dImageY0,
                             m_placement.m_dImageCos, m_placement.m_dImageSin);
    // Handed to the scene again after the change of frame, so that it gets the new coordinates.
    scene.SetScatterPoints(points->points.data(), points->pointCount);
  }
  if (CProject* project =
          m_context.projects ? m_context.projects->GetProject(settings.projectBasePath) : nullptr) {
    // The shapes are transformed before they are bound again, so the binding follows their new
    // coordinates.
    project->ReTransformShapes();
    m_shapes.RebindShapes();
  }
}

// --- the Image Editing steps ------------------------------------------------------------

void CImageCommands::ScaleImage(double direction) {
  // The step is a percentage of the window's size, applied at each side, so the width changes by
  // twice that. With a step of 10, a window from 0 to 100 becomes -10 to 110 for direction 1, and
  // the image looks smaller; direction -1 gives 10 to 90. The home window is scaled by the same
  // percentage, so Zoom to Full Size keeps the new proportion of image to mesh.
  const double percent = m_placement.m_dImageZoomStep * 0.01;
  for (std::array<double, 4>* window : {&m_placement.m_dImageRect, &m_placement.m_dImageExtent}) {
    std::array<double, 4>& w = *window;
    const double dx = (w[1] - w[0]) * percent, dy = (w[3] - w[2]) * percent;
    w = {w[0] - direction * dx, w[1] + direction * dx, w[2] - direction * dy,
         w[3] + direction * dy};
  }
  AfterStep();
}

// It is the window that moves, so the image appears to go the opposite way: Move Left passes dx =
// 1, and with the step of 10 a window from 0 to 100 becomes 10 to 110. The step is in units of the
// image plane and does not shrink as the view is zoomed in.
void CImageCommands::MoveImage(double dx, double dy) {
  const double step = m_placement.m_dImageMoveStep;
  for (std::array<double, 4>* window : {&m_placement.m_dImageRect, &m_placement.m_dImageExtent}) {
    std::array<double, 4>& w = *window;
    w = {w[0] + dx * step, w[1] + dx * step, w[2] + dy * step, w[3] + dy * step};
  }
  AfterStep();
}

// Turning changes the angle alone; the image window stays, and the refit in AfterStep picks the
// angle up through the image's projection.
void CImageCommands::OnRotateAnticlockwise() {
  m_context.settings->imageAngle += m_placement.m_dImageRotateStep;
  AfterStep();
}

void CImageCommands::OnRotateClockwise() {
  m_context.settings->imageAngle -= m_placement.m_dImageRotateStep;
  AfterStep();
}

// Ends panning or point picking, then refits before drawing. The refit projects from the current
// placement itself, so it does not need the redraw to have happened.
void CImageCommands::AfterStep() {
  m_toolState.m_nToolMode = kToolNone;
  UpdateImageTransform();
  m_context.surface->Redraw();
}

void CImageCommands::OnPanImage() { m_toolState.m_nToolMode = kToolPanImage; }

void CImageCommands::OnSelectReferencePoint() {
  m_toolState.m_nToolMode = kToolSelectReferencePoint;
}

void CImageCommands::OnSetEditingProperties() {
  CTransformationSettingsValues values(m_placement.m_dImageZoomStep, m_placement.m_dImageRotateStep,
                                       m_placement.m_dImageMoveStep);
  // The new steps are taken only after OK and count from the next toolbar click; the image itself
  // does not move.
  if (!m_host.RunTransformationSettings(values)) return;
  m_placement.m_dImageZoomStep = values.ScalingStep();
  m_placement.m_dImageRotateStep = values.RotateStep();
  m_placement.m_dImageMoveStep = values.TranslationStep();
}

// The image object is hidden and stays in the scene, where a later import loads into it again.
// Clearing imageLoaded is what disables Show/Hide Image.
void CImageCommands::OnDeleteImage() {
  m_placement.m_strImageFile.clear();
  m_context.settings->imagePath.clear();
  if (CBackgroundImage* image = m_context.scene ? m_context.scene->GetBackgroundImage() : nullptr)
    image->SetShowFlagOrItemNumber(0);
  m_context.settings->imageLoaded = 0;
}

// imageLoaded is left alone here, so a hidden image can be shown again.
void CImageCommands::OnShowHideImage() {
  CBackgroundImage* image = m_context.scene ? m_context.scene->GetBackgroundImage() : nullptr;
  if (!image) return;
  image->SetShowFlagOrItemNumber(image->GetShown() ? 0 : 1);
  m_context.surface->Redraw();
}

void CImageCommands::OnTransformCoordinates() {
  CGlobalSettings& settings = *m_context.settings;
  // The fit is saved before the dialog opens, and a failed write ends the command there. A
  // successful write also copies the placement's transform into the settings. Without a new fit
  // nothing is written and the dialog opens directly.
  if (settings.georeferenced == 1 && !WriteImageGeoreference(settings, m_placement)) {
    ShowMessage("The \".grm\" file may be write protected or used by other application.",
                "QOVA-GUI-File Save Error", MessageButtons::Ok, MessageIcon::Exclamation);
    return;
  }
  if (!m_context.scene) return;
  CMapBackgroundImageValues values(m_context.scene->GetImageMapping());
  if (!m_host.RunMapBackgroundImage(values)) return;
  m_context.scene->SetImageMapping(values.Mapping());
  m_context.surface->Redraw();
}

// --- update rules -----------------------------------------------------------------------

void CImageCommands::OnUpdateImageStep(CCmdUI& ui) const {
  ui.Enable(m_context.settings->dataLoaded != 0 && ImageShown());
}

void CImageCommands::OnUpdatePanImage(CCmdUI& ui) const {
  OnUpdateImageStep(ui);
  ui.SetCheck(m_toolState.m_nToolMode == kToolPanImage);
}

void CImageCommands::OnUpdateSelectReferencePoint(CCmdUI& ui) const {
  OnUpdateImageStep(ui);
  ui.SetCheck(m_toolState.m_nToolMode == kToolSelectReferencePoint);
}

void CImageCommands::OnUpdateShowHideImage(CCmdUI& ui) const {
  // Tests imageLoaded and not ImageShown, because a command that needed the image visible could
  // never bring a hidden one back.
  ui.Enable(m_context.settings->dataLoaded != 0 && m_context.settings->imageLoaded != 0);
  ui.SetCheck(ImageShown());
}

// --- the fits ---------------------------------------------------------------------------

// Through the image's projection of the window as it now stands (not as last drawn: the fit
// follows the step just taken), then back through the scene's projection of the view extent.
bool CImageCommands::ImageToModel(double imageX, double imageY, double& modelX, double& modelY) {
  // Goes from the image plane to a window point and from there to the mesh's world, so it finds
  // the model point that lies under a given image point on screen. A false return leaves modelX
  // and modelY unwritten.
  CScene* scene = m_context.scene;
  CBackgroundImage* image = scene ? scene->GetBackgroundImage() : nullptr;
  if (!image) return false;
  CGlobalSettings& settings = *m_context.settings;
  const std::array<double, 4>& w = m_placement.m_dImageRect;
  image->ComputeProjection(w[0], w[1], w[2], w[3], ImageClientWindow(settings),
                           settings.imageAngle);
  double windowX = 0.0, windowY = 0.0;  // y from the bottom
  if (!image->WorldToScreen(imageX, imageY, windowX, windowY)) return false;
  ComputeViewProjection(*scene, settings, m_state);
  double x = 0.0, y = 0.0, z = 0.0;
  // The depth of 0.5 merely picks a point on the line of sight; the z that comes back is not used.
  if (!scene->WindowToWorld(windowX, windowY, 0.5, x, y, z)) return false;
  // The scene's coordinates are relative to the origin: with an origin of 100, a world x of 250 is
  // the model x 350.
  modelX = x + settings.originX;
  modelY = y + settings.originY;
  return true;
}

// Asks where the two reference points now lie over the mesh, converts those places to map
// coordinates with the settings' transform, and solves the image's transform from the two pairs.
// The result goes to the placement alone; the mesh and the settings' transform stay, unlike in
// ComputeImageGeoreference. If a point cannot be projected or no fit comes out, the earlier
// transform and both flags remain.
void CImageCommands::UpdateImageTransform() {
  // The step's fit shares these arrays with the picked pair, so it overwrites whatever points were
  // held there.
  m_picked = m_reference;
  const MapTransform map = MapTransform::Of(m_context.settings);
  for (int p = 0; p < 2; ++p) {
    double x = 0.0, y = 0.0;
    if (!ImageToModel(m_picked[2 * p], m_picked[2 * p + 1], x, y)) return;
    map.ToMap(x, y, m_target[2 * p], m_target[2 * p + 1]);
  }
  const std::optional<MapTransform> fit =
      MapTransform::FromTwoPoints(m_picked[0], m_picked[1], m_picked[2], m_picked[3], m_target[0],
                                  m_target[1], m_target[2], m_target[3]);
  if (!fit) return;
  m_placement.m_dImageX0 = fit->x0, m_placement.m_dImageY0 = fit->y0;
  m_placement.m_dImageCos = fit->cosine, m_placement.m_dImageSin = fit->sine;
  m_context.settings->georeferenced = 1;
  m_context.settings->mappingType = 1;
}

void CImageCommands::OnReferencePointReleased(int x, int y) {
  const int index = m_toolState.m_nToolStage;
  // Keeps the index at 0 or 1, since 2 * index + 1 must stay within the four-element arrays;
  // ImageShown also establishes that the scene and its image exist for the lines below.
  if (!ImageShown() || index < 0 || index >= 2) return;
  CTransformImageCoordinatesValues values(index);
  // Cancelling leaves the counter as it was, so the next release asks for the same point again.
  if (!m_host.RunTransformImageCoordinates(values)) return;
  CGlobalSettings& settings = *m_context.settings;
  CBackgroundImage& image = *m_context.scene->GetBackgroundImage();
  const std::array<double, 4>& w = m_placement.m_dImageRect;
  // The window or angle may have changed since the last drawing, so the projection is set afresh
  // before the click is turned into an image point.
  image.ComputeProjection(w[0], w[1], w[2], w[3], ImageClientWindow(settings), settings.imageAngle);
  double imageX = 0.0, imageY = 0.0;
  image.ScreenToWorld(x, y, imageX, imageY);
  m_picked[2 * index] = imageX, m_picked[2 * index + 1] = imageY;
  image.SetControlPoint(index, imageX, imageY);
  image.SetShowControlPoints(1);
  m_context.surface->Redraw();
  m_target[2 * index] = values.WorldX(), m_target[2 * index + 1] = values.WorldY();
  // The mapping stays off while only one point of the pair is known; the second point turns it on
  // again below.
  settings.mappingType = 0;
  m_toolState.m_nToolStage = index + 1;
  if (m_toolState.m_nToolStage < 2) return;
  // Back to 0 so that the next release starts a new pair; the tool mode is not changed.
  m_toolState.m_nToolStage = 0;
  settings.mappingType = 1;
  ComputeImageGeoreference();
}

void CImageCommands::ComputeImageGeoreference() {
  const std::optional<MapTransform> fit =
      MapTransform::FromTwoPoints(m_picked[0], m_picked[1], m_picked[2], m_picked[3], m_target[0],
                                  m_target[1], m_target[2], m_target[3]);
  if (fit) {
    m_placement.m_dImageX0 = fit->x0, m_placement.m_dImageY0 = fit->y0;
    m_placement.m_dImageCos = fit->cosine, m_placement.m_dImageSin = fit->sine;
    // Stored in the settings before the data move, as ApplyFitToCaseData expects. When no fit
    // comes out, the data and the old transform stay and only the redraw follows.
    fit->ApplyTo(*m_context.settings);
    m_context.settings->georeferenced = 1;
    if (m_context.scene) ApplyFitToCaseData(true);
  }
  m_context.surface->Redraw();
}
