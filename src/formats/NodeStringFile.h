#pragma once
// The node-string file (.nsg) of a case: one block per inlet or outlet string with its node
// range, kinds, constant values and the paths of its time-series files. The project reads it
// into the main boundary group; the boundary-condition import reads it, resolves the paths and
// writes it back. Both go through the one reader and writer here.

#include <array>
#include <string>
#include <vector>

class CTextWriter;

// One block of the file, every value kept as read so that it can be written back unchanged.
struct NodeStringRecord {
  int I1 = 0, J1 = 0, I2 = 0, J2 = 0;  // 0-based
  int kind = 0;                         // 1 inlet, 2 outlet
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

enum class NodeStringFileResult {
  Read,
  Missing,     // the file cannot be opened
  Incomplete,  // fewer blocks than the count announces, or a negative count
};

// `announced` receives the count of the first line (0 when it cannot be read). The records are
// only those read in full.
NodeStringFileResult ReadNodeStringFile(const std::string& path,
                                        std::vector<NodeStringRecord>& records, int& announced);

// The count line and every block, in the order given.
void WriteNodeStringRecords(CTextWriter& out, const std::vector<NodeStringRecord>& records);

// Whether a series file named in a model file can be read (a folder cannot).
bool CanReadSeriesFile(const std::string& path);

// "The boundary condition defined at\nFrom (I,J) = ..." up to " requires the file\n", with the
// 1-based indices of the range: the opening of every message about a string's series file.
std::string DescribeBoundaryConditionFile(int i1, int j1, int i2, int j2);
