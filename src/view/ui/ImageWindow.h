#pragma once
// The image commands' way to the window: the bitmap loaded into the image texture with the
// view's drawing context current, and the three image dialogs run modally over the view.

#include <functional>
#include <utility>

#include "view/ImageDialogsHost.h"

class QOpenGLWidget;

class CImageWindow : public IImageDialogsHost {
 public:
  // `refresh` shows the variable the settings name and redraws (the view's own).
  CImageWindow(QOpenGLWidget* view, std::function<void()> refresh)
      : m_view(view), m_refresh(std::move(refresh)) {}

  int LoadBitmap(CBackgroundImage& image, const std::string& path) override;
  bool RunTransformationSettings(CTransformationSettingsValues& values) override;
  bool RunTransformImageCoordinates(CTransformImageCoordinatesValues& values) override;
  bool RunMapBackgroundImage(CMapBackgroundImageValues& values) override;
  void RefreshVariableDisplay() override {
    if (m_refresh) m_refresh();
  }

 private:
  QOpenGLWidget* m_view;
  std::function<void()> m_refresh;
};
