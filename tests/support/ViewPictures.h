#pragma once
// Where the main view draws the shown mesh: the window pixel of a cell's centre, for tests that
// read the picture back.

#include <QPoint>

#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"
#include "view/ui/QOVA_GUIView.h"

inline CMeshBlock* ShownMesh(CQOVA_GUIView& view) {
  CCaseData* caseData = view.DataStore().GetCaseData(0);
  return caseData ? caseData->GetMeshBlock(g_pGlobalSettings->projectBasePath) : nullptr;
}

// The window pixel (rows downwards) at the centre of cell (i, j) of the shown mesh, whose nodes
// are in map coordinates; (-1, -1) without a mesh.
inline QPoint CellCentre(CQOVA_GUIView& view, int i, int j) {
  CMeshBlock* mesh = ShownMesh(view);
  if (!mesh) return {-1, -1};
  double x = 0.0, y = 0.0;
  for (int di = 0; di < 2; ++di)
    for (int dj = 0; dj < 2; ++dj) {
      x += 0.25 * mesh->Node(i + di, j + dj).x;
      y += 0.25 * mesh->Node(i + di, j + dj).y;
    }
  int column = 0, row = 0;
  // The picture is drawn less the coordinate origin.
  view.WorldToScreen(x - g_pGlobalSettings->originX, y - g_pGlobalSettings->originY, column, row);
  return {column, row};
}
