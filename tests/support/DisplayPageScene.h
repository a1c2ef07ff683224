#pragma once
// A scene as the display pages find it: one layer group whose first layer is the current plot
// layer, with the legend, the background image and the "Title" labels that Initialize makes, and
// a settings object of the test's own.

#include "SettingsScope.h"
#include "render/Scene.h"

struct CDisplayPageScene {
  CDisplayPageScene() {
    scene.Initialize(nullptr);
    layer = scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
    layer->Initialize("mesh", 0, 0);
  }

  CSettingsScope settings;
  CScene scene;
  CPlotLayer* layer = nullptr;
};
