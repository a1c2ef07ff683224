#pragma once
// What the 3D Rotation page of the display options shows: the scene's turns about X, Y and Z in
// degrees, by sliders that turn the picture at once, by edits that take effect when the page is
// stored, and by six preset view directions.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"

class CScene;

class CDisplay3DValues {
 public:
  enum class Axis { X, Y, Z };
  enum class Control { SliderX, EditX, SliderY, EditY, SliderZ, EditZ, Plane };
  // Every control of the page enables Apply.
  static bool MarksModified(Control control);
  // The id a slider gives with its redraw request, so the view can tell which one moved.
  static int SliderControlId(Axis axis);

  static constexpr int kSliderMinimum = -180;
  static constexpr int kSliderMaximum = 180;
  static constexpr int kSliderTickSpacing = 10;

  struct PlanePreset {
    const char* name;
    double x, y, z;
  };
  // The combo's entries; the first, empty one (selected when the page opens) changes nothing.
  static const std::array<PlanePreset, 7>& PlaneChoices();

  struct EditFailure {
    Axis axis;
    ExchangeFailure failure;
  };

  // A page without a scene keeps 0, 0, 0 and its controls enabled.
  void Load(const CScene* scene);
  // Turning a 2D plan view makes no sense, so there every control is disabled.
  bool ControlsEnabled() const { return m_enabled; }

  double Angle(Axis axis) const { return m_angles[Index(axis)]; }
  std::string AngleText(Axis axis) const;
  // Where a slider stands for its angle: truncated towards zero and kept inside the slider.
  int SliderPosition(Axis axis) const;

  // A slider moved: the angle takes its position and the scene turns now, before Apply.
  void MoveSlider(Axis axis, int position, CScene* scene);
  // The presets change the angles only; the scene follows when the page is stored.
  void ChoosePlane(int index);

  // Reads the three edits back; nothing changes when one is refused (the first in X, Y, Z).
  std::optional<EditFailure> ReadEdits(const std::string& x, const std::string& y,
                                       const std::string& z);
  void Store(CScene* scene) const;

 private:
  static std::size_t Index(Axis axis) { return static_cast<std::size_t>(axis); }

  std::array<double, 3> m_angles{0.0, 0.0, 0.0};
  bool m_enabled = true;
};
