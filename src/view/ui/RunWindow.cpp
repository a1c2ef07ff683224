/*
 * Runs the simulation and case dialogs modally on the stack and keeps at most one modeless wizard
 * on the heap. The wizard's signals pass through lambdas to the commands given with SetCommands.
 * The wizard methods share one QPointer, which turns null by itself if the wizard is deleted
 * elsewhere, for instance with its parent.
 */
#include "view/ui/RunWindow.h"

#include "dialogs/ui/DLGCaseProperties.h"
#include "dialogs/ui/DLGRunSimulation.h"
#include "dialogs/ui/DLGWizard.h"
#include "view/RunCommands.h"
#include "view/ui/QOVA_GUIView.h"

CRunWindow::CRunWindow(CQOVA_GUIView& view, IBoundaryDialogsHost& boundaryDialogs,
                       IParameterSheetHost& parameterSheets)
    : m_view(view), m_boundaryDialogs(boundaryDialogs), m_parameterSheets(parameterSheets) {}

CRunWindow::~CRunWindow() { DestroyWizard(); }

std::optional<RunChoice> CRunWindow::RunSimulationDialog(const std::string& projectName,
                                                         CProject* project) {
  CDLGRunSimulation dialog(projectName, project, &m_view);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Choice();
}

void CRunWindow::RunCaseProperties(CProject* project, const std::string& projectName,
                                   int caseNumber) {
  CDLGCaseProperties dialog(project, projectName, &m_view.DataStore(), &caseNumber,
                            m_boundaryDialogs, m_parameterSheets, &m_view);
  dialog.exec();
}

void CRunWindow::OpenWizard() {
  if (m_wizard) return;
  m_wizard = new CDLGWizard(&m_view.Projects(), &m_view);
  // The wizard is also the context object, so the connection ends with it. m_commands is read when
  // the signal arrives, not here; while it is null, a step request is dropped.
  QObject::connect(m_wizard, &CDLGWizard::stepRequested, m_wizard, [this](int) {
    if (m_commands) m_commands->OnWizardStep();
  });
  QObject::connect(m_wizard, &CDLGWizard::closeRequested, m_wizard, [this](int) {
    // With no commands set, the window takes the wizard down itself, or the close request would
    // have no effect.
    if (m_commands)
      m_commands->OnWizardClose();
    else
      DestroyWizard();
  });
  m_wizard->show();
}

void CRunWindow::FocusWizard() {
  if (!m_wizard) return;
  m_wizard->raise();
  m_wizard->activateWindow();
}

// The wizard may be the one asking to close: it goes once its own handler has returned.
void CRunWindow::DestroyWizard() {
  if (!m_wizard) return;
  CDLGWizard* wizard = m_wizard;
  // Cleared first, so HasWizard() is already false and a nested call returns at once.
  m_wizard.clear();
  // Cuts the lambdas that hold this, since the wizard object lives on until its deferred deletion.
  QObject::disconnect(wizard, nullptr, nullptr, nullptr);
  wizard->hide();
  wizard->deleteLater();
}

int CRunWindow::WizardKind() const { return m_wizard ? m_wizard->SimulationKind() : 0; }

int CRunWindow::WizardStep() const { return m_wizard ? m_wizard->CurrentStep() : 0; }

void CRunWindow::UpdateWizardStepStatus() {
  if (m_wizard) m_wizard->UpdateStepStatus();
}

void CRunWindow::CloseHistoryPlayer() { m_view.CloseHistoryPlayer(); }

void CRunWindow::CloseDataProbe() { m_view.CloseDataProbe(); }
