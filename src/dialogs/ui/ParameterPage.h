#pragma once
// A page of the parameter sheet: it edits fields of the case's model parameter set, which the
// sheet gives it right after making it. The page reads the record when it is first shown, marks
// itself modified only when the user changes something, and stores through SaveParameters.
// Its values, lists, enabling rules and checks live in a plain class of dialogs/pages.

#include "dialogs/ui/PropertySheet.h"

class CModelParameterSet;
class QLineEdit;

class CParameterPage : public CPropertyPage {
  Q_OBJECT

 public:
  using CPropertyPage::CPropertyPage;

  void SetRecord(CModelParameterSet* record) { m_pRecord = record; }
  CModelParameterSet* Record() const { return m_pRecord; }

  // The page's values into the record: true when stored, false when refused after the page
  // showed why (and put the focus where the fault is). A refusal leaves the record as it was.
  virtual bool SaveParameters() = 0;
  // Pages that depend on another page's values are rebuilt from the record.
  virtual void RefreshPage() {}

  // The shared handler of the edits: the user changed a value, Apply becomes possible.
  void OnChangeValue() { SetModified(true); }
  // The edit's typing goes to OnChangeValue (the page's own fill does not).
  void ConnectChangeValue(QLineEdit* edit);

 private:
  CModelParameterSet* m_pRecord = nullptr;
};
