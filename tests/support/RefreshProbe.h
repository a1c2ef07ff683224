#pragma once
// Tells a redraw that follows the variable display from any other: the display sets the current
// plot layer's mesh-lines switch to 0 or 1 before it redraws, and the probe keeps it at a value
// of its own in between. A scene without a plot layer gets one, shown by nothing else.

#include <functional>
#include <utility>

#include "FakeViewSurface.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"

class CRefreshProbe {
 public:
  static constexpr int kNotShown = 7;

  // `refreshed` runs after each redraw that ended a showing of the variable.
  CRefreshProbe(CScene& scene, CFakeViewSurface& surface, std::function<void()> refreshed)
      : m_scene(scene), m_refreshed(std::move(refreshed)) {
    if (!scene.GetCurrentPlotLayer())
      scene.AddLayerGroup("probe", 0)->AddLayer("probe", 0)->Initialize("probe", 0, 0);
    Reset();
    surface.onRedraw = [this] {
      CPlotLayer* layer = m_scene.GetCurrentPlotLayer();
      if (layer && layer->Style().meshLinesOnSurface != kNotShown) m_refreshed();
      Reset();
    };
  }

 private:
  void Reset() {
    if (CPlotLayer* layer = m_scene.GetCurrentPlotLayer())
      layer->Style().meshLinesOnSurface = kNotShown;
  }

  CScene& m_scene;
  std::function<void()> m_refreshed;
};
