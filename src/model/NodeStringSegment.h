#pragma once
// One node string: a straight run of mesh nodes along one grid line (constant I or constant J),
// with the boundary condition the model attaches to it. The structure groups use the same class,
// with the index range as a block of nodes.

#include <memory>
#include <string>

class CDataSet;

class CNodeStringSegment {
 public:
  CNodeStringSegment();
  virtual ~CNodeStringSegment();

  // Gives the segment a new empty data set for its own series.
  void ResetDataSet();

  void SetKind(const int& value) { kind = value; }
  void SetFlowBCType(const int& value) { flowBCType = value; }
  void SetSedimentBCType(const int& value) { sedimentBCType = value; }
  void SetIndexRange(const int& i1, const int& j1, const int& i2, const int& j2);
  void SetStartPoint(const double& x, const double& y);
  void SetEndPoint(const double& x, const double& y);
  void SetBCValue(const double& value) { bcValue = value; }
  void SetFlowAngle(const double& value) { flowAngle = value; }
  void SetTidalFlag(const int& value) { tidalFlag = value; }
  void SetHydrographFile(const std::string& path) { hydrographFile = path; }
  void SetSuspendedLoadFile(const std::string& path) { suspendedLoadFile = path; }
  void SetBedloadFile(const std::string& path) { bedloadFile = path; }
  void SetOutletSeriesFile(const std::string& path) { outletSeriesFile = path; }

  std::string GetHydrographFile() const { return hydrographFile; }
  std::string GetSuspendedLoadFile() const { return suspendedLoadFile; }
  std::string GetBedloadFile() const { return bedloadFile; }
  std::string GetOutletSeriesFile() const { return outletSeriesFile; }

  // Keeping the range on the same nodes when a grid line is inserted after, or deleted at, i/j.
  void ShiftIForInsertedLine(const int& i);
  void ShiftIForDeletedLine(const int& i);
  void ShiftJForInsertedLine(const int& j);
  void ShiftJForDeletedLine(const int& j);
  // d rows put before the first row: a string on the first row stays there.
  void ShiftJUnlessUnset(const int& d);
  // d rows appended after the last row: only strings lying on one row other than the first move.
  void ShiftJIfAcrossJLine(const int& d);

  int kind = 0;  // 1 inlet, 2 outlet, 0 none
  int flowBCType = 0;
  int sedimentBCType = 0;
  int I1 = 0, J1 = 0, I2 = 0, J2 = 0;  // 0-based node range
  std::string hydrographFile;
  std::string suspendedLoadFile;
  std::string bedloadFile;
  std::string outletSeriesFile;
  double startX = 0.0, startY = 0.0;
  double endX = 0.0, endY = 0.0;
  double bcValue = 0.0;
  double flowAngle = 0.0;
  int tidalFlag = 0;
  std::unique_ptr<CDataSet> dataSet;  // the string's own time series
};
