#pragma once
// Scenes as the display pages find them. The plain one: one layer group whose first layer is the
// current plot layer, with the legend, the background image and the "Title" labels that Initialize
// makes, and a settings object of the test's own.

#include <vector>

#include "FixedAdvanceFonts.h"
#include "SettingsScope.h"
#include "SettingsWindow.h"
#include "model/MeshNode.h"
#include "model/Variable.h"
#include "render/PlotLayer.h"
#include "render/Scene.h"

struct CDisplayPageScene {
  CDisplayPageScene() {
    scene.Initialize(nullptr, SettingsWindow());
    layer = scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
    layer->Initialize("mesh", 0, 0);
  }

  CSettingsScope settings;
  CScene scene;
  CPlotLayer* layer = nullptr;
};

// A scene whose current plot layer is bound to a 2 x 2 mesh with values from -1.5 to 8.25, shown
// from 0 to 10.
class CMeshLayerScene {
 public:
  CMeshLayerScene() : m_nodes(4), m_values("Water Depth", 1) {
    scene.Initialize(&fonts, SettingsWindow());
    layer = scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
    layer->Initialize("mesh", 0, 0);
    for (int j = 0; j < 2; ++j)
      for (int i = 0; i < 2; ++i) m_nodes[static_cast<std::size_t>(j * 2 + i)].Set(i, j, 0.0, 0);
    layer->SetGrid(m_nodes.data(), 2, 2, 1);
    const double data[] = {-1.5, 0.5, 2.0, 8.25};
    m_values.SetValues(data, 4);
    layer->SetVariableValues(&m_values);
    layer->SetDisplayRange(0.0, 10.0);
  }

  CSettingsScope settings;
  CFixedAdvanceFonts fonts;

 private:
  // The layer points into these; they outlive the scene.
  std::vector<CMeshNode> m_nodes;
  CVariable m_values;

 public:
  CScene scene;
  CPlotLayer* layer = nullptr;
};
