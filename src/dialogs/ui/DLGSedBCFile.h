#pragma once
// The sediment boundary-condition files of the case. Its files are written by its own buttons,
// so the sheet's stores leave them alone; until the page has its grid it holds its place in the
// sheet and shows nothing.

#include "dialogs/ui/ParameterPage.h"

class CDLGSedBCFile : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGSedBCFile(QWidget* parent = nullptr);
  ~CDLGSedBCFile() override;

  bool SaveParameters() override { return true; }
  void RefreshPage() override {}
};
