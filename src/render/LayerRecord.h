#pragma once
// One boundary record of a plot layer: the kind of the node string, structure or point
// discharge it shows and its 0-based index range on the mesh.
//
// Kinds: 1 inlet string, 2 outlet string; -1 one-line dike, -2 brink line, -3 levee breaching;
// 0 or the negated point-source type for a point discharge.

class CLayerRecord {
 public:
  void Set(const int& kind, const int& i1, const int& j1, const int& i2, const int& j2);

  int GetKind() const { return m_kind; }
  int GetI1() const { return m_i1; }
  int GetJ1() const { return m_j1; }
  int GetI2() const { return m_i2; }
  int GetJ2() const { return m_j2; }

  bool operator==(const CLayerRecord&) const = default;

 private:
  int m_kind = 0;
  int m_i1 = 0, m_j1 = 0, m_i2 = 0, m_j2 = 0;
};

constexpr int kInletRecord = 1;
constexpr int kOutletRecord = 2;
