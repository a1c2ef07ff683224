#include "dialogs/ui/DLGCohesiveSample.h"

CDLGCohesiveSample::CDLGCohesiveSample(QWidget* parent)
    : CParameterPage("Cohesive Bed Samples", parent) {}

CDLGCohesiveSample::~CDLGCohesiveSample() = default;

bool CDLGCohesiveSample::OnInitDialog() { return CParameterPage::OnInitDialog(); }

bool CDLGCohesiveSample::SaveParameters() { return true; }
