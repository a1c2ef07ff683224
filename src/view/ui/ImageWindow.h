#pragma once
// The image commands' way to the window: the bitmap loaded into the image texture with the
// view's drawing context current, and the three image dialogs run modally over the view.

#include "view/ImageDialogsHost.h"

class QOpenGLWidget;

class CImageWindow : public IImageDialogsHost {
 public:
  explicit CImageWindow(QOpenGLWidget* view) : m_view(view) {}

  int LoadBitmap(CBackgroundImage& image, const std::string& path) override;
  bool RunTransformationSettings(CTransformationSettingsValues& values) override;
  bool RunTransformImageCoordinates(CTransformImageCoordinatesValues& values) override;
  bool RunMapBackgroundImage(CMapBackgroundImageValues& values) override;

 private:
  QOpenGLWidget* m_view;
};
