#include "view/ui/QOVA_GUIView.h"

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QPainter>
#include <QResizeEvent>
#include <QTimer>
#include <QWheelEvent>
#include <QWindow>
#include <array>
#include <cmath>
#include <utility>

#include "dialogs/ui/Graph2DZYX.h"
#include "dialogs/ui/PSDisplayPmt.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "platform/qt/QtFonts.h"
#include "render/DrawingResources.h"
#include "render/FramebufferPixels.h"
#include "render/ProjectionMatrices.h"
#include "render/Scene.h"
#include "view/CommandIds.h"
#include "view/CommandUpdates.h"
#include "view/DisplayOptionsFollowUp.h"
#include "view/FrameRules.h"
#include "view/KeptPicture.h"
#include "view/PagePlacement.h"
#include "view/PlaneResultsBinding.h"
#include "view/ToolCursor.h"
#include "view/ViewFrame.h"
#include "view/WindowProjection.h"
#include "view/tools/OverlayShapes.h"
#include "view/ui/AnalysisWindow.h"
#include "view/ui/CursorPictures.h"
#include "view/ui/FrameBars.h"
#include "view/ui/HistoryWindow.h"
#include "view/ui/OverlayPainting.h"
#include "view/ui/PictureBuffer.h"
#include "view/ui/ProbeWindow.h"
#include "view/ui/RunWindow.h"

namespace {

constexpr int kMeshTimerPeriod = 1000;
constexpr int kAnimationTimerPeriod = 300;

}  // namespace

struct CQOVA_GUIView::CWindowParts {
  QTimer* meshTimer = nullptr;
  QTimer* animationTimer = nullptr;
  CCursorPictures cursors;
  CQtFonts fonts;
  int shownCursor = 0;
  // The matrices the last picture was drawn with.
  CProjectionMatrices lastProjection;
  // The last picture and what it was drawn from.
  CPictureBuffer picture;
  CKeptPicture kept;
  // What the print job puts on its page; null for a blank page.
  QImage printPicture;
  // The GL names reserved in the view's context, handed to every scene drawn in it.
  DrawingResources resources;
  bool resourcesReserved = false;
  bool missingContextReported = false;
  bool closed = false;
};

CQOVA_GUIView::CQOVA_GUIView(QWidget* parent)
    : QOpenGLWidget(parent),
      m_pScene(std::make_unique<CScene>()),
      m_context{&m_data.Settings(), &m_data.DataStore(), &m_data.Projects(), m_pScene.get(), this},
      m_onTreeClick([this] { m_families->m_treeActions.OnUpdate(kTreeClickHint); }),
      m_families(std::make_unique<CViewFamilies>(*this, m_context, m_state, m_tools, m_router,
                                                 m_timerRoutes)),
      m_window(std::make_unique<CWindowParts>()) {
  m_context.fonts = &m_window->fonts;

  // The arrow and Delete keys reach the view once it has been clicked.
  setFocusPolicy(Qt::StrongFocus);

  auto makeTimer = [this](int id, int period, const char* name) {
    auto* timer = new QTimer(this);
    timer->setObjectName(name);
    timer->setInterval(period);
    connect(timer, &QTimer::timeout, this, [this, id] { OnTimer(id); });
    return timer;
  };
  m_window->meshTimer = makeTimer(kMeshTimer, kMeshTimerPeriod, "MeshTimer");
  m_window->animationTimer = makeTimer(kAnimationTimer, kAnimationTimerPeriod, "AnimationTimer");

  // The window's buffer is filled from the kept picture at every paint; nothing of it needs
  // clearing first.
  setUpdateBehavior(QOpenGLWidget::PartialUpdate);

  // The cursor follows the mouse tool wherever the mouse goes over the window.
  setMouseTracking(true);
  OnSetCursor();
}

CQOVA_GUIView::~CQOVA_GUIView() {
  m_families->m_runWindow->DestroyWizard();
  m_window->meshTimer->stop();
  m_window->animationTimer->stop();
  DeleteScene();
  ReleaseContextResources();
  // The base class destroys the context after this object is gone: no call back into it.
  if (context()) disconnect(context(), nullptr, this, nullptr);
}

void CQOVA_GUIView::SetMainFrame(IFrameBars* frame) {
  m_pMainFrame = frame;
  m_families->m_planeCommands.SetBar(frame ? frame->PlotControlBar() : nullptr);
  m_families->m_sections.SetBar(frame ? frame->CrossSectionBar() : nullptr);
  CGraph2DZYX* graph = frame ? frame->XYPlotGraph() : nullptr;
  m_families->m_sections.SetGraph(graph ? &graph->Model() : nullptr);
}

void CQOVA_GUIView::SetTreeClickHandler(std::function<void()> handler) {
  m_onTreeClick = std::move(handler);
}

void CQOVA_GUIView::SetTreeControls(ITreeControl* fileView, ITreeControl* variableView) {
  m_families->m_treeTarget.SetTreeControls(fileView, variableView);
  m_pFileViewTree = fileView;
  m_pVariableViewTree = variableView;
}

void CQOVA_GUIView::SetDocumentTitleHandler(std::function<void(const std::string&)> handler) {
  m_setDocumentTitle = std::move(handler);
}

void CQOVA_GUIView::SetDocumentTitle(const std::string& title) {
  if (m_setDocumentTitle) m_setDocumentTitle(title);
}

void CQOVA_GUIView::OnViewModelView() {
  if (m_pMainFrame)
    m_pMainFrame->ShowControlBar(FrameBars::kFileView,
                                 !m_pMainFrame->IsBarShown(FrameBars::kFileView));
  m_families->m_treeTarget.ShowModelView();
}

void CQOVA_GUIView::OnUpdateViewModelView(CCmdUI& ui) const {
  ui.SetCheck(m_pMainFrame && m_pMainFrame->IsBarShown(FrameBars::kFileView));
}

void CQOVA_GUIView::OnInitialUpdate() { m_families->m_project.OnInitialUpdate(); }

void CQOVA_GUIView::OnUpdate(int hint) {
  if (hint == kTreeClickHint && m_onTreeClick) m_onTreeClick();
}

void CQOVA_GUIView::OnDraw() {
  m_window->kept.Forget();
  repaint();
}

void CQOVA_GUIView::OnTimer(int id) {
  // The animation steps the scene, whose data an activation is replacing.
  if (id == kAnimationTimer && m_state.m_bActivating) return;
  m_timerRoutes.Dispatch(id);
}

void CQOVA_GUIView::OnSetCursor() {
  const CursorShape& shape =
      CursorForToolMode(m_tools.m_nToolMode, m_tools.m_nToolStage, m_tools.m_nRectangleStage);
  if (shape.resource == m_window->shownCursor) return;
  setCursor(m_window->cursors.Cursor(shape));
  m_window->shownCursor = shape.resource;
}

void CQOVA_GUIView::OnFileSaveProjectFile() { m_families->m_projectWriter.OnFileSaveProjectFile(); }

void CQOVA_GUIView::WriteOpenProjectFile() { m_families->m_project.WriteOpenProjectFile(); }

void CQOVA_GUIView::DestroyWindow() {
  if (m_window->closed) return;
  m_window->closed = true;
  OnFileSaveProjectFile();
  m_window->meshTimer->stop();
  m_window->animationTimer->stop();
  DeleteScene();
  ReleaseContextResources();
}

void CQOVA_GUIView::OnViewIncreasinglyZoomIn() { m_families->m_zoom.OnViewIncreasinglyZoomIn(); }

void CQOVA_GUIView::OnViewIncreasinglyZoomOut() { m_families->m_zoom.OnViewIncreasinglyZoomOut(); }

int CQOVA_GUIView::Load3DConcentrationResults(const std::string& path) {
  return ::Load3DConcentrationResults(m_context, m_state, m_families->m_planeLayers, path);
}

void CQOVA_GUIView::RefreshVariableDisplay() {
  m_families->m_variableDisplay.RefreshVariableDisplay();
}

void CQOVA_GUIView::OnUpdateNeedsData(CCmdUI& ui) const {
  ::OnUpdateNeedsData(m_data.Settings(), ui);
}

bool CQOVA_GUIView::OnPreparePrinting() {
  m_window->printPicture = QImage();
  if (!SceneShowsData()) return true;
  if (isValid()) m_window->printPicture = grabFramebuffer();
  if (!m_window->printPicture.isNull()) return true;
  ShowMessage("Error: unable to create the OpenGL rendering context.\nNothing will be drawn.",
              "Error", MessageButtons::Ok, MessageIcon::Stop);
  return false;
}

void CQOVA_GUIView::OnPrint(QPainter& painter, const QRect& page) {
  const QImage& picture = m_window->printPicture;
  if (picture.isNull()) return;
  const PagePlacement place =
      PlaceOnPage(picture.width(), picture.height(), page.width(), page.height());
  painter.drawImage(
      QRect(page.left() + place.left, page.top() + place.top, place.width, place.height), picture,
      picture.rect());
}

void CQOVA_GUIView::OnViewOptions() { OpenDisplayOptions(CPSDisplayPmt::kGeneralPage); }

void CQOVA_GUIView::OpenDisplayOptions(int startPage) {
  if (!m_pScene) return;
  CGlobalSettings& settings = m_data.Settings();
  CPSDisplayPmt sheet("Display Options", startPage, m_pScene.get(), settings.modelMode, this);
  if (sheet.exec() != QDialog::Accepted) return;
  const CPlaneState& shown = m_families->m_planeLayers.State();
  PlaneLayers planes{shown.m_ppPlaneLayersIJ,
                     shown.m_ppPlaneLayersJK,
                     shown.m_ppPlaneLayersKI,
                     {shown.m_nPlaneIJ, shown.m_nPlaneJK, shown.m_nPlaneKI},
                     shown.m_nPlaneOrientation,
                     {shown.m_pWorkingPlaneIJ, shown.m_pWorkingPlaneJK, shown.m_pWorkingPlaneKI}};
  AfterDisplayOptionsAccepted(*m_pScene, m_data.DataStore(), settings, m_state.m_nHistoryRange,
                              planes);
  OnDraw();
}

int CQOVA_GUIView::OnDisplayOptionsApplied(int, int) {
  if (m_pScene) AfterDisplayOptionsApplied(*m_pScene, m_data.DataStore(), m_data.Settings());
  OnDraw();
  return 0;
}

int CQOVA_GUIView::OnRedrawRequest(int, int) {
  OnDraw();
  return 0;
}
void CQOVA_GUIView::OnTextLabelChanged(CTextLabel* edited) {
  m_families->m_toggles.OnTextLabelChanged(edited);
}

bool CQOVA_GUIView::RunAddTextDialog(CTextLabel* label) {
  return m_families->m_analysisWindow->RunAddTextDialog(
      label, [this](CTextLabel* edited) { OnTextLabelChanged(edited); });
}

void CQOVA_GUIView::RunBedChangeVolumeDialog(double deposition, double erosion, double area) {
  m_families->m_analysisWindow->RunBedChangeVolumeDialog(deposition, erosion, area);
}

void CQOVA_GUIView::OnViewZoomToFullSize() { m_families->m_zoom.OnViewZoomToFullSize(); }

void CQOVA_GUIView::ScreenToWorld(const double& x, const double& y, double* worldX, double* worldY,
                                  double* worldZ) {
  UnprojectFromWindow(x, m_data.Settings().clientHeight - y, *worldX, *worldY, *worldZ);
}

void CQOVA_GUIView::WorldToScreen(const double& x, const double& y, double* screenX,
                                  double* screenY, double* screenZ) {
  ProjectToWindow(x, y, *screenX, *screenY, *screenZ);
}

bool CQOVA_GUIView::ClientToWorld(int x, int y, double& worldX, double& worldY, double& worldZ) {
  return UnprojectFromWindow(x, m_data.Settings().clientHeight - y, worldX, worldY, worldZ);
}

void CQOVA_GUIView::Redraw() { OnDraw(); }

void CQOVA_GUIView::ScreenToWorld(int x, int y, double& worldX, double& worldY) {
  double worldZ = 0.0;
  UnprojectFromWindow(x, m_data.Settings().clientHeight - y, worldX, worldY, worldZ);
}

void CQOVA_GUIView::WorldToScreen(double worldX, double worldY, int& x, int& y) {
  double screenX = 0.0, screenY = 0.0, screenZ = 0.0;
  if (!ProjectToWindow(worldX, worldY, screenX, screenY, screenZ)) return;
  x = static_cast<int>(std::lround(screenX));
  y = m_data.Settings().clientHeight - static_cast<int>(std::lround(screenY));
}

// With data shown, the scene's projection of the view extent is worked out again, so that a
// conversion belongs to the picture on the screen whatever was drawn in between; before that,
// the matrices of the last picture are the ones on the screen.
bool CQOVA_GUIView::ProjectToWindow(double x, double y, double& windowX, double& windowY,
                                    double& windowZ) {
  if (!SceneShowsData())
    return WorldToWindow(m_window->lastProjection, x, y, &windowX, &windowY, &windowZ);
  ComputeViewProjection(*m_pScene, m_data.Settings(), m_state);
  return m_pScene->WorldToWindow(x, y, 0.5, windowX, windowY, windowZ) != 0;
}

bool CQOVA_GUIView::UnprojectFromWindow(double windowX, double windowY, double& x, double& y,
                                        double& z) {
  if (!SceneShowsData()) {
    const int height = m_data.Settings().clientHeight;
    return WindowToWorld(m_window->lastProjection, height, windowX, height - windowY, &x, &y, &z);
  }
  ComputeViewProjection(*m_pScene, m_data.Settings(), m_state);
  return m_pScene->WindowToWorld(windowX, windowY, 0.5, x, y, z) != 0;
}

int CQOVA_GUIView::ClientWidth() const { return m_data.Settings().clientWidth; }

int CQOVA_GUIView::ClientHeight() const { return m_data.Settings().clientHeight; }

void CQOVA_GUIView::MakeCurrent() { makeCurrent(); }

bool CQOVA_GUIView::RestartTimer(int id) {
  QTimer* timer = id == kMeshTimer        ? m_window->meshTimer
                  : id == kAnimationTimer ? m_window->animationTimer
                                          : nullptr;
  if (!timer) return false;
  timer->start();  // a running timer starts its period again
  return true;
}

// The window's buffer as a paint leaves it: the kept picture, or, when a redraw asked for one
// that no paint has drawn yet (a repaint inside a command can wait for the event loop), that
// picture drawn now, as the paint will show it. A grab would draw every time.
bool CQOVA_GUIView::ReadPicture(BitmapImage& picture) {
  if (!isValid()) return false;
  makeCurrent();
  PaintPicture();
  const CGlobalSettings& settings = m_data.Settings();
  ReadFramebufferPixels(settings.clientWidth, settings.clientHeight, picture);
  return true;
}

int CQOVA_GUIView::ActivateDataSet(const int& kind, const std::string& file, const int& stage) {
  return m_families->m_activation.ActivateDataSet(kind, file, stage);
}

void CQOVA_GUIView::CloseHistoryPlayer() { m_families->m_historyWindow->DestroyHistoryPlayer(); }

void CQOVA_GUIView::CloseDataProbe() { m_families->m_probeWindow->DestroyProbe(); }

void CQOVA_GUIView::SetCasePaneText(const std::string& text) {
  if (m_pMainFrame) m_pMainFrame->SetCasePaneText(QString::fromStdString(text));
}

void CQOVA_GUIView::Show3DPlotControlBar(bool shown) {
  if (m_pMainFrame) m_pMainFrame->ShowControlBar(FrameBars::kPlotControl, shown);
}

bool CQOVA_GUIView::RestartMeshTimer() { return RestartTimer(kMeshTimer); }

void CQOVA_GUIView::initializeGL() {
  m_window->kept.Forget();
  m_window->resourcesReserved = ReserveDrawingResources(m_window->resources);
  if (m_pScene) m_pScene->SetDrawingResources(m_window->resources);
  // The context can go before the widget does (a window moved to another screen).
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
          &CQOVA_GUIView::ReleaseContextResources, Qt::UniqueConnection);
  if (m_pScene && !m_pScene->LoadDefaultTextures())
    ShowMessage("Error: unable to load texture file", "QOVA_GUI", MessageButtons::Ok,
                MessageIcon::Exclamation);
  if (!m_window->closed) m_window->animationTimer->start();
}

void CQOVA_GUIView::resizeGL(int width, int height) {
  // Only the size is kept (and the axes frame's layout redone); the next picture sets its
  // viewport from it.
  const qreal ratio = devicePixelRatioF();
  m_data.Settings().clientWidth = static_cast<int>(std::lround(width * ratio));
  m_data.Settings().clientHeight = static_cast<int>(std::lround(height * ratio));
  m_window->kept.Forget();
  if (m_pScene && m_pScene->GetAxesFrame())
    m_pScene->GetAxesFrame()->UpdateLayout(ClientWindow(m_data.Settings()));
}

// The scene is drawn only when something it shows changed since the last picture; a paint of
// the window alone (an expose, an activation, a menu closed over it) copies the kept picture.
// While an activation replaces the data under the scene the window keeps its last picture too.
void CQOVA_GUIView::paintGL() {
  PaintPicture();
  PaintToolOverlay();
}

void CQOVA_GUIView::PaintPicture() {
  const GLuint window = defaultFramebufferObject();
  if (!m_state.m_bActivating &&
      !m_window->kept.Shows(ViewPictureSource(m_pScene.get(), m_data.Settings(), m_state,
                                              m_families->m_images.Placement()))) {
    if (!DrawPicture()) {
      Render();  // no buffer of its own: straight into the window, at every paint
      return;
    }
  }
  m_window->picture.CopyInto(window);
}

void CQOVA_GUIView::PaintToolOverlay() {
  COverlayShapes shapes;
  m_families->m_mouse.DrawOverlay(shapes);
  if (shapes.IsEmpty()) return;
  // The painter leaves GL state of its own behind (its shader program among it); the scene's
  // next frame must find the state its last one left.
  PushDrawingState();
  {
    QPainter painter(this);
    PaintOverlay(painter, shapes, devicePixelRatioF());
  }
  PopDrawingState();
  QOpenGLContext::currentContext()->functions()->glUseProgram(0);
}

bool CQOVA_GUIView::DrawPicture() {
  // The size of the window's own buffer, which the picture is copied into.
  const QSize size = this->size() * devicePixelRatio();
  if (!m_window->picture.Begin(size, format().samples(), defaultFramebufferObject())) {
    m_window->kept.Forget();
    return false;
  }
  Render();
  m_window->kept.Keep(ViewPictureSource(m_pScene.get(), m_data.Settings(), m_state,
                                        m_families->m_images.Placement()));
  return true;
}

void CQOVA_GUIView::Render() {
  // Every picture starts white, so nothing of an earlier one survives.
  ClearView(1.0f, 1.0f, 1.0f);
  if (SceneShowsData()) {
    const FrameSettings frame =
        PrepareViewFrame(*m_pScene, m_data.Settings(), m_state, m_families->m_images.Placement());
    // The picture lies behind the mesh, in its own window, in the plan view only.
    const std::array<double, 4>& image = m_families->m_images.Placement().m_dImageRect;
    m_pScene->DrawBackgroundImage(frame, image[0], image[1], image[2], image[3]);
    m_pScene->Render(frame);
    FollowBankErosionGroup(*m_pScene, frame);
  }
  m_window->lastProjection = ReadCurrentProjection();
}

void CQOVA_GUIView::showEvent(QShowEvent* event) {
  QOpenGLWidget::showEvent(event);
  ReportMissingContext();
}

void CQOVA_GUIView::resizeEvent(QResizeEvent* event) {
  QOpenGLWidget::resizeEvent(event);
  // Known before the first paint: a case opened as the window appears lays out its legend and
  // titles in the window's size.
  const qreal ratio = devicePixelRatioF();
  m_data.Settings().clientWidth = static_cast<int>(std::lround(event->size().width() * ratio));
  m_data.Settings().clientHeight = static_cast<int>(std::lround(event->size().height() * ratio));
  ReportMissingContext();
}

void CQOVA_GUIView::enterEvent(QEnterEvent* event) {
  QOpenGLWidget::enterEvent(event);
  OnSetCursor();
}

CPixelPoint CQOVA_GUIView::DevicePoint(const QPointF& position) const {
  const qreal ratio = devicePixelRatioF();
  return {static_cast<int>(std::lround(position.x() * ratio)),
          static_cast<int>(std::lround(position.y() * ratio))};
}

// Qt's implicit grab keeps the mouse with the view from a press until the release.
void CQOVA_GUIView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const CPixelPoint point = DevicePoint(event->position());
    m_families->m_mouse.OnLButtonDown(point.x, point.y);
  }
  event->accept();
}

void CQOVA_GUIView::mouseMoveEvent(QMouseEvent* event) {
  const CPixelPoint point = DevicePoint(event->position());
  m_families->m_mouse.OnMouseMove(point.x, point.y, (event->buttons() & Qt::LeftButton) != 0);
  OnSetCursor();
  event->accept();
}

void CQOVA_GUIView::mouseReleaseEvent(QMouseEvent* event) {
  const CPixelPoint point = DevicePoint(event->position());
  if (event->button() == Qt::LeftButton) m_families->m_mouse.OnLButtonUp(point.x, point.y);
  if (event->button() == Qt::RightButton) m_families->m_mouse.OnRButtonUp(point.x, point.y);
  event->accept();
}

void CQOVA_GUIView::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const CPixelPoint point = DevicePoint(event->position());
    m_families->m_mouse.OnLButtonDblClk(point.x, point.y);
  }
  event->accept();
}

void CQOVA_GUIView::wheelEvent(QWheelEvent* event) {
  m_families->m_mouse.OnMouseWheel(event->angleDelta().y());
  event->accept();
}

void CQOVA_GUIView::keyPressEvent(QKeyEvent* event) {
  int key = 0;
  switch (event->key()) {
    case Qt::Key_Delete:
      key = kKeyDelete;
      break;
    case Qt::Key_Left:
      key = kKeyLeft;
      break;
    case Qt::Key_Right:
      key = kKeyRight;
      break;
    case Qt::Key_Up:
      key = kKeyUp;
      break;
    case Qt::Key_Down:
      key = kKeyDown;
      break;
    default:
      break;
  }
  if (key == kKeyDelete)
    m_families->m_toggles.OnDeleteKey();
  else if (key != 0)
    m_families->m_toggles.OnKeyDown(key);
  if (key != 0) m_families->m_mouse.OnKeyDown(key);
  QOpenGLWidget::keyPressEvent(event);
}

bool CQOVA_GUIView::SceneShowsData() const { return m_pScene && m_data.Settings().dataLoaded != 0; }

void CQOVA_GUIView::ReplaceScene() {
  DeleteScene();
  m_window->kept.Forget();
  m_pScene = std::make_unique<CScene>();
  m_pScene->SetDrawingResources(m_window->resources);
  m_context.scene = m_pScene.get();
  if (!context()) return;
  makeCurrent();
  m_pScene->LoadDefaultTextures();
  doneCurrent();
}

void CQOVA_GUIView::DeleteScene() {
  if (!m_pScene) return;
  if (context()) makeCurrent();
  m_context.scene = nullptr;
  m_pScene.reset();
  m_window->kept.Forget();
  if (context()) doneCurrent();
}

void CQOVA_GUIView::ReleaseContextResources() {
  m_window->kept.Forget();
  if (!context()) return;
  makeCurrent();
  m_window->picture.Release();
  if (m_window->resourcesReserved) ReleaseDrawingResources(m_window->resources);
  if (m_pScene) m_pScene->SetDrawingResources(m_window->resources);
  doneCurrent();
  m_window->resourcesReserved = false;
}

void CQOVA_GUIView::ReportMissingContext() {
  // The widget makes its context once it has a size inside a shown window.
  if (m_window->missingContextReported || isValid() || size().isEmpty() ||
      !window()->windowHandle())
    return;
  m_window->missingContextReported = true;
  // Told once the window is up rather than from inside its showing; the program goes on
  // without drawing.
  QTimer::singleShot(0, this, [] {
    ShowMessage("Error: unable to create the OpenGL rendering context.\nNothing will be drawn.",
                "Error", MessageButtons::Ok, MessageIcon::Stop);
  });
}
