#include "dialogs/ui/DLGBedSample.h"

CDLGBedSample::CDLGBedSample(QWidget* parent) : CParameterPage("Bed Samples", parent) {}

CDLGBedSample::~CDLGBedSample() = default;

bool CDLGBedSample::OnInitDialog() { return CParameterPage::OnInitDialog(); }

bool CDLGBedSample::SaveParameters() { return true; }
