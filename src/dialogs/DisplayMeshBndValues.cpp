/*
 * Holds the Mesh and Boundary page's values between a plot layer and the page's controls. Load
 * copies the layer's style into the public fields, the Choose methods change those fields from
 * combo entries, and Store copies them back, so the layer sees no edit until Store runs. A static
 * table describes the controls and is looked up by enumerator value. The mesh colour mode decides
 * whether the mesh colour controls can be used.
 */
#include "dialogs/DisplayMeshBndValues.h"

#include "dialogs/DisplayChoices.h"
#include "render/PlotLayer.h"

// The rows must stay in the order of the MeshBndControl enumerators, because MeshBndControlOf uses
// an enumerator's value as the row number. A control added to the enum needs its row at the same
// place and a larger array size.
const std::array<MeshBndControlInfo, 10>& MeshBndControls() {
  static const std::array<MeshBndControlInfo, 10> controls = {{
      {MeshBndControl::kMeshLineWidth, 1103, "Mesh", "Line Width", true},
      {MeshBndControl::kVariedColor, 1107, "Mesh", "Varied Color", true},
      {MeshBndControl::kConstantColor, 1106, "Mesh", "Constant Color", true},
      {MeshBndControl::kMeshLineColor, 1104, "Mesh", "Line Color", true},
      {MeshBndControl::kCustomizeMeshLineColor, 1105, "Mesh", "Customize Line Color ...", true},
      {MeshBndControl::kBoundaryLineWidth, 1108, "Boundary", "Line Width", true},
      {MeshBndControl::kBoundaryLineColor, 1109, "Boundary", "Line Color", true},
      {MeshBndControl::kCustomizeBoundaryLineColor, 1110, "Boundary", "Customize Line Color ...",
       true},
      {MeshBndControl::kFrameColor, 1111, "", "Frame Color", true},
      {MeshBndControl::kCustomizeFrameColor, 1112, "", "Customize Frame Color ...", true},
  }};
  return controls;
}

// No search and no bounds check: kFrameColor has the value 8 and so gets the ninth row, id 1111.
const MeshBndControlInfo& MeshBndControlOf(MeshBndControl control) {
  return MeshBndControls()[static_cast<std::size_t>(control)];
}

bool IsMeshBndControlEnabled(MeshBndControl control, int meshColourMode) {
  switch (control) {
    case MeshBndControl::kMeshLineColor:
    case MeshBndControl::kCustomizeMeshLineColor:
      return meshColourMode == kConstantMeshColour;
    default:
      return true;
  }
}

void CDisplayMeshBndValues::Load(const CPlotLayer* layer) {
  if (!layer) return;
  const PlotLayerStyle& style = layer->GetStyle();
  meshLineWidth = style.meshLineWidth;
  boundaryLineWidth = style.boundaryLineWidth;
  meshLineColour = style.meshLineColour;
  boundaryLineColour = style.boundaryLineColour;
  frameColour = style.frameColour;
  meshColourMode = style.meshColourMode;
}

// Writes the same six style fields that Load reads; a field added to one must be added to the
// other, or an edit is lost or overwritten with a stale value.
void CDisplayMeshBndValues::Store(CPlotLayer* layer) const {
  if (!layer) return;
  PlotLayerStyle& style = layer->Style();
  style.meshLineWidth = meshLineWidth;
  style.boundaryLineWidth = boundaryLineWidth;
  style.meshLineColour = meshLineColour;
  style.boundaryLineColour = boundaryLineColour;
  style.frameColour = frameColour;
  style.meshColourMode = meshColourMode;
}

int CDisplayMeshBndValues::MeshLineColourIndex() const { return ColourChoiceIndex(meshLineColour); }

int CDisplayMeshBndValues::BoundaryLineColourIndex() const {
  return ColourChoiceIndex(boundaryLineColour);
}

int CDisplayMeshBndValues::FrameColourIndex() const { return ColourChoiceIndex(frameColour); }

void CDisplayMeshBndValues::ChooseMeshLineColour(int index) {
  meshLineColour = ColourOfChoice(index, meshLineColour);
}

void CDisplayMeshBndValues::ChooseBoundaryLineColour(int index) {
  boundaryLineColour = ColourOfChoice(index, boundaryLineColour);
}

void CDisplayMeshBndValues::ChooseFrameColour(int index) {
  frameColour = ColourOfChoice(index, frameColour);
}

// The index found for a width counts only if that entry's width equals it exactly, so the combo
// never shows a width the layer does not have. The result is -1 otherwise.
int CDisplayMeshBndValues::WidthIndex(float width) {
  const int index = LineWidthChoiceIndex(width);
  return index >= 0 && LineWidthOfChoice(index) == width ? index : -1;
}

// An index outside the combo, such as the -1 of an empty selection, leaves the width as it was, so
// an unlisted width survives until an entry is really picked.
void CDisplayMeshBndValues::ChooseWidth(int index, float& width) {
  if (index >= 0 && index < kLineWidthChoices) width = LineWidthOfChoice(index);
}
