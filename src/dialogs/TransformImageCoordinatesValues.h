#pragma once
// The logic of "Transform Image Coordinates": the map coordinates of the reference point just
// picked on the background image, first or second of its pair.

#include <optional>
#include <string>

class CTransformImageCoordinatesValues {
 public:
  // pointIndex: how many points of the pair have been given already (0 or 1).
  explicit CTransformImageCoordinatesValues(int pointIndex) : m_index(pointIndex) {}

  // The group box's caption.
  std::string GroupCaption() const {
    return m_index == 0 ? "First Reference Point" : "Second Reference Point";
  }
  std::string WorldXText() const;
  std::string WorldYText() const;

  // OK with the two edits' texts: the message of the first refused (caption "QOVA_GUI",
  // exclamation) and its edit (0 X, 1 Y), or nothing once both are taken.
  struct Refusal {
    std::string message;
    int edit = 0;
  };
  std::optional<Refusal> OnOK(const std::string& worldX, const std::string& worldY);

  double WorldX() const { return m_worldX; }
  double WorldY() const { return m_worldY; }

 private:
  int m_index;
  double m_worldX = 0.0;
  double m_worldY = 0.0;
};
