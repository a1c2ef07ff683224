#pragma once
// The checks a geometry file passes before it becomes the mesh of the open case: its shape
// (header, node lines, their number) and its orientation, which is put right when the user
// agrees. Reports every refusal itself; made on the stack by the model-file loader.

#include <string>

class CGeometryCheck {
 public:
  // base: folder and base name without extension; base + ".geo" is read, or base + ".ge_"
  // when there is no ".geo". 1 when the file is a structured mesh of the expected layout
  // (rewritten in the right orientation if the user agreed), 0 after a message. headerCount
  // takes what line 1 tells the mesh loader once it could be judged: 2 (2D), 3 (with vertical
  // levels) or 4 (an unstructured mesh).
  int CheckGeometryFile(const std::string& base, int& headerCount);

  // path: the geometry file read. When its I direction turns clockwise onto its J direction,
  // asks, then writes the mesh with every row reversed into the ".geo" file of the same base.
  // 1 when the file is in order or was rewritten; 0 after a message or a refusal.
  int ReformatGeometryFile(const std::string& path, int hasLevels);
};
