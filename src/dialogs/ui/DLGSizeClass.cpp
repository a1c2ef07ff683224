#include "dialogs/ui/DLGSizeClass.h"

CDLGSizeClass::CDLGSizeClass(QWidget* parent) : CParameterPage("Sediment Size Classes", parent) {}

CDLGSizeClass::~CDLGSizeClass() = default;

bool CDLGSizeClass::OnInitDialog() { return CParameterPage::OnInitDialog(); }

bool CDLGSizeClass::SaveParameters() { return true; }
