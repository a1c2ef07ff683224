#pragma once
// The "3D Rotation" page of the display options: the scene's turns about X, Y and Z by sliders
// that turn the picture at once, by edits that count when the page is stored, and by preset
// view directions, over CDisplay3DValues.

#include <array>
#include <optional>

#include "dialogs/Display3DValues.h"
#include "dialogs/ui/DisplayPage.h"

class CScene;
class IDisplayOptionsOwner;
class QComboBox;
class QLineEdit;
class QSlider;

class CDisplay3DPmt : public CDisplayPage {
  Q_OBJECT

 public:
  CDisplay3DPmt(CScene* scene, IDisplayOptionsOwner* owner, QWidget* parent = nullptr);
  ~CDisplay3DPmt() override;

  bool OnInitDialog() override;
  bool SaveSettings() override;

  // A slider moved to `position`: the scene turns and the owner redraws before anything is
  // stored.
  void OnHScroll(CDisplay3DValues::Axis axis, int position);
  // One handler for the three edits; the slider goes back to the stored angle, which only a
  // slider, a preset or storing the page changes.
  void OnChangeEdit(CDisplay3DValues::Axis axis);
  void OnSelchangePlane();

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  using Axis = CDisplay3DValues::Axis;

  void BuildControls();
  void WireHandlers();
  void ShowSlider(Axis axis);
  void ShowAngles();
  static std::size_t Index(Axis axis) { return static_cast<std::size_t>(axis); }

  CScene* m_scene;
  IDisplayOptionsOwner* m_owner;
  CDisplay3DValues m_values;

  std::array<QSlider*, 3> m_sliders{};
  std::array<QLineEdit*, 3> m_edits{};
  QComboBox* m_plane = nullptr;
};
