#pragma once
// The look of the large square points that mark the nodes of a plot layer's selected block of
// grid lines: black, 50 steps of the driver's point-size granularity above its smallest size,
// or coloured by value when asked.

class CPointMarkerStyle {
 public:
  CPointMarkerStyle() = default;
  virtual ~CPointMarkerStyle() = default;

  // The ramp with the style's own map type and reverse flag.
  void ValueToColor(const double& value, const double& min, const double& max, float& red,
                    float& green, float& blue) const;
  // One marker at (x, y, z), drawing coordinates (model less the origin). The value and range
  // colour it only when the style colours by value.
  void Draw(const double& x, const double& y, const double& z, const double& value,
            const double& min, const double& max) const;

  int GetColorMapType() const { return m_mapType; }
  int GetReverse() const { return m_reverse; }
  int GetColour() const { return m_colour; }
  int GetColourByValue() const { return m_colourByValue; }
  float GetSize() const { return m_size; }

 private:
  int m_mapType = 1;
  int m_reverse = 0;
  int m_colour = 0;
  int m_colourByValue = 0;
  float m_size = 50.0f;  // granularity steps above the smallest point size
};
