#pragma once
// The display options: one modal sheet of six pages over the scene, its current plot layer and
// its colour legend. Apply stores the page at hand and has the owner redraw; OK stores every
// page; Cancel stores nothing more (what Apply stored stays).

#include <memory>

#include "dialogs/ui/PropertySheet.h"

class CColorLegend;
class CDisplay3DPmt;
class CDisplayContourPmt;
class CDisplayGeneralPmt;
class CDisplayLegendPmt;
class CDisplayLight;
class CDisplayMeshBndPmt;
class CDisplayPage;
class CDisplayTexturePmt;
class CDisplayVectorPmt;
class CPlotLayer;
class CScene;
class IDisplayOptionsOwner;

class CPSDisplayPmt : public CPropertySheet {
  Q_OBJECT

 public:
  // The pages in the order they are made, by which the page shown first is chosen (the tabs
  // run General, Mesh and Boundary, Contour, Vector, Legend, 3D Rotation).
  enum Page {
    kGeneralPage,
    kContourPage,
    kMeshBndPage,
    kVectorPage,
    kLegendPage,
    k3DRotationPage,
  };
  static constexpr int kPageCount = 6;

  // startPage outside the six pages opens the first tab. modelMode is the settings' model mode
  // as the sheet opens: outside the plan-view flow model (0) Apply leaves the Vector page alone.
  CPSDisplayPmt(const QString& caption, int startPage, CScene* scene, int modelMode,
                IDisplayOptionsOwner* owner, QWidget* parent = nullptr);
  ~CPSDisplayPmt() override;

  // A page by its place in the making order; null outside it.
  CDisplayPage* PageInOrder(int page) const;
  // The two pages that are made but never shown.
  CDisplayTexturePmt* TexturePage() const { return m_pTexture.get(); }
  CDisplayLight* LightPage() const { return m_pLight.get(); }

 protected:
  void OnApplyNow() override;
  void OnOK() override;

 private:
  // The sheet's page among those Apply may store, null for none.
  CDisplayPage* ActivePageToApply() const;

  // Declared in the order they are made; they leave their tabs as they go.
  std::unique_ptr<CDisplayGeneralPmt> m_pGeneral;
  std::unique_ptr<CDisplayContourPmt> m_pContour;
  std::unique_ptr<CDisplayMeshBndPmt> m_pMeshBnd;
  std::unique_ptr<CDisplayVectorPmt> m_pVector;
  std::unique_ptr<CDisplayLegendPmt> m_pLegend;
  std::unique_ptr<CDisplay3DPmt> m_p3D;
  std::unique_ptr<CDisplayTexturePmt> m_pTexture;
  std::unique_ptr<CDisplayLight> m_pLight;
  CScene* m_pScene;
  IDisplayOptionsOwner* m_pOwner;
  int m_nModelMode;
};
