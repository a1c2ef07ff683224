#include "dialogs/ui/DLGSedBCFile.h"

CDLGSedBCFile::CDLGSedBCFile(QWidget* parent) : CParameterPage("Boundary Condition File", parent) {}

CDLGSedBCFile::~CDLGSedBCFile() = default;
