#pragma once
// The OpenGL picture of the main view: the groups of plot layers, the text-label lists with the
// title and time lines, the colour legend, the axes frame, the background image, the viewing
// state (plan or 3D view, turns, vertical exaggeration, light, textures) and the projection.
// The view owns one for its whole life and draws it from its paint routine.
//
// What needs a drawing context: Render, SetProjection, SetupLighting and the textures; and
// Clear and the destructor once something has been drawn (they free display lists). Everything
// else, the projection worked out by ComputeProjection and the point conversions included, is
// plain code. Sizes are framebuffer pixels.

#include <memory>
#include <string>
#include <vector>

#include "model/NamedList.h"
#include "platform/Fonts.h"
#include "render/AxesFrame.h"
#include "render/BackgroundImage.h"
#include "render/ColorLegend.h"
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
  // background image, placed by the client size and margins of the settings.
  void Initialize(IFonts* fonts);
  // Everything the data set put into the scene goes; the "Title" and "Text" lists are made
  // anew. The viewing switches, turns, z scale, light, scatter points and shapes stay.
  void Clear();
  // One frame, after the view has cleared the window and set viewport size and projection.
  // Nothing is drawn while the scene has no layer group.
  void Render(const FrameSettings& frame);

  // --- Viewing state
  void SetRotationX(const double& degrees) { m_rotationX = degrees; }
  void SetRotationY(const double& degrees) { m_rotationY = degrees; }
  void SetRotationZ(const double& degrees) { m_rotationZ = degrees; }
  void SetZScale(const double& zScale) { m_zScale = zScale; }
  void SetLighting(const int& lighting) { m_lighting = lighting; }
  void SetPlanView(const int& planView) { m_planView = planView; }
  void SetInteractive(const int& interactive) { m_interactive = interactive; }
  void SetFrame3D(const int& frame) { m_frame3D = frame; }
  void SetTexturing(const int& texturing) { m_texturing = texturing; }
  void SetDisplayMin(const double& minimum) { m_displayMin = minimum; }
  void SetDisplayMax(const double& maximum) { m_displayMax = maximum; }
  void SetBankErosionLayers(const int& shown) { m_bankErosionLayers = shown; }
  void SetImageMapping(const int& mapping) { m_imageMapping = mapping; }
  void SetAnimationPhases(const int& vectors, const int& streamlines) {
    m_vectorPhase = vectors;
    m_streamlinePhase = streamlines;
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
  int GetBedTexture() const { return m_bedTexture; }
  int GetWaterTexture() const { return m_waterTexture; }
  IFonts* GetFonts() const { return m_fonts; }

  // --- Projection and data extent
  // Window size and margins (framebuffer pixels), before every frame.
  void SetViewportSize(const int& width, const int& height, const int& left, const int& right,
                       const int& bottom, const int& top);
  // Works out the projection of the displayed extent (drawing coordinates) and loads it.
  void SetProjection(const double& xMin, const double& xMax, const double& yMin,
                     const double& yMax);
  // The same without loading it: for the point conversions outside a frame.
  void ComputeProjection(const double& xMin, const double& xMax, const double& yMin,
                         const double& yMax);
  // Drawing coordinates to window pixels (y up, depth 0 to 1) and back, with the projection
  // worked out last; 0 when the point cannot be converted.
  int WorldToWindow(const double& x, const double& y, const double& z, double& windowX,
                    double& windowY, double& windowZ) const;
  int WindowToWorld(const double& windowX, const double& windowY, const double& windowZ, double& x,
                    double& y, double& z) const;
  const CSceneProjection& GetProjection() const { return m_projection; }
  // The extent of the grid's nodes that are not dead; binds the grid to the current group's
  // first layer, makes its "I", "J", "K" labels anew and builds a new axes frame.
  void ComputeDataExtent(const CMeshNode* nodes, const int& ni, const int& nj, const int& nk);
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
  void RemoveLayerGroup(const int& number) { m_groups.RemoveById(number); }
  int GetLayerGroupCount() const { return m_groups.GetCount(); }
  const CNamedList<CPlotLayerGroup>& LayerGroups() const { return m_groups; }

  // --- Text-label lists: adding never looks for the name; a lookup moves the list to the head.
  CTextLabelList* AddTextLabelList(const std::string& name);
  int FindTextLabelList(const std::string& name) { return m_labelLists.FindByName(name); }
  CTextLabelList* GetTextLabelList(const std::string& name) { return m_labelLists.GetByName(name); }
  void RemoveTextLabelList(const std::string& name) { m_labelLists.RemoveByName(name); }
  int GetTextLabelListCount() const { return m_labelLists.GetCount(); }

  // --- Owned objects; null until Initialize (legend, image) or ComputeDataExtent (axes).
  CColorLegend* GetColorLegend() const { return m_legend.get(); }
  CAxesFrame* GetAxesFrame() const { return m_axes.get(); }
  CBackgroundImage* GetBackgroundImage() const { return m_backgroundImage.get(); }

  // --- Light and textures (a context must be current)
  void SetupLighting();
  const LightParameters& GetLightParameters() const { return m_light; }
  // Pattern 0, the bed texture, into texture slot `slot` (0 to 9) of the settings; 1 when loaded,
  // 0 after its message (or for a slot that does not exist).
  int LoadTexture(const int& pattern, const int& slot);
  // The bed texture into slot 0. Always 1: a failure has shown its message already.
  int LoadDefaultTextures();

  // --- Background image: drawn by the view before the scene, with the image window, only
  // while the image is shown and the scene is in plan view (a context must be current).
  void DrawBackgroundImage(const double& xMin, const double& xMax, const double& yMin,
                           const double& yMax);
  // The draped image of the 3D view: its grid is never filled, so only the state is set.
  void DrawDrapedImage();

  // --- Shapes of the loaded shapefile layers, owned by the project. A count of 0 only drops
  // the count (the shown switch stays); otherwise the shapes are shown.
  void SetShapes(const CShapeObject* shapes, const int& count);
  void SetShapesShown(const int& shown) { m_shapesShown = shown; }
  int GetShapesShown() const { return m_shapesShown; }
  int GetShapeCount() const { return m_shapeCount; }
  // The tessellator's vertex store: as many vertices as the largest shape has.
  std::size_t GetShapeVertexStoreSize() const { return m_shapeVertexStore.size(); }
  // Every visible shape, with the projection loaded. The geometry is built again only when a
  // shape's settings, the layer count, the origin, the model extent or the driver's sizes change.
  void DrawShapes();
  // The first visible shape under the origin-relative point (kind: ShapePickKind), or -1; a
  // hit writes the shape's layer number to the settings' selected shapefile.
  int PickShape(const double& x, const double& y, const int& kind);

  // --- Points bound by the view; drawn with the map layers. Their colours are worked out when
  // they are bound or their colouring changes, not in every frame.
  void SetScatterPoints(const CMeshNode* points, const int& count);
  void ClearScatterPoints();
  void SetNumberOrShowFlag(const int& shown) { m_scatterShown = shown; }
  void SetScatterByElevation(const int& byElevation);
  void SetScatterColour(const int& colour);
  void SetMeasuredPoints(const CCrossSectionLine* line) { m_measuredLine = line; }
  void SetMeasuredPointsShown(const int& shown) { m_measuredShown = shown; }
  int GetScatterShown() const { return m_scatterShown; }
  int GetScatterCount() const { return m_scatterCount; }
  double GetScatterZMin() const { return m_scatterZMin; }
  double GetScatterZMax() const { return m_scatterZMax; }
  // The points as they are drawn: less the origin, coloured by elevation or in one colour.
  const CGeometryBatch& GetScatterBatch() const { return m_scatterBatch; }
  // The scatter points and, while they are shown, the measured section's points in black.
  void DrawScatterPoints();

  // The ramp with the scene's own map type and reverse flag (scatter points and shapes).
  void ValueToColor(const double& value, const double& min, const double& max, float& red,
                    float& green, float& blue) const;

 private:
  void MakeTitleAndTextLists();
  void FreeGluObjects();

  // The steps of a frame, in their order.
  void DrawFrameBox();
  void BuildSceneFont();
  void SetUpLightingState();
  void DrawLayers(const FrameSettings& frame);
  void DrawContourLabels();
  void FollowBankErosionGroup();
  void DrawTexts(int coordinateMode);
  void DrawTickLabels();
  void DrawTitleAndTime();
  void DrawGridDirections(const FrameSettings& frame);
  void DrawLegend();

  // What the shapes' geometry was last built from.
  ShapeDrawFrame CurrentShapeFrame() const;
  std::vector<double> ShapeSettingsKey() const;
  void CompileShapes(const ShapeDrawFrame& frame);
  void ReleaseShapeList();
  void BuildScatterBatch();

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
  CGeometryBatch m_scatterBatch{CGeometryBatch::kPoints};
  double m_scatterOriginX = 0.0, m_scatterOriginY = 0.0, m_scatterOriginZ = 0.0;
  int m_scatterGeneration = 0, m_scatterCompiledGeneration = -1;
  CCompiledGeometry m_scatterList;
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
  std::vector<CVector3D> m_shapeVertexStore;
  bool m_shapesChanged = true;
  ShapeDrawFrame m_shapeFrame;
  std::vector<double> m_shapeKey;
  unsigned int m_shapeList = 0;
  int m_measuredShown = 0;
  const CCrossSectionLine* m_measuredLine = nullptr;
  int m_vectorPhase = 0, m_streamlinePhase = 0;
  int m_imageMapping = 0;
  int m_bedTexture = 1, m_waterTexture = 1;
  LightParameters m_light;
};
