#pragma once
// What the variable display reaches of the window: the XY Plot panel's graph (each operation
// under the number the graph knows it by) and the 3D Plot Control bar's slider and name field.
// The plane commands it holds itself and it redraws through the surface. The view implements it
// over the frame; tests give a recording fake.

#include <string>

class IVariableDisplayHost {
 public:
  virtual ~IVariableDisplayHost() = default;

  // --- XY Plot graph
  // [45] the number of series.
  virtual int GetXYSeriesCount() = 0;
  // [41] an empty series of that number, unless the graph has one.
  virtual void AddXYSeries(const std::string& name, int series) = 0;
  // [8], [6], [7] the graph's title and the titles of the x and the left y axis; [15] the
  // right y axis's title.
  virtual void SetXYGraphTitle(const std::string& title) = 0;
  virtual void SetXYXAxisTitle(const std::string& title) = 0;
  virtual void SetXYYAxisTitle(const std::string& title) = 0;
  virtual void SetXYRightAxisTitle(const std::string& title) = 0;
  // [2] the x range and the left y range.
  virtual void SetXYRanges(double xMin, double xMax, double yMin, double yMax) = 0;
  // [42] the number of points of series `series` along the section.
  virtual void SetXYPointCount(int series, int count) = 0;

  // --- 3D Plot Control bar
  // The plane slider's position, without the notification a user's move would send.
  virtual void SetPlaneSliderPosition(int position) = 0;
  // The bar's field naming the variable on the chosen plane.
  virtual void SetPlaneNameText(const std::string& text) = 0;
};
