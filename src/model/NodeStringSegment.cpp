/*
 * Holds one string's range, end points and own data set, and moves the range when grid lines or
 * rows are inserted or deleted.
 */
#include "model/NodeStringSegment.h"

#include "model/DataSet.h"

CNodeStringSegment::CNodeStringSegment() { ResetDataSet(); }

// Defined here, where CDataSet is complete, because the unique_ptr needs the full type to delete
// it.
CNodeStringSegment::~CNodeStringSegment() = default;

// The old data set is destroyed, so pointers to it must not be kept across this call.
void CNodeStringSegment::ResetDataSet() { dataSet = std::make_unique<CDataSet>(); }

void CNodeStringSegment::SetIndexRange(const int& i1, const int& j1, const int& i2, const int& j2) {
  I1 = i1;
  J1 = j1;
  I2 = i2;
  J2 = j2;
}

void CNodeStringSegment::SetStartPoint(const double& x, const double& y) {
  startX = x;
  startY = y;
}

void CNodeStringSegment::SetEndPoint(const double& x, const double& y) {
  endX = x;
  endY = y;
}

namespace {

void ShiftForInserted(int& first, int& last, int line) {
  if (first > line) ++first;
  if (last > line) ++last;
}

void ShiftForDeleted(int& first, int& last, int line) {
  if (first >= line) --first;
  if (last >= line) --last;
}

}  // namespace

void CNodeStringSegment::ShiftIForInsertedLine(const int& i) { ShiftForInserted(I1, I2, i); }
void CNodeStringSegment::ShiftIForDeletedLine(const int& i) { ShiftForDeleted(I1, I2, i); }
void CNodeStringSegment::ShiftJForInsertedLine(const int& j) { ShiftForInserted(J1, J2, j); }
void CNodeStringSegment::ShiftJForDeletedLine(const int& j) { ShiftForDeleted(J1, J2, j); }

void CNodeStringSegment::ShiftJUnlessUnset(const int& d) {
  if (J1 == 0 && J2 == 0) return;
  J1 += d;
  J2 += d;
}

// With d = 3, J 9 to 9 becomes 12 to 12, while 4 to 9 spans rows and stays.
void CNodeStringSegment::ShiftJIfAcrossJLine(const int& d) {
  if (J1 != J2 || J1 == 0) return;
  J1 += d;
  J2 += d;
}
