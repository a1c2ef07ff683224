#pragma once
// A toolbar carrying live controls: the cross-section bar under the XY plot (the data type, the
// I, J or measured section and its number) and the 3D Plot Control bar (the working plane's
// orientation and number). The bar turns slider moves into the number beside the slider; every
// other notification goes to the view as the command id of the control:
//   drop-down list: its id when the user picks an entry;
//   radio button:   its id when clicked; the button never checks itself, the view does;
//   number field:   its id whenever its text changes;
// and the view reads and writes the controls through the global pointers below.

#include <QPointer>
#include <QRadioButton>
#include <QToolBar>

#include "view/CrossSectionBarHost.h"
#include "view/PlaneBarHost.h"

class CCommandActions;
class QComboBox;
class QLineEdit;
class QSlider;

// A radio button only the program checks: a click reports itself and changes nothing.
class CPlainRadioButton : public QRadioButton {
  Q_OBJECT

 public:
  using QRadioButton::QRadioButton;

 protected:
  void nextCheckState() override {}
};

// In the 3D-plane layout the bar is the plane commands' host, in the cross-section layout the
// cross-section commands'.
class CControlToolBar : public QToolBar, public IPlaneBarHost, public ICrossSectionBarHost {
  Q_OBJECT

 public:
  enum { kCrossSectionLayout = 0, kPlaneLayout = 1 };

  // The controls are those of `layout`; the bar's buttons and spare places come from the
  // command actions, which also carry the controls' notifications to the view.
  CControlToolBar(int layout, CCommandActions& actions, QWidget* parent = nullptr);
  ~CControlToolBar() override;

  // Moves the layout's slider to m_nSliderPos.
  void SetSliderPos();
  // Takes the slider's position into m_nSliderPos and, as "%d", into the number field.
  void UpdateSliderEdit();

  // Enables each control while its command is built and its update rule allows it; an unbuilt
  // one says so.
  void UpdateControls();

  // IPlaneBarHost, over the plane layout's controls.
  void SetPlaneSliderRange(int minimum, int maximum) override;
  void SetPlaneSliderTicks(int frequency) override;
  void SetPlaneSliderPos(int position) override;
  int GetPlaneSliderPos() const override;
  void ResetPlaneCombo() override;
  void AddPlaneComboEntry(const std::string& text) override;
  int GetPlaneComboCount() const override;
  void SetPlaneComboSelection(int index) override;
  int GetPlaneComboSelection() const override;
  std::string GetPlaneComboText(int index) const override;
  void SetPlaneButtonCheck(int orientation, bool checked) override;
  void SetPlaneNumberText(const std::string& text) override;
  std::string GetPlaneNumberText() const override;
  void SetPlaneNameText(const std::string& text) override;
  std::string GetPlaneNameText() const override;

  // ICrossSectionBarHost, over the cross-section layout's controls.
  void ResetDataTypeCombo() override;
  void AddDataTypeEntry(const std::string& text) override;
  int GetDataTypeCount() const override;
  void SetDataTypeSelection(int index) override;
  int GetDataTypeSelection() const override;
  void SetSectionButtonCheck(int direction, bool checked) override;
  void SetSectionSliderRange(int minimum, int maximum) override;
  void SetSectionSliderTicks(int frequency) override;
  void SetSectionSliderPos(int position) override;
  int GetSectionSliderPos() const override;
  void EnableSectionSlider(bool enabled) override;
  void SetSectionNumberText(const std::string& text) override;
  std::string GetSectionNumberText() const override;

  int m_nLayout;
  // The slider position last taken over into the number field; the view's section-number
  // handler writes the cross-section slider's position here too.
  int m_nSliderPos = 1;

 private:
  QSlider* Slider() const;
  QLineEdit* NumberField() const;
  void BuildControl(int id);

  CCommandActions& m_actions;
};

// Cross-section layout.
extern QPointer<QComboBox> g_comboDataType;
extern QPointer<CPlainRadioButton> g_btnSectionI;
extern QPointer<CPlainRadioButton> g_btnSectionJ;
extern QPointer<CPlainRadioButton> g_btnSectionK;
extern QPointer<QSlider> g_sliderSection;
extern QPointer<QLineEdit> g_editSectionNumber;
// 3D-plane layout.
extern QPointer<QComboBox> g_comboPlane;
extern QPointer<CPlainRadioButton> g_btnPlaneIJ;
extern QPointer<CPlainRadioButton> g_btnPlaneKI;
extern QPointer<CPlainRadioButton> g_btnPlaneJK;
extern QPointer<QSlider> g_sliderPlane;
extern QPointer<QLineEdit> g_editPlaneNumber;
extern QPointer<QLineEdit> g_editPlaneName;
