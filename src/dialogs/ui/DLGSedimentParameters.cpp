#include "dialogs/ui/DLGSedimentParameters.h"

CDLGSedimentParameters::CDLGSedimentParameters(QWidget* parent)
    : CParameterPage("Sediment", parent) {}

CDLGSedimentParameters::~CDLGSedimentParameters() = default;

bool CDLGSedimentParameters::OnInitDialog() { return CParameterPage::OnInitDialog(); }

bool CDLGSedimentParameters::SaveParameters() { return true; }
