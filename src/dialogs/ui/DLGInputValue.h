#pragma once
// "Input Value": the value a region of the displayed variable is set to, under the caption the
// caller gives ("Set Values for " and the variable's name). A number typed in with its operator
// in mode 0, an item of the list in the other modes (see CInputValueValues). OK refuses an entry
// that is no number and the dialog stays open.

#include <QDialog>
#include <string>

#include "dialogs/InputValueValues.h"

class QComboBox;
class QLineEdit;
class QShowEvent;

class CDLGInputValue : public QDialog {
  Q_OBJECT

 public:
  // The bed samples listed in mode 1 are the settings' number of them.
  CDLGInputValue(const std::string& caption, int inputMode, QWidget* parent = nullptr);
  ~CDLGInputValue() override;

  double GetResult() const { return m_values.Result(); }
  int GetOperator() const { return m_values.Operator(); }
  const CInputValueValues& Values() const { return m_values; }

  bool OnInitDialog();
  void OnOK();

 protected:
  void showEvent(QShowEvent* event) override;
  void accept() override;

 private:
  CInputValueValues m_values;
  QComboBox* m_operator = nullptr;
  QLineEdit* m_edit = nullptr;
  QComboBox* m_select = nullptr;
};
