#pragma once
// What the view does after the display options sheet stored its pages: the new colour range goes
// into the displayed variable and the legend, the legend's levels and colours into the current
// plot layer and, in the 3D model, the range and arrows over the plane layers. The redraw that
// follows stays the view's.

#include <array>
#include <vector>

class CCaseDataList;
class CGlobalSettings;
class CPlotLayer;
class CScene;
class CVariable;

// The history playback's range mode in which every frame is coloured on one fixed range.
constexpr int kGlobalHistoryRange = 1;

// The variable the settings name as displayed: a plain variable of the project's data set, or
// else the component of that name of the field named as its parent.
struct DisplayedVariable {
  CVariable* variable = nullptr;
  bool component = false;
};

// The 3D plane layers the view holds. Each orientation (0 IJ, 1 JK, 2 KI) has its array of
// layers, a null entry for a plane without one, and a current plane numbered from 1.
struct PlaneLayers {
  std::vector<CPlotLayer*> ij, jk, ki;
  std::array<int, 3> currentPlane{1, 1, 1};
  int orientation = 0;
  std::array<CPlotLayer*, 3> workingPlanes{};  // "Working Plane_IJ", "_JK", "_KI"
};

// In the data set named after the project base path of the case data with id 0; nothing when
// either is missing.
DisplayedVariable FindDisplayedVariable(CCaseDataList& cases, const CGlobalSettings& settings);

// After Apply: the current plot layer's display range becomes the displayed variable's second
// range, and the legend gets the layer's number of contour levels.
void AfterDisplayOptionsApplied(CScene& scene, CCaseDataList& cases,
                                const CGlobalSettings& settings);

// After OK. historyRangeMode is the view's copy of the playback dialog's range mode; planes are
// used only in the 3D model (model mode 6).
void AfterDisplayOptionsAccepted(CScene& scene, CCaseDataList& cases, CGlobalSettings& settings,
                                 int historyRangeMode, const PlaneLayers& planes);
