#pragma once
// The client area a test's scene is laid out in, as the view hands it over from its settings:
// those in effect, or a fresh settings object's when none are.

#include "model/GlobalSettings.h"
#include "render/SceneProjection.h"

inline WindowMargins SettingsWindow() {
  const CGlobalSettings fresh;
  const CGlobalSettings& s = g_pGlobalSettings ? *g_pGlobalSettings : fresh;
  return {s.clientWidth, s.clientHeight, s.margin3, s.margin4, s.margin2, s.margin1};
}
