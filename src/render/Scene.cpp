#include "render/Scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

#include "model/ColorRamp.h"
#include "model/CrossSectionLine.h"
#include "model/GlobalSettings.h"
#include "model/MeshNode.h"
#include "model/ShapeObject.h"
#include "render/SceneFont.h"
#include "render/SceneTextures.h"
#include "render/ShapePick.h"
#include "render/WindowProjection.h"

namespace {

template <typename Function>
_GLUfuncptr GluCallback(Function function) {
  return reinterpret_cast<_GLUfuncptr>(function);
}

// The tessellator fills polygons straight into GL.
void GLAPIENTRY TessellatorVertex(const GLdouble* vertex) { glVertex3dv(vertex); }
void GLAPIENTRY TessellatorBegin(GLenum mode) { glBegin(mode); }
void GLAPIENTRY TessellatorEnd() { glEnd(); }

}  // namespace

CScene::CScene() { MakeTitleAndTextLists(); }

CScene::~CScene() {
  FreeGluObjects();
  ReleaseShapeList();
}

void CScene::MakeTitleAndTextLists() {
  for (const char* name : {"Title", "Text"}) {
    RemoveTextLabelList(name);
    AddTextLabelList(name);
  }
}

void CScene::FreeGluObjects() {
  if (m_tessellator) gluDeleteTess(m_tessellator);
  if (m_quadric) gluDeleteQuadric(m_quadric);
  m_tessellator = nullptr;
  m_quadric = nullptr;
}

void CScene::Initialize(IFonts* fonts) {
  m_fonts = fonts;
  CTextLabelList* titles = GetTextLabelList("Title");
  if (!titles) titles = AddTextLabelList("Title");
  titles->RemoveLabel(0);
  titles->RemoveLabel(1);
  CTextLabel* title = titles->AddLabel(fonts, "Initial Bed Elevation", 0);
  CTextLabel* time = titles->AddLabel(fonts, "Time", 1);

  const CGlobalSettings fallback;
  const CGlobalSettings& settings = g_pGlobalSettings ? *g_pGlobalSettings : fallback;
  const double w = settings.clientWidth, h = settings.clientHeight;
  const double top = settings.margin1, bottom = settings.margin2, left = settings.margin3,
               right = settings.margin4;
  title->SetPosition((w - left) * 0.5, h - bottom, 0.0);
  time->SetPosition(w * 0.65 + left, bottom + 20, 0.0);
  for (CTextLabel* label : {title, time}) {
    label->SetReverseOrBoxStyle(kFilledBox);
    label->SetFrameColor(0xffffff);
  }

  m_legend = std::make_unique<CColorLegend>();
  m_legend->InitTables(fonts);
  m_legend->SetBoxWidth(w * 0.1);
  m_legend->SetHeightOrScale(h * 0.3);
  m_legend->SetPosition(w - right - w * 0.11, h - top - h * 0.15);

  m_backgroundImage = std::make_unique<CBackgroundImage>();

  FreeGluObjects();
  m_quadric = gluNewQuadric();
  m_tessellator = gluNewTess();
  if (m_tessellator) {
    gluTessCallback(m_tessellator, GLU_TESS_VERTEX, GluCallback(&TessellatorVertex));
    gluTessCallback(m_tessellator, GLU_TESS_BEGIN, GluCallback(&TessellatorBegin));
    gluTessCallback(m_tessellator, GLU_TESS_END, GluCallback(&TessellatorEnd));
  }
}

void CScene::Clear() {
  m_groups.Clear();
  m_labelLists.Clear();
  m_axes.reset();
  m_legend.reset();
  m_backgroundImage.reset();
  FreeGluObjects();
  m_dataXMin = m_dataYMin = m_dataZMin = 1e20;
  m_dataXMax = m_dataYMax = m_dataZMax = -1e20;
  m_displayMin = m_displayMax = 0.0;
  m_meanGridSpacing = 1.0;
  m_projection.SetWindow(WindowMargins{});
  m_fonts = nullptr;
  m_nodes = nullptr;
  m_deadCode = -10000;
  m_specialCode = -20000;
  MakeTitleAndTextLists();
}

// --- Projection and data extent --------------------------------------------------------------

void CScene::SetViewportSize(const int& width, const int& height, const int& left, const int& right,
                             const int& bottom, const int& top) {
  m_projection.SetWindow(WindowMargins{width, height, left, right, bottom, top});
}

void CScene::ComputeProjection(const double& xMin, const double& xMax, const double& yMin,
                               const double& yMax) {
  ProjectionRequest request;
  request.xMin = xMin, request.xMax = xMax, request.yMin = yMin, request.yMax = yMax;
  if (g_pGlobalSettings) {
    request.modelWidth = g_pGlobalSettings->modelXMax - g_pGlobalSettings->modelXMin;
    request.modelHeight = g_pGlobalSettings->modelYMax - g_pGlobalSettings->modelYMin;
  }
  request.dataZMin = m_dataZMin;
  request.dataZMax = m_dataZMax;
  request.rotationX = m_rotationX;
  request.rotationY = m_rotationY;
  request.rotationZ = m_rotationZ;
  request.zScale = m_zScale;
  m_projection.Compute(request);
  if (g_pGlobalSettings) g_pGlobalSettings->viewSpan = m_projection.VisibleWorldSize();
}

void CScene::SetProjection(const double& xMin, const double& xMax, const double& yMin,
                           const double& yMax) {
  ComputeProjection(xMin, xMax, yMin, yMax);
  LoadProjection(m_projection.GetViewport(), m_projection.GetProjection(),
                 m_projection.GetModelView());
}

int CScene::WorldToWindow(const double& x, const double& y, const double& z, double& windowX,
                          double& windowY, double& windowZ) const {
  const std::optional<Point3> window = m_projection.WorldToWindow({x, y, z});
  if (!window) return 0;
  windowX = window->x, windowY = window->y, windowZ = window->z;
  return 1;
}

int CScene::WindowToWorld(const double& windowX, const double& windowY, const double& windowZ,
                          double& x, double& y, double& z) const {
  const std::optional<Point3> world = m_projection.WindowToWorld({windowX, windowY, windowZ});
  if (!world) return 0;
  x = world->x, y = world->y, z = world->z;
  return 1;
}

void CScene::ComputeDataExtent(const CMeshNode* nodes, const int& ni, const int& nj,
                               const int& nk) {
  m_dataXMin = m_dataYMin = m_dataZMin = 1e20;
  m_dataXMax = m_dataYMax = m_dataZMax = -1e20;
  m_nodes = nodes;
  const long long count = nodes && ni > 0 && nj > 0 && nk > 0 ? 1LL * ni * nj * nk : 0;
  long long counted = 0;
  for (long long k = 0; k < count; ++k) {
    const CMeshNode& node = nodes[k];
    if (node.code == m_deadCode) continue;
    ++counted;
    m_dataXMin = std::min(m_dataXMin, node.x), m_dataXMax = std::max(m_dataXMax, node.x);
    m_dataYMin = std::min(m_dataYMin, node.y), m_dataYMax = std::max(m_dataYMax, node.y);
    m_dataZMin = std::min(m_dataZMin, node.z), m_dataZMax = std::max(m_dataZMax, node.z);
  }
  // A grid without a node that counts keeps the start values and the spacing of 1.
  m_meanGridSpacing = 1.0;
  if (counted > 0) {
    const double originZ = g_pGlobalSettings ? g_pGlobalSettings->originZ : 0.0;
    m_dataZMin -= originZ;
    m_dataZMax -= originZ;
    m_meanGridSpacing = ((m_dataYMax - m_dataYMin) + (m_dataXMax - m_dataXMin)) / (ni + nj);
  }

  CPlotLayer* layer = GetCurrentPlotLayer();
  if (layer) {
    layer->SetGrid(nodes, ni, nj, nk);
    layer->SetMeanGridSpacing(m_meanGridSpacing);
    layer->SetSurfaceHeightRange(m_dataZMin, m_dataZMax);
    if (CTextLabelList* directions = layer->GetGridDirectionLabels()) {
      for (int number : {0, 1, 2}) directions->RemoveLabel(number);
      directions->AddLabel(m_fonts, "I", 0);
      directions->AddLabel(m_fonts, "J", 1);
      directions->AddLabel(m_fonts, "K", 2);
    }
  }

  m_axes = std::make_unique<CAxesFrame>();
  m_axes->SetDC(m_fonts);
  m_axes->BuildTickLabels(CAxesFrame::kDefaultTickCount);
}

// --- Groups and lists --------------------------------------------------------------------------

CPlotLayerGroup* CScene::AddLayerGroup(const std::string& name, const int& number) {
  return m_groups.Add(std::make_unique<CPlotLayerGroup>(name, number));
}

CTextLabelList* CScene::AddTextLabelList(const std::string& name) {
  return m_labelLists.PushFront(std::make_unique<CTextLabelList>(name));
}

// --- Light, textures, points -------------------------------------------------------------------

void CScene::SetupLighting() {
  if (!g_pGlobalSettings) return;
  ApplyLighting(m_light, LightPosition(*g_pGlobalSettings));
}

int CScene::LoadTexture(const int& pattern, const int& slot) {
  m_bedTexture = 1;
  m_waterTexture = 1;
  if (!g_pGlobalSettings || slot < 0 || slot >= CGlobalSettings::kTextureCount) return 0;
  return LoadPatternTexture(pattern, g_pGlobalSettings->textureNames[slot]);
}

int CScene::LoadDefaultTextures() {
  LoadTexture(0, 0);
  return 1;
}

void CScene::SetScatterPoints(const CMeshNode* points, const int& count) {
  m_scatterPoints = points;
  m_scatterCount = points ? std::max(count, 0) : 0;
  m_scatterZMin = 1e20;
  m_scatterZMax = -1e20;
  for (int i = 0; i < m_scatterCount; ++i) {
    m_scatterZMin = std::min(m_scatterZMin, points[i].z);
    m_scatterZMax = std::max(m_scatterZMax, points[i].z);
  }
  m_scatterShown = 1;
  BuildScatterBatch();
}

void CScene::ClearScatterPoints() {
  m_scatterPoints = nullptr;
  m_scatterCount = 0;
  m_scatterShown = 0;
  BuildScatterBatch();
}

void CScene::SetScatterByElevation(const int& byElevation) {
  m_scatterByElevation = byElevation;
  BuildScatterBatch();
}

void CScene::SetScatterColour(const int& colour) {
  m_scatterColour = colour;
  BuildScatterBatch();
}

void CScene::BuildScatterBatch() {
  m_scatterBatch.Clear();
  if (g_pGlobalSettings) {
    m_scatterOriginX = g_pGlobalSettings->originX;
    m_scatterOriginY = g_pGlobalSettings->originY;
    m_scatterOriginZ = g_pGlobalSettings->originZ;
  }
  m_scatterBatch.Reserve(m_scatterCount);
  const Rgba plain = PackedToRgba(m_scatterColour);
  for (int i = 0; i < m_scatterCount; ++i) {
    const CMeshNode& point = m_scatterPoints[i];
    Rgba colour = plain;
    if (m_scatterByElevation) {
      float r, g, b;
      ValueToRampColor(point.z, m_scatterZMin, m_scatterZMax, kBlueToRedColorMap, 0, r, g, b);
      colour = ToRgba(r, g, b);
    }
    m_scatterBatch.AddVertex(point.x - m_scatterOriginX, point.y - m_scatterOriginY,
                             point.z - m_scatterOriginZ, colour);
  }
  ++m_scatterGeneration;
}

// --- Shapes --------------------------------------------------------------------------------------

void CScene::SetShapes(const CShapeObject* shapes, const int& count) {
  if (count == 0 || !shapes) {
    m_shapeCount = 0;
    return;
  }
  m_shapes = shapes;
  m_shapeCount = std::max(count, 0);
  m_shapesShown = 1;
  int largest = 0;
  for (int i = 0; i < m_shapeCount; ++i) largest = std::max(largest, shapes[i].UsableVertexCount());
  m_shapeVertexStore.assign(largest, CVector3D());
  m_shapesChanged = true;
}

int CScene::PickShape(const double& x, const double& y, const int& kind) {
  if (m_shapeCount <= 0 || !m_shapes) return -1;
  ShapePickFrame frame;
  if (g_pGlobalSettings) {
    frame.originX = g_pGlobalSettings->originX;
    frame.originY = g_pGlobalSettings->originY;
    frame.modelWidth = g_pGlobalSettings->modelXMax - g_pGlobalSettings->modelXMin;
    frame.modelHeight = g_pGlobalSettings->modelYMax - g_pGlobalSettings->modelYMin;
  }
  const int hit = FindShapeAt(m_shapes, m_shapeCount, x, y, kind, frame);
  if (hit >= 0 && g_pGlobalSettings)
    g_pGlobalSettings->selectedShapeFile = m_shapes[hit].layerNumber;
  return hit;
}

ShapeDrawFrame CScene::CurrentShapeFrame() const {
  ShapeDrawFrame frame;
  if (g_pGlobalSettings) {
    const CGlobalSettings& settings = *g_pGlobalSettings;
    frame.originX = settings.originX, frame.originY = settings.originY;
    frame.originZ = settings.originZ;
    frame.modelWidth = settings.modelXMax - settings.modelXMin;
    frame.modelHeight = settings.modelYMax - settings.modelYMin;
    frame.layerCount = settings.shapeFileCount;
  }
  frame.colorMapType = m_shapeColorMapType;
  frame.reverse = m_shapeReverse;
  GLfloat range[2] = {1.0f, 1.0f}, step = 1.0f;
  glGetFloatv(GL_POINT_SIZE_RANGE, range);
  glGetFloatv(GL_POINT_SIZE_GRANULARITY, &step);
  frame.sizes.pointMin = range[0], frame.sizes.pointStep = step;
  glGetFloatv(GL_LINE_WIDTH_RANGE, range);
  glGetFloatv(GL_LINE_WIDTH_GRANULARITY, &step);
  frame.sizes.lineMin = range[0], frame.sizes.lineStep = step;
  return frame;
}

// The attributes table and the layer settings change a shape's colours, size, marker and flags
// in place, so each frame compares them with what the geometry was built from.
std::vector<double> CScene::ShapeSettingsKey() const {
  std::vector<double> key;
  key.reserve(static_cast<std::size_t>(m_shapeCount) * 12);
  for (int i = 0; i < m_shapeCount; ++i) {
    const CShapeObject& shape = m_shapes[i];
    key.insert(key.end(), {double(shape.shapeType), double(shape.shown), double(shape.highlighted),
                           double(shape.pointColour), double(shape.lineColour),
                           double(shape.fillColour), double(shape.size), double(shape.filled),
                           double(shape.markerIndex), shape.pointSizeScale,
                           double(shape.layerNumber), double(shape.UsableVertexCount())});
  }
  return key;
}

void CScene::ReleaseShapeList() {
  if (m_shapeList != 0) glDeleteLists(m_shapeList, 1);
  m_shapeList = 0;
}

void CScene::CompileShapes(const ShapeDrawFrame& frame) {
  const std::vector<ShapePiece> pieces =
      BuildShapeGeometry(m_shapes, m_shapeCount, frame, m_shapeVertexStore);
  if (m_shapeList == 0) m_shapeList = glGenLists(1);
  if (m_shapeList == 0) return;
  glNewList(m_shapeList, GL_COMPILE);
  for (const ShapePiece& piece : pieces) {
    if (piece.batch.GetPrimitive() == CGeometryBatch::kLines) glLineWidth(piece.lineWidth);
    DrawBatch(piece.batch);
  }
  glEndList();
}

void CScene::DrawShapes() {
  if (m_shapeCount <= 0 || !m_shapes) return;
  const ShapeDrawFrame frame = CurrentShapeFrame();
  std::vector<double> key = ShapeSettingsKey();
  if (m_shapesChanged || m_shapeList == 0 || !(frame == m_shapeFrame) || key != m_shapeKey) {
    CompileShapes(frame);
    m_shapeFrame = frame;
    m_shapeKey = std::move(key);
    m_shapesChanged = false;
  }
  // The fill's alpha needs blending, and the image drawn before leaves texturing on; neither
  // the shapes' state nor their widths are left to the layers drawn after them.
  glPushAttrib(GL_ENABLE_BIT | GL_COLOR_BUFFER_BIT | GL_LINE_BIT | GL_POLYGON_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  glEnable(GL_LINE_SMOOTH);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  if (m_shapeList != 0) glCallList(m_shapeList);
  glPopAttrib();
}

// --- Scatter and measured points ---------------------------------------------------------------

void CScene::DrawScatterPoints() {
  if (!m_scatterPoints || m_scatterCount <= 0) return;
  if (g_pGlobalSettings && (g_pGlobalSettings->originX != m_scatterOriginX ||
                            g_pGlobalSettings->originY != m_scatterOriginY ||
                            g_pGlobalSettings->originZ != m_scatterOriginZ))
    BuildScatterBatch();
  if (m_scatterCompiledGeneration != m_scatterGeneration) {
    m_scatterList.Compile(m_scatterBatch);
    m_scatterCompiledGeneration = m_scatterGeneration;
  }
  GLfloat range[2] = {1.0f, 1.0f}, step = 1.0f;
  glGetFloatv(GL_POINT_SIZE_RANGE, range);
  glGetFloatv(GL_POINT_SIZE_GRANULARITY, &step);
  glPushAttrib(GL_ENABLE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  glPointSize(range[0] + 20 * step);
  m_scatterList.Call();
  if (m_measuredShown && m_measuredLine) {
    const double ox = m_scatterOriginX, oy = m_scatterOriginY, oz = m_scatterOriginZ;
    const int count =
        std::clamp(m_measuredLine->pointCount, 0, static_cast<int>(m_measuredLine->points.size()));
    glColor3f(0.0f, 0.0f, 0.0f);
    glBegin(GL_POINTS);
    for (int i = 0; i < count; ++i) {
      const CCrossSectionPoint& point = m_measuredLine->points[i];
      glVertex3d(point.x - ox, point.y - oy, point.z - oz);
    }
    glEnd();
  }
  glPopAttrib();
}

// --- Background image ----------------------------------------------------------------------------

void CScene::DrawBackgroundImage(const double& xMin, const double& xMax, const double& yMin,
                                 const double& yMax) {
  if (!m_backgroundImage || !m_backgroundImage->GetShown() || !m_planView) return;
  m_backgroundImage->ApplyProjection(xMin, xMax, yMin, yMax);
  m_backgroundImage->Draw();
}

void CScene::ValueToColor(const double& value, const double& min, const double& max, float& red,
                          float& green, float& blue) const {
  ValueToRampColor(value, min, max, m_shapeColorMapType, m_shapeReverse, red, green, blue);
}

// --- The frame ---------------------------------------------------------------------------------

void CScene::Render(const FrameSettings& frame) {
  if (m_groups.IsEmpty() || !g_pGlobalSettings) return;
  DrawFrameBox();
  if (m_shapesShown) DrawShapes();
  if (m_scatterShown && m_scatterCount > 0) DrawScatterPoints();
  BuildSceneFont();
  SetUpLightingState();
  DrawDrapedImage();
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  DrawLayers(frame);
  glDisable(GL_DEPTH_TEST);
  DrawContourLabels();
  FollowBankErosionGroup();
  glDisable(GL_TEXTURE_2D);
  DrawTexts(kWorldPosition);
  DrawTickLabels();
  DrawTitleAndTime();
  DrawGridDirections(frame);
  DrawLegend();
  DrawTexts(kWindowPosition);
  glFlush();
}

void CScene::DrawFrameBox() {
  if (!m_planView && m_axes) m_axes->DrawFrame();
}

void CScene::BuildSceneFont() {
  BuildGlyphLists(m_fonts, SceneFont(*g_pGlobalSettings), GlyphStyle::Bitmap,
                  g_pGlobalSettings->displayListBase);
}

void CScene::SetUpLightingState() {
  if (!m_planView && m_lighting) {
    SetupLighting();
  } else {
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
  }
  if (m_planView) glDisable(GL_DEPTH_TEST);
}

void CScene::DrawDrapedImage() {
  if (m_planView || g_pGlobalSettings->modelMode == 6 || m_interactive) return;
  // Nothing ever fills the draped grid, whatever the mapping option, so only the state of the
  // step is left.
  glEnable(GL_DEPTH_TEST);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void CScene::DrawLayers(const FrameSettings& frame) {
  const bool model3D = frame.IsModel3D();
  const int noSwitch = 0;
  const LayerFrameFlags flags{m_planView, m_frame3D, m_texturing, m_interactive, m_vectorPhase};
  const LayerFrameFlags flags3D{m_planView, noSwitch, noSwitch, m_interactive, m_vectorPhase};
  for (auto& group : m_groups)
    for (auto& layer : group->Layers()) {
      if (!layer->GetVisible()) continue;
      layer->SetZScale(m_zScale);
      const int number = layer->GetNumber();
      if (number < 0) {
        if (m_bankErosionLayers) layer->Draw(frame, flags);
        continue;
      }
      if (!m_planView && !model3D && !m_interactive)
        layer->DrawTexturedSurface(frame, 0, m_bedTexture, m_imageMapping);
      if (model3D && number == kWholeMeshLayer && m_frame3D)
        layer->DrawTexturedSurface(frame, 1, m_bedTexture, m_imageMapping);
      if (model3D && number == kWholeMeshLayer) continue;
      layer->Draw(frame, model3D ? flags3D : flags);
    }
}

void CScene::DrawContourLabels() {
  if (m_interactive) return;
  const unsigned int base = g_pGlobalSettings->displayListBase;
  for (auto& group : m_groups)
    for (auto& layer : group->Layers()) {
      CTextLabelList* labels = layer->GetContourLabels();
      if (!layer->GetVisible() || !labels || !layer->GetContourShown()) continue;
      for (int number = 0; number < labels->GetCount(); ++number)
        if (CTextLabel* label = labels->GetLabel(number)) {
          label->SetDisplayListBase(base);
          label->Draw();
        }
    }
}

void CScene::FollowBankErosionGroup() {
  if (g_pGlobalSettings->sedimentResultStage == 4) GetLayerGroupByNumber(0);
}

void CScene::DrawTexts(int coordinateMode) {
  CTextLabelList* texts = GetTextLabelList("Text");
  if (!texts || m_interactive) return;
  for (int number = 0; number < texts->GetCount(); ++number) {
    CTextLabel* label = texts->GetLabel(number);
    if (label && label->GetCoordinateMode() == coordinateMode) label->Draw();
  }
}

void CScene::DrawTickLabels() {
  if (m_planView && m_axes) m_axes->DrawTickLabels();
}

void CScene::DrawTitleAndTime() {
  CTextLabelList* titles = GetTextLabelList("Title");
  if (!titles) return;
  CTextLabel* title = titles->GetLabel(0);
  CTextLabel* time = titles->GetLabel(1);
  for (CTextLabel* label : {title, time})
    if (label) {
      label->SetDisplayListBase(g_pGlobalSettings->displayListBase);
      label->SetFontHeight(g_pGlobalSettings->titleFontSize);
    }
  if (time) time->Draw();
  glDisable(GL_TEXTURE_2D);
  if (title && g_pGlobalSettings->modelMode != 6) title->Draw();
}

void CScene::DrawGridDirections(const FrameSettings& frame) {
  if (!m_planView || !g_pGlobalSettings->showAxes) return;
  CPlotLayer* layer = GetCurrentPlotLayer();
  CTextLabelList* directions = layer ? layer->GetGridDirectionLabels() : nullptr;
  if (!directions || directions->GetCount() <= 1) return;
  layer->DrawGridDirections(frame);
  // The last label, "K", has no direction in the plan.
  for (int number = 0; number <= directions->GetCount() - 2; ++number)
    if (CTextLabel* label = directions->GetLabel(number)) {
      label->SetDisplayListBase(g_pGlobalSettings->displayListBase);
      label->Draw();
    }
}

void CScene::DrawLegend() {
  if (m_legend) m_legend->Draw();
}
