#pragma once
// A polygon the user draws on a plot layer, with the erosion and deposition volumes the volume
// tool finds inside it. Coordinates are model coordinates; the drawing offset is taken off
// every vertex before it is drawn (render/ListDrawing.h).

#include <vector>

class CPolygon {
 public:
  CPolygon() = default;
  virtual ~CPolygon() = default;

  // Puts (x, y) at position index, 0 <= index <= the vertex count; the tools pass the count and
  // so append. An index beyond the count changes nothing (result 0).
  int AddVertex(const int& index, const double& x, const double& y);
  // Drops the last vertices down to n; n beyond the count (or below 0) changes nothing.
  void TruncateVertices(const int& n);
  // A four-vertex polygon becomes the exact rectangle whose axis runs from the middle of side
  // 0-3 to the middle of side 1-2 and whose width is the longer of those two sides.
  void MakeRectangle();
  // The area gets 1e-20 added, so an empty area gives a huge mean rather than a division by 0.
  void SetVolumes(const double& erosionVolume, const double& depositionVolume, const double& area);

  void SetOffset(double offsetX, double offsetY) {
    m_offsetX = offsetX;
    m_offsetY = offsetY;
  }

  int GetVertexCount() const { return static_cast<int>(m_xs.size()); }
  const std::vector<double>& GetXs() const { return m_xs; }
  const std::vector<double>& GetYs() const { return m_ys; }
  double GetOffsetX() const { return m_offsetX; }
  double GetOffsetY() const { return m_offsetY; }
  double GetErosionVolume() const { return m_erosionVolume; }
  double GetDepositionVolume() const { return m_depositionVolume; }
  double GetArea() const { return m_area; }
  double GetMeanBedChange() const { return m_meanBedChange; }
  double GetNetVolume() const { return m_netVolume; }

 private:
  std::vector<double> m_xs, m_ys;
  double m_erosionVolume = 0.0;
  double m_depositionVolume = 0.0;
  double m_area = 0.0;
  double m_meanBedChange = 0.0;
  double m_netVolume = 0.0;
  double m_offsetX = 0.0, m_offsetY = 0.0;
};
