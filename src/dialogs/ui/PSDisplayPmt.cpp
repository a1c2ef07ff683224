#include "dialogs/ui/PSDisplayPmt.h"

#include "dialogs/DisplayOptionsOwner.h"
#include "dialogs/ui/Display3DPmt.h"
#include "dialogs/ui/DisplayContourPmt.h"
#include "dialogs/ui/DisplayGeneralPmt.h"
#include "dialogs/ui/DisplayLegendPmt.h"
#include "dialogs/ui/DisplayLight.h"
#include "dialogs/ui/DisplayMeshBndPmt.h"
#include "dialogs/ui/DisplayTexturePmt.h"
#include "dialogs/ui/DisplayVectorPmt.h"
#include "model/ModelMode.h"
#include "render/Scene.h"

CPSDisplayPmt::CPSDisplayPmt(const QString& caption, int startPage, CScene* scene, int modelMode,
                             IDisplayOptionsOwner* owner, QWidget* parent)
    : CPropertySheet(caption, parent), m_pScene(scene), m_pOwner(owner), m_nModelMode(modelMode) {
  CPlotLayer* layer = scene ? scene->GetCurrentPlotLayer() : nullptr;
  CColorLegend* legend = scene ? scene->GetColorLegend() : nullptr;
  m_pGeneral = std::make_unique<CDisplayGeneralPmt>(scene);
  m_pContour = std::make_unique<CDisplayContourPmt>(scene);
  m_pMeshBnd = std::make_unique<CDisplayMeshBndPmt>(layer);
  m_pVector = std::make_unique<CDisplayVectorPmt>(layer);
  m_pLegend = std::make_unique<CDisplayLegendPmt>(legend);
  m_p3D = std::make_unique<CDisplay3DPmt>(scene, owner);
  m_pTexture = std::make_unique<CDisplayTexturePmt>(scene);
  m_pLight = std::make_unique<CDisplayLight>(scene);

  for (CPropertyPage* page :
       {static_cast<CPropertyPage*>(m_pGeneral.get()),
        static_cast<CPropertyPage*>(m_pMeshBnd.get()),
        static_cast<CPropertyPage*>(m_pContour.get()), static_cast<CPropertyPage*>(m_pVector.get()),
        static_cast<CPropertyPage*>(m_pLegend.get()), static_cast<CPropertyPage*>(m_p3D.get())})
    AddPage(page);
  if (CDisplayPage* first = PageInOrder(startPage)) SetActivePage(first);
}

// The pages go before the base sheet; each leaves its tab as it is deleted.
CPSDisplayPmt::~CPSDisplayPmt() = default;

CDisplayPage* CPSDisplayPmt::PageInOrder(int page) const {
  switch (page) {
    case kGeneralPage:
      return m_pGeneral.get();
    case kContourPage:
      return m_pContour.get();
    case kMeshBndPage:
      return m_pMeshBnd.get();
    case kVectorPage:
      return m_pVector.get();
    case kLegendPage:
      return m_pLegend.get();
    case k3DRotationPage:
      return m_p3D.get();
    default:
      return nullptr;
  }
}

CDisplayPage* CPSDisplayPmt::ActivePageToApply() const {
  const CPropertyPage* active = GetActivePage();
  for (int page = 0; page < kPageCount; ++page) {
    // Outside the plan-view flow model the arrows are set for the 3D planes on OK only.
    if (page == kVectorPage && ModelModeOf(m_nModelMode) != ModelMode::TwoD) continue;
    if (PageInOrder(page) == active) return PageInOrder(page);
  }
  return nullptr;
}

void CPSDisplayPmt::OnApplyNow() {
  CPropertyPage* active = GetActivePage();
  if (!active || !active->UpdateData(true)) return;
  if (CDisplayPage* page = ActivePageToApply(); page && !page->SaveSettings()) return;
  UpdateApplyButton();
  if (m_pOwner) m_pOwner->OnDisplayOptionsApplied(kApplyNowId, 0);
}

void CPSDisplayPmt::OnOK() {
  CPropertyPage* remembered = GetActivePage();
  if (remembered && !remembered->UpdateData(true)) return;
  for (int index = 0; index < kPageCount; ++index) {
    CDisplayPage* page = PageInOrder(index);
    // Showing a page builds and loads it; a page that is left refuses while its edits do.
    if (!SetActivePage(page)) {
      if (remembered) SetActivePage(remembered);
      return;
    }
    // A store that refuses keeps the sheet open on its page, with nothing of it written.
    if (!page->SaveSettings()) return;
  }
  accept();
}
