#pragma once
// A named list of node strings: the case's inlets and outlets, or one family of structures or
// boundary series. The head segment is the current one.

#include <functional>
#include <memory>
#include <string>

#include "model/NamedList.h"
#include "model/NodeStringSegment.h"

class CNodeStringGroup : public CNamedItem {
 public:
  // Segments are found by their range or by a point, never by name and id.
  using Segments = CNamedList<CNodeStringSegment>;

  CNodeStringGroup() = default;
  CNodeStringGroup(const std::string& name, int id) : CNamedItem(name, id) {}
  ~CNodeStringGroup() override = default;

  void SetNameAndId(const std::string& name, const int& id);

  // A new empty segment at the head; the caller fills it.
  CNodeStringSegment* AddSegment();

  int FindSegment(const int& i1, const int& j1, const int& i2, const int& j2);
  CNodeStringSegment* GetSegment(const int& i1, const int& j1, const int& i2, const int& j2);
  int FindSegmentAtPoint(const double& x, const double& y);
  CNodeStringSegment* GetSegmentAtPoint(const double& x, const double& y);

  // 0 when nothing matched, else the number of segments left.
  int RemoveSegment(const int& i1, const int& j1, const int& i2, const int& j2);
  int RemoveSegmentAtPoint(const double& x, const double& y);
  // That very segment, where segments of the same range stand before it; 0 when it is not in
  // the group, else the number of segments left.
  int RemoveSegment(const CNodeStringSegment* segment);

  // Counts the inlets (kind 1) and keeps the count in inletCount.
  int CountKind1Segments();

  // Replaces the segments by copies of the source's ranges, kinds, types and end points, in
  // reverse order; an empty source leaves this group as it is.
  CNodeStringGroup& CopyFrom(const CNodeStringGroup& source);

  void ShiftForInsertedILine(const int& i);
  // The two deletions remove strings that collapse; `removed` hears of each before it goes,
  // so a holder of a pointer to it can let go.
  using RemovalObserver = std::function<void(const CNodeStringSegment*)>;
  void ShiftForDeletedILine(const int& i) { ShiftForDeletedILine(i, RemovalObserver()); }
  void ShiftForDeletedILine(const int& i, const RemovalObserver& removed);
  void ShiftForInsertedJLine(const int& j);
  void ShiftForDeletedJLine(const int& j) { ShiftForDeletedJLine(j, RemovalObserver()); }
  void ShiftForDeletedJLine(const int& j, const RemovalObserver& removed);
  void ShiftForPrependedRows(const int& d);
  void ShiftForAppendedRows(const int& d);

  int GetSegmentCount() const { return m_segments.GetCount(); }
  CNodeStringSegment* GetHead() const { return m_segments.GetHead(); }
  // Whether this segment still belongs to the group (a holder of a pointer checks it before use).
  bool Contains(const CNodeStringSegment* segment) const;

  Segments::iterator begin() { return m_segments.begin(); }
  Segments::iterator end() { return m_segments.end(); }
  Segments::const_iterator begin() const { return m_segments.begin(); }
  Segments::const_iterator end() const { return m_segments.end(); }

  int inletCount = 0;

 private:
  template <typename Shift>
  void ShiftEach(Shift shift) {
    for (auto& segment : m_segments) shift(*segment);
  }

  Segments m_segments;
};

// Whether the picked point (x, y) lies on the segment, as the node-string tools pick.
bool IsPointOnSegment(const CNodeStringSegment& segment, double x, double y);
