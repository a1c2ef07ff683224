#pragma once
// The fish habitat suitability dialog, bound over CFishHabitatValues: a model is chosen from
// the list, its variables are stepped through with "<<" and ">>" and typed one at a time,
// and "Save Results" writes the suitability report. "Simulate" reads the edits back and ends
// the dialog as OK; "Exit" closes it.

#include <QDialog>
#include <array>
#include <optional>
#include <string>

#include "dialogs/FishHabitatValues.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

class CDLGFishHabitat : public QDialog {
  Q_OBJECT

 public:
  // programFolder: the folder of the program file, whose "res" folder holds the coefficient
  // file.
  explicit CDLGFishHabitat(const std::string& programFolder, QWidget* parent = nullptr);
  ~CDLGFishHabitat() override;

  const CFishHabitatValues& Values() const { return m_values; }

  // save: reads the edits back (a refusal is shown and the focus goes into the refused edit;
  // the result is then false); otherwise shows the values in the controls.
  bool UpdateData(bool save = true);

  void OnSelectModel(int index);
  void OnNextVariable();
  void OnPreviousVariable();
  void OnChangeValue();
  void OnSaveResults();

  // "Simulate" and Enter: the edits are read back first; a refused edit keeps the dialog open.
  void accept() override;

 private:
  QWidget* MakeModelGroup();
  QWidget* MakeVariablesGroup();
  QWidget* MakeResultsGroup();
  QWidget* MakeButtonRow();
  QLineEdit* MakeEdit(FishHabitatEdit edit);
  QPushButton* MakeButton(const FishHabitatControl& control);
  QLabel* MakeLabel(FishHabitatEdit edit);
  std::array<std::string, kFishHabitatEditCount> EditTexts() const;
  // After a step: the refused edit, or the values of the variable stepped to.
  void ShowStep(const std::optional<FishHabitatRefusal>& refusal);

  CFishHabitatValues m_values;
  QComboBox* m_modelList = nullptr;
  QLabel* m_description = nullptr;
  std::array<QLineEdit*, kFishHabitatEditCount> m_edits{};
};
