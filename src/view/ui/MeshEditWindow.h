#pragma once
// The mesh-editing commands' dialogs, modal over the view: "Extend Mesh" and "Mesh Size".

#include "view/MeshEditHost.h"

class QWidget;

class CMeshEditWindow : public IMeshEditHost {
 public:
  explicit CMeshEditWindow(QWidget* view) : m_view(view) {}

  std::optional<MeshExtensionChoice> AskMeshExtension() override;
  std::optional<MeshSizeChoice> AskMeshSize() override;

 private:
  QWidget* m_view;
};
