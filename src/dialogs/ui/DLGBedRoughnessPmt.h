#pragma once
// How the flow takes its bed roughness (the mesh's values or a formula over three diameters) and
// which roughness the sediment model computes, bound over CBedRoughnessPmtValues. Only the
// sediment list and the kind of the mesh values mark the page modified; the radio buttons and
// the formula list change what is stored without enabling Apply.

#include <array>

#include "dialogs/pages/BedRoughnessPmtValues.h"
#include "dialogs/ui/ParameterPage.h"

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;

class CDLGBedRoughnessPmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGBedRoughnessPmt(QWidget* parent = nullptr);
  ~CDLGBedRoughnessPmt() override;

  bool OnInitDialog() override;
  // Never refuses: the edits were read by the sheet's exchange before.
  bool SaveParameters() override;

  void OnUseGeoValues();
  void OnUseFormula();
  void OnSelchangeFormula(int index);
  void OnSelchangeSedimentMethod(int index);
  void OnSelchangeGeoValueKind(int index);

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  QWidget* MakeFlowGroup();
  QWidget* MakeDiameterGroup();
  QWidget* MakeSedimentGroup();
  template <std::size_t N>
  QComboBox* MakeList(const BedRoughnessControl& control, const std::array<const char*, N>& entries,
                      QWidget* parent);
  QRadioButton* MakeRadio(const BedRoughnessControl& control, QWidget* parent);
  // The radio buttons, the lists' entries and what can be used, as the values say.
  void ShowChoices();

  CBedRoughnessPmtValues m_values;
  bool m_loaded = false;
  QButtonGroup* m_sources = nullptr;
  QRadioButton* m_geoValuesRadio = nullptr;
  QRadioButton* m_formulaRadio = nullptr;
  QComboBox* m_geoValueKindList = nullptr;
  QComboBox* m_formulaList = nullptr;
  QComboBox* m_sedimentMethodList = nullptr;
  std::array<QLineEdit*, kBedRoughnessEditCount> m_edits{};
};
