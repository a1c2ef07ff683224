#include "dialogs/ui/DLGCohesivePmt.h"

CDLGCohesivePmt::CDLGCohesivePmt(QWidget* parent) : CParameterPage("Parameters", parent) {}

CDLGCohesivePmt::~CDLGCohesivePmt() = default;

bool CDLGCohesivePmt::OnInitDialog() { return CParameterPage::OnInitDialog(); }

bool CDLGCohesivePmt::SaveParameters() { return true; }
