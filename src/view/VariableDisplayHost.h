#pragma once
// What the variable display reaches outside the scene: the XY Plot panel's graph (each
// operation under the number the graph knows it by), the 3D Plot Control bar with the plane
// commands behind it, and the view's redraw. The view implements it over the frame; tests give
// a recording fake.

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

  // --- 3D planes
  // Makes I-J the working orientation, with the bar and the scene's current group following.
  virtual void OnPlaneIJ() = 0;
  // The plane slider's position, without the notification a user's move would send.
  virtual void SetPlaneSliderPosition(int position) = 0;
  // Shows the slider's plane on the working plane, as the number field's change does.
  virtual void OnChangePlaneNumber() = 0;
  // The bar's field naming the variable on the chosen plane.
  virtual void SetPlaneNameText(const std::string& text) = 0;

  // Draws the picture now, before returning.
  virtual void Redraw() = 0;
};
