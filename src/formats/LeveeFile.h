#pragma once
// The levee breaching file (.levee) of a case: a count line, then per levee a line holding its
// alignment and node range (I1 I2 J1 J2, 1-based), a line holding its breaching model and, for
// the two models there are, a line of the model's breach parameters.

#include <string>
#include <vector>

#include "formats/FileOutcome.h"
#include "formats/NodeRangeFields.h"

struct LeveeRecord {
  int alignment = 0;  // 1 the band runs in the I direction, 2 in the J direction
  NodeRange range;
  int breachingModel = 0;  // 1 constant incision, 2 linear breaching with headcut
  // The model's parameters (BreachValueCount of them); empty when the levee has none.
  std::vector<double> breachValues;
};

struct LeveeFileContent {
  std::vector<LeveeRecord> levees;
  // A case without any line structure has an empty file, one with line structures but no
  // levee the single count 0. Set by reading a file that holds nothing; a writer given it
  // writes nothing (the list is then empty).
  bool empty = false;
};

// 6 for the constant incision model, 10 for linear breaching with headcut, 0 for any other
// model, which has no value line.
int BreachValueCount(int breachingModel);

// Missing without a message when the file cannot be opened; refused, with the message to show,
// when a number cannot be read or a range names a node outside the mesh.
FileRead<LeveeFileContent> ReadLeveeFile(const std::string& path, MeshNodeLimits limits);
// Replaces the file. The value line of models 1 and 2 holds exactly the model's count of values:
// 0 for those a record lacks, all of them for a levee without parameters, so that every record
// written reads back. Missing when it cannot be created, refused when a write fails, neither
// with a message.
FileOutcome WriteLeveeFile(const std::string& path, const LeveeFileContent& content);
