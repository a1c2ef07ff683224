#pragma once
// The work behind the project's shapefile layers: loading one layer into the project's shapes
// (replacing them or appended as the next layer), colouring every layer along the ramp, and
// expressing the shapes again when the map transform changes.

#include <cstddef>
#include <string>
#include <vector>

#include "model/MapTransform.h"
#include "model/ShapeObject.h"

class CShapeLayers;

class CShapeLayerLoader {
 public:
  explicit CShapeLayerLoader(CShapeLayers& layers) : m_layers(layers) {}

  // `path` names the ".shp". 1 when loaded; 0 after its message ("ERROR: The file <base>.shx
  // cannot be found!", the same for ".dbf", "ERROR: Failed to load Shape File!"), with the
  // loaded layers unchanged.
  int LoadShapeFileLayer(const std::string& path, int append);
  // Every shape from the layers' frame into the settings' map transform, which becomes the
  // layers' frame.
  void ReTransformShapes();
  void ReTransformShapes(const MapTransform& target);

  // The ramp colour (0x00BBGGRR) of a layer among `layerCount`.
  static int LayerColour(int layer, int layerCount);
  // Point layers take the marker of their number, from 13 on counted again from 0 by twelves.
  static int LayerMarker(int layer);

 private:
  // The layers' own frame, the transform their shapes are expressed in.
  MapTransform Frame() const;
  void SetFrame(const MapTransform& frame);
  void JoinEarlierLayers(std::size_t earlier, const MapTransform& transform);
  void ReplaceLayers(std::vector<CShapeObject> shapes);
  void ColourLayers();
  // Shapes [first, last) from the layers' frame into `target` (the frame itself stays).
  void ReTransform(std::size_t first, std::size_t last, const MapTransform& target);

  CShapeLayers& m_layers;
};

// An existing ".shx" or ".dbf" beside a ".shp": the lower-case extension, else the capitals
// older tools write. Empty when neither exists.
std::string FindShapeFilePart(const std::string& base, const std::string& extension);
