#include "dialogs/ui/DLGSedTransportPmt.h"

CDLGSedTransportPmt::CDLGSedTransportPmt(QWidget* parent)
    : CParameterPage("Sediment Transport", parent) {}

CDLGSedTransportPmt::~CDLGSedTransportPmt() = default;

bool CDLGSedTransportPmt::OnInitDialog() { return CParameterPage::OnInitDialog(); }

bool CDLGSedTransportPmt::SaveParameters() { return true; }
