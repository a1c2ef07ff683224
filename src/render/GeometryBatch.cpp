/*
 * Converts colours to bytes and keeps vertices as interleaved float records, which can be read
 * back one vertex or one attribute at a time. A vertex starts at its index times m_stride. Its
 * colour is four raw bytes in one float's space, so it is copied with memcpy and not read as a
 * number.
 */
#include "render/GeometryBatch.h"

#include <algorithm>
#include <cmath>

namespace {

std::uint8_t ToByte(float component) {
  // NaN is replaced first, since clamp would let it through to lround. A component of 0.5 becomes
  // 127.5 and rounds to 128.
  const float clamped = std::clamp(std::isnan(component) ? 0.0f : component, 0.0f, 1.0f);
  return static_cast<std::uint8_t>(std::lround(clamped * 255.0f));
}

}  // namespace

Rgba ToRgba(float red, float green, float blue, float alpha) {
  return {ToByte(red), ToByte(green), ToByte(blue), ToByte(alpha)};
}

Rgba PackedToRgba(int colour, float alpha) {
  // Unsigned, so the shifts are plain bit moves for negative values too. 0x00FF8000 gives r 0, g
  // 128, b 255; the top byte is ignored.
  const auto bits = static_cast<unsigned int>(colour);
  return {static_cast<std::uint8_t>(bits & 0xFF), static_cast<std::uint8_t>((bits >> 8) & 0xFF),
          static_cast<std::uint8_t>((bits >> 16) & 0xFF), ToByte(alpha)};
}

void CGeometryBatch::Clear() {
  m_data.clear();
  m_groupEnds.clear();
}

void CGeometryBatch::Free() {
  // clear() would keep the capacity; the swap hands it to a temporary that dies with the
  // statement.
  std::vector<float>().swap(m_data);
  std::vector<std::size_t>().swap(m_groupEnds);
}

void CGeometryBatch::AddPolygon(const Vertex3* corners, int n, Rgba colour) {
  // Five corners give triangles 0-1-2, 0-2-3 and 0-3-4.
  for (int k = 1; k + 1 < n; ++k) {
    AddVertex(corners[0], colour);
    AddVertex(corners[k], colour);
    AddVertex(corners[k + 1], colour);
  }
}

Vertex3 CGeometryBatch::Position(std::size_t vertex) const {
  const float* record = m_data.data() + vertex * m_stride;
  return {record[0], record[1], record[2]};
}

Rgba CGeometryBatch::Colour(std::size_t vertex) const {
  Rgba colour;
  std::memcpy(static_cast<void*>(&colour), m_data.data() + vertex * m_stride + kColourOffset,
              sizeof colour);
  return colour;
}

std::vector<float> CGeometryBatch::Attribute(std::size_t offset, std::size_t count) const {
  std::vector<float> values;
  values.reserve(VertexCount() * count);
  for (std::size_t start = 0; start < m_data.size(); start += m_stride)
    values.insert(values.end(), m_data.begin() + std::ptrdiff_t(start + offset),
                  m_data.begin() + std::ptrdiff_t(start + offset + count));
  return values;
}

std::vector<float> CGeometryBatch::Positions() const { return Attribute(kPositionOffset, 3); }

std::vector<std::uint8_t> CGeometryBatch::Colours() const {
  std::vector<std::uint8_t> colours(4 * VertexCount());
  for (std::size_t v = 0; v < VertexCount(); ++v)
    std::memcpy(colours.data() + 4 * v, m_data.data() + v * m_stride + kColourOffset, 4);
  return colours;
}

std::vector<float> CGeometryBatch::Normals() const {
  return HasNormals() ? Attribute(kNormalOffset, 3) : std::vector<float>{};
}

std::vector<float> CGeometryBatch::TexCoords() const {
  return HasTexCoords() ? Attribute(TexCoordOffset(), 2) : std::vector<float>{};
}
