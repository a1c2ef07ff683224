#pragma once
// What the render benchmarks share: the drawing context of one window of the bench size, the
// GL names reserved in it, the font service, and the settings of a plan view over a 1000 x 1000
// model (client size, margins, extent), installed by the benchmarks' main before any benchmark
// runs.

class CQtFonts;
class QOpenGLWidget;
struct DrawingResources;

constexpr int kWidth = 800;
constexpr int kHeight = 600;

extern QOpenGLWidget* g_widget;
extern CQtFonts* g_fonts;
extern const DrawingResources* g_resources;
