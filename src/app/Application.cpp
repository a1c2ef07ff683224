#include "app/Application.h"

#include <QApplication>
#include <QLocale>
#include <QSurfaceFormat>
#include <clocale>

#include "app/MainFrame.h"
#include "platform/qt/QtPlatform.h"

void ConfigureOpenGLFormat() {
  QSurfaceFormat format;
  format.setRenderableType(QSurfaceFormat::OpenGL);
  format.setProfile(QSurfaceFormat::CompatibilityProfile);
  format.setVersion(2, 1);
  format.setDepthBufferSize(24);
  format.setStencilBufferSize(8);
  QSurfaceFormat::setDefaultFormat(format);
}

void UseCNumericLocale() {
  std::setlocale(LC_NUMERIC, "C");
  QLocale::setDefault(QLocale::c());
}

int RunApplication(int argc, char* argv[]) {
  ConfigureOpenGLFormat();
  QApplication application(argc, argv);
  // QApplication takes the user's locale; numbers stay in the C form.
  UseCNumericLocale();
  QCoreApplication::setOrganizationName("Local AppWizard-Generated Applications");
  QCoreApplication::setApplicationName("QOVA_GUI");

  CQtPlatform platform;
  CMainFrame frame(&platform.Progress());
  frame.show();
  return application.exec();
}
