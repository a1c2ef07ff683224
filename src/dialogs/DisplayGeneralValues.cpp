/*
 * Carries a set of display switches, a transparency and a font size between a page and the objects
 * that own them. Load copies from the targets that exist, Flag lets the page change a switch in
 * the copy, and Save parses the transparency text before Store writes everything out. Store writes
 * each member whose target exists, changed or not, so Load has to run first or the defaults would
 * replace the scene's settings.
 */
#include "dialogs/DisplayGeneralValues.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

#include "dialogs/DisplayChoices.h"
#include "model/GlobalSettings.h"
#include "render/Scene.h"

namespace {

// Positions in the scene's "Title" label list, which holds both the title and the time.
constexpr int kTitleLabel = 0;
constexpr int kTimeLabel = 1;

CTextLabel* TitleLabel(CScene& scene, int number) {
  CTextLabelList* list = scene.GetTextLabelList("Title");
  // Null when the scene has no such list. Load and Store test the result before use, and a new
  // caller must do the same.
  return list ? list->GetLabel(number) : nullptr;
}

}  // namespace

const std::array<GeneralControlInfo, 18>& GeneralControls() {
  // The rows must stay in the order of the GeneralControl enumerators, because GeneralControlOf
  // uses the enumerator as the row number. The ids follow no such order: 1105 stands before 1104.
  static const std::array<GeneralControlInfo, 18> controls = {{
      {GeneralControl::kMesh, 1102, "Mesh ", true},
      {GeneralControl::kBoundary, 1103, "Boundary", true},
      {GeneralControl::kVelocityField, 1105, "Velocity Field", true},
      {GeneralControl::kFloodShading, 1104, "Flood Shading", true},
      {GeneralControl::kContour, 1106, "Contour ", true},
      {GeneralControl::kScatterPoints, 1107, "Scatter Points", true},
      {GeneralControl::kBitmapImage, 1108, "Bitmap Image", true},
      {GeneralControl::kLegend, 1109, "Legend", true},
      {GeneralControl::kTitle, 1110, "Title", true},
      {GeneralControl::kAxes, 1113, "Axes ", true},
      {GeneralControl::kTime, 1111, "Time", true},
      {GeneralControl::kFrame, 1116, "Frame", true},
      {GeneralControl::kEnableTexture, 1114, "Enable Texture", true},
      {GeneralControl::kEnableLight, 1115, "Enable Light", true},
      {GeneralControl::kPolygon, 1112, "Polygon", true},
      {GeneralControl::kTransparentDryArea, 1462, "Transparent dry area", false},
      {GeneralControl::kTransparency, 1374, "Color Transparency", false},
      {GeneralControl::kFontSize, 1460, "Font Size", true},
  }};
  return controls;
}

const GeneralControlInfo& GeneralControlOf(GeneralControl control) {
  // kTitle, for example, is enumerator 8 and finds the row with id 1110. A new enumerator
  // therefore needs its row at the same position and a larger array size.
  return GeneralControls()[static_cast<std::size_t>(control)];
}

// The pointer leads into this object, so it is good only while the object lives, and a write
// through it reaches the scene only with the next Store.
int* CDisplayGeneralValues::Flag(GeneralControl control) {
  switch (control) {
    case GeneralControl::kMesh:
      return &meshLines;
    case GeneralControl::kBoundary:
      return &boundary;
    case GeneralControl::kVelocityField:
      return &vectors;
    case GeneralControl::kFloodShading:
      return &shading;
    case GeneralControl::kContour:
      return &contour;
    case GeneralControl::kScatterPoints:
      return &scatterPoints;
    case GeneralControl::kBitmapImage:
      return &bitmapImage;
    case GeneralControl::kLegend:
      return &legend;
    case GeneralControl::kTitle:
      return &title;
    case GeneralControl::kAxes:
      return &axes;
    case GeneralControl::kTime:
      return &time;
    case GeneralControl::kFrame:
      return &frame;
    case GeneralControl::kEnableTexture:
      return &texturing;
    case GeneralControl::kEnableLight:
      return &lighting;
    case GeneralControl::kPolygon:
      return &polygons;
    case GeneralControl::kTransparentDryArea:
      return &transparentDry;
    // Neither is an on/off switch: the transparency is a float changed through ReadTransparency,
    // the font size a number changed through ChooseFontSize. Callers that loop over all the
    // controls must expect null here.
    case GeneralControl::kTransparency:
    case GeneralControl::kFontSize:
      return nullptr;
  }
  return nullptr;
}

void CDisplayGeneralValues::Load(CScene& scene) {
  lighting = scene.GetLighting();
  frame = scene.GetFrame3D();
  texturing = scene.GetTexturing();
  // Without a current layer the values in this block keep what they held before, and the same goes
  // for each optional target below.
  if (const CPlotLayer* layer = scene.GetCurrentPlotLayer()) {
    const PlotLayerStyle& style = layer->GetStyle();
    meshLines = style.meshLines;
    boundary = style.boundary;
    vectors = style.vectors;
    shading = style.shading;
    contour = style.contour;
    // The polygon switch belongs to the layer's polygon object and not to its style, which is why
    // Store writes it separately as well.
    polygons = layer->GetPolygons().GetVisible();
    transparency = style.alpha;
    transparentDry = style.transparentDry;
  }
  scatterPoints = scene.GetScatterShown();
  if (const CBackgroundImage* image = scene.GetBackgroundImage()) bitmapImage = image->GetShown();
  if (const CColorLegend* colourLegend = scene.GetColorLegend())
    legend = colourLegend->GetVisible();
  if (const CTextLabel* label = TitleLabel(scene, kTimeLabel)) time = label->GetShown();
  if (const CTextLabel* label = TitleLabel(scene, kTitleLabel)) title = label->GetShown();
  if (g_pGlobalSettings) {
    axes = g_pGlobalSettings->showAxes;
    // The legend values load and store this same setting, so whichever of the two is stored last
    // decides the size.
    fontSize = g_pGlobalSettings->titleFontSize;
  }
}

void CDisplayGeneralValues::Store(CScene& scene) const {
  scene.SetLighting(lighting);
  scene.SetFrame3D(frame);
  scene.SetTexturing(texturing);
  // Looked up once and used by three separate blocks below: the style switches, the polygons and
  // the transparency pair.
  CPlotLayer* layer = scene.GetCurrentPlotLayer();
  if (layer) {
    PlotLayerStyle& style = layer->Style();
    style.meshLines = meshLines;
    style.boundary = boundary;
    style.vectors = vectors;
    style.shading = shading;
    style.contour = contour;
  }
  // Takes the flag that Load reads with GetScatterShown; the image setter below likewise takes the
  // one read with GetShown.
  scene.SetNumberOrShowFlag(scatterPoints);
  if (CBackgroundImage* image = scene.GetBackgroundImage())
    image->SetShowFlagOrItemNumber(bitmapImage);
  if (layer) layer->Polygons().SetVisible(polygons);
  if (CTextLabel* label = TitleLabel(scene, kTimeLabel)) label->SetShown(time);
  if (CColorLegend* colourLegend = scene.GetColorLegend()) colourLegend->SetVisible(legend);
  if (CTextLabel* label = TitleLabel(scene, kTitleLabel)) label->SetShown(title);
  if (g_pGlobalSettings) g_pGlobalSettings->showAxes = axes;
  if (layer) {
    layer->Style().alpha = transparency;
    layer->Style().transparentDry = transparentDry;
  }
  if (g_pGlobalSettings) g_pGlobalSettings->titleFontSize = fontSize;
}

std::optional<ExchangeFailure> CDisplayGeneralValues::Save(CScene& scene,
                                                           const std::string& transparencyText) {
  // Store has no way to refuse, so the one check that can fail must come first. After a refusal
  // the other members still hold the user's changes, ready for another try.
  if (auto failure = ReadTransparency(transparencyText)) return failure;
  Store(scene);
  return std::nullopt;
}

std::string CDisplayGeneralValues::TransparencyText() const { return EditText(transparency); }

std::optional<ExchangeFailure> CDisplayGeneralValues::ReadTransparency(const std::string& text) {
  // Parsed into a local so that refused text leaves the transparency untouched.
  double value = 0.0;
  if (auto failure = ReadNumber(text, value)) return failure;
  // The bounds are checked on the float the layer keeps, as the framework's float exchange does;
  // a number beyond a float's range stays as read and is refused by the bounds.
  if (std::fabs(value) <= FLT_MAX) value = static_cast<float>(value);
  // Because of the rounding above, 1.00000001 becomes exactly 1 and is accepted, while 1.1 is
  // still refused.
  if (auto failure = CheckNumberRange(value, 0.0, 1.0)) return failure;
  transparency = static_cast<float>(value);
  return std::nullopt;
}

int CDisplayGeneralValues::FontSizeIndex() const {
  // Size 14 gives (14 - 8) / 2 = 3 and size 28 gives 10, the last entry; size 30 gives 11 and so
  // -1.
  return FontSizeChoiceIndex(fontSize, kGeneralFontSizeChoices);
}

void CDisplayGeneralValues::ChooseFontSize(int index) {
  // The guard is needed because FontSizeOfChoice does not check its index: -1, no selection, would
  // store size 6.
  if (index >= 0 && index < kGeneralFontSizeChoices) fontSize = FontSizeOfChoice(index);
}
