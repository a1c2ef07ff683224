#pragma once
// A page of the parameter sheet: it edits fields of the case's model parameter set, which the
// sheet gives it right after making it. The page reads the record when it is first shown, marks
// itself modified only when the user changes something, and stores through SaveParameters.
// Its values, lists, enabling rules and checks live in a plain class of dialogs/pages.

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <array>
#include <optional>
#include <string>

#include "dialogs/ui/PropertySheet.h"

class CModelParameterSet;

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

  // A button that opens a series in the installed time-series editor; never a default button.
  QPushButton* MakeSeriesButton(int id, const QString& label, QWidget* parent);
  // Usable when `enabled` and an editor is installed; without one its tool tip says why.
  static void EnableSeriesButton(QPushButton* button, bool enabled);
  // A radio button named by its label.
  QRadioButton* MakeRadio(int id, const QString& label, QWidget* parent);

  // A drop-down combo of the page: editable, typed text never becomes an entry, and text that
  // names no entry goes back to the entry shown when the user leaves the combo.
  QComboBox* MakeDropDownCombo(int id, const QString& label, const QStringList& entries,
                               QWidget* parent);
  // Shows entry `index` (an editable combo with its text); outside the entries, none: a text
  // typed into a combo that names no entry is no choice.
  static void ShowEntry(QComboBox* list, int index);

  // The exchange of a row of edits with a values class whose ReadEdits takes every text or
  // none (naming the refused edit) and whose EditTexts gives what the edits show.
  template <typename Values, std::size_t N>
  static std::optional<ControlRefusal> ExchangeEdits(const std::array<QLineEdit*, N>& edits,
                                                     Values& values, bool save) {
    if (!save) {
      const auto texts = values.EditTexts();
      for (std::size_t edit = 0; edit < N; ++edit)
        edits[edit]->setText(QString::fromStdString(texts[edit]));
      return std::nullopt;
    }
    std::array<std::string, N> texts;
    for (std::size_t edit = 0; edit < N; ++edit) texts[edit] = edits[edit]->text().toStdString();
    if (auto refusal = values.ReadEdits(texts))
      return ControlRefusal{edits[static_cast<std::size_t>(refusal->edit)],
                            refusal->failure.message};
    return std::nullopt;
  }

 private:
  CModelParameterSet* m_pRecord = nullptr;
};
