#pragma once
// The real view shown under Xvfb over the project <folder>/river of a window test's world, with
// its case Case-1 (run Run-1) folder made: the start of the window tests that click and draw.

#include <QImage>
#include <QSize>
#include <QtTest>
#include <filesystem>
#include <memory>
#include <string>

#include "ViewTestWorld.h"
#include "formats/GeometryFile.h"
#include "model/GlobalSettings.h"
#include "project/ProjectList.h"
#include "view/ui/QOVA_GUIView.h"

// Null when the window is not exposed. frame: the frame bars the view writes to, when given.
inline std::unique_ptr<CQOVA_GUIView> ShowViewWithProject(CViewTestWorld& world,
                                                          IFrameBars* frame = nullptr,
                                                          QSize size = QSize(400, 300)) {
  auto view = std::make_unique<CQOVA_GUIView>();
  view->resize(size);
  if (frame) view->SetMainFrame(frame);
  view->show();
  if (!QTest::qWaitForWindowExposed(view.get())) return nullptr;
  CGlobalSettings& settings = *g_pGlobalSettings;
  settings.projectBasePath = world.Folder().File("river");
  settings.meshRunName = "Case-1";
  settings.flowRunName = "Run-1";
  settings.geoHeaderCount = 2;
  std::filesystem::create_directories(settings.projectBasePath + "_Case-1");
  view->Projects().AddProject(settings.projectBasePath, settings.projectBasePath);
  return view;
}

// The same with the mesh written as river.geo and shown, and its picture drawn.
inline std::unique_ptr<CQOVA_GUIView> ShowViewWithMesh(CViewTestWorld& world,
                                                       const GeometryFileContent& mesh,
                                                       IFrameBars* frame = nullptr,
                                                       QSize size = QSize(400, 300)) {
  auto view = ShowViewWithProject(world, frame, size);
  if (!view) return nullptr;
  const std::string path = world.Folder().File("river.geo");
  if (!WriteGeometryFile(path, mesh).Ok()) return nullptr;
  if (view->ActivateDataSet(1, path, 1) != 1) return nullptr;
  view->OnDraw();
  view->grabFramebuffer();
  return view;
}
