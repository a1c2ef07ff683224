/*
 * Each shapefile dialog lives on the stack for one call, which blocks in exec() until the dialog
 * is closed.
 */
#include "view/ui/ShapeWindow.h"

#include "gis/ui/DLGAttributesTable.h"
#include "gis/ui/DLGLayerSettings.h"
#include "gis/ui/DLGShapeFileLoader.h"

bool CShapeWindow::RunShapeFileLoader(const std::string& folder) {
  CDLGShapeFileLoader dialog(folder, m_view);
  return dialog.exec() == QDialog::Accepted;
}

bool CShapeWindow::RunLayerSettings(CLayerSettingsValues& values) {
  CDLGLayerSettings dialog(values, m_view);
  return dialog.exec() == QDialog::Accepted;
}

void CShapeWindow::RunAttributesTable(const CShapeFile& file, int selectedRecord,
                                      const std::string& layerName,
                                      std::function<void()> onHighlight) {
  // onHighlight came by value, so it can be moved on. file must stay alive until exec() returns.
  CDLGAttributesTable dialog(file, selectedRecord, layerName, std::move(onHighlight), m_view);
  dialog.exec();
}
