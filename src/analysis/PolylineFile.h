#pragma once
// The polyline file that the data probe's "Extract From File..." reads: whitespace-separated
// tokens in any arrangement of lines, a count N, then N pairs x y of model coordinates.
// Anything after the N-th pair is ignored. The file is read whole before anything is added,
// so a file that promises more than it holds adds nothing.

#include <string>
#include <vector>

enum class PolylineFileStatus {
  Read,
  NotOpened,  // missing or unreadable
  Short,      // a count below 0, fewer pairs than announced, or a token that is no number
};

struct PolylinePoint {
  double x = 0.0;
  double y = 0.0;
};

struct PolylineFileContent {
  PolylineFileStatus status = PolylineFileStatus::NotOpened;
  std::vector<PolylinePoint> points;  // empty unless Read
};

PolylineFileContent ReadPolylineFile(const std::string& path);
