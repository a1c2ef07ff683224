// The main of the render benchmarks: one window with a real drawing context (run under Xvfb,
// make bench), the settings of a plan view, then every benchmark of the folder.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QOpenGLWidget>
#include <cstdio>

#include "RenderBench.h"
#include "app/Application.h"
#include "model/GlobalSettings.h"
#include "platform/qt/QtFonts.h"
#include "render/DrawingResources.h"

QOpenGLWidget* g_widget = nullptr;
CQtFonts* g_fonts = nullptr;
const DrawingResources* g_resources = nullptr;

int main(int argc, char* argv[]) {
  ConfigureOpenGLFormat();
  QApplication application(argc, argv);
  UseCNumericLocale();

  CGlobalSettings settings;
  g_pGlobalSettings = &settings;
  settings.clientWidth = kWidth, settings.clientHeight = kHeight;
  // The plan view with the axes shown.
  settings.margin1 = 50, settings.margin2 = 50, settings.margin3 = 100, settings.margin4 = 10;
  settings.showAxes = 1;
  settings.modelXMin = 0, settings.modelXMax = 1000, settings.modelYMin = 0,
  settings.modelYMax = 1000, settings.modelZMin = 0, settings.modelZMax = 3;
  settings.viewXMin = 0, settings.viewXMax = 1000, settings.viewYMin = 0, settings.viewYMax = 1000;

  CQtFonts fonts;
  g_fonts = &fonts;
  QOpenGLWidget widget;
  widget.setFixedSize(kWidth, kHeight);
  widget.show();
  widget.grabFramebuffer();  // makes the context
  if (!widget.isValid()) {
    std::fprintf(stderr, "no OpenGL context\n");
    return 1;
  }
  g_widget = &widget;
  widget.makeCurrent();
  DrawingResources resources;
  if (!ReserveDrawingResources(resources)) return 1;
  g_resources = &resources;

  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();

  widget.makeCurrent();
  ReleaseDrawingResources(resources);
  g_resources = nullptr;
  widget.doneCurrent();
  g_pGlobalSettings = nullptr;
  return 0;
}
