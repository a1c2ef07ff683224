/*
 * Keeps shapefiles as numbered layers in the project's one list of shapes. A load checks the
 * companion files, reads the shapes in the settings' current transform, joins or replaces the
 * earlier layers, recolours them and last records the frame. That stored frame must describe the
 * coordinates the shapes hold now, so whatever moves shapes reads the old frame first and sets the
 * new one afterwards.
 */
#include "project/ShapeLayerLoader.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <vector>

#include "formats/ShapeFile.h"
#include "io/Paths.h"
#include "model/ColorRamp.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "project/ShapeLayers.h"

namespace {

const char* const kShapeErrorCaption = "QOVA_GUI-Error";

void ReportShapeError(const std::string& text) {
  ShowMessage(text, kShapeErrorCaption, MessageButtons::Ok, MessageIcon::Exclamation);
}

// Truncates each share to a byte and clamps it, red lowest: shares 1, 0.5 and 0 give 255, 127 and
// 0, packed as 0x007FFF.
int PackColour(float red, float green, float blue) {
  const auto byte = [](float share) { return std::clamp(static_cast<int>(share * 255), 0, 255); };
  return byte(red) | byte(green) << 8 | byte(blue) << 16;
}

bool SameTransform(const MapTransform& a, const MapTransform& b) {
  return a.cosine == b.cosine && a.sine == b.sine && a.x0 == b.x0 && a.y0 == b.y0;
}

// Goes through map coordinates held in locals, so that x and y are both read in the old frame
// before either is overwritten.
void Reexpress(double& x, double& y, const MapTransform& from, const MapTransform& to) {
  double mapX = 0.0, mapY = 0.0;
  from.ToMap(x, y, mapX, mapY);
  to.ToModel(mapX, mapY, x, y);
}

}  // namespace

std::string FindShapeFilePart(const std::string& base, const std::string& extension) {
  std::string upper = extension;
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const std::string& candidate : {base + extension, base + upper})
    if (FileExists(candidate)) return candidate;
  return {};
}

int CShapeLayerLoader::LoadShapeFileLayer(const std::string& path, int append) {
  std::string folder, name;
  SplitPath(path, folder, 0);
  SplitPath(path, name, 1);
  // Cuts four characters for the extension, so "reach.shp" gives "reach"; a shorter name gives an
  // empty base instead of wrapping the unsigned length.
  const std::string baseName = name.substr(0, name.size() >= 4 ? name.size() - 4 : 0);
  const std::string base = folder == path ? baseName : folder + "/" + baseName;
  for (const char* part : {".shx", ".dbf"})
    if (FindShapeFilePart(base, part).empty()) {
      ReportShapeError("ERROR: The file " + baseName + part + " cannot be found!");
      return 0;
    }
  const MapTransform transform = MapTransform::Of(g_pGlobalSettings);
  // An appended layer is read straight onto the end of the project's shapes (which an open
  // that fails leaves as they were), a replacing one beside them.
  std::vector<CShapeObject>& shapes = m_layers.m_pShapes;
  // Marks where an appended layer begins, so it is taken before Open adds shapes.
  const std::size_t earlier = shapes.size();
  std::vector<CShapeObject> replacing;
  CShapeFile file;
  if (!file.Open(base, transform, append ? shapes : replacing)) {
    ReportShapeError("ERROR: Failed to load Shape File!");
    return 0;
  }
  if (append)
    JoinEarlierLayers(earlier, transform);
  else
    ReplaceLayers(std::move(replacing));
  // `shapes` still refers to the project's vector after ReplaceLayers has moved new contents into
  // it, so the count holds for both cases.
  m_layers.m_nShapeCount = static_cast<int>(shapes.size());
  ColourLayers();

  const std::array<double, 4>& bounds = file.LocalBounds();
  m_layers.m_dShapeXMin = bounds[0];
  m_layers.m_dShapeYMin = bounds[1];
  m_layers.m_dShapeXMax = bounds[2];
  m_layers.m_dShapeYMax = bounds[3];
  // Only now, because JoinEarlierLayers needs the old frame to move the earlier shapes out of it.
  SetFrame(transform);
  file.CloseHandles();
  return 1;
}

// The new layer's shapes follow `earlier` shapes, which join its frame, so that all of them
// move together when the transform changes again, and keep only their geometry, layer and
// highlight.
void CShapeLayerLoader::JoinEarlierLayers(std::size_t earlier, const MapTransform& transform) {
  std::vector<CShapeObject>& shapes = m_layers.m_pShapes;
  if (!SameTransform(Frame(), transform)) ReTransform(0, earlier, transform);
  for (std::size_t i = 0; i < earlier; ++i) shapes[i].ResetDisplaySettings();
  // Layers count from 0, so the old count is the new layer's number: with layers 0 and 1 loaded,
  // the new shapes get 2 and the count becomes 3.
  for (std::size_t i = earlier; i < shapes.size(); ++i)
    shapes[i].layerNumber = m_layers.m_nShapeLayers;
  m_layers.m_nShapeLayers += 1;
}

void CShapeLayerLoader::ReplaceLayers(std::vector<CShapeObject> shapes) {
  for (CShapeObject& shape : shapes) shape.layerNumber = 0;
  m_layers.m_pShapes = std::move(shapes);
  m_layers.m_nShapeLayers = 1;
}

// Goes over the shapes of all layers after each load, since one more layer stretches the ramp and
// shifts the colours of those before it.
void CShapeLayerLoader::ColourLayers() {
  const int layers = m_layers.m_nShapeLayers;
  for (CShapeObject& shape : m_layers.m_pShapes) {
    const int colour = LayerColour(shape.layerNumber, layers);
    if (shape.IsPoint() || shape.IsMultiPoint()) {
      shape.pointColour = colour;
      shape.size = 30;
      shape.markerIndex = LayerMarker(shape.layerNumber);
    } else if (shape.IsArc()) {
      shape.lineColour = colour;
      shape.size = 10;
    } else if (shape.IsPolygon()) {
      shape.fillColour = colour;
      shape.size = 5;
    }
  }
}

int CShapeLayerLoader::LayerColour(int layer, int layerCount) {
  float red = 0.0f, green = 0.0f, blue = 0.0f;
  // The project's ramp (CProject::ValueToRampColor): blue to red, not reversed.
  ValueToRampColor(layer, 0.0, layerCount - 1.0, kBlueToRedColorMap, 0, red, green, blue);
  return PackColour(red, green, blue);
}

// Numbers up to 12 stay as they are; beyond that the remainder counts, so 13 gives 1, 24 gives 0
// and 25 gives 1.
int CShapeLayerLoader::LayerMarker(int layer) { return layer > 12 ? layer % 12 : layer; }

void CShapeLayerLoader::ReTransformShapes() {
  ReTransformShapes(MapTransform::Of(g_pGlobalSettings));
}

// The frame is set after the move because ReTransform starts from it; set first, source and target
// would be the same and no shape would move.
void CShapeLayerLoader::ReTransformShapes(const MapTransform& target) {
  ReTransform(0, m_layers.m_pShapes.size(), target);
  SetFrame(target);
}

void CShapeLayerLoader::ReTransform(std::size_t first, std::size_t last,
                                    const MapTransform& target) {
  const MapTransform from = Frame();
  for (std::size_t i = first; i < last; ++i) {
    CShapeObject& shape = m_layers.m_pShapes[i];
    Reexpress(shape.bounds[0], shape.bounds[1], from, target);
    Reexpress(shape.bounds[4], shape.bounds[5], from, target);
    const int vertices = shape.UsableVertexCount();
    for (int j = 0; j < vertices; ++j) Reexpress(shape.x[j], shape.y[j], from, target);
  }
}

MapTransform CShapeLayerLoader::Frame() const {
  return {m_layers.m_dShapeCos, m_layers.m_dShapeSin, m_layers.m_dShapeX0, m_layers.m_dShapeY0};
}

void CShapeLayerLoader::SetFrame(const MapTransform& frame) {
  m_layers.m_dShapeCos = frame.cosine;
  m_layers.m_dShapeSin = frame.sine;
  m_layers.m_dShapeX0 = frame.x0;
  m_layers.m_dShapeY0 = frame.y0;
}
