#pragma once
// The frame settings of the view's picture: what the paint routine hands the scene, built from
// the program's settings and the displayed extent.

#include "render/FrameSettings.h"

class CGlobalSettings;

FrameSettings MakeFrameSettings(const CGlobalSettings& settings, double xMin, double xMax,
                                double yMin, double yMax);
