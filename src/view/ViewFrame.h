#pragma once
// The frame settings of the view's picture: what the paint routine hands the scene, built from
// the program's settings and the displayed extent; and what the view's own frame keeps in the
// scene and the settings around it, which a frame drawn elsewhere (an export) leaves alone.

#include "render/FrameSettings.h"

class CGlobalSettings;
class CScene;
struct CImagePlacement;
struct CViewState;

// The client area and its margins as the settings hold them.
WindowMargins ClientWindow(const CGlobalSettings& settings);

FrameSettings MakeFrameSettings(const CGlobalSettings& settings, double xMin, double xMax,
                                double yMin, double yMax);
// The same for the extent the view shows.
FrameSettings MakeViewFrame(const CGlobalSettings& settings, const CViewState& state);

// The scene's projection of the displayed extent in the settings' client area, for the view's
// point conversions; the settings keep its visible world size.
void ComputeViewProjection(CScene& scene, CGlobalSettings& settings, const CViewState& state);
// The client area the background image is projected into: a side of 0 becomes 1 in the
// settings first.
WindowMargins ImageClientWindow(CGlobalSettings& settings);
// Before the view draws its picture: the scene's projection as ComputeViewProjection works it
// out, the background image's projection of the image window for the image's conversions
// (while it is drawn), and what the frame shows kept in the scene (CScene::FitToWindow).
// Returns the frame to draw.
FrameSettings PrepareViewFrame(CScene& scene, CGlobalSettings& settings, const CViewState& state,
                               const CImagePlacement& placement);
// After the view has drawn its picture: while the bank-erosion history is shown, group 0 is the
// current group, whatever lookups moved in front of it.
void FollowBankErosionGroup(CScene& scene, const FrameSettings& frame);
