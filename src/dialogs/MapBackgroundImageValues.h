#pragma once
// The logic of "Mapping Background Image": how the image is laid over the terrain in the 3D
// view (an index into five fixed entries), and a "Geographic Info" group whose check box
// enables its three edits. The command reads only the index; the geographic values are kept for
// the dialog's life alone.

#include <array>
#include <string>

class CMapBackgroundImageValues {
 public:
  static constexpr int kEntryCount = 5;

  explicit CMapBackgroundImageValues(int mapping) : m_mapping(mapping) {}

  static const std::array<const char*, kEntryCount>& Entries();

  // The entry the list opens with and keeps after every selection change.
  int Mapping() const { return m_mapping; }
  void OnSelchangeMapping(int index) { m_mapping = index; }

  // "Use Geographic Info": each click turns it over; the three edits follow it.
  void OnUseGeographicInfo() { m_useGeographic = !m_useGeographic; }
  bool UseGeographicInfo() const { return m_useGeographic; }

  double topLeftX = 0.0;
  double topLeftY = 0.0;
  double metersPerPixel = 0.0;

 private:
  int m_mapping;
  bool m_useGeographic = false;
};
