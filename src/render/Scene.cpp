/*
 * Holds what a picture is made of (layer groups, label lists, shapes, scatter points, axes,
 * legend) and draws it into the current GL context in a fixed order. Setters change the state and
 * bump a revision or a generation counter; the drawing methods are const and rebuild cached
 * geometry when its inputs differ from those it was built from. Initialize supplies the fonts,
 * legend and tessellator, and ComputeDataExtent then hands the grid to the current layer and makes
 * the axes. FitToWindow adjusts the stored labels for a frame, while Render works on them as they
 * stand or on copies.
 */
#include "render/Scene.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>

#include "model/ColorRamp.h"
#include "model/CrossSectionLine.h"
#include "model/MeshNode.h"
#include "model/ShapeObject.h"
#include "render/SceneTextures.h"
#include "render/ShapePick.h"
#include "render/WindowProjection.h"

namespace {

// GLU takes its callbacks as one untyped function pointer, so the compiler no longer checks the
// signature. The function passed must match what GLU calls for that callback kind.
template <typename Function>
_GLUfuncptr GluCallback(Function function) {
  return reinterpret_cast<_GLUfuncptr>(function);
}

// The tessellator fills polygons straight into GL.
void GLAPIENTRY TessellatorVertex(const GLdouble* vertex) { glVertex3dv(vertex); }
void GLAPIENTRY TessellatorBegin(GLenum mode) { glBegin(mode); }
void GLAPIENTRY TessellatorEnd() { glEnd(); }

// A label drawn with the scene font's lists.
void DrawInSceneFont(const CTextLabel& label, unsigned int sceneFont, const TextLabelFrame& text) {
  // The font lists are set on a copy, because the stored label is const here and keeps its own
  // list base.
  CTextLabel placed(label);
  placed.SetDisplayListBase(sceneFont);
  placed.Draw(text);
}

}  // namespace

CScene::CScene() { MakeTitleAndTextLists(); }

// The shape list is a GL object, so the context that compiled it has to be current here if there
// is one to delete.
CScene::~CScene() {
  FreeGluObjects();
  ReleaseShapeList();
}

void CScene::MakeTitleAndTextLists() {
  // Removing before adding lets Clear call this again without leaving two lists of one name. Later
  // code looks these lists up by exactly these names.
  for (const char* name : {"Title", "Text"}) {
    RemoveTextLabelList(name);
    AddTextLabelList(name);
  }
}

void CScene::FreeGluObjects() {
  if (m_tessellator) gluDeleteTess(m_tessellator);
  if (m_quadric) gluDeleteQuadric(m_quadric);
  // Cleared pointers let this run repeatedly, as it does when Clear is followed by the destructor,
  // without deleting an object twice.
  m_tessellator = nullptr;
  m_quadric = nullptr;
}

void CScene::Initialize(IFonts* fonts, const WindowMargins& window) {
  ++m_revision;
  m_fonts = fonts;
  CTextLabelList* titles = GetTextLabelList("Title");
  if (!titles) titles = AddTextLabelList("Title");
  // Labels 0 and 1 are dropped first so that a second Initialize replaces the title and the time.
  // Those numbers are how drawing and fitting find them again.
  titles->RemoveLabel(0);
  titles->RemoveLabel(1);
  CTextLabel* title = titles->AddLabel(fonts, "Initial Bed Elevation", 0);
  CTextLabel* time = titles->AddLabel(fonts, "Time", 1);

  const double w = window.width, h = window.height;
  const double top = window.top, bottom = window.bottom, left = window.left, right = window.right;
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
  // The sizes and margins are fractions of the window. With a 1000 by 800 window and margins of
  // 50, the box is 100 wide and 240 high and its position is (840, 630): 1000 - 50 - 110 and 800 -
  // 50 - 120.
  m_legend->SetPosition(w - right - w * 0.11, h - top - h * 0.15);

  m_backgroundImage = std::make_unique<CBackgroundImage>();
  m_backgroundImage->SetTextureName(m_resources.TextureName(CBackgroundImage::kTextureSlot));

  // Frees the objects of an earlier Initialize, which the assignments below would otherwise leak.
  FreeGluObjects();
  m_quadric = gluNewQuadric();
  m_tessellator = gluNewTess();
  // gluNewTess returns null when memory runs out, and callbacks cannot be set on that.
  if (m_tessellator) {
    gluTessCallback(m_tessellator, GLU_TESS_VERTEX, GluCallback(&TessellatorVertex));
    gluTessCallback(m_tessellator, GLU_TESS_BEGIN, GluCallback(&TessellatorBegin));
    gluTessCallback(m_tessellator, GLU_TESS_END, GluCallback(&TessellatorEnd));
  }
}

// Drops the groups, labels and grid pointer and puts the extent and codes back to their defaults.
// The legend and background image stay absent until Initialize runs again, and the axes until
// ComputeDataExtent does, which is why their users test for null.
void CScene::Clear() {
  ++m_revision;
  m_groups.Clear();
  m_labelLists.Clear();
  m_axes.reset();
  m_legend.reset();
  m_backgroundImage.reset();
  FreeGluObjects();
  // Minimum above maximum marks an extent without data, and the first node counted replaces both
  // ends.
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

ProjectionRequest CScene::RequestFor(const double& xMin, const double& xMax, const double& yMin,
                                     const double& yMax, const double& modelWidth,
                                     const double& modelHeight) const {
  // The stored projection and a frame's own one both go through this request, so they share the
  // scene's rotation, height range and vertical exaggeration and differ just in what the caller
  // passes.
  ProjectionRequest request;
  request.xMin = xMin, request.xMax = xMax, request.yMin = yMin, request.yMax = yMax;
  request.modelWidth = modelWidth;
  request.modelHeight = modelHeight;
  request.dataZMin = m_dataZMin;
  request.dataZMax = m_dataZMax;
  request.rotationX = m_rotationX;
  request.rotationY = m_rotationY;
  request.rotationZ = m_rotationZ;
  request.zScale = m_zScale;
  return request;
}

double CScene::ComputeProjection(const double& xMin, const double& xMax, const double& yMin,
                                 const double& yMax, const double& modelWidth,
                                 const double& modelHeight) {
  // Updates the stored projection, which the window and world conversions use; SetProjection also
  // loads it into GL.
  m_projection.Compute(RequestFor(xMin, xMax, yMin, yMax, modelWidth, modelHeight));
  return m_projection.VisibleWorldSize();
}

void CScene::SetProjection(const double& xMin, const double& xMax, const double& yMin,
                           const double& yMax, const double& modelWidth,
                           const double& modelHeight) {
  ComputeProjection(xMin, xMax, yMin, yMax, modelWidth, modelHeight);
  LoadProjection(m_projection.GetViewport(), m_projection.GetProjection(),
                 m_projection.GetModelView());
}

CSceneProjection CScene::ProjectionOf(const FrameSettings& frame) const {
  // A separate object, so drawing a frame of another extent or size leaves the stored projection,
  // and the conversions that rely on it, unchanged.
  CSceneProjection projection;
  projection.SetWindow(frame.window);
  projection.Compute(RequestFor(frame.xMin, frame.xMax, frame.yMin, frame.yMax, frame.ModelWidth(),
                                frame.ModelHeight()));
  return projection;
}

int CScene::WorldToWindow(const double& x, const double& y, const double& z, double& windowX,
                          double& windowY, double& windowZ) const {
  const std::optional<Point3> window = m_projection.WorldToWindow({x, y, z});
  // Zero means there is no window position, and the caller's outputs keep their old values.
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

void CScene::ComputeDataExtent(const CMeshNode* nodes, const int& ni, const int& nj, const int& nk,
                               const double& originZ) {
  ++m_revision;
  m_dataXMin = m_dataYMin = m_dataZMin = 1e20;
  m_dataXMax = m_dataYMax = m_dataZMax = -1e20;
  m_nodes = nodes;
  // The 1LL widens the product before it is multiplied out: 2000 * 2000 * 1000 nodes is 4 billion,
  // past the range of a 32-bit int. A null grid or a dimension of zero or less gives a count of 0,
  // and the loop is skipped.
  const long long count = nodes && ni > 0 && nj > 0 && nk > 0 ? 1LL * ni * nj * nk : 0;
  long long counted = 0;
  for (long long k = 0; k < count; ++k) {
    const CMeshNode& node = nodes[k];
    // Nodes with the dead code are left out of the extent, so their coordinates cannot stretch it.
    if (node.code == m_deadCode) continue;
    ++counted;
    m_dataXMin = std::min(m_dataXMin, node.x), m_dataXMax = std::max(m_dataXMax, node.x);
    m_dataYMin = std::min(m_dataYMin, node.y), m_dataYMax = std::max(m_dataYMax, node.y);
    m_dataZMin = std::min(m_dataZMin, node.z), m_dataZMax = std::max(m_dataZMax, node.z);
  }
  // A grid without a node that counts keeps the start values and the spacing of 1.
  m_meanGridSpacing = 1.0;
  if (counted > 0) {
    // Only the heights are made relative to the origin; the x and y extents stay in model
    // coordinates. Without a counted node the subtraction is skipped, so the start values stay
    // recognisable.
    m_dataZMin -= originZ;
    m_dataZMax -= originZ;
    // The sum of both side lengths over the sum of both node counts: a 100 by 50 extent with ni =
    // 20 and nj = 10 gives 150 / 30 = 5.
    m_meanGridSpacing = ((m_dataYMax - m_dataYMin) + (m_dataXMax - m_dataXMin)) / (ni + nj);
  }

  // The grid goes to the current layer alone; other layers are not touched here.
  CPlotLayer* layer = GetCurrentPlotLayer();
  if (layer) {
    layer->SetGrid(nodes, ni, nj, nk);
    layer->SetMeanGridSpacing(m_meanGridSpacing);
    layer->SetSurfaceHeightRange(m_dataZMin, m_dataZMax);
    if (CTextLabelList* directions = layer->GetGridDirectionLabels()) {
      // The old labels go first, so a new grid does not add a second set of the same numbers.
      for (int number : {0, 1, 2}) directions->RemoveLabel(number);
      directions->AddLabel(m_fonts, "I", 0);
      directions->AddLabel(m_fonts, "J", 1);
      directions->AddLabel(m_fonts, "K", 2);
    }
  }

  // Built anew for each grid with the fonts kept by Initialize, so earlier axes, along with their
  // settings, are discarded.
  m_axes = std::make_unique<CAxesFrame>();
  m_axes->SetDC(m_fonts);
  m_axes->BuildTickLabels(CAxesFrame::kDefaultTickCount);
}

// --- Groups and lists --------------------------------------------------------------------------

CPlotLayerGroup* CScene::AddLayerGroup(const std::string& name, const int& number) {
  ++m_revision;
  CPlotLayerGroup* group = m_groups.Add(std::make_unique<CPlotLayerGroup>(name, number));
  // SetZScale reaches the groups that exist when it is called, so a group added later has to be
  // given the current value here.
  if (group) group->SetZScale(m_zScale);
  return group;
}

CTextLabelList* CScene::AddTextLabelList(const std::string& name) {
  ++m_revision;
  return m_labelLists.PushFront(std::make_unique<CTextLabelList>(name));
}

void CScene::SetZScale(const double& zScale) {
  Change(m_zScale, zScale);
  for (auto& group : m_groups) group->SetZScale(zScale);
}

// --- Light, textures, points -------------------------------------------------------------------

void CScene::SetupLighting(const FrameSettings& frame) const {
  ApplyLighting(m_light, LightPosition(frame));
}

void CScene::SetDrawingResources(const DrawingResources& resources) {
  // Passing the same resources again leaves the revision alone, so a caller can do so for each
  // frame without marking the scene as changed.
  if (m_resources == resources) return;
  m_resources = resources;
  if (m_backgroundImage)
    m_backgroundImage->SetTextureName(m_resources.TextureName(CBackgroundImage::kTextureSlot));
  ++m_revision;
}

int CScene::LoadTexture(const int& pattern, const int& slot) {
  // Loading a picture into whichever slot switches both the bed and the water texture on.
  Change(m_bedTexture, 1);
  Change(m_waterTexture, 1);
  ++m_revision;  // the texture's picture may be another
  return LoadPatternTexture(pattern, m_resources.TextureName(slot));
}

int CScene::LoadDefaultTextures() {
  LoadTexture(0, 0);
  return 1;
}

void CScene::SetScatterPoints(const CMeshNode* points, const int& count) {
  // The array is kept by pointer and read again whenever the batch is rebuilt, so the caller must
  // keep it alive until it is replaced or cleared.
  m_scatterPoints = points;
  // A null array or a negative count becomes 0, which keeps the loops here and in
  // BuildScatterBatch off the pointer.
  m_scatterCount = points ? std::max(count, 0) : 0;
  m_scatterZMin = 1e20;
  m_scatterZMax = -1e20;
  for (int i = 0; i < m_scatterCount; ++i) {
    m_scatterZMin = std::min(m_scatterZMin, points[i].z);
    m_scatterZMax = std::max(m_scatterZMax, points[i].z);
  }
  m_scatterShown = 1;
  ++m_revision;
  // The next frame's origin is not known yet, so the batch is built about the last one;
  // GetScatterBatch rebuilds it if the frame's differs.
  BuildScatterBatch(m_scatterOriginX, m_scatterOriginY, m_scatterOriginZ);
}

void CScene::ClearScatterPoints() {
  m_scatterPoints = nullptr;
  m_scatterCount = 0;
  m_scatterShown = 0;
  ++m_revision;
  BuildScatterBatch(m_scatterOriginX, m_scatterOriginY, m_scatterOriginZ);
}

void CScene::SetScatterByElevation(const int& byElevation) {
  Change(m_scatterByElevation, byElevation);
  BuildScatterBatch(m_scatterOriginX, m_scatterOriginY, m_scatterOriginZ);
}

void CScene::SetScatterColour(const int& colour) {
  Change(m_scatterColour, colour);
  BuildScatterBatch(m_scatterOriginX, m_scatterOriginY, m_scatterOriginZ);
}

const CGeometryBatch& CScene::GetScatterBatch(const FrameSettings& frame) const {
  // An exact comparison is enough because the kept origin is a copy of an earlier frame's; one
  // unchanged between frames compares equal.
  if (frame.originX != m_scatterOriginX || frame.originY != m_scatterOriginY ||
      frame.originZ != m_scatterOriginZ)
    BuildScatterBatch(frame.originX, frame.originY, frame.originZ);
  return m_scatterBatch;
}

// Makes the vertices without a GL call, so the setters can run without a context. Drawing compiles
// them later, when it sees that the generation has moved.
void CScene::BuildScatterBatch(double originX, double originY, double originZ) const {
  m_scatterBatch.Clear();
  m_scatterOriginX = originX;
  m_scatterOriginY = originY;
  m_scatterOriginZ = originZ;
  m_scatterBatch.Reserve(m_scatterCount);
  const Rgba plain = PackedToRgba(m_scatterColour);
  for (int i = 0; i < m_scatterCount; ++i) {
    const CMeshNode& point = m_scatterPoints[i];
    Rgba colour = plain;
    if (m_scatterByElevation) {
      float r, g, b;
      // Both the value and the range are model heights, before the origin is taken off, so moving
      // the origin does not change the colours.
      ValueToRampColor(point.z, m_scatterZMin, m_scatterZMax, kBlueToRedColorMap, 0, r, g, b);
      colour = ToRgba(r, g, b);
    }
    // Vertices are stored less the origin: x = 500120 with an origin of 500000 becomes 120.
    m_scatterBatch.AddVertex(point.x - m_scatterOriginX, point.y - m_scatterOriginY,
                             point.z - m_scatterOriginZ, colour);
  }
  // Raised on each rebuild, even one that leaves the batch empty, so that the old points do not
  // stay in the compiled list.
  ++m_scatterGeneration;
}

// --- Shapes --------------------------------------------------------------------------------------

void CScene::SetShapes(const CShapeObject* shapes, const int& count) {
  ++m_revision;
  if (count == 0 || !shapes) {
    // The old pointer stays, but a count of 0 stops the methods that would read through it.
    m_shapeCount = 0;
    return;
  }
  m_shapes = shapes;
  m_shapeCount = std::max(count, 0);
  m_shapesShown = 1;
  int largest = 0;
  for (int i = 0; i < m_shapeCount; ++i) largest = std::max(largest, shapes[i].UsableVertexCount());
  // One scratch store serves the geometry build of the shapes, sized for the largest: shapes of 4,
  // 30 and 12 usable vertices give 30 entries.
  m_shapeVertexStore.assign(largest, CVector3D());
  m_shapesChanged = true;
}

int CScene::PickShape(const double& x, const double& y, const int& kind,
                      const FrameSettings& frame) const {
  // -1 stands for no shape, as an index of 0 is a valid one.
  if (m_shapeCount <= 0 || !m_shapes) return -1;
  ShapePickFrame pick;
  pick.originX = frame.originX;
  pick.originY = frame.originY;
  pick.modelWidth = frame.ModelWidth();
  pick.modelHeight = frame.ModelHeight();
  return FindShapeAt(m_shapes, m_shapeCount, x, y, kind, pick);
}

int CScene::GetShapeLayerNumber(const int& index) const {
  if (!m_shapes || index < 0 || index >= m_shapeCount) return -1;
  return m_shapes[index].layerNumber;
}

ShapeDrawFrame CScene::CurrentShapeFrame(const FrameSettings& settings) const {
  ShapeDrawFrame frame;
  frame.originX = settings.originX, frame.originY = settings.originY;
  frame.originZ = settings.originZ;
  frame.modelWidth = settings.ModelWidth();
  frame.modelHeight = settings.ModelHeight();
  frame.layerCount = settings.shapeLayerCount;
  frame.colorMapType = m_shapeColorMapType;
  frame.reverse = m_shapeReverse;
  // These defaults stand if a query writes nothing. The driver's sizes are part of the frame
  // because they go into the compiled geometry: when they differ, the comparison in DrawShapes
  // causes a recompile.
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
  // Twelve is the number of values appended per shape below; keep the two in step when a setting
  // is added. Vertex coordinates are not in the key, so vertices moved in place need a new
  // SetShapes call to show.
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

void CScene::ReleaseShapeList() const {
  if (m_shapeList != 0) glDeleteLists(m_shapeList, 1);
  m_shapeList = 0;
}

void CScene::CompileShapes(const ShapeDrawFrame& frame) const {
  const std::vector<ShapePiece> pieces =
      BuildShapeGeometry(m_shapes, m_shapeCount, frame, m_shapeVertexStore);
  // The list name is reused, since glNewList replaces the contents of an existing one. glGenLists
  // returns 0 on failure, and as a zero list also counts as out of date in DrawShapes, the next
  // frame tries again.
  if (m_shapeList == 0) m_shapeList = glGenLists(1);
  if (m_shapeList == 0) return;
  glNewList(m_shapeList, GL_COMPILE);
  for (const ShapePiece& piece : pieces) {
    // Recorded into the list, so the width is replayed with its batch. The attribute push in
    // DrawShapes keeps it from reaching later drawing.
    if (piece.batch.GetPrimitive() == CGeometryBatch::kLines) glLineWidth(piece.lineWidth);
    DrawBatch(piece.batch);
  }
  glEndList();
}

void CScene::DrawShapes(const FrameSettings& settings) const {
  if (m_shapeCount <= 0 || !m_shapes) return;
  const ShapeDrawFrame frame = CurrentShapeFrame(settings);
  std::vector<double> key = ShapeSettingsKey();
  // The list is recompiled for a new shape set, a missing list, another frame (origin, size, ramp
  // or driver sizes) or a setting edited in place. Otherwise the frame just replays it.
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

void CScene::DrawScatterPoints(const FrameSettings& frame) const {
  if (!m_scatterPoints || m_scatterCount <= 0) return;
  const CGeometryBatch& batch = GetScatterBatch(frame);
  // Several setter calls between two frames raise the generation several times but cost one
  // compile here.
  if (m_scatterCompiledGeneration != m_scatterGeneration) {
    m_scatterList.Compile(batch);
    m_scatterCompiledGeneration = m_scatterGeneration;
  }
  GLfloat range[2] = {1.0f, 1.0f}, step = 1.0f;
  glGetFloatv(GL_POINT_SIZE_RANGE, range);
  glGetFloatv(GL_POINT_SIZE_GRANULARITY, &step);
  glPushAttrib(GL_ENABLE_BIT | GL_POINT_BIT | GL_CURRENT_BIT);
  glDisable(GL_TEXTURE_2D);
  glDisable(GL_LIGHTING);
  // Twenty steps above the smallest size: a minimum of 1 and a step of 0.125 give 3.5 pixels.
  glPointSize(range[0] + 20 * step);
  m_scatterList.Call();
  if (m_measuredShown && m_measuredLine) {
    // GetScatterBatch above has just brought this origin to the frame's, so the measured points
    // line up with the scatter points.
    const double ox = m_scatterOriginX, oy = m_scatterOriginY, oz = m_scatterOriginZ;
    // The stated count is held to the vector's real size: 12 stated with 10 stored draws 10, and a
    // negative count draws none.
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

void CScene::DrawBackgroundImage(const FrameSettings& frame, const double& xMin, const double& xMax,
                                 const double& yMin, const double& yMax) const {
  if (!m_backgroundImage || !m_backgroundImage->GetShown() || !m_planView) return;
  m_backgroundImage->Draw(frame, xMin, xMax, yMin, yMax);
}

void CScene::ValueToColor(const double& value, const double& min, const double& max, float& red,
                          float& green, float& blue) const {
  ValueToRampColor(value, min, max, m_shapeColorMapType, m_shapeReverse, red, green, blue);
}

// --- The frame ---------------------------------------------------------------------------------

void CScene::Render(const FrameSettings& frame) const {
  ++m_renderCount;
  const CSceneProjection projection = ProjectionOf(frame);
  LoadProjection(projection.GetViewport(), projection.GetProjection(), projection.GetModelView());
  // A scene without groups still loads its projection, then draws nothing.
  if (m_groups.IsEmpty()) return;
  const TextLabelFrame text{frame.window.width, frame.window.height, projection.VisibleWorldSize(),
                            frame.modelZMax};
  DrawFrameBox(frame, text);
  if (m_shapesShown) DrawShapes(frame);
  if (m_scatterShown && m_scatterCount > 0) DrawScatterPoints(frame);
  // The glyph lists must exist before the contour labels, title, time, grid directions and legend
  // further down, which are drawn from them.
  BuildSceneFont(frame);
  SetUpLightingState(frame);
  DrawDrapedImage(frame);
  glEnable(GL_BLEND);
  glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
  DrawLayers(frame);
  // With the depth test off, the labels from here on lie over the layers whatever their depth.
  glDisable(GL_DEPTH_TEST);
  DrawContourLabels(text);
  glDisable(GL_TEXTURE_2D);
  DrawTexts(kWorldPosition, text);
  DrawTickLabels(frame);
  DrawTitleAndTime(frame, text);
  DrawGridDirections(frame, text);
  DrawLegend(frame);
  // Texts placed in window coordinates come last and so lie over the legend; those at world
  // positions were drawn beneath it.
  DrawTexts(kWindowPosition, text);
  glFlush();
}

// Render is const and cannot adjust stored labels, so this is the step that does it, under
// conditions that mirror those of the drawing methods. A change to when a label is drawn needs the
// same change here.
void CScene::FitToWindow(const FrameSettings& frame) {
  if (m_groups.IsEmpty()) return;
  const int width = frame.window.width, height = frame.window.height;
  const auto fitInSceneFont = [&](CTextLabel* label) {
    if (!label) return;
    // The label gets the lists it will be drawn with before it is fitted.
    label->SetDisplayListBase(m_resources.displayListBase);
    label->FitToWindow(width, height);
  };
  if (!m_interactive)
    for (auto& group : m_groups)
      for (auto& layer : group->Layers()) {
        if (!DrawsContourLabels(*layer)) continue;
        CTextLabelList* labels = layer->GetContourLabels();
        for (int number = 0; number < labels->GetCount(); ++number)
          fitInSceneFont(labels->PeekLabel(number));
      }
  CTextLabelList* texts = m_labelLists.PeekByName("Text");
  // These texts are fitted as they are, without the scene font, just as DrawTexts draws them.
  if (texts && !m_interactive)
    for (int number = 0; number < texts->GetCount(); ++number)
      if (CTextLabel* label = texts->PeekLabel(number)) label->FitToWindow(width, height);
  if (CTextLabelList* titles = m_labelLists.PeekByName("Title")) {
    CTextLabel* title = titles->PeekLabel(0);
    CTextLabel* time = titles->PeekLabel(1);
    for (CTextLabel* label : {title, time})
      if (label) label->SetFontHeight(frame.fontSize);
    fitInSceneFont(time);
    // The title is not drawn for a 3D model, so it is not fitted either.
    if (!frame.IsModel3D()) fitInSceneFont(title);
  }
  CPlotLayer* layer = FrameCurrentLayer(frame);
  CTextLabelList* directions = layer ? layer->GetGridDirectionLabels() : nullptr;
  if (m_planView && frame.showAxes && directions && directions->GetCount() > 1) {
    layer->PlaceGridDirectionLabels(frame.window);
    for (int number = 0; number <= directions->GetCount() - 2; ++number)
      fitInSceneFont(directions->PeekLabel(number));
  }
  if (m_planView && m_axes) m_axes->FitToWindow(frame);
  if (m_legend && m_legend->GetVisible())
    m_legend->Layout(width, frame.modelMode, frame.SceneFont());
}

CPlotLayer* CScene::FrameCurrentLayer(const FrameSettings& frame) const {
  // While bank erosion is shown, the head layer of group 0 stands in for the current layer, if
  // that group exists. The result can be null, so callers test it.
  if (frame.bankErosionShown)
    if (const CPlotLayerGroup* group = m_groups.PeekById(0)) return group->GetFirstItem();
  return GetCurrentPlotLayer();
}

bool CScene::DrawsContourLabels(const CPlotLayer& layer) const {
  // Includes the null test of the label list, so callers that pass this check use the list
  // directly.
  return layer.GetVisible() && layer.GetContourLabels() && layer.GetContourShown();
}

void CScene::DrawFrameBox(const FrameSettings& frame, const TextLabelFrame& text) const {
  if (!m_planView && m_axes) m_axes->DrawFrame(frame, text);
}

void CScene::BuildSceneFont(const FrameSettings& frame) const {
  // Rebuilt at the frame's font into one fixed list base, so labels holding that base pick up a
  // new font without being changed.
  BuildGlyphLists(m_fonts, frame.SceneFont(), GlyphStyle::Bitmap, m_resources.displayListBase);
}

void CScene::SetUpLightingState(const FrameSettings& frame) const {
  if (!m_planView && m_lighting) {
    SetupLighting(frame);
  } else {
    glDisable(GL_LIGHTING);
    glDisable(GL_LIGHT0);
  }
  // The plan view relies on drawing order instead of depth: what is drawn later covers what came
  // before.
  if (m_planView) glDisable(GL_DEPTH_TEST);
}

void CScene::DrawDrapedImage(const FrameSettings& frame) const {
  if (m_planView || frame.IsModel3D() || m_interactive) return;
  // Nothing ever fills the draped grid, whatever the mapping option, so only the state of the
  // step is left.
  glEnable(GL_DEPTH_TEST);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
}

void CScene::DrawLayers(const FrameSettings& frame) const {
  const bool model3D = frame.IsModel3D();
  const int noSwitch = 0;
  const unsigned int bed = m_resources.TextureName(0);
  const LayerFrameFlags flags{m_planView,    m_frame3D,     m_texturing,
                              m_interactive, m_vectorPhase, bed};
  // Layers of a 3D model are drawn with the 3D frame and texturing off, whatever the scene's
  // switches say.
  const LayerFrameFlags flags3D{m_planView, noSwitch, noSwitch, m_interactive, m_vectorPhase, bed};
  for (const auto& group : m_groups)
    for (const auto& layer : group->Layers()) {
      if (!layer->GetVisible()) continue;
      const int number = layer->GetNumber();
      // Negative numbers mark the bank erosion layers: they have their own switch and skip the
      // textured surface.
      if (number < 0) {
        if (m_bankErosionLayers) layer->Draw(frame, flags);
        continue;
      }
      // In a 3D view of a 2D model the surface goes first and the layer's own passes follow on
      // top. Interactive frames leave the surface out.
      if (!m_planView && !model3D && !m_interactive)
        layer->DrawTexturedSurface(frame, bed, 0, m_bedTexture, m_imageMapping);
      if (model3D && number == kWholeMeshLayer && m_frame3D)
        layer->DrawTexturedSurface(frame, bed, 1, m_bedTexture, m_imageMapping);
      // In a 3D model the whole-mesh layer is drawn as a textured surface or not at all; its
      // ordinary passes are skipped even when the 3D frame is off.
      if (model3D && number == kWholeMeshLayer) continue;
      layer->Draw(frame, model3D ? flags3D : flags);
    }
}

void CScene::DrawContourLabels(const TextLabelFrame& text) const {
  if (m_interactive) return;
  for (const auto& group : m_groups)
    for (const auto& layer : group->Layers()) {
      if (!DrawsContourLabels(*layer)) continue;
      const CTextLabelList* labels = layer->GetContourLabels();
      for (int number = 0; number < labels->GetCount(); ++number)
        if (const CTextLabel* label = labels->PeekLabel(number))
          DrawInSceneFont(*label, m_resources.displayListBase, text);
    }
}

void CScene::DrawTexts(int coordinateMode, const TextLabelFrame& text) const {
  const CTextLabelList* texts = m_labelLists.PeekByName("Text");
  if (!texts || m_interactive) return;
  for (int number = 0; number < texts->GetCount(); ++number) {
    const CTextLabel* label = texts->PeekLabel(number);
    // Render calls this once per coordinate mode, so a text is drawn in the pass that matches its
    // own.
    if (label && label->GetCoordinateMode() == coordinateMode) label->Draw(text);
  }
}

void CScene::DrawTickLabels(const FrameSettings& frame) const {
  if (m_planView && m_axes) m_axes->DrawTickLabels(frame);
}

void CScene::DrawTitleAndTime(const FrameSettings& frame, const TextLabelFrame& text) const {
  const CTextLabelList* titles = m_labelLists.PeekByName("Title");
  if (!titles) return;
  // Drawn in the scene font's lists at the frame's font size.
  const auto draw = [&](const CTextLabel* label) {
    if (!label) return;
    // Sized on a copy, so the title has the frame's font size even if FitToWindow was not run for
    // this frame.
    CTextLabel sized(*label);
    sized.SetFontHeight(frame.fontSize);
    DrawInSceneFont(sized, m_resources.displayListBase, text);
  };
  draw(titles->PeekLabel(1));  // the time
  glDisable(GL_TEXTURE_2D);
  if (!frame.IsModel3D()) draw(titles->PeekLabel(0));
}

void CScene::DrawGridDirections(const FrameSettings& frame, const TextLabelFrame& text) const {
  if (!m_planView || !frame.showAxes) return;
  const CPlotLayer* layer = FrameCurrentLayer(frame);
  const CTextLabelList* directions = layer ? layer->GetGridDirectionLabels() : nullptr;
  // With one label or none, no direction would be left once the last is skipped. Three labels give
  // numbers 0 and 1 in the loop below.
  if (!directions || directions->GetCount() <= 1) return;
  layer->DrawGridDirections(frame);
  // The last label, "K", has no direction in the plan.
  for (int number = 0; number <= directions->GetCount() - 2; ++number)
    if (const CTextLabel* label = directions->PeekLabel(number)) {
      // Placed on a copy for this frame's window, leaving the layer's stored label where it was.
      CTextLabel placed(*label);
      layer->PlaceGridDirectionLabel(placed, frame.window);
      DrawInSceneFont(placed, m_resources.displayListBase, text);
    }
}

void CScene::DrawLegend(const FrameSettings& frame) const {
  // Uses the glyph lists that BuildSceneFont filled earlier in the same frame. There is no legend
  // before Initialize or after Clear.
  if (m_legend) m_legend->Draw(frame, m_resources.displayListBase);
}
