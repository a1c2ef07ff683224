#pragma once
// How a plot layer is drawn: the switches, widths, colours and settings that the display pages
// set and the draw pass reads. Widths are in steps of the driver's granularity above its
// smallest width; colours are packed RGB with red in the lowest byte.

struct PlotLayerStyle {
  int transparentDry = 0;  // "Transparent dry area": dry parts are cut away, not greyed
  float alpha = 1.0f;      // of the shaded cells, 0 transparent to 1 solid
  int colorMapType = 1;    // the layer's own copy of the ramp settings
  int reverse = 0;
  int contourLabelDigits = 4;

  int meshLines = 1;  // "Mesh"
  int meshLinesOnSurface = 1;
  float meshLineWidth = 1.0f;
  int meshLineColour = 0;
  int meshColourMode = 0;  // 0 constant, otherwise each vertex by value

  int boundary = 1;  // "Boundary"
  float boundaryLineWidth = 5.0f;
  int boundaryLineColour = 0xff00ff;
  int boundaryWallColour = 0xfafafa;

  int shading = 1;  // "Flood Shading"
  int shadingOnSurface = 1;
  int frameColour = 0xc8ffc8;
  int markers = 0;  // the selected block's markers

  int projectedVectors = 0;
  int vectors = 0;  // "Velocity Field"
  int vectorsOnSurface = 1;
  int iStep = 1, jStep = 1;
  int vectorType = 1;  // 1 scaled to velocity, 0 uniform size
  double vectorScale = 0.5;
  double headAngle = 20.0;   // degrees
  double headLength = 0.2;   // fraction of the arrow
  int vectorColourMode = 0;  // 0 constant, 1 by magnitude
  int vectorColour = 0;
  float arrowLineWidth = 3.0f;
  int headType = 2;  // 0 "Plain", 1 "Filled", 2 "Line"

  int contour = 0;           // "Contour"
  int contourType = 2;       // 0 lines, 1 filled bands, 2 bands and lines
  int contourRangeMode = 0;  // 0: the number of levels is given; otherwise the interval
  double contourInterval = 1.0;
  int contourLevels = 15;
  float contourLineWidth = 3.0f;
  int contourColourMode = 0;  // 0 constant line colour, otherwise by level
  int contourLineColour = 0;

  int nodeLists = 0;  // draws "Monitor", "Probe" and "ExtractData"
  int markedNodes = 0;
  int dryArea = 1;  // dry parts are treated specially only while this is on
  int keepRange = 0;
  int streamlines = 0;  // never switched on: no command offers it

  bool operator==(const PlotLayerStyle&) const = default;
};
