#pragma once
// The segments being edited: the node string, the structure and the point discharge picked
// last, and the string a water-quality boundary reader works on. Each points into a group of
// the data store and is null before any is picked.

class CNodeStringSegment;

class CNodeStringPicking {
 public:
  CNodeStringSegment* m_pCurrentNodeString = nullptr;
  CNodeStringSegment* m_pCurrentStructure = nullptr;
  CNodeStringSegment* m_pCurrentPointDischarge = nullptr;
  CNodeStringSegment* m_pBoundaryStringRead = nullptr;

  // A segment that leaves its group is no longer current anywhere.
  void Forget(const CNodeStringSegment* segment) {
    for (CNodeStringSegment** current : {&m_pCurrentNodeString, &m_pCurrentStructure,
                                         &m_pCurrentPointDischarge, &m_pBoundaryStringRead})
      if (*current == segment) *current = nullptr;
  }
  void ForgetAll() {
    m_pCurrentNodeString = m_pCurrentStructure = m_pCurrentPointDischarge = nullptr;
    m_pBoundaryStringRead = nullptr;
  }
};
