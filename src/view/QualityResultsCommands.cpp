/*
 * Opens the current case's water-quality and chemical results and puts them on display. Both kinds
 * run through two shared routines, and a Family record supplies what differs between them. A
 * file's path is the case file base plus the family's extension, and a missing file ends the
 * command with a message before anything changes. The data-set activation reads the file; after
 * that an intermediate file gets a rebuilt data tree and a refreshed display, while a history gets
 * its player first. The text exports only hand a CProject method to the history commands.
 */
#include "view/QualityResultsCommands.h"

#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "project/Project.h"
#include "project/ProjectList.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/DataActivation.h"
#include "view/HistoryCommands.h"
#include "view/VariableDisplay.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"
#include "view/VisualizationCommands.h"

// kind goes to the data-set activation and historyType to the history player. The two are numbered
// separately: chemical results are kind 5 but history type 4. resultStage is a pointer to member,
// so one routine can change the right field of the settings the context holds.
struct CQualityResultsCommands::Family {
  const char* intermediateExtension;
  const char* historyExtension;
  int kind;
  int historyType;
  int CGlobalSettings::*resultStage;
};

namespace {

constexpr int kIntermediateStage = 1, kHistoryStage = 3;

const CQualityResultsCommands::Family kWaterQuality{".wq_mdw", ".wq_his1", 4, 3,
                                                    &CGlobalSettings::wqResultStage};
const CQualityResultsCommands::Family kChemical{".ch_mdw", ".ch_his", 5, 4,
                                                &CGlobalSettings::chemResultStage};

void ShowFileError(const char* text) {
  ShowMessage(text, CQualityResultsCommands::kFileErrorCaption, MessageButtons::Ok,
              MessageIcon::Exclamation);
}

}  // namespace

CQualityResultsCommands::CQualityResultsCommands(CViewContext& context, CViewState& state,
                                                 CDataActivation& activation,
                                                 CVariableDisplay& display,
                                                 CHistoryCommands& history,
                                                 CVisualizationCommands& visualization)
    : m_context(context),
      m_state(state),
      m_activation(activation),
      m_display(display),
      m_history(history),
      m_visualization(visualization) {}

void CQualityResultsCommands::Register(CCommandRouter& router) {
  router.Register(kWaterQualityIntermediateFile, [this] { OnWaterQualityIntermediateFile(); });
  router.Register(kWaterQualityHistoryFile, [this] { OnWaterQualityHistoryFile(); });
  router.Register(kWaterQualityHistoryFileEditor, [this] { OnWaterQualityHistoryFileEditor(); });
  router.Register(kChemicalIntermediateFile, [this] { OnChemicalIntermediateFile(); });
  router.Register(kChemicalHistoryFile, [this] { OnChemicalHistoryFile(); });
  router.Register(kChemicalHistoryFileEditor, [this] { OnChemicalHistoryFileEditor(); });
  router.Register(kExportWaterQualityHistoryAsText,
                  [this] { OnExportWaterQualityHistoryAsText(); });
  router.Register(kExportChemicalHistoryAsText, [this] { OnExportChemicalHistoryAsText(); });
}

void CQualityResultsCommands::OpenIntermediateFile(const Family& family) {
  const std::string path = m_visualization.CaseFileBase() + family.intermediateExtension;
  if (!FileExists(path)) {
    ShowFileError(kNoIntermediateFile);
    return;
  }
  m_activation.ActivateDataSet(family.kind, path, kIntermediateStage);
  // The project is looked up by the settings' base path and may be absent; the tree is then left
  // alone, but the view is still refreshed.
  if (CProject* project = m_context.projects->GetProject(m_context.settings->projectBasePath))
    project->RebuildDataTree();
  m_visualization.RemoveContourLabels();
  m_display.RefreshVariableDisplay();
}

// Serves both the opening and the player-only commands. The file must exist in either case, though
// with open false it is not activated.
void CQualityResultsCommands::ShowHistory(const Family& family, bool open) {
  const std::string path = m_visualization.CaseFileBase() + family.historyExtension;
  if (!FileExists(path)) {
    ShowFileError(kNoHistoryFile);
    return;
  }
  // The player's showing closes the wizard and the probe.
  if (open) {
    int& stage = m_context.settings->*family.resultStage;
    const int before = stage;
    // Set before the activation runs and put back if that fails: a stage of 0 is 3 during the call
    // and 0 again after a refusal.
    stage = kHistoryStage;
    // A history its opener refused opens no player and leaves the results shown as they were.
    if (!m_activation.ActivateDataSet(family.kind, path, kHistoryStage)) {
      stage = before;
      return;
    }
  }
  // Reached after a successful opening, or at once when open is false. Water quality gives type 3
  // here, chemical results type 4.
  m_state.m_nHistoryType = family.historyType;
  m_history.ShowPlayerFor(family.historyType);
  m_display.RefreshVariableDisplay();
}

void CQualityResultsCommands::OnWaterQualityIntermediateFile() {
  OpenIntermediateFile(kWaterQuality);
}

void CQualityResultsCommands::OnWaterQualityHistoryFile() { ShowHistory(kWaterQuality, true); }

void CQualityResultsCommands::OnWaterQualityHistoryFileEditor() {
  ShowHistory(kWaterQuality, false);
}

void CQualityResultsCommands::OnChemicalIntermediateFile() { OpenIntermediateFile(kChemical); }

void CQualityResultsCommands::OnChemicalHistoryFile() { ShowHistory(kChemical, true); }

void CQualityResultsCommands::OnChemicalHistoryFileEditor() { ShowHistory(kChemical, false); }

void CQualityResultsCommands::OnExportWaterQualityHistoryAsText() {
  m_history.ExportAsText(&CProject::ExportWaterQualityHistoryAsText);
}

void CQualityResultsCommands::OnExportChemicalHistoryAsText() {
  m_history.ExportAsText(&CProject::ExportChemicalHistoryAsText);
}
