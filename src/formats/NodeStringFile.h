#pragma once
// The node-string file (.nsg) of a case: one block per inlet or outlet string with its node
// range, kinds, constant values and the paths of its time-series files. The project reads it
// into the main boundary group; the boundary-condition import reads it, resolves the paths and
// writes it back. Both go through the one reader and writer here.

#include <array>
#include <string>
#include <vector>

#include "formats/FileOutcome.h"

// One block of the file, every value kept as read so that it can be written back unchanged.
struct NodeStringRecord {
  int I1 = 0, J1 = 0, I2 = 0, J2 = 0;  // 0-based
  int kind = 0;                        // 1 inlet, 2 outlet
  int flowBCType = 0;
  int sedimentBCType = 0;
  std::array<double, 3> headerReals{};  // unused by the model, carried through
  double flowAngle = 0.0;
  double bcValue = 0.0;
  int tidalFlag = 0;
  std::string flowSeriesFile;  // the inlet's hydrograph, or the outlet's rating curve or stage
  std::string bedloadFile;
  std::string suspendedLoadFile;

  bool IsInletOrOutlet() const { return kind == 1 || kind == 2; }
  // Which lines the block holds beyond its header.
  bool HasValueLine() const;
  bool HasBcValue() const;
  bool HasFlowSeries() const;
  bool HasTidalLine() const { return kind == 2 && flowBCType == 4; }
  bool HasBedloadFile() const;
  bool HasSuspendedLoadFile() const;
};

struct NodeStringFileContent {
  std::vector<NodeStringRecord> strings;  // in the order of the file
};

// What bounds the reader: the mesh whose nodes the strings name. The import rewrites a file
// before the case's mesh is loaded and gives none; its strings are then taken as they are.
struct NodeStringFileLimits {
  bool meshKnown = false;
  int ni = 0, nj = 0;

  static NodeStringFileLimits Mesh(int ni, int nj) { return {true, ni, nj}; }
};

// Missing, without a message, when the file cannot be opened. Refused, with the message to
// show, when it holds fewer complete blocks than its count announces (or a negative count),
// or when a string names a node outside the mesh of the limits. A file of no strings is read,
// with "No boundary condition is found!" to show.
FileRead<NodeStringFileContent> ReadNodeStringFile(const std::string& path,
                                                   NodeStringFileLimits limits);
// The count line and every block, in the order given, in place of the old file. Missing when
// the file cannot be created, refused when a write fails; both carry the ".nsg" save message,
// which only the import shows.
FileOutcome WriteNodeStringFile(const std::string& path, const NodeStringFileContent& content);

// Whether a series file named in a model file can be read (a folder cannot).
bool CanReadSeriesFile(const std::string& path);

// "From (I,J) = 1, 1;  To (I,J) = 1, 11": the range with 1-based indices, as every message
// about a string names it.
std::string NodeRangeText(int i1, int j1, int i2, int j2);
// "The boundary condition defined at\nFrom (I,J) = ..." up to " requires the file\n": the
// opening of every message about a string's series file.
std::string DescribeBoundaryConditionFile(int i1, int j1, int i2, int j2);
