#pragma once
// The 3D planes the view shows, kept by the plane layers: the vector factors of the planes, the
// current plane of each orientation, the planes added per orientation (as id lists and as their
// layers in the scene, null for a plane not added), the three working-plane layers and whether
// the planes are shown. The layers belong to the scene.

#include <array>
#include <memory>
#include <vector>

class CIdList;
class CPlotLayer;

// The added-plane lists are complete only where the model's id list is included.
struct CPlaneState {
  CPlaneState();
  ~CPlaneState();
  CPlaneState(const CPlaneState&) = delete;
  CPlaneState& operator=(const CPlaneState&) = delete;

  std::array<double, 3> m_dPlaneFactors{1.0, 1.0, 1.0};
  int m_nPlaneIJ = 1, m_nPlaneJK = 1, m_nPlaneKI = 1;
  int m_nPlaneOrientation = 0;
  std::unique_ptr<CIdList> m_pPlaneListIJ, m_pPlaneListJK, m_pPlaneListKI;
  std::vector<CPlotLayer*> m_ppPlaneLayersIJ, m_ppPlaneLayersJK, m_ppPlaneLayersKI;
  CPlotLayer* m_pWorkingPlaneIJ = nullptr;
  CPlotLayer* m_pWorkingPlaneJK = nullptr;
  CPlotLayer* m_pWorkingPlaneKI = nullptr;
  int m_bPlanesShown = 1;
};
