#include "dialogs/ui/DLGGeneralPmt.h"

CDLGGeneralPmt::CDLGGeneralPmt(QWidget* parent) : CParameterPage("Advanced", parent) {}

CDLGGeneralPmt::~CDLGGeneralPmt() = default;

bool CDLGGeneralPmt::OnInitDialog() { return CParameterPage::OnInitDialog(); }

bool CDLGGeneralPmt::SaveParameters() { return true; }
