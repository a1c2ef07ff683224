#include "render/GeometryBatch.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t ToByte(float component) {
  const float clamped = std::clamp(std::isnan(component) ? 0.0f : component, 0.0f, 1.0f);
  return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

}  // namespace

Rgba ToRgba(float red, float green, float blue, float alpha) {
  return {ToByte(red), ToByte(green), ToByte(blue), ToByte(alpha)};
}

Rgba PackedToRgba(int colour, float alpha) {
  const auto bits = static_cast<unsigned int>(colour);
  return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>((bits >> 8) & 0xFF),
          static_cast<std::uint8_t>((bits >> 16) & 0xFF), ToByte(alpha)};
}

void CGeometryBatch::Reserve(std::size_t vertices) {
  m_positions.reserve(3 * vertices);
  m_colours.reserve(4 * vertices);
  if (HasNormals()) m_normals.reserve(3 * vertices);
  if (HasTexCoords()) m_texCoords.reserve(2 * vertices);
}

void CGeometryBatch::Clear() {
  m_positions.clear();
  m_colours.clear();
  m_normals.clear();
  m_texCoords.clear();
}

void CGeometryBatch::AddPolygon(const Vertex3* corners, int n, Rgba colour) {
  for (int k = 1; k + 1 < n; ++k) {
    AddVertex(corners[0], colour);
    AddVertex(corners[k], colour);
    AddVertex(corners[k + 1], colour);
  }
}
