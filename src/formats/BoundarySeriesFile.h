#pragma once
// The boundary series files of the inlets: cohesive sediment (.cs_hyd), chemicals (.ch_hyd)
// and the eight water-quality constituents (.wq_hyd1NH3 to .wq_hyd8OP). All ten share one
// layout: a header by kind, then per string its 1-based index range with the number of points
// and one line of time and load per point, numbers separated by a TAB and written in the
// general form.
//   cohesive:       count TAB bound
//   chemical:       count TAB bound, then a line holding 1 (read and not used)
//   water quality:  count TAB bound, then the header value, then the count again (not used)

#include <string>
#include <vector>

#include "formats/FileOutcome.h"

enum class LoadSeriesKind { Cohesive, Chemical, WaterQuality };

// Which of the ten files, with its messages.
struct BoundarySeriesFileKind {
  static constexpr int kConstituents = 8;

  LoadSeriesKind kind = LoadSeriesKind::Cohesive;
  int constituent = -1;  // 0 (NH3) to 7 (OP) for water quality

  static BoundarySeriesFileKind Cohesive() { return {LoadSeriesKind::Cohesive, -1}; }
  static BoundarySeriesFileKind Chemical() { return {LoadSeriesKind::Chemical, -1}; }
  // constituent must lie in 0 to 7.
  static BoundarySeriesFileKind WaterQuality(int constituent) {
    return {LoadSeriesKind::WaterQuality, constituent};
  }
  static bool IsConstituent(int constituent) {
    return constituent >= 0 && constituent < kConstituents;
  }

  bool IsWaterQuality() const { return kind == LoadSeriesKind::WaterQuality; }
  std::string Extension() const;
  // Shown when the group of the file's strings is missing, or a string is lost on the way.
  std::string LoadFailureMessage() const;
  // Shown when a string has no data set to hold the series.
  std::string NoDataSetMessage() const;
  std::string InvalidFileMessage() const;
};

struct BoundarySeriesBlock {
  int I1 = 0, J1 = 0, I2 = 0, J2 = 0;  // 0-based
  std::vector<double> times, loads;    // of equal length
};

struct BoundarySeriesFileContent {
  // The file holds no number at all: there is nothing to take from it, not even a header.
  bool empty = false;
  int count = 0;  // the number of string blocks announced
  int bound = 0;
  double headerValue = 1.0;  // water quality only
  // Read only when count is at least 1 and, for water quality, bound is not 0.
  std::vector<BoundarySeriesBlock> blocks;
};

// The mesh sizes that bound the ranges of the blocks.
struct BoundarySeriesFileLimits {
  int ni = 0, nj = 0;
};

// Missing, without a message, when the file cannot be opened. Refused with the kind's invalid-
// file message ("QOVA_GUI-File Error") when the header or a block cannot be read, a range
// leaves the mesh, or a block announces a negative number of points or more than the file
// holds; nothing of the file is then kept.
FileRead<BoundarySeriesFileContent> ReadBoundarySeriesFile(const std::string& path,
                                                           BoundarySeriesFileKind kind,
                                                           BoundarySeriesFileLimits limits);
// Creates or truncates the file and writes the header and the blocks. Missing when the file
// cannot be created, refused when a write fails; neither has a message.
FileOutcome WriteBoundarySeriesFile(const std::string& path, BoundarySeriesFileKind kind,
                                    const BoundarySeriesFileContent& content);
