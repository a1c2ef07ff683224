#include "dialogs/ui/DLGSimulationPmt.h"

CDLGSimulationPmt::CDLGSimulationPmt(QWidget* parent)
    : CParameterPage("Simulation Parameters", parent) {}

CDLGSimulationPmt::~CDLGSimulationPmt() = default;

bool CDLGSimulationPmt::OnInitDialog() { return CParameterPage::OnInitDialog(); }

bool CDLGSimulationPmt::SaveParameters() { return true; }
