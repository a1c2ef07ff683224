#pragma once
// The Vertical Distribution dialog run modally over the view for the plane commands.

#include "view/VerticalDistributionHost.h"

class QWidget;

class CVerticalDistributionWindow : public IVerticalDistributionHost {
 public:
  explicit CVerticalDistributionWindow(QWidget* view) : m_view(view) {}
  std::optional<VerticalDistributionChoice> AskVerticalDistribution(
      const std::vector<double>& levels) override;

 private:
  QWidget* m_view;
};
