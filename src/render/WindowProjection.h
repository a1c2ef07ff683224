#pragma once
// Loading worked-out projections into GL, and the window projection of every overlay (legend,
// tick values, texts placed in window pixels): the whole client area, one unit a pixel, the
// origin at the bottom-left corner.

#include "render/Matrix4.h"

// glViewport and both matrices; the model-view matrix is the current one afterwards.
void LoadProjection(const Viewport& viewport, const Matrix4& projection, const Matrix4& modelView);

// The window projection of a client area of the given size (framebuffer pixels). A side of 0
// leaves the projection the identity, as glOrtho would.
void LoadWindowProjection(int clientWidth, int clientHeight);
