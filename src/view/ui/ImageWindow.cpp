#include "view/ui/ImageWindow.h"

#include <QOpenGLWidget>

#include "dialogs/ui/DLGMapBackgroundImage.h"
#include "dialogs/ui/DLGTransformImageCoordinates.h"
#include "dialogs/ui/DLGTransformationSettings.h"
#include "render/BackgroundImage.h"

int CImageWindow::LoadBitmap(CBackgroundImage& image, const std::string& path) {
  // The texture (the one the scene handed its image) goes into the view's own context; without
  // one the image cannot be shown.
  const bool current = m_view && m_view->context();
  if (current) m_view->makeCurrent();
  const int loaded = image.LoadBitmapFile(path);
  if (current) m_view->doneCurrent();
  return loaded;
}

bool CImageWindow::RunTransformationSettings(CTransformationSettingsValues& values) {
  CDLGTransformationSettings dialog(values, m_view);
  return dialog.exec() == QDialog::Accepted;
}

bool CImageWindow::RunTransformImageCoordinates(CTransformImageCoordinatesValues& values) {
  CDLGTransformImageCoordinates dialog(values, m_view);
  return dialog.exec() == QDialog::Accepted;
}

bool CImageWindow::RunMapBackgroundImage(CMapBackgroundImageValues& values) {
  CDLGMapBackgroundImage dialog(values, m_view);
  return dialog.exec() == QDialog::Accepted;
}
