#pragma once
// The view's timers by id, as the timer routes and IViewSurface::RestartTimer know them.

namespace ViewTimers {

constexpr int kMesh = 1;       // the sand-bag and levee exchange, every second
constexpr int kAnimation = 2;  // animated vectors and streamlines

}  // namespace ViewTimers
