#pragma once
// A view window for the command families' tests: it counts what the families ask of it and
// maps world coordinates to pixels by a fixed scale and offset (y downwards, as in a window).

#include <cmath>
#include <functional>
#include <vector>

#include "view/ViewContext.h"

class CFakeViewSurface : public IViewSurface {
 public:
  // Pixel = offset + scale * world in x; rows count down from the client height.
  double scale = 2.0;
  double offsetX = 10.0, offsetY = 20.0;
  int width = 640, height = 480;

  int redraws = 0;
  int madeCurrent = 0;
  std::vector<int> restartedTimers;
  // Runs at each redraw, for a test that looks at what is drawn.
  std::function<void()> onRedraw;

  void Redraw() override {
    ++redraws;
    if (onRedraw) onRedraw();
  }
  void ScreenToWorld(int x, int y, double& worldX, double& worldY) override {
    worldX = (x - offsetX) / scale;
    worldY = (height - y - offsetY) / scale;
  }
  void WorldToScreen(double worldX, double worldY, int& x, int& y) override {
    x = static_cast<int>(std::lround(offsetX + scale * worldX));
    y = height - static_cast<int>(std::lround(offsetY + scale * worldY));
  }
  int ClientWidth() const override { return width; }
  int ClientHeight() const override { return height; }
  void MakeCurrent() override { ++madeCurrent; }
  bool RestartTimer(int id) override {
    restartedTimers.push_back(id);
    return id == 1 || id == 2;
  }
};
