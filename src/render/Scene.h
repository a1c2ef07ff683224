#pragma once
// The OpenGL picture of the main view: the groups of plot layers, the text-label lists with the
// title and time lines, the colour legend, the axes frame, the background image, the viewing
// state (plan or 3D view, turns, vertical exaggeration, light, textures) and the projection.
// The view owns one for its whole life and draws it from its paint routine.
//
// A frame is a function of the scene and its FrameSettings: Render reads nothing else and
// changes nothing in the scene, so an exporter may draw it at its own size between two of the
// view's frames. What the view's own frame leaves in the scene (texts kept inside its window,
// the legend's settled place) the view keeps with FitToWindow.
//
// What needs a drawing context: Render, SetProjection, SetupLighting and the textures; and
// Clear and the destructor once something has been drawn (they free display lists). Everything
// else, the projection worked out by ComputeProjection and the point conversions included, is
// plain code. Sizes are framebuffer pixels. The GL names its drawables draw with (the scene
// font's display lists, the texture slots) are those the owner of the context hands it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/NamedList.h"
#include "platform/Fonts.h"
#include "render/AxesFrame.h"
#include "render/BackgroundImage.h"
#include "render/ColorLegend.h"
#include "render/DrawingResources.h"
#include "render/FrameSettings.h"
#include "render/GeometryBatch.h"
#include "render/GeometrySubmit.h"
#include "render/PlotLayerGroup.h"
#include "render/SceneLighting.h"
#include "render/SceneProjection.h"
#include "render/ShapeDrawing.h"
#include "render/TextLabelList.h"
#include "render/Vector3D.h"

class CCrossSectionLine;
class CMeshNode;
class CShapeObject;
class GLUquadric;
class GLUtesselator;

class CScene {
 public:
  CScene();
  virtual ~CScene();
  CScene(const CScene&) = delete;
  CScene& operator=(const CScene&) = delete;

  // --- Life cycle
  // After Clear, with the view's font service (null: no fonts are built): the title labels 0
  // "Initial Bed Elevation" and 1 "Time", a new legend near the top-right corner and a new
  // background image, placed by the client area and its margins.
  void Initialize(IFonts* fonts, const WindowMargins& window);
  // Everything the data set put into the scene goes; the "Title" and "Text" lists are made
  // anew. The viewing switches, turns, z scale, light, scatter points and shapes stay.
  void Clear();
  // One frame, after the view has cleared the window: the projection of the frame's displayed
  // extent in its window is loaded, then everything is drawn in the scene's order. Nothing is
  // drawn while the scene has no layer group.
  void Render(const FrameSettings& frame) const;
  // What drawing the frame in the view's own window shows, kept in the scene: the texts placed
  // in window pixels measured and kept inside the window, the title lines in the scene font,
  // the grid letters beside their arrows, the axes' tick labels and the legend's place and
  // width. The view does this before each of its frames; an exporter does not.
  void FitToWindow(const FrameSettings& frame);
  // How many frames have been rendered: a paint with nothing changed renders none.
  int GetRenderCount() const { return m_renderCount; }
  // Raised by every change made through the scene's own members (not through the layers,
  // labels, legend or image it hands out): what the view compares to know its picture is old.
  std::uint64_t GetRevision() const { return m_revision; }

  // --- Viewing state
  void SetRotationX(const double& degrees) { Change(m_rotationX, degrees); }
  void SetRotationY(const double& degrees) { Change(m_rotationY, degrees); }
  void SetRotationZ(const double& degrees) { Change(m_rotationZ, degrees); }
  // Every layer of every group takes it at once, and every layer added later.
  void SetZScale(const double& zScale);
  void SetLighting(const int& lighting) { Change(m_lighting, lighting); }
  void SetPlanView(const int& planView) { Change(m_planView, planView); }
  void SetInteractive(const int& interactive) { Change(m_interactive, interactive); }
  void SetFrame3D(const int& frame) { Change(m_frame3D, frame); }
  void SetTexturing(const int& texturing) { Change(m_texturing, texturing); }
  void SetDisplayMin(const double& minimum) { Change(m_displayMin, minimum); }
  void SetDisplayMax(const double& maximum) { Change(m_displayMax, maximum); }
  void SetBankErosionLayers(const int& shown) { Change(m_bankErosionLayers, shown); }
  void SetImageMapping(const int& mapping) { Change(m_imageMapping, mapping); }
  void SetAnimationPhases(const int& vectors, const int& streamlines) {
    Change(m_vectorPhase, vectors);
    Change(m_streamlinePhase, streamlines);
  }

  double GetRotationX() const { return m_rotationX; }
  double GetRotationY() const { return m_rotationY; }
  double GetRotationZ() const { return m_rotationZ; }
  double GetZScale() const { return m_zScale; }
  int GetLighting() const { return m_lighting; }
  int GetPlanView() const { return m_planView; }
  int GetInteractive() const { return m_interactive; }
  int GetFrame3D() const { return m_frame3D; }
  int GetTexturing() const { return m_texturing; }
  double GetDisplayMin() const { return m_displayMin; }
  double GetDisplayMax() const { return m_displayMax; }
  int GetBankErosionLayers() const { return m_bankErosionLayers; }
  int GetImageMapping() const { return m_imageMapping; }
  int GetVectorPhase() const { return m_vectorPhase; }
  int GetStreamlinePhase() const { return m_streamlinePhase; }
  int GetBedTexture() const { return m_bedTexture; }
  int GetWaterTexture() const { return m_waterTexture; }
  IFonts* GetFonts() const { return m_fonts; }

  // --- Projection and data extent
  // Window size and margins (framebuffer pixels), before every frame.
  void SetViewportSize(const int& width, const int& height, const int& left, const int& right,
                       const int& bottom, const int& top);
  // Works out the projection of the displayed extent (drawing coordinates) in the window last
  // given, its depth range from the model's width and height, and loads it.
  void SetProjection(const double& xMin, const double& xMax, const double& yMin, const double& yMax,
                     const double& modelWidth, const double& modelHeight);
  // The same without loading it: for the point conversions outside a frame. Returns the
  // visible world size (the larger side of the fitted extent), which the view keeps.
  double ComputeProjection(const double& xMin, const double& xMax, const double& yMin,
                           const double& yMax, const double& modelWidth, const double& modelHeight);
  // The projection a frame is drawn with.
  CSceneProjection ProjectionOf(const FrameSettings& frame) const;
  // Drawing coordinates to window pixels (y up, depth 0 to 1) and back, with the projection
  // worked out last; 0 when the point cannot be converted.
  int WorldToWindow(const double& x, const double& y, const double& z, double& windowX,
                    double& windowY, double& windowZ) const;
  int WindowToWorld(const double& windowX, const double& windowY, const double& windowZ, double& x,
                    double& y, double& z) const;
  const CSceneProjection& GetProjection() const { return m_projection; }
  // The extent of the grid's nodes that are not dead, z less the coordinate origin's; binds the
  // grid to the current group's first layer, makes its "I", "J", "K" labels anew and builds a
  // new axes frame.
  void ComputeDataExtent(const CMeshNode* nodes, const int& ni, const int& nj, const int& nk,
                         const double& originZ);
  double GetDataXMin() const { return m_dataXMin; }
  double GetDataXMax() const { return m_dataXMax; }
  double GetDataYMin() const { return m_dataYMin; }
  double GetDataYMax() const { return m_dataYMax; }
  double GetDataZMin() const { return m_dataZMin; }
  double GetDataZMax() const { return m_dataZMax; }
  double GetMeanGridSpacing() const { return m_meanGridSpacing; }

  // --- Layer groups: a group found by name or number becomes the head, the current group.
  CPlotLayerGroup* AddLayerGroup(const std::string& name, const int& number);
  int IsGroupNameFree(const std::string& name) const { return m_groups.IsNameUnused(name); }
  int IsGroupNumberFree(const int& number) const { return m_groups.IsIdUnused(number); }
  int FindLayerGroup(const std::string& name) { return m_groups.FindByName(name); }
  CPlotLayerGroup* GetLayerGroup(const std::string& name) { return m_groups.GetByName(name); }
  CPlotLayerGroup* GetFirstLayerGroup() const { return m_groups.GetHead(); }
  // The current plot layer: the first layer of the current group; null without one.
  CPlotLayer* GetCurrentPlotLayer() const {
    CPlotLayerGroup* group = GetFirstLayerGroup();
    return group ? group->GetFirstItem() : nullptr;
  }
  int FindLayerGroupByNumber(const int& number) { return m_groups.FindById(number); }
  CPlotLayerGroup* GetLayerGroupByNumber(const int& number) { return m_groups.GetById(number); }
  void RemoveLayerGroup(const int& number) { m_revision += m_groups.RemoveById(number); }
  int GetLayerGroupCount() const { return m_groups.GetCount(); }
  const CNamedList<CPlotLayerGroup>& LayerGroups() const { return m_groups; }

  // --- Text-label lists: adding never looks for the name; a lookup moves the list to the head.
  CTextLabelList* AddTextLabelList(const std::string& name);
  int FindTextLabelList(const std::string& name) { return m_labelLists.FindByName(name); }
  CTextLabelList* GetTextLabelList(const std::string& name) { return m_labelLists.GetByName(name); }
  void RemoveTextLabelList(const std::string& name) {
    m_revision += m_labelLists.RemoveByName(name);
  }
  int GetTextLabelListCount() const { return m_labelLists.GetCount(); }

  // --- Owned objects; null until Initialize (legend, image) or ComputeDataExtent (axes).
  CColorLegend* GetColorLegend() const { return m_legend.get(); }
  CAxesFrame* GetAxesFrame() const { return m_axes.get(); }
  CBackgroundImage* GetBackgroundImage() const { return m_backgroundImage.get(); }

  // --- Drawing resources: the names reserved in the context the scene is drawn in, handed
  // on to its drawables (the background image takes its slot's texture). None until handed.
  void SetDrawingResources(const DrawingResources& resources);
  const DrawingResources& GetDrawingResources() const { return m_resources; }

  // --- Light and textures (a context must be current)
  // The light of the frame's model, through the model-view matrix loaded.
  void SetupLighting(const FrameSettings& frame) const;
  const LightParameters& GetLightParameters() const { return m_light; }
  // Pattern 0, the bed texture, into the texture object of the slot (one of the ten); 1 when
  // loaded, 0 after its message.
  int LoadTexture(const int& pattern, const int& slot);
  // The bed texture into texture slot 0. Always 1: a failure has shown its message already.
  int LoadDefaultTextures();

  // --- Background image: drawn by the view before the scene, with the image window in the
  // frame's window, only while the image is shown and the scene is in plan view (a context must
  // be current).
  void DrawBackgroundImage(const FrameSettings& frame, const double& xMin, const double& xMax,
                           const double& yMin, const double& yMax) const;
  // The draped image of the 3D view: its grid is never filled, so only the state is set.
  void DrawDrapedImage(const FrameSettings& frame) const;

  // --- Shapes of the loaded shapefile layers, owned by the project. A count of 0 only drops
  // the count (the shown switch stays); otherwise the shapes are shown.
  void SetShapes(const CShapeObject* shapes, const int& count);
  void SetShapesShown(const int& shown) { Change(m_shapesShown, shown); }
  int GetShapesShown() const { return m_shapesShown; }
  int GetShapeCount() const { return m_shapeCount; }
  // The tessellator's vertex store: as many vertices as the largest shape has.
  std::size_t GetShapeVertexStoreSize() const { return m_shapeVertexStore.size(); }
  // Every visible shape, with the projection loaded. The geometry is built again only when a
  // shape's settings, the layer count, the origin, the model extent or the driver's sizes change.
  void DrawShapes(const FrameSettings& frame) const;
  // The first visible shape under the origin-relative point (kind: ShapePickKind), or -1, for
  // the frame's origin and model extent. The select tool makes the hit's layer the settings'
  // selected shapefile.
  int PickShape(const double& x, const double& y, const int& kind,
                const FrameSettings& frame) const;
  // The shapefile layer of a bound shape; -1 for an index outside the shapes.
  int GetShapeLayerNumber(const int& index) const;

  // --- Points bound by the view; drawn with the map layers. Their colours are worked out when
  // they are bound or their colouring changes, not in every frame.
  void SetScatterPoints(const CMeshNode* points, const int& count);
  void ClearScatterPoints();
  void SetNumberOrShowFlag(const int& shown) { Change(m_scatterShown, shown); }
  void SetScatterByElevation(const int& byElevation);
  void SetScatterColour(const int& colour);
  void SetMeasuredPoints(const CCrossSectionLine* line) { Change(m_measuredLine, line); }
  void SetMeasuredPointsShown(const int& shown) { Change(m_measuredShown, shown); }
  const CCrossSectionLine* GetMeasuredPoints() const { return m_measuredLine; }
  int GetMeasuredPointsShown() const { return m_measuredShown; }
  int GetScatterShown() const { return m_scatterShown; }
  int GetScatterCount() const { return m_scatterCount; }
  double GetScatterZMin() const { return m_scatterZMin; }
  double GetScatterZMax() const { return m_scatterZMax; }
  // The points as the frame draws them: less its origin, coloured by elevation or in one colour
  // as they were when bound.
  const CGeometryBatch& GetScatterBatch(const FrameSettings& frame) const;
  // The scatter points and, while they are shown, the measured section's points in black.
  void DrawScatterPoints(const FrameSettings& frame) const;

  // The ramp with the scene's own map type and reverse flag (scatter points and shapes).
  void ValueToColor(const double& value, const double& min, const double& max, float& red,
                    float& green, float& blue) const;

 private:
  template <typename Value>
  void Change(Value& member, const Value& value) {
    if (member == value) return;
    member = value;
    ++m_revision;
  }
  void MakeTitleAndTextLists();
  void FreeGluObjects();
  ProjectionRequest RequestFor(const double& xMin, const double& xMax, const double& yMin,
                               const double& yMax, const double& modelWidth,
                               const double& modelHeight) const;
  // The frame's current layer: while the bank-erosion history is shown, group 0's, which the
  // view makes current after every frame; otherwise the current group's.
  CPlotLayer* FrameCurrentLayer(const FrameSettings& frame) const;
  // Whether a frame draws the layer's contour labels.
  bool DrawsContourLabels(const CPlotLayer& layer) const;

  // The steps of a frame, in their order.
  void DrawFrameBox(const FrameSettings& frame, const TextLabelFrame& text) const;
  void BuildSceneFont(const FrameSettings& frame) const;
  void SetUpLightingState(const FrameSettings& frame) const;
  void DrawLayers(const FrameSettings& frame) const;
  void DrawContourLabels(const TextLabelFrame& text) const;
  void DrawTexts(int coordinateMode, const TextLabelFrame& text) const;
  void DrawTickLabels(const FrameSettings& frame) const;
  void DrawTitleAndTime(const FrameSettings& frame, const TextLabelFrame& text) const;
  void DrawGridDirections(const FrameSettings& frame, const TextLabelFrame& text) const;
  void DrawLegend(const FrameSettings& frame) const;

  // What the shapes' geometry was last built from.
  ShapeDrawFrame CurrentShapeFrame(const FrameSettings& frame) const;
  std::vector<double> ShapeSettingsKey() const;
  void CompileShapes(const ShapeDrawFrame& frame) const;
  void ReleaseShapeList() const;
  // The scatter batch less the origin given; the colours are worked out here too.
  void BuildScatterBatch(double originX, double originY, double originZ) const;

  double m_dataZMin = 1e20, m_dataZMax = -1e20;
  GLUquadric* m_quadric = nullptr;
  GLUtesselator* m_tessellator = nullptr;
  int m_shapeColorMapType = 1, m_shapeReverse = 0;
  const CMeshNode* m_scatterPoints = nullptr;
  int m_scatterShown = 0;
  int m_scatterByElevation = 1;
  int m_scatterColour = 0xff00ff;
  int m_scatterCount = 0;
  double m_scatterZMin = 1e20, m_scatterZMax = -1e20;
  // Built when the points or their colouring change, and again when a frame's origin is not the
  // one they were built for.
  mutable CGeometryBatch m_scatterBatch{CGeometryBatch::kPoints};
  mutable double m_scatterOriginX = 0.0, m_scatterOriginY = 0.0, m_scatterOriginZ = 0.0;
  mutable int m_scatterGeneration = 0, m_scatterCompiledGeneration = -1;
  mutable CCompiledGeometry m_scatterList;
  IFonts* m_fonts = nullptr;
  double m_zScale = 3.0;
  int m_deadCode = -10000, m_specialCode = -20000;
  const CMeshNode* m_nodes = nullptr;
  double m_dataXMin = 1e20, m_dataXMax = -1e20, m_dataYMin = 1e20, m_dataYMax = -1e20;
  double m_displayMin = 0.0, m_displayMax = 0.0;
  CSceneProjection m_projection;
  double m_meanGridSpacing = 1.0;
  CNamedList<CPlotLayerGroup> m_groups;
  std::unique_ptr<CBackgroundImage> m_backgroundImage;
  CNamedList<CTextLabelList> m_labelLists;
  std::unique_ptr<CAxesFrame> m_axes;
  std::unique_ptr<CColorLegend> m_legend;
  double m_rotationX = 0.0, m_rotationY = 0.0, m_rotationZ = 0.0;
  int m_planView = 1;
  int m_lighting = 1, m_frame3D = 1, m_texturing = 1;
  int m_interactive = 0;
  int m_bankErosionLayers = 0;
  int m_shapesShown = 0;
  int m_shapeCount = 0;
  const CShapeObject* m_shapes = nullptr;
  // The shapes' geometry as the last frame built it, and the tessellator's store.
  mutable std::vector<CVector3D> m_shapeVertexStore;
  mutable bool m_shapesChanged = true;
  mutable ShapeDrawFrame m_shapeFrame;
  mutable std::vector<double> m_shapeKey;
  mutable unsigned int m_shapeList = 0;
  int m_measuredShown = 0;
  const CCrossSectionLine* m_measuredLine = nullptr;
  int m_vectorPhase = 0, m_streamlinePhase = 0;
  int m_imageMapping = 0;
  int m_bedTexture = 1, m_waterTexture = 1;
  LightParameters m_light;
  std::uint64_t m_revision = 0;
  mutable int m_renderCount = 0;
  DrawingResources m_resources;
};
