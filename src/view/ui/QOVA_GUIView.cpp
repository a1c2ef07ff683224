#include "view/ui/QOVA_GUIView.h"

#include <QOpenGLContext>

#include "model/GlobalSettings.h"
#include "render/DrawingResources.h"

CQOVA_GUIView::CQOVA_GUIView(QWidget* parent)
    : QOpenGLWidget(parent), m_settings(std::make_unique<CGlobalSettings>()) {
  g_pGlobalSettings = m_settings.get();
  g_pGlobalSettings->viewWindow = this;
}

CQOVA_GUIView::~CQOVA_GUIView() {
  ReleaseContextResources();
  // The base class destroys the context after this object is gone: no call back into it.
  if (context()) disconnect(context(), nullptr, this, nullptr);
  if (g_pGlobalSettings == m_settings.get()) g_pGlobalSettings = nullptr;
}

void CQOVA_GUIView::initializeGL() {
  m_resourcesReserved = ReserveDrawingResources(*m_settings);
  // The context can go before the widget does (a window moved to another screen).
  connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
          &CQOVA_GUIView::ReleaseContextResources);
}

void CQOVA_GUIView::resizeGL(int width, int height) {
  m_settings->clientWidth = width;
  m_settings->clientHeight = height;
}

void CQOVA_GUIView::paintGL() {
  // Nothing is loaded yet: the view only clears its window.
  ClearView(1.0f, 1.0f, 1.0f);
}

void CQOVA_GUIView::ReleaseContextResources() {
  if (!m_resourcesReserved || !context()) return;
  makeCurrent();
  ReleaseDrawingResources(*m_settings);
  doneCurrent();
  m_resourcesReserved = false;
}
