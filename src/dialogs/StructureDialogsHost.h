#pragma once
// What the structure tools ask of the window: "Option", the kind of the structure being added.
// The view runs the real dialog; tests give a recording host.

#include <optional>

class IStructureDialogsHost {
 public:
  virtual ~IStructureDialogsHost() = default;
  // twoDimensionalPick: the two picked nodes lie on different I and J lines. After OK the kind
  // chosen (1 one-line dike, 2 brink line); nothing after Cancel.
  virtual std::optional<int> RunStructureOption(int twoDimensionalPick) = 0;
};
