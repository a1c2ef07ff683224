#pragma once
// The chemical's initial conditions in the water and in the bed, bound over CChIniValues. The
// store also gives the global settings the number of bed layers the chemical results read.

#include <array>

#include "dialogs/pages/ChIniValues.h"
#include "dialogs/ui/ParameterPage.h"

class QComboBox;
class QGridLayout;

class CDLGCHIni : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGCHIni(QWidget* parent = nullptr);
  ~CDLGCHIni() override;

  // Without a record the page shows its own values and empty lists.
  bool OnInitDialog() override;
  // Never refuses: the edits were read by the sheet's exchange before.
  bool SaveParameters() override;

  void OnSelchangeWaterType(int index);
  void OnSelchangeBedType(int index);

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  QComboBox* MakeTypeList(const ChIniControl& control, QWidget* group, QGridLayout* grid);
  void AddEdit(ChIniEdit edit, QWidget* group, QGridLayout* grid, int row);
  QWidget* MakeWaterGroup();
  QWidget* MakeBedGroup();
  void ShowTypes();

  CChIniValues m_values;
  bool m_loaded = false;
  QComboBox* m_waterTypeList = nullptr;
  QComboBox* m_bedTypeList = nullptr;
  std::array<QLineEdit*, kChIniEditCount> m_edits{};
};
