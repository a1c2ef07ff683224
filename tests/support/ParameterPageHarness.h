#pragma once
// What the parameter page tests share: the settings object installed, a parameter set of its
// own defaults, and a sheet holding the one page under test with the record given to it, shown
// and active, with the scripted platform catching every message.

#include <QtTest>
#include <memory>

#include "PageControls.h"
#include "PageTestPlatform.h"
#include "dialogs/ui/ParameterPage.h"
#include "dialogs/ui/PropertySheet.h"
#include "formats/ModelParameterSet.h"
#include "model/GlobalSettings.h"

class CParameterPageHarness {
 public:
  CParameterPageHarness() : m_previousSettings(g_pGlobalSettings) { g_pGlobalSettings = &settings; }
  ~CParameterPageHarness() { g_pGlobalSettings = m_previousSettings; }

  // Makes the page over the record in a sheet of its own; shown by Show().
  template <typename Page>
  Page* Make() {
    auto page = std::make_unique<Page>();
    Page* made = page.get();
    made->SetRecord(&record);
    sheet = std::make_unique<CPropertySheet>("Set Flow Parameters (Case-1)");
    m_page = std::move(page);
    sheet->AddPage(made);
    return made;
  }
  void Show() { QVERIFY(ShowAndActivate(*sheet)); }
  bool ApplyEnabled() const { return sheet->ApplyButton()->isEnabled(); }

  CGlobalSettings settings;
  CModelParameterSet record;
  CPageTestPlatform platform;
  std::unique_ptr<CPropertySheet> sheet;

 private:
  CGlobalSettings* m_previousSettings;
  // Goes before the sheet: a page deleted first leaves its tab.
  std::unique_ptr<CParameterPage> m_page;
};
