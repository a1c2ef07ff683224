// One plan-view frame of the scene as the view draws it (legend, title, time, axes and 500
// contour labels in world-positioned outline text), in a real drawing context. The labels are
// drawn once with their rebuild flag set, as the label tool makes them, and once with the flag
// cleared, drawing what an earlier frame left in the lists; the first should cost at most 1.3
// times the second. Run under Xvfb (make bench).

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QOpenGLWidget>
#include <array>
#include <cstdio>
#include <memory>

#include "RenderBench.h"
#include "app/Application.h"
#include "io/NumberFormat.h"
#include "model/GlobalSettings.h"
#include "model/MeshNode.h"
#include "platform/qt/QtFonts.h"
#include "render/DrawingResources.h"
#include "render/GlyphLists.h"
#include "render/Scene.h"
#include "view/ViewFrame.h"

namespace {

constexpr int kContourLabels = 500;

class CFrame {
 public:
  explicit CFrame(bool rebuildFlags) {
    m_scene.SetDrawingResources(*g_resources);
    m_scene.Initialize(g_fonts, ClientWindow(*g_pGlobalSettings));
    CPlotLayer* layer = m_scene.AddLayerGroup("mesh", 0)->AddLayer("mesh", 0);
    layer->Initialize("mesh", 0, 0);
    for (int k = 0; k < 4; ++k) m_nodes[k].Set(1000.0 * (k % 2), 1000.0 * (k / 2), k, 0);
    m_scene.ComputeDataExtent(m_nodes.data(), 2, 2, 1, g_pGlobalSettings->originZ);
    m_scene.GetColorLegend()->SetRange(0.0, 12.5);
    layer->SetContourShown(1);
    CTextLabelList* labels = layer->GetContourLabels();
    for (int n = 0; n < kContourLabels; ++n) {
      CTextLabel* label = labels->AddLabel(g_fonts, FormatFixed(0.025 * n, 2), n);
      label->SetColorMapOrFontType(kOutlineFont);
      label->SetWorldCoordinates(kWorldPosition);
      label->SetWorldPosition(40.0 * (n % 25), 50.0 * (n / 25), 0.0);
      label->SetBoxStyleOrFontDirty(rebuildFlags ? 1 : 0);
    }
    Draw();  // settles the legend's width and builds what the first frame builds
  }
  ~CFrame() { m_scene.Clear(); }

  // As the view draws a frame it has to render.
  void Draw() {
    const CGlobalSettings& s = *g_pGlobalSettings;
    ClearView(1.0f, 1.0f, 1.0f);
    const FrameSettings frame =
        MakeFrameSettings(s, s.viewXMin, s.viewXMax, s.viewYMin, s.viewYMax);
    m_scene.FitToWindow(frame);
    m_scene.Render(frame);
    glFinish();
  }

 private:
  CScene m_scene;
  std::array<CMeshNode, 4> m_nodes;
};

void PlanViewFrame(benchmark::State& state) {
  CFrame frame(state.range(0) != 0);
  for (auto _ : state) frame.Draw();
}
BENCHMARK(PlanViewFrame)->ArgName("rebuildFlags")->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond);

// The same picture both ways: a title in the scene's bitmap font and the 500 outline labels.
// With the flags set they share one block, as the scene's font and its contour labels share the
// reserved lists, so every frame compiles both fonts again; with the flags cleared each draws
// from a block built beforehand.
void SharedBlockLabels(benchmark::State& state) {
  const bool rebuild = state.range(0) != 0;
  CGlyphListBlock shared, bitmaps, outlines;
  CTextLabel title;
  title.Setup(g_fonts, "Initial Bed Elevation", 0);
  title.SetPosition(300.0, 560.0, 0.0);
  title.SetFontHeight(14);
  CTextLabelList labels("Contour Labels");
  for (int n = 0; n < kContourLabels; ++n) {
    CTextLabel* label = labels.AddLabel(g_fonts, FormatFixed(0.025 * n, 2), n);
    label->SetColorMapOrFontType(kOutlineFont);
    label->SetWorldCoordinates(kWorldPosition);
    label->SetWorldPosition(40.0 * (n % 25), 50.0 * (n / 25), 0.0);
  }
  if (rebuild) {
    title.SetDisplayListBase(shared.Base());
    for (auto& label : labels.Labels()) label->SetDisplayListBase(shared.Base());
  } else {
    title.SetDisplayListBase(bitmaps.Base());
    title.CreateFontLists();
    title.SetBoxStyleOrFontDirty(0);
    for (auto& label : labels.Labels()) {
      label->SetDisplayListBase(outlines.Base());
      label->CreateFontLists();
      label->SetBoxStyleOrFontDirty(0);
    }
  }
  const TextLabelFrame frame{kWidth, kHeight, 1000.0, 0.0};
  const auto draw = [&] {
    ClearView(1.0f, 1.0f, 1.0f);
    glViewport(0, 0, kWidth, kHeight);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(0.0, 1000.0, 0.0, 1000.0, -10.0, 10.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    for (int n = 0; n < kContourLabels; ++n) labels.PeekLabel(n)->Draw(frame);
    title.Draw(frame);
    glFinish();
  };
  draw();
  for (auto _ : state) draw();
}
BENCHMARK(SharedBlockLabels)
    ->ArgName("rebuildFlags")
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond);

// What a rebuild costs when it does compile: the 255 lists of one font, alternating between two
// so that every build compiles.
void GlyphCompile(benchmark::State& state) {
  const GlyphStyle style = state.range(0) ? GlyphStyle::Outline : GlyphStyle::Bitmap;
  const unsigned int base = ReserveGlyphLists();
  const FontSpec fonts[2] = {{"HELVETICA", 14, 700}, {"HELVETICA", 16, 400}};
  int n = 0;
  for (auto _ : state) {
    BuildGlyphLists(g_fonts, fonts[n++ % 2], style, base);
    glFinish();
  }
  ReleaseGlyphLists(base);
}
BENCHMARK(GlyphCompile)->ArgName("outline")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
