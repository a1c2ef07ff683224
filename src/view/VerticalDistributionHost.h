#pragma once
// What the Vertical Distribution command asks of the window: the dialog, run modally over the
// view on the settings' level table; nothing on Cancel.

#include <optional>
#include <vector>

struct VerticalDistributionChoice {
  int action = -1;  // -1 none, 0 adjust, 1 add surface, 2 delete surface
  int picked = -1;  // the level the add goes behind, or the level deleted
  double fraction = 0.5;
  double deviation = 0.0, scale = 0.0, exponent = 0.0;
  bool applies = false;        // an action with what it needs
  std::vector<double> levels;  // the level table OK leaves
};

class IVerticalDistributionHost {
 public:
  virtual ~IVerticalDistributionHost() = default;
  virtual std::optional<VerticalDistributionChoice> AskVerticalDistribution(
      const std::vector<double>& levels) = 0;
};
