#pragma once
// The sediment size classes of the case, by diameter, with the bed layers (in its cohesive variant
// the cohesive classes), bound over CSizeClassValues. The list is sorted as text and numbers the
// classes; only changes to the list and typing a diameter mark the page modified.

#include <array>

#include "dialogs/pages/SizeClassValues.h"
#include "dialogs/ui/ParameterPage.h"

class QLineEdit;
class QListWidget;

class CDLGSizeClass : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGSizeClass(QWidget* parent = nullptr);
  ~CDLGSizeClass() override;

  // 0: the sediment classes; 1: the cohesive classes. Set by the sheet before the first show.
  void SetCohesiveVariant(int variant) { m_nCohesive = variant; }
  int CohesiveVariant() const { return m_nCohesive; }

  bool OnInitDialog() override;
  // Never refuses: the edits were read by the sheet's exchange before.
  bool SaveParameters() override;

  void OnAddSizeClass();
  void OnDeleteSizeClass();
  void OnClearAll();
  void OnSelchangeSizeClass();

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  QWidget* MakeLayerEdits();
  QWidget* MakeSizeClassGroup();
  QLineEdit* MakeEdit(const SizeClassControl& control, QWidget* parent);
  // The list shows the values' entries, none selected.
  void ShowEntries();
  // The diameter edit shows the values' diameter; the other edits keep what the user typed.
  void ShowDiameter();
  // The values' index of the selected entry; -1 for none.
  int SelectedEntry() const;

  int m_nCohesive = 0;
  CSizeClassValues m_values;
  QListWidget* m_list = nullptr;
  std::array<QLineEdit*, kSizeClassEditCount> m_edits{};
};
