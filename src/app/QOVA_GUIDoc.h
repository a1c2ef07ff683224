#pragma once
// The document of the program. It holds no data: the model lives in the view's data store and
// the projects, which the view's own commands save. Its one task is to vet a file being opened
// and leave the project base path for the view to load; the view hears of a change at once,
// through a direct call.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>

#include "project/GeometryDocument.h"

class CQOVA_GUIView;

class CQOVA_GUIDoc {
 public:
  // The view the document updates, and the frame whose title shows the document's title.
  void SetView(CQOVA_GUIView* view) { m_view = view; }
  void SetFrameWindow(QWidget* frame) { m_frame = frame; }

  // See CGeometryDocument::SetSaveShownProject and SetGeometryReads.
  void SetSaveShownProject(std::function<void()> save) {
    m_geometry.SetSaveShownProject(std::move(save));
  }
  void SetGeometryReads(CGeometryReads* reads) { m_geometry.SetGeometryReads(reads); }

  // An empty document, "Untitled"; nothing else changes.
  bool OnNewDocument();
  // The vetting of the path; once it is accepted the document is named after the file that
  // stands for the project. False leaves everything as it was.
  bool OnOpenDocument(const std::string& path);

  // The view's initial update, after a new or opened document.
  void SendInitialUpdate();
  // Straight into the view's OnUpdate: the change has been carried out when this returns.
  void UpdateAllViews(int hint);

  const std::string& GetPathName() const { return m_pathName; }
  const std::string& GetTitle() const { return m_title; }
  // Also the frame's title: the document's title, then the program's name.
  void SetTitle(const std::string& title);

 private:
  CGeometryDocument m_geometry;
  CQOVA_GUIView* m_view = nullptr;
  QPointer<QWidget> m_frame;
  std::string m_pathName;
  std::string m_title = "Untitled";
};
