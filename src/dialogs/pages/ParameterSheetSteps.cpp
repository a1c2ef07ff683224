/*
 * Runs the Apply and OK steps of the parameter sheet through the IParameterSheetPages interface,
 * with the mode's plan supplying page order and writers. Both read the active page's controls
 * first, then point the record at the case folder, save into the record and write files from it.
 * Apply saves one page, OK walks the whole store order. Pages saved before a later refusal stay
 * saved in the record, as nothing is rolled back.
 */
#include "dialogs/pages/ParameterSheetSteps.h"

#include <algorithm>
#include <utility>

#include "formats/ModelParameterSet.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"

// Brings integer and boolean writers to one integer result. WriteFiles ignores that result and
// goes by the record's list of unwritten files.
int RunParameterWriter(CModelParameterSet& record, ParameterWriter writer) {
  switch (writer) {
    case ParameterWriter::kWriteFlowParameters:
      return record.WriteFlowParameters();
    case ParameterWriter::kWriteAll:
      return record.WriteAll(0);
    case ParameterWriter::kWriteWindParameters:
      return record.WriteWindParameters();
    case ParameterWriter::kWriteSedimentParameters:
      return record.WriteSedimentParameters();
    case ParameterWriter::kWrite3DParameters:
      return record.Write3DParameters();
    case ParameterWriter::kWriteWaterQualityFiles:
      return record.WriteWaterQualityFiles() ? 1 : 0;
    case ParameterWriter::kWriteChemicalFiles:
      return record.WriteChemicalFiles() ? 1 : 0;
    case ParameterWriter::kWriteCohesiveFiles:
      return record.WriteCohesiveFiles() ? 1 : 0;
  }
  // Reached for a value outside the enumeration, which counts as not written.
  return 0;
}

CParameterSheetSteps::CParameterSheetSteps(int mode, std::string caseName,
                                           CModelParameterSet* record, CGlobalSettings* settings)
    : m_mode(mode), m_caseName(std::move(caseName)), m_record(record), m_settings(settings) {}

const ParameterSheetPlan& CParameterSheetSteps::Plan() const { return SheetPlanOf(m_mode); }

// A base path ending in "river" and the case "low" give a folder ending in "river_low". Without a
// record or settings the folder stays as it is.
void CParameterSheetSteps::SetFileFolder() {
  if (!m_record || !m_settings) return;
  m_record->caseFolder = m_settings->projectBasePath + "_" + m_caseName;
}

bool CParameterSheetSteps::WriteFiles(const std::vector<ParameterWriter>& writers) {
  if (!m_record) return true;
  // Cleared first, so that failures of an earlier Apply are not reported again. The writers then
  // run to the end even if one fails, and the message names what they gathered.
  m_record->unwrittenFiles.clear();
  for (const ParameterWriter writer : writers) RunParameterWriter(*m_record, writer);
  if (m_record->unwrittenFiles.empty()) return true;
  std::string text = "The following files may be write protected or used by other application:";
  for (const std::string& path : m_record->unwrittenFiles) text += "\n" + path;
  ShowMessage(text, kSaveErrorCaption, MessageButtons::Ok, MessageIcon::Exclamation);
  return false;
}

// Gives a page only if it is active, listed in the search order and present in the sheet;
// otherwise Apply saves nothing but still writes its files.
std::optional<ParameterPageId> CParameterSheetSteps::PageToApply(
    const IParameterSheetPages& pages) const {
  const std::optional<ParameterPageId> active = pages.ActivePage();
  if (!active) return std::nullopt;
  for (const ParameterPageId page : ApplySearchOrder())
    if (page == *active && pages.HasPage(page)) return page;
  return std::nullopt;
}

void CParameterSheetSteps::RefreshDependants(IParameterSheetPages& pages, ParameterPageId stored) {
  const std::vector<ParameterPageId>& dependants = PagesRefreshedAfter(stored);
  bool moved = false;
  for (const ParameterPageId page : dependants) {
    if (!pages.HasPage(page)) continue;
    // Shown before it is refreshed, since a page is built at its first showing. The stored page is
    // brought back afterwards, but only if another one was shown.
    pages.ActivatePage(page);
    pages.RefreshPage(page);
    moved = true;
  }
  if (moved) pages.ActivatePage(stored);
}

// The two refusals differ: controls that cannot be read end Apply before any file is written,
// while a page that refuses to save only skips its own refresh, and the writers still run.
void CParameterSheetSteps::OnApplyNow(IParameterSheetPages& pages) {
  const std::optional<ParameterPageId> active = pages.ActivePage();
  if (active && !pages.ReadPage(*active)) return;
  SetFileFolder();
  if (const std::optional<ParameterPageId> page = PageToApply(pages);
      page && pages.SavePage(*page)) {
    pages.ClearModified(*page);
    RefreshDependants(pages, *page);
  }
  WriteFiles(Plan().applyWriters);
}

CParameterSheetSteps::Walk CParameterSheetSteps::StoreEveryPage(IParameterSheetPages& pages) {
  const std::vector<ParameterPageId>& order = Plan().storeOrder;
  for (std::size_t i = 0; i < order.size(); ++i) {
    const ParameterPageId page = order[i];
    if (!pages.HasPage(page)) continue;
    // Showing a page can fail because the page being left refuses; the walk then ends without
    // touching this one.
    if (!pages.ActivatePage(page)) return Walk::kStopped;
    // A value the page cannot take keeps it shown, the focus in the edit its message named;
    // going on would only bring the same message again as the page is left.
    if (!pages.ReadPage(page)) return Walk::kStoppedOnPage;
    if (pages.SavePage(page)) continue;
    // The page after a refusing one is still shown before the sheet goes back.
    for (std::size_t next = i + 1; next < order.size(); ++next) {
      // With pages A, B and C in order and B refusing, C is shown here, and OnOK then returns to
      // the page it began on. Pages the sheet lacks are passed over.
      if (!pages.HasPage(order[next])) continue;
      pages.ActivatePage(order[next]);
      break;
    }
    return Walk::kStopped;
  }
  return Walk::kStored;
}

bool CParameterSheetSteps::OnOK(IParameterSheetPages& pages) {
  const std::optional<ParameterPageId> remembered = pages.ActivePage();
  if (remembered && !pages.ReadPage(*remembered)) return false;
  SetFileFolder();
  if (const Walk walk = StoreEveryPage(pages); walk != Walk::kStored) {
    // After kStoppedOnPage the sheet must not switch back, or the user would lose sight of the
    // edit that has to be corrected.
    if (walk == Walk::kStopped && remembered) pages.ActivatePage(*remembered);
    return false;
  }
  if (WriteFiles(Plan().okWriters)) return true;
  // The walk left another page showing, so a failed write goes back to the page OK began on, with
  // the sheet still open.
  if (remembered) pages.ActivatePage(*remembered);
  return false;
}
