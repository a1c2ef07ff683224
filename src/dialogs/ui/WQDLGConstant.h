#pragma once
// The water-quality Constants page: the kinetic constants one group at a time, a list of each
// constant's name, default, minimum and maximum with an edit for its value beside each row, and
// the phytoplankton growth profile, bound over CWqConstantValues. Showing a group marks the
// page modified, so Apply is offered as soon as the page was shown; typing a row value does
// not mark it, the number of ordinates does.

#include <array>

#include "dialogs/pages/WqConstantValues.h"
#include "dialogs/ui/ParameterPage.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class CWQDLGConstant : public CParameterPage {
  Q_OBJECT

 public:
  explicit CWQDLGConstant(QWidget* parent = nullptr);
  ~CWQDLGConstant() override;

  bool OnInitDialog() override;
  // Never refuses; the values typed for the group shown are taken first.
  bool SaveParameters() override;

  void OnSelchangeConstantGroup();
  // Rebuilds the list for the group the group list shows, taking the values typed before.
  void FillConstantTable();
  void OnUseValue();
  void OnEditProfile();

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  QWidget* MakeConstantList();
  QWidget* MakeValueColumn();
  QWidget* MakeProfileGroup();
  // The row-value edits of the rows the shown group has, less the fixed ratio.
  void EnableRowEdits();

  CWqConstantValues m_values;
  bool m_loaded = false;
  QComboBox* m_groupList = nullptr;
  QTreeWidget* m_constantList = nullptr;
  QPushButton* m_profileButton = nullptr;
  // The number of ordinates, then the nine row values.
  std::array<QLineEdit*, kWqConstantEditCount> m_edits{};
};
