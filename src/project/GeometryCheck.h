#pragma once
// The checks a geometry file passes before it becomes the mesh of the open case: its shape
// (header, node lines, their number) and its orientation, which is put right when the user
// agrees. Reports every refusal itself; made on the stack by the model-file loader.
//
// With the geometry reads of the project list, a file still as it was when it passed, or one
// holding the same bytes as such a file (a case's copy of the project's mesh), passes without
// being parsed again; and a check for an activation leaves the mesh it read for the load that
// follows, which then does not read the file again.

#include <string>

class CGeometryReads;

class CGeometryCheck {
 public:
  // reads: null to check every file by reading it. forActivation: the mesh is loaded next.
  explicit CGeometryCheck(CGeometryReads* reads = nullptr, bool forActivation = false)
      : m_reads(reads), m_forActivation(forActivation) {}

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

 private:
  // The file read whole and judged, its mesh staged when an activation follows.
  int ReadAndCheck(const std::string& path, int& headerCount);

  CGeometryReads* m_reads;
  bool m_forActivation;
};
