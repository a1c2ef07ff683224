#pragma once
// What a command family of the main view works over: the model, the settings, the scene and the
// window surface, never the view itself. Families are plain C++ and are tested with a fake
// surface and the scripted platform.

class CCaseDataList;
class CGlobalSettings;
class CProjectList;
class CScene;
class IFonts;
struct BitmapImage;

// The view's window as the families see it. Coordinates of the window are device pixels with
// y downwards; world coordinates are model coordinates less the coordinate origin.
class IViewSurface {
 public:
  virtual ~IViewSurface() = default;
  // Draws the picture at once (the view's synchronous OnDraw).
  virtual void Redraw() = 0;
  virtual void ScreenToWorld(int x, int y, double& worldX, double& worldY) = 0;
  virtual void WorldToScreen(double worldX, double worldY, int& x, int& y) = 0;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  // Makes the drawing context current before GL work outside a paint.
  virtual void MakeCurrent() = 0;
  // Stops the view's timer `id` (1 every 1000 ms, 2 every 300 ms) and starts it again; its
  // ticks reach the view's OnTimer. False for an id the view has no timer for (and for a
  // surface without timers).
  virtual bool RestartTimer(int /*id*/) { return false; }
  // The picture as last drawn, read from the window's buffer without drawing again, at the
  // client size; false for a surface without a picture. std::bad_alloc when its memory cannot
  // be had.
  virtual bool ReadPicture(BitmapImage& /*picture*/) { return false; }
};

struct CViewContext {
  CGlobalSettings* settings = nullptr;
  CCaseDataList* dataStore = nullptr;
  CProjectList* projects = nullptr;
  CScene* scene = nullptr;  // null until the scene exists
  IViewSurface* surface = nullptr;
  IFonts* fonts = nullptr;  // what the scene builds its text from
};
