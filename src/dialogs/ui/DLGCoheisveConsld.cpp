#include "dialogs/ui/DLGCoheisveConsld.h"

CDLGCoheisveConsld::CDLGCoheisveConsld(QWidget* parent) : CParameterPage("Consolidation", parent) {}

CDLGCoheisveConsld::~CDLGCoheisveConsld() = default;

bool CDLGCoheisveConsld::OnInitDialog() { return CParameterPage::OnInitDialog(); }

bool CDLGCoheisveConsld::SaveParameters() { return true; }
