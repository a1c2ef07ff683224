#pragma once
// What the parameter sheet's Apply and OK do, over the pages the sheet shows: which page is
// stored, which pages are rebuilt, where the files go and which are written. The sheet's
// window carries the pages; this class decides.

#include <optional>
#include <string>
#include <vector>

#include "dialogs/pages/ParameterSheetPlan.h"

class CGlobalSettings;
class CModelParameterSet;

// The sheet's pages as the steps reach them.
class IParameterSheetPages {
 public:
  virtual ~IParameterSheetPages() = default;
  // The page was made and added to the sheet.
  virtual bool HasPage(ParameterPageId page) const = 0;
  virtual std::optional<ParameterPageId> ActivePage() const = 0;
  // Shows the page, building it at its first showing; false when the page being left refuses.
  virtual bool ActivatePage(ParameterPageId page) = 0;
  // The page's controls read back into its values; false after the refusal was shown.
  virtual bool ReadPage(ParameterPageId page) = 0;
  // The page's values into the record; false when the page refused (and said why).
  virtual bool SavePage(ParameterPageId page) = 0;
  virtual void ClearModified(ParameterPageId page) = 0;
  virtual void RefreshPage(ParameterPageId page) = 0;
};

class CParameterSheetSteps {
 public:
  static constexpr const char* kSaveErrorCaption = "QOVA_GUI-File Save Error";

  // caseName: the case whose files the sheet reads and writes.
  CParameterSheetSteps(int mode, std::string caseName, CModelParameterSet* record,
                       CGlobalSettings* settings);

  int Mode() const { return m_mode; }
  const std::string& CaseName() const { return m_caseName; }
  const ParameterSheetPlan& Plan() const;

  // Apply: the page shown is stored and the mode's files are written, also when the page
  // refused (from the record as it was left).
  void OnApplyNow(IParameterSheetPages& pages);
  // OK: every page of the mode stored in its order, then the mode's files. True when the sheet
  // may close; a refusing page, or a file that could not be written, keeps it open.
  bool OnOK(IParameterSheetPages& pages);

  // The record's files go into the sheet's case folder: the project base path, "_", the case.
  void SetFileFolder();
  // Runs the writers in order; a file that could not be written is reported once, with every
  // such path. True when nothing failed.
  bool WriteFiles(const std::vector<ParameterWriter>& writers);

 private:
  std::optional<ParameterPageId> PageToApply(const IParameterSheetPages& pages) const;
  void RefreshDependants(IParameterSheetPages& pages, ParameterPageId stored);
  enum class Walk {
    kStored,         // every page stored
    kStopped,        // a page refused or could not be left: back to the page OK began on
    kStoppedOnPage,  // a page's values could not be read: it stays shown
  };
  // The walk of OK's stores.
  Walk StoreEveryPage(IParameterSheetPages& pages);

  int m_mode;
  std::string m_caseName;
  CModelParameterSet* m_record;
  CGlobalSettings* m_settings;
};

// One writer of the record; 1 when its files were written.
int RunParameterWriter(CModelParameterSet& record, ParameterWriter writer);
