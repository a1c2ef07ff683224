#pragma once
// What the display page tests share beyond the scenes and the controls: a sheet to host a page
// in.

#include <QtTest>
#include <memory>
#include <string>
#include <vector>

#include "DisplayPageScene.h"
#include "PageControls.h"
#include "PageTestPlatform.h"
#include "dialogs/ui/PropertySheet.h"

// A sheet holding one page, shown and active.
class CPageSheet {
 public:
  explicit CPageSheet(CPropertyPage* page) : sheet("Display Options") { sheet.AddPage(page); }

  void Show() { QVERIFY(ShowAndActivate(sheet)); }

  bool ApplyEnabled() const { return sheet.ApplyButton()->isEnabled(); }

  CPropertySheet sheet;
};
