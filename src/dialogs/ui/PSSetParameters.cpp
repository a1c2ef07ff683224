/*
 * Builds the parameter sheet of one model mode from a plan that names the pages to make and the
 * pages to show as tabs. The pages sit in an array indexed by their ParameterPageId, and a page
 * that was not made leaves its slot null. Apply and OK hold no storing order of their own: they
 * hand the sheet to m_steps, which reads, stores and activates pages through the
 * IParameterSheetPages methods below.
 */
#include "dialogs/ui/PSSetParameters.h"

#include "dialogs/ui/DLG3DPmt.h"
#include "dialogs/ui/DLGBankErosionPmt.h"
#include "dialogs/ui/DLGBedRoughnessPmt.h"
#include "dialogs/ui/DLGBedSample.h"
#include "dialogs/ui/DLGCHDif.h"
#include "dialogs/ui/DLGCHIni.h"
#include "dialogs/ui/DLGCHOpt.h"
#include "dialogs/ui/DLGCHPmt.h"
#include "dialogs/ui/DLGCoheisveConsld.h"
#include "dialogs/ui/DLGCohesivePmt.h"
#include "dialogs/ui/DLGCohesiveSample.h"
#include "dialogs/ui/DLGGeneralPmt.h"
#include "dialogs/ui/DLGSedBCFile.h"
#include "dialogs/ui/DLGSedTransportPmt.h"
#include "dialogs/ui/DLGSedimentParameters.h"
#include "dialogs/ui/DLGSimulationPmt.h"
#include "dialogs/ui/DLGSizeClass.h"
#include "dialogs/ui/DLGWindPmt.h"
#include "dialogs/ui/WQDLGClimateTemp.h"
#include "dialogs/ui/WQDLGConstant.h"
#include "dialogs/ui/WQDLGDif.h"
#include "dialogs/ui/WQDLGIC.h"
#include "dialogs/ui/WQDLGOption.h"
#include "dialogs/ui/WQDLGProfile.h"
#include "model/GlobalSettings.h"

// The mode matters to the size-class page alone; every other page is made the same way in any
// mode. The caller has to give the page its record, as nothing here does.
std::unique_ptr<CParameterPage> MakeParameterPage(ParameterPageId page, int mode) {
  switch (page) {
    case ParameterPageId::kSimulation:
      return std::make_unique<CDLGSimulationPmt>();
    case ParameterPageId::kBedRoughness:
      return std::make_unique<CDLGBedRoughnessPmt>();
    case ParameterPageId::kGeneral:
      return std::make_unique<CDLGGeneralPmt>();
    case ParameterPageId::kWind:
      return std::make_unique<CDLGWindPmt>();
    case ParameterPageId::k3D:
      return std::make_unique<CDLG3DPmt>();
    case ParameterPageId::kSizeClass: {
      auto sizeClasses = std::make_unique<CDLGSizeClass>();
      sizeClasses->SetCohesiveVariant(mode == kCohesiveMode ? 1 : 0);
      return sizeClasses;
    }
    case ParameterPageId::kSedTransport:
      return std::make_unique<CDLGSedTransportPmt>();
    case ParameterPageId::kSediment:
      return std::make_unique<CDLGSedimentParameters>();
    case ParameterPageId::kBedSample:
      return std::make_unique<CDLGBedSample>();
    case ParameterPageId::kBankErosion:
      return std::make_unique<CDLGBankErosionPmt>();
    case ParameterPageId::kSedBCFile:
      return std::make_unique<CDLGSedBCFile>();
    case ParameterPageId::kChOpt:
      return std::make_unique<CDLGCHOpt>();
    case ParameterPageId::kChDif:
      return std::make_unique<CDLGCHDif>();
    case ParameterPageId::kChPmt:
      return std::make_unique<CDLGCHPmt>();
    case ParameterPageId::kChIni:
      return std::make_unique<CDLGCHIni>();
    case ParameterPageId::kCohesiveSample:
      return std::make_unique<CDLGCohesiveSample>();
    case ParameterPageId::kCohesiveConsld:
      return std::make_unique<CDLGCoheisveConsld>();
    case ParameterPageId::kCohesivePmt:
      return std::make_unique<CDLGCohesivePmt>();
    case ParameterPageId::kWqOption:
      return std::make_unique<CWQDLGOption>();
    case ParameterPageId::kWqConstant:
      return std::make_unique<CWQDLGConstant>();
    case ParameterPageId::kWqIC:
      return std::make_unique<CWQDLGIC>();
    case ParameterPageId::kWqDif:
      return std::make_unique<CWQDLGDif>();
    case ParameterPageId::kWqClimateTemp:
      return std::make_unique<CWQDLGClimateTemp>();
    case ParameterPageId::kWqProfile:
      return std::make_unique<CWQDLGProfile>();
    default:
      return nullptr;
  }
}

// A null mode pointer falls back to the flow mode. The step object is built from m_nMode, which
// works because m_nMode is declared before m_steps and so is set first.
CPSSetParameters::CPSSetParameters(const QString& caption, const std::string& caseName,
                                   const int* mode, CModelParameterSet* record, QWidget* parent,
                                   int /*startPage*/)
    : CPropertySheet(caption, parent),
      m_pRecord(record),
      m_nMode(mode ? *mode : kFlowMode),
      m_strCaseName(caseName),
      m_steps(m_nMode, caseName, record, g_pGlobalSettings) {
  BuildPages();
}

// The pages go before the base sheet, also those that were made but never shown.
CPSSetParameters::~CPSSetParameters() = default;

// Works in two passes, because the plan keeps the making order and the tab order in separate
// lists. A page in the first list but not in the second exists and has its record, yet has no tab.
void CPSSetParameters::BuildPages() {
  const ParameterSheetPlan& plan = SheetPlanOf(m_nMode);
  for (const ParameterPageId id : plan.built) {
    std::unique_ptr<CParameterPage>& slot = m_pages[static_cast<std::size_t>(id)];
    slot = MakeParameterPage(id, m_nMode);
    // The record has to be in place before the second pass, since a page reads it when it is first
    // shown.
    if (slot) slot->SetRecord(m_pRecord);
  }
  // Ids whose slot is null are skipped, so a plan may name a page that MakeParameterPage does not
  // know.
  for (const ParameterPageId id : plan.tabs)
    if (CParameterPage* page = Page(id)) AddPage(page);
  SetActivePage(0);
}

// The range check turns an id outside the array into null, the same answer as for a page that was
// not made, so the methods below need only one test.
CParameterPage* CPSSetParameters::Page(ParameterPageId page) const {
  const int slot = static_cast<int>(page);
  if (slot < 0 || slot >= kParameterPageSlots) return nullptr;
  return m_pages[static_cast<std::size_t>(slot)].get();
}

// True only for a page with a tab. A page that was made but not shown is returned by Page, yet
// gives false here.
bool CPSSetParameters::HasPage(ParameterPageId page) const {
  const CParameterPage* shown = Page(page);
  return shown && GetPageIndex(shown) >= 0;
}

// Finds the id by comparing pointers, as a page is not asked for its own id: if the page in slot 3
// is the active one, the result is the id whose value is 3. Without an active page the result is
// empty.
std::optional<ParameterPageId> CPSSetParameters::ActivePage() const {
  const CPropertyPage* active = GetActivePage();
  if (!active) return std::nullopt;
  for (int slot = 0; slot < kParameterPageSlots; ++slot)
    if (m_pages[static_cast<std::size_t>(slot)].get() == active)
      return static_cast<ParameterPageId>(slot);
  return std::nullopt;
}

// A page that was not made gives false here, unlike in ReadPage and SavePage, where it counts as
// done.
bool CPSSetParameters::ActivatePage(ParameterPageId page) {
  CParameterPage* shown = Page(page);
  return shown && SetActivePage(shown);
}

// A page that was not made has nothing to refuse, so it counts as read; false always means that an
// existing page rejected its edits.
bool CPSSetParameters::ReadPage(ParameterPageId page) {
  CParameterPage* shown = Page(page);
  return !shown || shown->UpdateData(true);
}

bool CPSSetParameters::SavePage(ParameterPageId page) {
  CParameterPage* shown = Page(page);
  return !shown || shown->SaveParameters();
}

void CPSSetParameters::ClearModified(ParameterPageId page) {
  if (CParameterPage* shown = Page(page)) shown->SetModified(false);
}

void CPSSetParameters::RefreshPage(ParameterPageId page) {
  if (CParameterPage* shown = Page(page)) shown->RefreshPage();
}

void CPSSetParameters::OnApplyNow() {
  m_steps.OnApplyNow(*this);
  // Comes after the steps, which can clear the modified marks of pages through ClearModified.
  UpdateApplyButton();
}

// The sheet closes only when the steps report success; on false it stays open with the pages as
// they are.
void CPSSetParameters::OnOK() {
  if (m_steps.OnOK(*this)) accept();
}
