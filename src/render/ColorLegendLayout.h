#pragma once
// Where everything of the colour legend goes, in window pixels (origin bottom-left): the box,
// the level values, the colour bands and the two end swatches, with the ramp colour of each
// corner. Worked out in plain code; the legend's drawing only emits it.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "model/ModelMode.h"

class CColorLegend;

struct RampColour {
  float red = 0.0f, green = 0.0f, blue = 0.0f;
};

struct LegendQuad {
  std::array<double, 4> x{};
  std::array<double, 4> y{};
  std::array<RampColour, 4> colours{};
};

struct LegendText {
  double x = 0.0, y = 0.0;  // raster position
  std::string text;
};

struct ColorLegendLayout {
  // The legend's position and width after this draw: for a vertical legend the width its
  // values need (the widest over 0.55, in whole pixels, at most the window's), and the box
  // pulled inside the window with that width.
  double x = 0.0, y = 0.0, width = 0.0;
  int levels = 2;              // the levels drawn: at least the minimum and the maximum
  std::vector<double> values;  // the level values, first label first
  std::vector<double> anchorX, anchorY;
  bool hasBox = false, filledBox = false;
  std::array<double, 4> boxX{}, boxY{};
  bool hasTitle = false;
  LegendText title;
  std::vector<LegendText> labels;
  std::vector<LegendQuad> bands;
  std::array<LegendQuad, 2> swatches;  // beside the first label, beside the last
};

// The width of a text in the font the legend is written in.
using TextWidthFunction = std::function<double(const std::string&)>;

// The 3D model adds the title line. Without a width function the width stays as set.
ColorLegendLayout LayOutColorLegend(const CColorLegend& legend, int clientWidth,
                                    ModelMode modelMode, const TextWidthFunction& textWidth);
