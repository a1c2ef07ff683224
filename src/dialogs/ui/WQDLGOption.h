#pragma once
// The water-quality Simulation Options page: the simulation cycle with its kinetics choices and
// the number of flow-history frames, bound over CWqOptionValues. Only the lists' picks mark the
// page modified. Its store may ask whether a change that may not suit the case's results is to
// be kept; No shows the page as it was opened.

#include <array>

#include "dialogs/pages/WqOptionValues.h"
#include "dialogs/ui/ParameterPage.h"

class QComboBox;
class QGroupBox;
class QLineEdit;

class CWQDLGOption : public CParameterPage {
  Q_OBJECT

 public:
  explicit CWQDLGOption(QWidget* parent = nullptr);
  ~CWQDLGOption() override;

  bool OnInitDialog() override;
  // Never refuses, also when the user keeps the record's choices.
  bool SaveParameters() override;

  void OnSelchangeSimulationCycle(int index);
  void OnSelchangeImplementationLevel(int index);
  void OnSelchangeReaeration(int index);
  void OnSelchangeKineticsModel(int index);
  void OnSelchangeEutrophicationOption(int index);

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  QGroupBox* MakeGroup(const char* title);
  QComboBox* MakeList(WqOptionList list, QWidget* group);
  QLineEdit* MakeEdit(WqOptionEdit edit, QWidget* group);
  QWidget* MakeListGroup(const char* title, std::initializer_list<WqOptionList> lists);
  QWidget* MakeFlowHistoryGroup();
  // A pick: the values take it, the lists show it, the page is marked.
  void Pick(WqOptionList list, int index);
  // Each list's entry and which lists and edits can be used.
  void ShowChoices();

  CWqOptionValues m_values;
  bool m_loaded = false;
  std::array<QComboBox*, kWqOptionListCount> m_lists{};
  std::array<QLineEdit*, kWqOptionEditCount> m_edits{};
};
