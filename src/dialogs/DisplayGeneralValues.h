#pragma once
// What the General page of the display options shows: the picture's on/off switches, the
// transparency of the shaded cells and the title font size. The page is given the scene and
// reaches everything else through it: the current plot layer (the first layer of the first
// group), the background image, the colour legend, the "Title" labels (0 the title, 1 the time)
// and the settings object. Targets that do not exist yet are skipped on both ways.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"

class CScene;

// The page's controls in the order the page lays them out.
enum class GeneralControl {
  kMesh,
  kBoundary,
  kVelocityField,
  kFloodShading,
  kContour,
  kScatterPoints,
  kBitmapImage,
  kLegend,
  kTitle,
  kAxes,
  kTime,
  kFrame,
  kEnableTexture,
  kEnableLight,
  kPolygon,
  kTransparentDryArea,
  kTransparency,
  kFontSize,
};

struct GeneralControlInfo {
  GeneralControl control;
  int id;
  const char* label;  // the edit goes by its group's title: its own labels are "0 <=" and "<= 1"
  // Whether a change of the control enables Apply; the dry-area box and typing in the
  // transparency edit do not.
  bool marksModified;
};

constexpr int kGeneralFontSizeChoices = 11;  // "8" to "28"

const std::array<GeneralControlInfo, 18>& GeneralControls();
const GeneralControlInfo& GeneralControlOf(GeneralControl control);

class CDisplayGeneralValues {
 public:
  // Values of a page that has not been opened yet; Load replaces them all.
  int lighting = 1;
  int frame = 1;
  int texturing = 1;
  int meshLines = 1;
  int boundary = 1;
  int vectors = 0;
  int shading = 0;
  int contour = 0;
  int scatterPoints = 0;
  int bitmapImage = 0;
  int polygons = 0;
  int time = 1;
  int legend = 1;
  int title = 1;
  int axes = 0;
  int fontSize = 14;
  int transparentDry = 0;
  float transparency = 1.0f;

  // The flag behind one of the check boxes; null for the edit and the combo.
  int* Flag(GeneralControl control);

  // Everything from its target, as the page reads it when it is first shown.
  void Load(CScene& scene);
  // Writes every value to its target, in the page's order; the values are taken as they are
  // (call ReadTransparency first, or use Save).
  void Store(CScene& scene) const;
  // The page's store: the transparency edit is read back first and nothing is written when it is
  // refused.
  std::optional<ExchangeFailure> Save(CScene& scene, const std::string& transparencyText);

  // The edit's text for the stored transparency, in the framework's float form.
  std::string TransparencyText() const;
  // Reads the edit back: a number from 0 to 1, else the framework's refusal and the value stays.
  std::optional<ExchangeFailure> ReadTransparency(const std::string& text);

  // The font combo's entry for the stored size, -1 when none shows it.
  int FontSizeIndex() const;
  void ChooseFontSize(int index);
};
