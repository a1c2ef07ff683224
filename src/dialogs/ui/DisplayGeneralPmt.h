#pragma once
// The General page of the display options: the picture's on/off switches, the transparency of
// the shaded cells and the title font size, bound over CDisplayGeneralValues. The page is given
// the scene and reaches the layer, image, legend, labels and settings through it.

#include <map>

#include "dialogs/DisplayGeneralValues.h"
#include "dialogs/ui/DisplayPage.h"

class CScene;
class CFontSizeCombo;
class QCheckBox;
class QLineEdit;

class CDisplayGeneralPmt : public CDisplayPage {
  Q_OBJECT

 public:
  // Without a scene the page shows the values of an unopened page and stores nothing.
  explicit CDisplayGeneralPmt(CScene* scene, QWidget* parent = nullptr);
  ~CDisplayGeneralPmt() override;

  bool OnInitDialog() override;
  bool SaveSettings() override;

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  void LoadValues();
  QWidget* MakeDisplayGroup();
  QWidget* MakeTransparencyGroup();
  QWidget* MakeTitleGroup();
  QCheckBox* MakeCheckBox(GeneralControl control);

  // A check box was clicked: its flag follows it. The dry-area box, alone of them, leaves Apply
  // as it was.
  void OnClickedSwitch(GeneralControl control, bool checked);
  void OnSelchangeFontSize(int index);
  // Enables Apply unless the control is one that does not.
  void MarkChanged(GeneralControl control);

  CScene* m_scene;
  CDisplayGeneralValues m_values;
  bool m_loaded = false;
  std::map<GeneralControl, QCheckBox*> m_checkBoxes;
  QLineEdit* m_transparencyEdit = nullptr;
  CFontSizeCombo* m_fontSizeCombo = nullptr;
};
