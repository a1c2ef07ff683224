// A 1000 x 1000 case with its run's flow results (qova_make_sample --size 1000x1000, written into
// the temporary folder when it is not there), opened as a user opens it and clicked at in the
// real window. Run under Xvfb with Mesa's software renderer (make bench).
//
// OpenLargeCase: the program started on the project's geometry, as `qova_gui meander.geo` is
// (the application, frame and view that main() builds), in a process of its own, up to the first
// picture of the case with its results swapped onto the screen; against the bare road in the
// same run, also in a process of its own: the same geometry and results files read in blocks and
// parsed with std::from_chars, every value kept as a loader must keep it, the same triangles
// built (two per cell of live nodes, coloured by the water depth), uploaded to a vertex buffer
// and drawn once in a window of the view's size. Each time runs from the spawn to the swap.
// OfBare: the open's time over the bare road's (target at most 1.5); PeakOfBare: the same for
// the processes' peak resident memory (target at most 1.3). OpenSeconds, BareSeconds, OpenPeakMB
// and BarePeakMB are the medians behind them.
//
// LargeCaseClicks: in the real window with the case open, each click from the command to its
// picture swapped, against one bare frame of the same view (its redraw with nothing changed) in
// the same process: a zoom step (Increasingly Zoom In and Out in turn) and a pan (target at most
// 1.2 times the frame each), a variable switch as a click in the Variable View makes it (at most
// 1.5 times). The program has no pan command yet, so the pan moves the view's window a tenth of
// its width the way the zoom commands move it, and asks the view to redraw. FrameMs, ZoomMs,
// PanMs and VariableMs are medians.
//
// The children run with a profile of their own (XDG_CONFIG_HOME in the bench folder), so the
// user's recent files and window layout are neither read nor changed, and the project file a
// closing program would write is removed before each open.

#include <GL/gl.h>
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QEvent>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "BenchTimes.h"
#include "BlockNumbers.h"
#include "ChildProcess.h"
#include "app/Application.h"
#include "model/GlobalSettings.h"
#include "project/SampleReach.h"
#include "project/TreeClickRules.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ViewState.h"
#include "view/ZoomCommands.h"
#include "view/ui/QOVA_GUIView.h"

namespace {

namespace fs = std::filesystem;

constexpr int kSide = 1000;
constexpr int kOpenRounds = 3;
constexpr int kClickRounds = 6;
constexpr int kDeadNode = -10000;
// A picture that has not come after this long will not come.
constexpr auto kLongestWait = std::chrono::minutes(5);

constexpr const char* kOpenRole = "large-case-open";
constexpr const char* kBareRole = "large-case-bare";

using Clock = std::chrono::steady_clock;

double MillisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// --- the case -------------------------------------------------------------------------------

struct LargeCase {
  fs::path folder;
  std::string geometry, results;
};

const LargeCase& TheLargeCase() {
  static const LargeCase large = [] {
    LargeCase made;
    made.folder = fs::temp_directory_path() / "qova-bench-large";
    made.geometry = (made.folder / (std::string(kMeanderSampleName) + ".geo")).string();
    made.results =
        (made.folder / (std::string(kMeanderSampleName) + "_Case-1") / kMeanderSampleRunResults)
            .string();
    std::error_code error;
    // The results are written last: a case cut short by an interruption has none.
    if (fs::file_size(made.results, error) == 0 || error) {
      std::printf("writing the %d x %d case into %s\n", kSide, kSide, made.folder.c_str());
      std::fflush(stdout);
      if (!WriteMeanderSampleWithResults(made.folder.string(), kSide, kSide)) made.results.clear();
    }
    return made;
  }();
  return large;
}

// A fresh profile for each child, and no project file from an earlier run beside the geometry.
std::map<std::string, std::string> FreshStart(const LargeCase& large) {
  std::error_code error;
  const fs::path profile = large.folder / "profile";
  fs::remove_all(profile, error);
  fs::create_directories(profile, error);
  fs::remove(large.folder / (std::string(kMeanderSampleName) + ".qova"), error);
  return {{"XDG_CONFIG_HOME", profile.string()}};
}

ChildRun OpenInTheProgram(const LargeCase& large, const char* mode) {
  return RunChild(kOpenRole, {large.geometry, mode}, FreshStart(large));
}

ChildRun OpenOnTheBareRoad(const LargeCase& large, int width, int height) {
  return RunChild(kBareRole,
                  {large.geometry, large.results, std::to_string(width), std::to_string(height)},
                  FreshStart(large));
}

// --- the program's open, in a child ------------------------------------------------------

bool ResultsShown() {
  const CGlobalSettings* settings = g_pGlobalSettings;
  return settings && settings->dataLoaded != 0 && settings->flowResultStage != 0;
}

// Moves the view's window across by a tenth of its width, as the zoom commands move it.
void Pan(CQOVA_GUIView& view, int direction) {
  CViewState& state = view.State();
  CGlobalSettings& settings = *g_pGlobalSettings;
  const double shift = direction * 0.1 * (state.m_dXMax - state.m_dXMin);
  state.m_dXMin += shift;
  state.m_dXMax += shift;
  settings.extentChanged = 1;
  settings.viewXMin = settings.originX + state.m_dXMin;
  settings.viewXMax = settings.originX + state.m_dXMax;
  view.Redraw();
}

// What a click on a variable in the Variable View does: the variable named in the settings and
// the tree's update hint.
void ShowVariable(CQOVA_GUIView& view, const std::string& name) {
  g_pGlobalSettings->variableName = name;
  g_pGlobalSettings->treeAction = TreeActionSelect;
  view.OnUpdate(CQOVA_GUIView::kTreeClickHint);
}

// Finds the main view as it is made, counts its swapped pictures, reports the first one that
// shows the case's results, and then either ends the process or clicks.
class CPictureWatch : public QObject {
 public:
  explicit CPictureWatch(bool clicks) : m_clicks(clicks) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!m_view && (event->type() == QEvent::Polish || event->type() == QEvent::Show))
      if (auto* view = qobject_cast<CQOVA_GUIView*>(watched)) {
        m_view = view;
        connect(view, &QOpenGLWidget::frameSwapped, this, [this] { OnSwapped(); });
      }
    return QObject::eventFilter(watched, event);
  }

 private:
  void OnSwapped() {
    ++m_swaps;
    if (m_shown || !ResultsShown()) return;
    m_shown = true;
    ReportToParent("FirstPicture", 1);
    ReportToParent("ViewWidth", m_view->width());
    ReportToParent("ViewHeight", m_view->height());
    if (!m_clicks) EndChild();
    QTimer::singleShot(0, this, [this] { Click(); });
  }

  // From the start of `command` to its picture swapped.
  double TimeToPicture(const std::function<void()>& command) {
    const int before = m_swaps;
    const auto start = Clock::now();
    command();
    while (m_swaps == before) {
      if (Clock::now() - start > kLongestWait) {
        std::fprintf(stderr, "no picture came after a click\n");
        EndChild(1);
      }
      QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return MillisecondsSince(start);
  }

  void Click() {
    CQOVA_GUIView& view = *m_view;
    const std::string shown = g_pGlobalSettings->variableName;
    const std::string other = shown == "Velocity Magnitude" ? "Water Depth" : "Velocity Magnitude";
    // What the commands ask of the view once they have changed what it shows.
    const auto frame = [&] { view.Redraw(); };
    std::vector<double> frames, zooms, pans, switches;
    for (int round = 0; round < kClickRounds; ++round) {
      const bool forth = round % 2 == 0;
      frames.push_back(TimeToPicture(frame));
      zooms.push_back(TimeToPicture([&] {
        view.Router().Execute(forth ? kViewIncreasinglyZoomIn : kViewIncreasinglyZoomOut);
      }));
      frames.push_back(TimeToPicture(frame));
      pans.push_back(TimeToPicture([&] { Pan(view, forth ? 1 : -1); }));
      frames.push_back(TimeToPicture(frame));
      switches.push_back(TimeToPicture([&] { ShowVariable(view, forth ? other : shown); }));
    }
    ReportToParent("FrameMs", Median(frames));
    ReportToParent("ZoomMs", Median(zooms));
    ReportToParent("PanMs", Median(pans));
    ReportToParent("VariableMs", Median(switches));
    EndChild();
  }

  bool m_clicks;
  CQOVA_GUIView* m_view = nullptr;
  int m_swaps = 0;
  bool m_shown = false;
};

// arguments: the geometry file, then "picture" (end at the first picture) or "clicks".
int OpenInTheProgramChild(const std::vector<std::string>& arguments) {
  if (arguments.size() != 2) return 2;
  std::string name = "qova_gui", geometry = arguments[0];
  char* argv[] = {name.data(), geometry.data(), nullptr};
  int argc = 2;
  // The program's own start-up, with the application made here first so that the watch is in
  // place before the frame and its view exist; RunApplication takes this application over.
  ConfigureOpenGLFormat();
  QApplication application(argc, argv);
  CPictureWatch watch(arguments[1] == "clicks");
  application.installEventFilter(&watch);
  return RunApplication(argc, argv);
}
const bool kOpenRoleRegistered = RegisterChildRole(kOpenRole, OpenInTheProgramChild);

// --- the bare road, in a child -------------------------------------------------------------

// Every value of the two files, as a loader keeps them.
struct BareCase {
  int ni = 0, nj = 0;
  std::vector<double> x, y, surface, bed, roughness;
  std::vector<int> code;
  std::vector<double> u, v, eddyViscosity, waterSurface, bedElevation, shearX, shearY;
};

bool ReadBareGeometry(const std::string& path, BareCase& bare) {
  CBlockNumbers numbers(path);
  double ni = 0, nj = 0;
  if (!numbers.Next(ni) || !numbers.Next(nj)) return false;
  bare.ni = static_cast<int>(ni), bare.nj = static_cast<int>(nj);
  const std::size_t count = static_cast<std::size_t>(bare.ni) * bare.nj;
  for (auto* column : {&bare.x, &bare.y, &bare.surface, &bare.bed, &bare.roughness})
    column->resize(count);
  bare.code.resize(count);
  for (std::size_t n = 0; n < count; ++n) {
    double code = 0;
    if (!numbers.Next(bare.x[n]) || !numbers.Next(bare.y[n]) || !numbers.Next(bare.surface[n]) ||
        !numbers.Next(bare.bed[n]) || !numbers.Next(code) || !numbers.Next(bare.roughness[n]))
      return false;
    bare.code[n] = static_cast<int>(code);
  }
  return true;
}

// The results hold the lines of the live nodes only: the index line, U V E, WS ZB TX TY and 0.
bool ReadBareResults(const std::string& path, BareCase& bare) {
  CBlockNumbers numbers(path);
  double skipped = 0;
  for (int k = 0; k < 3; ++k)
    if (!numbers.Next(skipped)) return false;
  const std::size_t count = bare.code.size();
  for (auto* column : {&bare.u, &bare.v, &bare.eddyViscosity, &bare.waterSurface,
                       &bare.bedElevation, &bare.shearX, &bare.shearY})
    column->assign(count, 0.0);
  for (std::size_t n = 0; n < count; ++n) {
    if (bare.code[n] == kDeadNode) continue;
    for (int k = 0; k < 4; ++k)
      if (!numbers.Next(skipped)) return false;
    if (!numbers.Next(bare.u[n]) || !numbers.Next(bare.v[n]) ||
        !numbers.Next(bare.eddyViscosity[n]) || !numbers.Next(bare.waterSurface[n]) ||
        !numbers.Next(bare.bedElevation[n]) || !numbers.Next(bare.shearX[n]) ||
        !numbers.Next(bare.shearY[n]) || !numbers.Next(skipped))
      return false;
  }
  return true;
}

struct BareVertex {
  float x, y;
  std::uint8_t rgba[4];
};

struct BareTriangles {
  std::vector<BareVertex> vertices;
  std::vector<std::uint32_t> indices;
  double xMin = 0, xMax = 0, yMin = 0, yMax = 0;  // relative to the first node
};

// One vertex per node, coloured blue to red over the range of the water depth, and two
// triangles per cell whose four nodes are live.
BareTriangles BuildBareTriangles(const BareCase& bare) {
  BareTriangles built;
  const std::size_t count = bare.code.size();
  double low = 1e300, high = -1e300;
  for (std::size_t n = 0; n < count; ++n) {
    const double depth = bare.waterSurface[n] - bare.bedElevation[n];
    low = std::min(low, depth), high = std::max(high, depth);
  }
  const double span = high > low ? high - low : 1.0;
  built.vertices.resize(count);
  built.xMin = built.yMin = 1e300, built.xMax = built.yMax = -1e300;
  for (std::size_t n = 0; n < count; ++n) {
    BareVertex& vertex = built.vertices[n];
    vertex.x = static_cast<float>(bare.x[n] - bare.x[0]);
    vertex.y = static_cast<float>(bare.y[n] - bare.y[0]);
    built.xMin = std::min(built.xMin, double{vertex.x}),
    built.xMax = std::max(built.xMax, double{vertex.x});
    built.yMin = std::min(built.yMin, double{vertex.y}),
    built.yMax = std::max(built.yMax, double{vertex.y});
    const double share = (bare.waterSurface[n] - bare.bedElevation[n] - low) / span;
    vertex.rgba[0] = static_cast<std::uint8_t>(255 * share);
    vertex.rgba[1] = 64;
    vertex.rgba[2] = static_cast<std::uint8_t>(255 * (1 - share));
    vertex.rgba[3] = 255;
  }
  const auto live = [&](std::size_t n) { return bare.code[n] != kDeadNode; };
  built.indices.reserve(6 * count);
  for (int j = 0; j + 1 < bare.nj; ++j)
    for (int i = 0; i + 1 < bare.ni; ++i) {
      const auto a = static_cast<std::uint32_t>(j * bare.ni + i);
      const std::uint32_t b = a + 1, c = a + static_cast<std::uint32_t>(bare.ni), d = c + 1;
      if (!live(a) || !live(b) || !live(c) || !live(d)) continue;
      built.indices.insert(built.indices.end(), {a, b, d, a, d, c});
    }
  return built;
}

class CBareRoadView : public QOpenGLWidget, protected QOpenGLFunctions {
 public:
  explicit CBareRoadView(BareTriangles triangles) : m_triangles(std::move(triangles)) {}

 protected:
  void initializeGL() override { initializeOpenGLFunctions(); }

  void paintGL() override {
    if (!m_uploaded) Upload();
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(m_triangles.xMin, m_triangles.xMax, m_triangles.yMin, m_triangles.yMax, -1.0, 1.0);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_COLOR_ARRAY);
    glVertexPointer(2, GL_FLOAT, sizeof(BareVertex), nullptr);
    glColorPointer(4, GL_UNSIGNED_BYTE, sizeof(BareVertex),
                   reinterpret_cast<const void*>(offsetof(BareVertex, rgba)));
    glDrawElements(GL_TRIANGLES, m_indexCount, GL_UNSIGNED_INT, nullptr);
    glDisableClientState(GL_COLOR_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
  }

 private:
  // The buffers take the triangles; the copies in memory go, as the driver holds its own.
  void Upload() {
    glGenBuffers(2, m_buffers);
    glBindBuffer(GL_ARRAY_BUFFER, m_buffers[0]);
    glBufferData(GL_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(m_triangles.vertices.size() * sizeof(BareVertex)),
                 m_triangles.vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(m_triangles.indices.size() * sizeof(std::uint32_t)),
                 m_triangles.indices.data(), GL_STATIC_DRAW);
    m_indexCount = static_cast<GLsizei>(m_triangles.indices.size());
    std::vector<BareVertex>().swap(m_triangles.vertices);
    std::vector<std::uint32_t>().swap(m_triangles.indices);
    m_uploaded = true;
  }

  BareTriangles m_triangles;
  GLuint m_buffers[2] = {0, 0};
  GLsizei m_indexCount = 0;
  bool m_uploaded = false;
};

// arguments: the geometry file, the results file, the width and height of the window.
int BareRoadChild(const std::vector<std::string>& arguments) {
  if (arguments.size() != 4) return 2;
  std::string name = "bare road";
  char* argv[] = {name.data(), nullptr};
  int argc = 1;
  ConfigureOpenGLFormat();  // the same kind of context as the program's
  QApplication application(argc, argv);
  BareCase bare;
  if (!ReadBareGeometry(arguments[0], bare) || !ReadBareResults(arguments[1], bare)) return 1;
  CBareRoadView view(BuildBareTriangles(bare));
  QObject::connect(&view, &QOpenGLWidget::frameSwapped, [] {
    ReportToParent("FirstPicture", 1);
    EndChild();
  });
  view.resize(std::stoi(arguments[2]), std::stoi(arguments[3]));
  view.show();
  return QApplication::exec();
}
const bool kBareRoleRegistered = RegisterChildRole(kBareRole, BareRoadChild);

// --- the benchmarks ------------------------------------------------------------------------

double Megabytes(long kilobytes) { return kilobytes / 1024.0; }

void OpenLargeCase(benchmark::State& state) {
  const LargeCase& large = TheLargeCase();
  if (large.results.empty()) return state.SkipWithError("the large case could not be written");
  // Once each untimed, so that both meet the files, libraries and fonts in the system's caches
  // and the bare road gets the size of the view.
  const ChildRun first = OpenInTheProgram(large, "picture");
  if (!first.Has("FirstPicture")) return state.SkipWithError("the program showed no results");
  const int width = static_cast<int>(first.Value("ViewWidth"));
  const int height = static_cast<int>(first.Value("ViewHeight"));
  if (!OpenOnTheBareRoad(large, width, height).Has("FirstPicture"))
    return state.SkipWithError("the bare road drew nothing");

  std::vector<double> opens, bares, openPeaks, barePeaks;
  bool programFirst = true;
  for (auto _ : state) {
    for (int turn = 0; turn < 2; ++turn) {
      const bool program = (turn == 0) == programFirst;
      const ChildRun run =
          program ? OpenInTheProgram(large, "picture") : OpenOnTheBareRoad(large, width, height);
      if (!run.Has("FirstPicture")) return state.SkipWithError("an open showed no picture");
      (program ? opens : bares).push_back(run.Seconds("FirstPicture"));
      (program ? openPeaks : barePeaks).push_back(Megabytes(run.peakResidentKb));
    }
    state.SetIterationTime(opens.back());
    programFirst = !programFirst;
  }
  const double open = Median(opens), bare = Median(bares);
  const double openPeak = Median(openPeaks), barePeak = Median(barePeaks);
  state.counters["OpenSeconds"] = open;
  state.counters["BareSeconds"] = bare;
  state.counters["OfBare"] = open / bare;
  state.counters["OpenPeakMB"] = openPeak;
  state.counters["BarePeakMB"] = barePeak;
  state.counters["PeakOfBare"] = openPeak / barePeak;
  std::printf(
      "Open of the %d x %d case to its first picture: %.2f s against the bare road's %.2f s: "
      "%.2fx (target at most 1.5x); peak memory %.0f MB against %.0f MB: %.2fx (target at most "
      "1.3x); view %d x %d\n",
      kSide, kSide, open, bare, open / bare, openPeak, barePeak, openPeak / barePeak, width,
      height);
}
BENCHMARK(OpenLargeCase)->Iterations(kOpenRounds)->UseManualTime()->Unit(benchmark::kSecond);

void LargeCaseClicks(benchmark::State& state) {
  const LargeCase& large = TheLargeCase();
  if (large.results.empty()) return state.SkipWithError("the large case could not be written");
  ChildRun clicks;
  for (auto _ : state) clicks = OpenInTheProgram(large, "clicks");
  if (!clicks.Has("VariableMs")) return state.SkipWithError("the clicks were not all answered");
  const double frame = clicks.Value("FrameMs");
  const struct {
    const char* name;
    const char* ratio;
    double target;
  } kinds[] = {{"ZoomMs", "ZoomOfFrame", 1.2},
               {"PanMs", "PanOfFrame", 1.2},
               {"VariableMs", "VariableOfFrame", 1.5}};
  state.counters["FrameMs"] = frame;
  std::printf("Clicks on the %d x %d case, against one bare frame of %.1f ms:", kSide, kSide,
              frame);
  for (const auto& kind : kinds) {
    const double time = clicks.Value(kind.name);
    state.counters[kind.name] = time;
    state.counters[kind.ratio] = time / frame;
    std::printf(" %s %.1f ms, %.2fx (target at most %.1fx);", kind.name, time, time / frame,
                kind.target);
  }
  std::printf("\n");
}
BENCHMARK(LargeCaseClicks)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
