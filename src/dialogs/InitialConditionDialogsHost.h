#pragma once
// What the initial-condition tools ask of the window: "Input Value" for the value a region is
// set to, and "Bed Change in Volume" for the volumes inside a polygon. The view runs the real
// dialogs; tests give a recording host.

#include <optional>
#include <string>

struct InputValueChoice {
  double value = 0.0;
  int op = 0;  // 0 Equal, 1 Plus, 2 Multiply
};

class IInitialConditionDialogsHost {
 public:
  virtual ~IInitialConditionDialogsHost() = default;
  // The value and operator after OK; nothing after Cancel.
  virtual std::optional<InputValueChoice> RunInputValue(const std::string& caption,
                                                        int inputMode) = 0;
  virtual void RunBedChangeVolume(double deposition, double erosion, double area) = 0;
};
