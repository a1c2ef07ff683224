/*
 * Keeps a copy of the three rotation angles while a page of sliders, edits and presets works on
 * them. Load fills the copy from the scene; ChoosePlane and ReadEdits change the copy alone, and
 * Store writes it back, while MoveSlider also passes its one axis on at once. Store uses only the
 * copy, so typed text must go through ReadEdits first.
 */
#include "dialogs/Display3DValues.h"

#include <cmath>
#include <cstdio>

#include "render/Scene.h"

bool CDisplay3DValues::MarksModified(Control) { return true; }

int CDisplay3DValues::SliderControlId(Axis axis) {
  switch (axis) {
    case Axis::X:
      return 1160;
    case Axis::Y:
      return 1161;
    case Axis::Z:
      return 1162;
  }
  return 0;
}

const std::array<CDisplay3DValues::PlanePreset, 7>& CDisplay3DValues::PlaneChoices() {
  static const std::array<PlanePreset, 7> choices{{
      {"", 0.0, 0.0, 0.0},
      {"XY Plane", 0.0, 0.0, 0.0},
      {"-XY Plane", 180.0, 0.0, 0.0},
      {"YZ Plane", 0.0, 90.0, 0.0},
      {"-YZ Plane", 0.0, -90.0, 0.0},
      {"XZ Plane", 90.0, 0.0, 0.0},
      {"-XZ Plane", -90.0, 0.0, 0.0},
  }};
  return choices;
}

void CDisplay3DValues::Load(const CScene* scene) {
  if (!scene) return;
  // The order must match the Axis enumerators, because Index casts an Axis straight to a position
  // in this array.
  m_angles = {scene->GetRotationX(), scene->GetRotationY(), scene->GetRotationZ()};
  m_enabled = scene->GetPlanView() == 0;
}

std::string CDisplay3DValues::AngleText(Axis axis) const { return EditText(Angle(axis)); }

int CDisplay3DValues::SliderPosition(Axis axis) const {
  // Clamped before the cast: an angle far outside the slider (or not a number) has no int.
  const double angle = Angle(axis);
  // NaN fails both comparisons below and would otherwise reach the cast, which is undefined for
  // it.
  if (std::isnan(angle)) return 0;
  if (angle <= kSliderMinimum) return kSliderMinimum;
  if (angle >= kSliderMaximum) return kSliderMaximum;
  return static_cast<int>(angle);
}

void CDisplay3DValues::MoveSlider(Axis axis, int position, CScene* scene) {
  m_angles[Index(axis)] = position;
  if (!scene) return;
  switch (axis) {
    case Axis::X:
      scene->SetRotationX(m_angles[0]);
      break;
    case Axis::Y:
      scene->SetRotationY(m_angles[1]);
      break;
    case Axis::Z:
      scene->SetRotationZ(m_angles[2]);
      break;
  }
}

void CDisplay3DValues::ChoosePlane(int index) {
  // Entry 0 is skipped because its zeros would otherwise reset the angles just as "XY Plane" does;
  // -1, a combo without a selection, is ignored too.
  if (index <= 0 || index >= static_cast<int>(PlaneChoices().size())) return;
  const PlanePreset& preset = PlaneChoices()[static_cast<std::size_t>(index)];
  m_angles = {preset.x, preset.y, preset.z};
}

std::optional<CDisplay3DValues::EditFailure> CDisplay3DValues::ReadEdits(const std::string& x,
                                                                         const std::string& y,
                                                                         const std::string& z) {
  // Parsing into a copy means a good X followed by a refused Y leaves m_angles whole.
  std::array<double, 3> angles = m_angles;
  if (auto failure = ReadNumber(x, angles[0])) return EditFailure{Axis::X, *failure};
  if (auto failure = ReadNumber(y, angles[1])) return EditFailure{Axis::Y, *failure};
  if (auto failure = ReadNumber(z, angles[2])) return EditFailure{Axis::Z, *failure};
  m_angles = angles;
  return std::nullopt;
}

void CDisplay3DValues::Store(CScene* scene) const {
  if (!scene) return;
  scene->SetRotationX(m_angles[0]);
  scene->SetRotationY(m_angles[1]);
  scene->SetRotationZ(m_angles[2]);
}
