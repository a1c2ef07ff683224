#include "dialogs/ui/DLGWindPmt.h"

CDLGWindPmt::CDLGWindPmt(QWidget* parent) : CParameterPage("Wind", parent) {}

CDLGWindPmt::~CDLGWindPmt() = default;

bool CDLGWindPmt::OnInitDialog() { return CParameterPage::OnInitDialog(); }

bool CDLGWindPmt::SaveParameters() { return true; }
