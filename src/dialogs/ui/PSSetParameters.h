#pragma once
// The one sheet in which a case's model parameters are edited: flow, 3D flow, sediment, water
// quality, chemicals or cohesive sediment, by the mode the caller gives. Every page edits the
// caller's parameter set, which the sheet never owns. Apply stores the page shown and writes the
// mode's files; OK stores every page of the mode in a fixed order and writes the mode's files;
// Cancel stores nothing more.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "dialogs/pages/ParameterSheetPlan.h"
#include "dialogs/pages/ParameterSheetSteps.h"
#include "dialogs/ui/PropertySheet.h"

class CModelParameterSet;
class CParameterPage;

class CPSSetParameters : public CPropertySheet, private IParameterSheetPages {
  Q_OBJECT

 public:
  // mode: 0 flow, 1 sediment, 2 water quality, 3 chemical, 4 cohesive sediment, 5 3D flow.
  // The first page of the mode is shown first, whatever startPage says.
  CPSSetParameters(const QString& caption, const std::string& caseName, const int* mode,
                   CModelParameterSet* record, QWidget* parent = nullptr, int startPage = 0);
  ~CPSSetParameters() override;

  int Mode() const { return m_nMode; }
  // The page in its slot; null when the mode does not make it.
  CParameterPage* Page(ParameterPageId page) const;

 protected:
  void OnApplyNow() override;
  void OnOK() override;

 private:
  // IParameterSheetPages
  bool HasPage(ParameterPageId page) const override;
  std::optional<ParameterPageId> ActivePage() const override;
  bool ActivatePage(ParameterPageId page) override;
  bool ReadPage(ParameterPageId page) override;
  bool SavePage(ParameterPageId page) override;
  void ClearModified(ParameterPageId page) override;
  void RefreshPage(ParameterPageId page) override;

  void BuildPages();

  std::array<std::unique_ptr<CParameterPage>, kParameterPageSlots> m_pages;
  CModelParameterSet* m_pRecord;
  int m_nMode;
  std::string m_strCaseName;
  CParameterSheetSteps m_steps;
};

// The page of the slot, as the sheet makes it; null for a page this program does not have yet.
std::unique_ptr<CParameterPage> MakeParameterPage(ParameterPageId page, int mode);
