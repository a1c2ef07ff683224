#include "dialogs/ui/DLGBankErosionPmt.h"

CDLGBankErosionPmt::CDLGBankErosionPmt(QWidget* parent) : CParameterPage("Bank Erosion", parent) {}

CDLGBankErosionPmt::~CDLGBankErosionPmt() = default;

bool CDLGBankErosionPmt::OnInitDialog() { return CParameterPage::OnInitDialog(); }

bool CDLGBankErosionPmt::SaveParameters() { return true; }
