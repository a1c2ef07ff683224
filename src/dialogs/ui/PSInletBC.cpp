/*
 * Runs a property sheet over one boundary node string, with its pages chosen by a mode that is
 * copied at construction. All three pages are made and given the string, but only those of the
 * mode become tabs. Apply works on the tab at hand, while OK goes to the mode's flow page
 * whichever tab is open.
 */
#include "dialogs/ui/PSInletBC.h"

#include "dialogs/WqChBCValues.h"
#include "dialogs/ui/DLGFlwSedBC.h"
#include "dialogs/ui/DLGOutletBC.h"
#include "dialogs/ui/DLGWQCHBC.h"
#include "model/GlobalSettings.h"

namespace {

constexpr int kInletMode = 0;
constexpr int kOutletMode = 1;

}  // namespace

CPSInletBC::CPSInletBC(const QString& caption, const std::string& /*projectName*/,
                       CNodeStringSegment* segment, CProject* project, const int* mode,
                       QWidget* parent, int startPage)
    : CPropertySheet(caption, parent, startPage),
      m_pInletPage(std::make_unique<CDLGFlwSedBC>()),
      m_pLoadsPage(std::make_unique<CDLGWQCHBC>()),
      m_pOutletPage(std::make_unique<CDLGOutletBC>()),
      m_nMode(mode ? *mode : -1) {
  m_pInletPage->SetSegment(segment);
  m_pInletPage->SetProject(project);
  m_pLoadsPage->SetInlet(segment);
  m_pLoadsPage->SetProject(project);
  m_pOutletPage->SetSegment(segment);
  // A null mode pointer has become -1, which matches neither branch: the sheet then has no tab and
  // OK just accepts.
  if (m_nMode == kInletMode) {
    AddPage(m_pInletPage.get());
    if (g_pGlobalSettings && CaseSimulatesInletLoads(*g_pGlobalSettings))
      AddPage(m_pLoadsPage.get());
    SetActivePage(m_pInletPage.get());
  } else if (m_nMode == kOutletMode) {
    AddPage(m_pOutletPage.get());
    SetActivePage(m_pOutletPage.get());
  }
}

// The pages leave the sheet's tabs as they are deleted, before the sheet itself goes.
CPSInletBC::~CPSInletBC() = default;

void CPSInletBC::OnApplyNow() {
  CPropertyPage* active = GetActivePage();
  if (!active || !active->UpdateData(true)) return;
  // The loads page matches neither branch, so for it Apply ends with the UpdateData above. The
  // modified mark goes only after a store that succeeded.
  if (active == m_pInletPage.get()) {
    if (m_pInletPage->SaveBoundaryCondition()) m_pInletPage->SetModified(false);
  } else if (active == m_pOutletPage.get()) {
    if (m_pOutletPage->SaveBoundaryCondition()) m_pOutletPage->SetModified(false);
  }
}

void CPSInletBC::OnOK() {
  // Kept so that a refused switch to the flow page can put the user back on the tab they were on.
  const int remembered = GetActiveIndex();
  if (CPropertyPage* active = GetActivePage(); active && !active->UpdateData(true)) return;
  CPropertyPage* page = m_nMode == kInletMode    ? static_cast<CPropertyPage*>(m_pInletPage.get())
                        : m_nMode == kOutletMode ? m_pOutletPage.get()
                                                 : nullptr;
  if (!page) {
    accept();
    return;
  }
  if (!SetActivePage(page)) {
    SetActivePage(remembered);
    return;
  }
  if (!page->UpdateData(true)) return;
  if (page == m_pInletPage.get())
    m_pInletPage->SaveBoundaryCondition();
  else
    m_pOutletPage->SaveBoundaryCondition();
  accept();
}
