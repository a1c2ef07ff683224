#include "dialogs/ui/DLGBedRoughnessPmt.h"

CDLGBedRoughnessPmt::CDLGBedRoughnessPmt(QWidget* parent)
    : CParameterPage("Bed Roughness", parent) {}

CDLGBedRoughnessPmt::~CDLGBedRoughnessPmt() = default;

bool CDLGBedRoughnessPmt::OnInitDialog() { return CParameterPage::OnInitDialog(); }

bool CDLGBedRoughnessPmt::SaveParameters() { return true; }
