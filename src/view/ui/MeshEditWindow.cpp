/*
 * Asks for mesh settings in modal dialogs and copies the answers into plain structs, or returns
 * nothing unless OK was pressed.
 */
#include "view/ui/MeshEditWindow.h"

#include "dialogs/ui/DLGExtendMesh.h"
#include "dialogs/ui/DLGMeshSize.h"

std::optional<MeshExtensionChoice> CMeshEditWindow::AskMeshExtension() {
  CDLGExtendMesh dialog(m_view);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return MeshExtensionChoice{dialog.GetBedSlope(), dialog.GetNumberOfLines()};
}

std::optional<MeshSizeChoice> CMeshEditWindow::AskMeshSize() {
  CDLGMeshSize dialog(m_view);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  // Read while the dialog still exists; the returned choice does not depend on it.
  const CMeshSizeValues& values = dialog.Values();
  return MeshSizeChoice{values.LengthI(), values.LengthJ(), values.Imax(), values.Jmax(),
                        values.Mode()};
}
