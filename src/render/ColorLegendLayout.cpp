/*
 * Computes the legend in one pass whose order matters: level values become texts, the texts can
 * set the width of a vertical legend, and that width then decides how far the position is pulled
 * inside the window. Box, labels and one anchor per level follow from the settled position, and
 * the bands and end swatches are built on the anchors. The legend itself is only read; the settled
 * position and width go back in the layout.
 */
#include "render/ColorLegendLayout.h"

#include <algorithm>
#include <cmath>

#include "io/NumberFormat.h"
#include "model/ColorRamp.h"
#include "model/ModelMode.h"
#include "render/ColorLegend.h"

namespace {

// The share of a vertical legend's width that its values take.
constexpr double kSettledWidthShare = 0.55;

// A range end beyond 1e20 in size is an unset value and counts as 0.
double RangeEnd(double value) { return std::fabs(value) > 1e20 ? 0.0 : value; }

// Binds the ramp to the range ends after RangeEnd has cleaned them. It keeps a reference, so the
// legend must outlive it.
class CLegendColours {
 public:
  CLegendColours(const CColorLegend& legend, double lo, double hi)
      : m_legend(legend), m_lo(lo), m_hi(hi) {}
  RampColour operator()(double value) const {
    RampColour colour;
    ValueToRampColor(value, m_lo, m_hi, m_legend.GetColorMapType(), m_legend.GetReverse(),
                     colour.red, colour.green, colour.blue);
    return colour;
  }

 private:
  const CColorLegend& m_legend;
  double m_lo, m_hi;
};

// The first two corners take one colour and the last two the other, so callers list both corners
// of the first level's edge before those of the second.
LegendQuad Quad(std::array<double, 4> x, std::array<double, 4> y, RampColour first,
                RampColour second) {
  return LegendQuad{x, y, {first, first, second, second}};
}

}  // namespace

ColorLegendLayout LayOutColorLegend(const CColorLegend& legend, int clientWidth,
                                    ModelMode modelMode, const TextWidthFunction& textWidth) {
  ColorLegendLayout layout;
  double x = legend.GetX(), y = legend.GetY(), w = legend.GetBoxWidth();
  const double h = legend.GetBoxHeight();

  // At least two levels keep the divisions by n - 1 valid and guarantee the second anchor that the
  // swatches read.
  const int n = std::max(2, legend.GetLevelCount());
  const double lo = RangeEnd(legend.GetMinimum()), hi = RangeEnd(legend.GetMaximum());
  const double step = (hi - lo) / (n - 1);
  const bool ascending = legend.GetAscendingLabels() != 0;
  layout.levels = n;
  // For 0 to 10 with five levels the step is 2.5: ascending gives 0, 2.5 up to 10, otherwise 10,
  // 7.5 down to 0.
  for (int i = 0; i < n; ++i) layout.values.push_back(ascending ? lo + i * step : hi - i * step);
  std::vector<std::string> texts;
  for (const double value : layout.values) texts.push_back(FormatFixed(value, legend.GetDigits()));

  const bool vertical = legend.GetOrientation() == 0;
  if (vertical && textWidth) {
    // The width "0.45 W + widest" would settle at over many draws, in whole pixels and at once:
    // a width still on its way moves the box by fractions of a pixel at every draw.
    double widest = 0.0;
    for (const std::string& text : texts) widest = std::max(widest, textWidth(text));
    // A widest text of 60 pixels gives 60 / 0.55 = 109.09, so 110.
    w = std::min(std::ceil(widest / kSettledWidthShare), static_cast<double>(clientWidth));
  }
  // Pulled inside once its width is known, so that the right edge stays in the window.
  if (x + w > clientWidth) x = clientWidth - w;
  if (y < 0) y = 0;
  // Comes after the right-edge pull, which turns x negative when the legend is wider than the
  // window; the left edge then wins.
  if (x < 0) x = 0;
  layout.x = x, layout.y = y, layout.width = w;

  layout.hasBox = legend.GetBoxStyle() == 1 || legend.GetBoxStyle() == 2;
  layout.filledBox = legend.GetBoxStyle() == 2;
  if (vertical) {
    layout.boxX = {x, x + w, x + w, x};
    layout.boxY = {y, y, y - 1.05 * h, y - 1.05 * h};
  } else {
    layout.boxX = {x - 0.05 * w, x + 1.05 * w, x + 1.05 * w, x - 0.05 * w};
    layout.boxY = {y, y, y - h, y - h};
  }

  if (IsThreeD(modelMode)) {
    layout.hasTitle = true;
    layout.title = {x, y + 10, legend.GetTitle()};
  }
  for (int i = 0; i < n; ++i) {
    double ax, ay;
    if (vertical) {
      ax = x + 0.3 * w;
      // Anchors run downwards from y - 0.1 h to y - 0.95 h, which leaves 0.05 h beyond each end
      // for a swatch.
      ay = y - 0.1 * h - i * 0.85 * h / (n - 1);
      layout.labels.push_back({ax + 8, ay - 5, texts[i]});
    } else {
      ax = x + 0.05 * w + i * 0.9 * w / (n - 1);
      ay = y - 0.5 * h;
      layout.labels.push_back({ax - 15, ay - 0.3 * h, texts[i]});
    }
    layout.anchorX.push_back(ax);
    layout.anchorY.push_back(ay);
  }

  const CLegendColours ramp(legend, lo, hi);
  const auto& ax = layout.anchorX;
  const auto& ay = layout.anchorY;
  const auto& value = layout.values;
  // Signed to follow the label order, so value[i] + half is the middle of band i either way.
  const double half = ascending ? 0.5 * step : -0.5 * step;
  const bool shading = legend.GetFillMode() != 0;
  for (int i = 0; i + 1 < n; ++i) {
    const RampColour middle = ramp(value[i] + half);
    RampColour first = middle, second = middle;
    if (shading) {
      first = vertical ? middle : ramp(value[i]);
      // Vertical shading blends from this band's middle colour to the next one's, so the last band
      // samples half a step beyond the range; horizontal shading uses the colours at the levels
      // themselves.
      second = vertical ? ramp(value[i + 1] + half) : ramp(value[i + 1]);
    }
    if (vertical)
      layout.bands.push_back(Quad({ax[i] - 0.225 * w, ax[i], ax[i + 1], ax[i + 1] - 0.225 * w},
                                  {ay[i], ay[i], ay[i + 1], ay[i + 1]}, first, second));
    else
      layout.bands.push_back(Quad({ax[i], ax[i], ax[i + 1], ax[i + 1]},
                                  {ay[i], ay[i] + 0.4 * h, ay[i + 1] + 0.4 * h, ay[i + 1]}, first,
                                  second));
  }

  // The swatches sample a tenth of the range outside its ends: -1 and 11 for 0 to 10.
  const double d = 0.1 * (hi - lo);
  const RampColour above = ramp(hi + d), below = ramp(lo - d);
  const RampColour atFirst = ascending ? below : above, atLast = ascending ? above : below;
  if (vertical) {
    layout.swatches[0] = Quad({ax[0] - 0.225 * w, ax[0], ax[1], ax[1] - 0.225 * w},
                              {ay[0] + 0.05 * h, ay[0] + 0.05 * h, ay[0], ay[0]}, atFirst, atFirst);
    layout.swatches[1] = Quad({ax[0] - 0.225 * w, ax[0], ax[1], ax[1] - 0.225 * w},
                              {y - h, y - h, y - 0.95 * h, y - 0.95 * h}, atLast, atLast);
  } else {
    const int last = n - 1;
    layout.swatches[0] = Quad({ax[0] - 0.05 * w, ax[0] - 0.05 * w, ax[0], ax[0]},
                              {ay[0], ay[0] + 0.4 * h, ay[0] + 0.4 * h, ay[0]}, atFirst, atFirst);
    layout.swatches[1] =
        Quad({ax[last], ax[last], ax[last] + 0.05 * w, ax[last] + 0.05 * w},
             {ay[last], ay[last] + 0.4 * h, ay[last] + 0.4 * h, ay[last]}, atLast, atLast);
  }
  return layout;
}
