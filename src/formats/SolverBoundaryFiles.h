#pragma once
// The six boundary input files of the solver, written together from the inlet and outlet
// strings and the series their files hold: .bnd (the ranges), .hyd (the inflows), .rat (the
// outlet conditions), .bdl (bedload at the inlets), .ssl (suspended load at the inlets) and
// .sd_tdl (suspended load at the outlets). Values on a line are separated by a TAB, reals are
// fixed with 8 decimals, index values 1-based. The solver never finds a mixed or half set:
// the six new files take the place of the old ones only once all six are written.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "formats/FileOutcome.h"
#include "formats/InletOutletSeriesFiles.h"

class CReplacementFile;

// One inlet or outlet, with the series read from the files it names.
struct SolverBoundaryString {
  bool inlet = true;  // else an outlet
  int number = 0;     // inlets and outlets are numbered apart, from 1, in list order
  int I1 = 0, J1 = 0, I2 = 0, J2 = 0;  // 0-based
  int flowBCType = 0;
  int sedimentBCType = 0;
  double bcValue = 0.0;
  double flowAngle = 0.0;
  int tidalFlag = 0;
  FlowSeries flow;  // the inlet's hydrograph, or the outlet's rating curve or stage
  SedimentSeries bedload;
  SedimentSeries suspendedLoad;

  // Which series files the string's types name.
  bool HasFlowSeries() const;
  bool UsesBedload() const;
  bool UsesSuspendedLoad() const;
};

struct SolverBoundaryFilesContent {
  std::vector<SolverBoundaryString> strings;  // in list order
  // The grain-size classes that head the three sediment files.
  int sizeClasses = 0;
  std::vector<double> diameters;
};

// The class count of the last sediment series the files hold (that of the size classes when
// they hold none).
int LastSedimentSeriesClasses(const SolverBoundaryFilesContent& content);

// The six files at base + extension, opened before anything that goes into them is read and
// written when all is known.
class CSolverBoundaryFiles {
 public:
  CSolverBoundaryFiles();
  ~CSolverBoundaryFiles();
  CSolverBoundaryFiles(const CSolverBoundaryFiles&) = delete;
  CSolverBoundaryFiles& operator=(const CSolverBoundaryFiles&) = delete;

  // In the order .bnd, .hyd, .rat, .bdl, .ssl, .sd_tdl. Missing with the message of the first
  // one that cannot be opened ('The ".rat" file may be write protected or used by other
  // application.', "QOVA_GUI-File Save Error"); the old files then stay.
  FileOutcome Open(const std::string& base);
  // Writes the six and puts them in place of the old ones; refused with the message of the
  // first file that could not be put in place.
  FileOutcome Write(const SolverBoundaryFilesContent& content);

  static constexpr int kFileCount = 6;

 private:
  std::array<std::unique_ptr<CReplacementFile>, kFileCount> m_files;
};

// Open, then Write.
FileOutcome WriteSolverBoundaryFiles(const std::string& base,
                                     const SolverBoundaryFilesContent& content);
