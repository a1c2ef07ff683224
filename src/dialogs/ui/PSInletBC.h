#pragma once
// The boundary-condition sheet of one boundary node string: the inlet page in mode 0 or the
// outlet page in mode 1. An inlet of a case that runs water quality or a chemical also gets the
// page of its loads, whose series are edited at once and need no store. The flow page writes
// into the string on Apply and OK; the sheet writes no file, its opener writes the node-string
// file afterwards. Cancel stores nothing more, and what Apply stored stays stored.

#include <QString>
#include <memory>
#include <string>

#include "dialogs/ui/PropertySheet.h"

class CDLGFlwSedBC;
class CDLGOutletBC;
class CDLGWQCHBC;
class CNodeStringSegment;
class CProject;

class CPSInletBC : public CPropertySheet {
  Q_OBJECT

 public:
  // caption: "Inlet B.C.---" or "Outlet B.C.---" and the case name; projectName is not used.
  // mode is read once: 0 inlet, 1 outlet; any other mode shows no page. The loads page is shown
  // after the inlet page when the global settings' case runs water quality or a chemical.
  CPSInletBC(const QString& caption, const std::string& projectName, CNodeStringSegment* segment,
             CProject* project, const int* mode, QWidget* parent = nullptr, int startPage = 0);
  ~CPSInletBC() override;

  int Mode() const { return m_nMode; }
  CDLGFlwSedBC* InletPage() const { return m_pInletPage.get(); }
  CDLGWQCHBC* LoadsPage() const { return m_pLoadsPage.get(); }
  CDLGOutletBC* OutletPage() const { return m_pOutletPage.get(); }

 protected:
  // Stores the page shown; a refused edit stops it.
  void OnApplyNow() override;
  // Stores the mode's page and ends with Accepted; a refused edit keeps the sheet open.
  void OnOK() override;

 private:
  std::unique_ptr<CDLGFlwSedBC> m_pInletPage;
  std::unique_ptr<CDLGWQCHBC> m_pLoadsPage;
  std::unique_ptr<CDLGOutletBC> m_pOutletPage;
  int m_nMode = 0;
};
