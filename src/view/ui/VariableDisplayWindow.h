#pragma once
// The variable display's way to the frame's XY graph and the 3D Plot Control bar, once the
// frame has introduced itself to the view.

#include "view/VariableDisplayHost.h"

class CGraph2DZYX;
class CQOVA_GUIView;
class IPlaneBarHost;

class CVariableDisplayWindow : public IVariableDisplayHost {
 public:
  explicit CVariableDisplayWindow(const CQOVA_GUIView& view) : m_view(view) {}

  int GetXYSeriesCount() override;
  void AddXYSeries(const std::string& name, int series) override;
  void SetXYGraphTitle(const std::string& title) override;
  void SetXYXAxisTitle(const std::string& title) override;
  void SetXYYAxisTitle(const std::string& title) override;
  void SetXYRightAxisTitle(const std::string& title) override;
  void SetXYRanges(double xMin, double xMax, double yMin, double yMax) override;
  void SetXYPointCount(int series, int count) override;
  void SetPlaneSliderPosition(int position) override;
  void SetPlaneNameText(const std::string& text) override;

 private:
  CGraph2DZYX* Graph() const;
  IPlaneBarHost* PlaneBar() const;

  const CQOVA_GUIView& m_view;
};
