#pragma once
// What the Mesh and Boundary page of the display options shows: how the current plot layer
// draws its mesh lines, its boundary lines and its frame. Colours are packed RGB with red in the
// lowest byte; widths are the combos' whole numbers unless the layer held another width.

#include <array>

class CPlotLayer;

enum class MeshBndControl {
  kMeshLineWidth,
  kVariedColor,
  kConstantColor,
  kMeshLineColor,
  kCustomizeMeshLineColor,
  kBoundaryLineWidth,
  kBoundaryLineColor,
  kCustomizeBoundaryLineColor,
  kFrameColor,
  kCustomizeFrameColor,
};

struct MeshBndControlInfo {
  MeshBndControl control;
  int id;
  const char* group;  // the group box it sits in, "" for none
  const char* label;
  bool marksModified;  // every control of this page enables Apply
};

const std::array<MeshBndControlInfo, 10>& MeshBndControls();
const MeshBndControlInfo& MeshBndControlOf(MeshBndControl control);

constexpr int kConstantMeshColour = 0;
constexpr int kVariedMeshColour = 1;

// Whether a control can be used with the given mesh colour mode: the mesh colour combo and its
// customize button only while the mesh has one constant colour.
bool IsMeshBndControlEnabled(MeshBndControl control, int meshColourMode);

class CDisplayMeshBndValues {
 public:
  // Values of a page that has not been opened yet; Load replaces them all.
  float meshLineWidth = 2.0f;
  float boundaryLineWidth = 2.0f;
  int meshLineColour = 0x000000;
  int boundaryLineColour = 0xff00ff;
  int frameColour = 0x646464;
  int meshColourMode = kVariedMeshColour;

  // Nothing happens without a layer.
  void Load(const CPlotLayer* layer);
  void Store(CPlotLayer* layer) const;

  bool IsEnabled(MeshBndControl control) const {
    return IsMeshBndControlEnabled(control, meshColourMode);
  }
  bool IsVariedColour() const { return meshColourMode != kConstantMeshColour; }

  // The width entries select only a width they hold exactly: a 2.5 shows none.
  int MeshLineWidthIndex() const { return WidthIndex(meshLineWidth); }
  int BoundaryLineWidthIndex() const { return WidthIndex(boundaryLineWidth); }
  void ChooseMeshLineWidth(int index) { ChooseWidth(index, meshLineWidth); }
  void ChooseBoundaryLineWidth(int index) { ChooseWidth(index, boundaryLineWidth); }

  // The colour combos open on the entry of the stored colour, "Custom" when none has it.
  int MeshLineColourIndex() const;
  int BoundaryLineColourIndex() const;
  int FrameColourIndex() const;
  // "Custom" or an entry outside the combo keeps the colour.
  void ChooseMeshLineColour(int index);
  void ChooseBoundaryLineColour(int index);
  void ChooseFrameColour(int index);

 private:
  static int WidthIndex(float width);
  static void ChooseWidth(int index, float& width);
};
