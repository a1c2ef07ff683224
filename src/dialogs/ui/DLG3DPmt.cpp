#include "dialogs/ui/DLG3DPmt.h"

CDLG3DPmt::CDLG3DPmt(QWidget* parent) : CParameterPage("3D Parameters", parent) {}

CDLG3DPmt::~CDLG3DPmt() = default;

bool CDLG3DPmt::OnInitDialog() { return CParameterPage::OnInitDialog(); }

bool CDLG3DPmt::SaveParameters() { return true; }
