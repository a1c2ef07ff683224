#pragma once
// Vertices of one kind of primitive as the plot layers build them once per change and GL draws
// them many times: positions, one colour per vertex and, for batches that ask for them, a normal
// and a texture coordinate per vertex. Plain code: building a batch needs no drawing context.
//
// The vertices are kept interleaved, one record per vertex (position, colour, then the optional
// normal and texture coordinate), so that adding a vertex grows the storage once and the whole
// batch goes to a buffer object in one upload.
//
// Polygons and quads are stored as triangles (a fan from their first vertex), so a convex piece
// of any size is one call; lines are vertex pairs. A batch built in groups (the tiles of a layer)
// marks where each group ends, so that a frame can draw only the groups it sees.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

struct Rgba {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  bool operator==(const Rgba&) const = default;
};

// Components from 0 to 1, rounded to the nearest byte (outside values are clamped).
Rgba ToRgba(float red, float green, float blue, float alpha = 1.0f);
// A packed colour with red in the lowest byte, as the display pages keep colours.
Rgba PackedToRgba(int colour, float alpha = 1.0f);

struct Vertex3 {
  double x = 0.0, y = 0.0, z = 0.0;
};

class CGeometryBatch {
 public:
  enum Primitive { kPoints, kLines, kTriangles };
  // Which optional attributes every vertex of the batch carries.
  enum Attributes { kPlain = 0, kNormals = 1, kTexCoords = 2 };

  // Where each attribute sits in a vertex record, in floats from its start.
  static constexpr std::size_t kPositionOffset = 0;
  static constexpr std::size_t kColourOffset = 3;  // four bytes in the space of one float
  static constexpr std::size_t kNormalOffset = 4;

  explicit CGeometryBatch(Primitive primitive = kTriangles, int attributes = kPlain)
      : m_primitive(primitive),
        m_attributes(attributes),
        m_stride(4 + (HasNormals() ? 3 : 0) + (HasTexCoords() ? 2 : 0)) {}

  Primitive GetPrimitive() const { return m_primitive; }
  int GetAttributes() const { return m_attributes; }
  bool HasNormals() const { return (m_attributes & kNormals) != 0; }
  bool HasTexCoords() const { return (m_attributes & kTexCoords) != 0; }

  void Reserve(std::size_t vertices) { m_data.reserve(m_stride * vertices); }
  void Clear();
  // Empties the batch and gives its memory back, once the vertices are held elsewhere.
  void Free();

  // The normal and texture coordinate the following vertices take (ignored by batches without
  // them).
  void SetNormal(double nx, double ny, double nz) { m_normal = {float(nx), float(ny), float(nz)}; }
  void SetTexCoord(double u, double v) { m_texCoord = {float(u), float(v)}; }

  void AddVertex(double x, double y, double z, Rgba colour) {
    const std::size_t start = m_data.size();
    m_data.resize(start + m_stride);
    float* record = m_data.data() + start;
    record[0] = float(x), record[1] = float(y), record[2] = float(z);
    std::memcpy(record + kColourOffset, &colour, sizeof colour);
    float* next = record + kNormalOffset;
    if (HasNormals()) next = std::copy(m_normal.begin(), m_normal.end(), next);
    if (HasTexCoords()) std::copy(m_texCoord.begin(), m_texCoord.end(), next);
  }
  void AddVertex(const Vertex3& p, Rgba colour) { AddVertex(p.x, p.y, p.z, colour); }
  void AddLine(const Vertex3& a, const Vertex3& b, Rgba colour) {
    AddVertex(a, colour);
    AddVertex(b, colour);
  }
  // A convex polygon of n >= 3 corners in one colour, as a fan of n - 2 triangles; fewer corners
  // add nothing.
  void AddPolygon(const Vertex3* corners, int n, Rgba colour);

  // Ends the current group: the vertices added since the last mark belong to it.
  void MarkGroupEnd() { m_groupEnds.push_back(VertexCount()); }
  // The vertex count at the end of each marked group, in order.
  const std::vector<std::size_t>& GroupEnds() const { return m_groupEnds; }

  std::size_t VertexCount() const { return m_data.size() / m_stride; }
  bool IsEmpty() const { return m_data.empty(); }

  // One vertex's attributes.
  Vertex3 Position(std::size_t vertex) const;
  Rgba Colour(std::size_t vertex) const;
  // Copies of one attribute of every vertex, in vertex order.
  std::vector<float> Positions() const;       // x, y, z
  std::vector<std::uint8_t> Colours() const;  // r, g, b, a
  std::vector<float> Normals() const;         // nx, ny, nz
  std::vector<float> TexCoords() const;       // u, v

  // The interleaved records and their size in floats, as GL takes them.
  const float* Data() const { return m_data.data(); }
  std::size_t Stride() const { return m_stride; }
  std::size_t TexCoordOffset() const { return kNormalOffset + (HasNormals() ? 3 : 0); }

 private:
  std::vector<float> Attribute(std::size_t offset, std::size_t count) const;

  Primitive m_primitive;
  int m_attributes;
  std::size_t m_stride;
  std::vector<float> m_data;
  std::vector<std::size_t> m_groupEnds;
  std::array<float, 3> m_normal{0.0f, 0.0f, 1.0f};
  std::array<float, 2> m_texCoord{0.0f, 0.0f};
};
