#pragma once
// The one-line dike file (.ldk) of a case: the one-line dikes, then the brink lines, each list
// a count line followed by one line per structure holding its node range as I1 I2 J1 J2,
// 1-based. The levees of the same group of structures have a file of their own (.levee).

#include <string>
#include <vector>

#include "formats/FileOutcome.h"
#include "formats/NodeRangeFields.h"

struct OneLineDikeFileContent {
  std::vector<NodeRange> dikes;
  std::vector<NodeRange> brinkLines;
  // A case without any line structure has an empty file, one whose line structures are all
  // levees has two counts of 0. Set by reading a file that holds nothing; a writer given it
  // writes nothing (the lists are then empty).
  bool empty = false;
};

// Missing without a message when the file cannot be opened; refused, with the message to show,
// when a count or a range cannot be read or a range names a node outside the mesh.
FileRead<OneLineDikeFileContent> ReadOneLineDikeFile(const std::string& path,
                                                     MeshNodeLimits limits);
// Replaces the file. Missing when it cannot be created, refused when a write fails; neither
// has a message, as the program does not report them.
FileOutcome WriteOneLineDikeFile(const std::string& path, const OneLineDikeFileContent& content);
