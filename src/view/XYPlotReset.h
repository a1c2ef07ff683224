#pragma once
// What the project commands ask of the cross-section commands (CCrossSectionCommands
// implements it) once a project came in.

class IXYPlotReset {
 public:
  virtual ~IXYPlotReset() = default;
  // The XY Plot panel's graph cleared and its "Base" series made again, the cross-section
  // bar's data types refilled and the I cross section plotted.
  virtual void ResetXYPlot() = 0;
};
