#pragma once
// The main view: the one OpenGL window of the program. It creates the global settings object
// before anything else and deletes it last.

#include <QOpenGLWidget>
#include <memory>

#include "view/CommandRouter.h"

class CGlobalSettings;

class CQOVA_GUIView : public QOpenGLWidget {
  Q_OBJECT

 public:
  explicit CQOVA_GUIView(QWidget* parent = nullptr);
  ~CQOVA_GUIView() override;

  // What the document calls after a new or opened document, and for a change it announces.
  void OnInitialUpdate() {}
  void OnUpdate(int /*hint*/) {}

  // Where every menu, toolbar and control command of the window goes.
  CCommandRouter& Router() { return m_router; }

 protected:
  void initializeGL() override;
  void resizeGL(int width, int height) override;
  void paintGL() override;

 private:
  void ReleaseContextResources();

  std::unique_ptr<CGlobalSettings> m_settings;
  CCommandRouter m_router;
  bool m_resourcesReserved = false;
};
