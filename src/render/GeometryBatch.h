#pragma once
// Vertices of one kind of primitive as the plot layers build them once per change and GL draws
// them many times: positions, one colour per vertex and, for batches that ask for them, a normal
// and a texture coordinate per vertex. Plain code: building a batch needs no drawing context.
//
// Polygons and quads are stored as triangles (a fan from their first vertex), so a convex piece
// of any size is one call; lines are vertex pairs.

#include <cstddef>
#include <cstdint>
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

  explicit CGeometryBatch(Primitive primitive = kTriangles, int attributes = kPlain)
      : m_primitive(primitive), m_attributes(attributes) {}

  Primitive GetPrimitive() const { return m_primitive; }
  bool HasNormals() const { return (m_attributes & kNormals) != 0; }
  bool HasTexCoords() const { return (m_attributes & kTexCoords) != 0; }

  void Reserve(std::size_t vertices);
  void Clear();

  // The normal and texture coordinate the following vertices take (ignored by batches without
  // them).
  void SetNormal(double nx, double ny, double nz) { m_normal = {float(nx), float(ny), float(nz)}; }
  void SetTexCoord(double u, double v) { m_texCoord = {float(u), float(v)}; }

  void AddVertex(double x, double y, double z, Rgba colour) {
    // One append per attribute: the layer builds push millions of vertices.
    const std::size_t p = m_positions.size(), c = m_colours.size();
    m_positions.resize(p + 3);
    m_colours.resize(c + 4);
    float* position = m_positions.data() + p;
    position[0] = float(x), position[1] = float(y), position[2] = float(z);
    std::uint8_t* rgba = m_colours.data() + c;
    rgba[0] = colour.r, rgba[1] = colour.g, rgba[2] = colour.b, rgba[3] = colour.a;
    if (HasNormals()) m_normals.insert(m_normals.end(), m_normal.begin(), m_normal.end());
    if (HasTexCoords()) m_texCoords.insert(m_texCoords.end(), m_texCoord.begin(), m_texCoord.end());
  }
  void AddVertex(const Vertex3& p, Rgba colour) { AddVertex(p.x, p.y, p.z, colour); }
  void AddLine(const Vertex3& a, const Vertex3& b, Rgba colour) {
    AddVertex(a, colour);
    AddVertex(b, colour);
  }
  // A convex polygon of n >= 3 corners in one colour, as a fan of n - 2 triangles; fewer corners
  // add nothing.
  void AddPolygon(const Vertex3* corners, int n, Rgba colour);

  std::size_t VertexCount() const { return m_positions.size() / 3; }
  bool IsEmpty() const { return m_positions.empty(); }
  const std::vector<float>& Positions() const { return m_positions; }     // x, y, z
  const std::vector<std::uint8_t>& Colours() const { return m_colours; }  // r, g, b, a
  const std::vector<float>& Normals() const { return m_normals; }         // nx, ny, nz
  const std::vector<float>& TexCoords() const { return m_texCoords; }     // u, v

 private:
  Primitive m_primitive;
  int m_attributes;
  std::vector<float> m_positions;
  std::vector<std::uint8_t> m_colours;
  std::vector<float> m_normals;
  std::vector<float> m_texCoords;
  std::vector<float> m_normal{0.0f, 0.0f, 1.0f};
  std::vector<float> m_texCoord{0.0f, 0.0f};
};
