#pragma once
// Everything a frame of the scene reads besides the scene itself: the window, the displayed
// extent, the model's place and extent and the model mode. The view builds one in its paint routine
// from its settings; an exporter or a printer builds its own for its own size. The scene and its
// parts read nothing else from outside, so the same scene drawn with the same value gives the same
// picture.

#include <string>

#include "model/MapTransform.h"
#include "model/ModelMode.h"
#include "platform/Fonts.h"
#include "render/SceneProjection.h"

struct FrameSettings {
  // The window in framebuffer pixels with its margins.
  WindowMargins window;
  // The displayed extent, world coordinates (model coordinates less the origin).
  double xMin = 0.0, xMax = 100.0, yMin = 0.0, yMax = 100.0;
  // The displayed extent in model coordinates, as the tick values name it.
  double viewXMin = 0.0, viewXMax = 0.0, viewYMin = 0.0, viewYMax = 0.0;

  // Subtracted from every model coordinate before it reaches GL.
  double originX = 0.0, originY = 0.0, originZ = 0.0;
  // The model's extent, model coordinates.
  double modelXMin = 0.0, modelXMax = 0.0, modelYMin = 0.0, modelYMax = 0.0;
  double modelZMin = 0.0, modelZMax = 0.0;
  // The map transform of the model (map x = x cos - y sin + x0, map y = x sin + y cos + y0).
  double geoCos = 1.0, geoSin = 0.0, geoX0 = 0.0, geoY0 = 0.0;

  ModelMode modelMode = ModelMode::TwoD;
  double dryDepth = 0.04;  // a node is dry below it
  int showAxes = 1;
  // The bank-erosion history is shown: group 0 is the frame's current group.
  bool bankErosionShown = false;
  int shapeLayerCount = 0;  // loaded shapefile layers: the shapes' lines are coloured by layer
  double imageAngle = 0.0;  // of the background image, degrees
  // The scene's bitmap font.
  std::string fontName;
  int fontSize = 14;

  bool IsModel3D() const { return IsThreeD(modelMode); }
  double ModelWidth() const { return modelXMax - modelXMin; }
  double ModelHeight() const { return modelYMax - modelYMin; }
  MapTransform Map() const { return {geoCos, geoSin, geoX0, geoY0}; }
  // The legend, the title and time lines and the grid letters: the face and size the display
  // pages set, bold.
  FontSpec SceneFont() const { return FontSpec{fontName, fontSize, 700}; }
  bool operator==(const FrameSettings&) const = default;
};

// The scene's switches as each layer's draw pass takes them.
struct LayerFrameFlags {
  int planView = 1;
  int frame3D = 0;
  int texturing = 0;
  int interactive = 0;
  int vectorPhase = 0;
  // The scene's bed texture (its slot 0), bound by the textured passes.
  unsigned int bedTextureName = 0;
};
