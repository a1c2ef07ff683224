#pragma once
// Picked mesh nodes and polyline points, in named lists the plot layers keep ("Monitor",
// "ExtractData", "Probe") and the data-probe dialog fills ("Poly_" points). A list is built by
// pushing at the front and walked from the head, which is the current point; a successful
// find moves the point found to the head. Drawing lives in render/ListDrawing.h.

#include <list>
#include <string>
#include <vector>

class CNodePoint {
 public:
  CNodePoint() = default;
  CNodePoint(int i, int j, int k, int gridIndex) : m_i(i), m_j(j), m_k(k), m_gridIndex(gridIndex) {}
  virtual ~CNodePoint() = default;

  void SetXYZ(const double& x, const double& y, const double& z) {
    m_x = x;
    m_y = y;
    m_z = z;
  }
  void SetIJK(const int& i, const int& j, const int& k) {
    m_i = i;
    m_j = j;
    m_k = k;
  }
  void SetX(const double& x) { m_x = x; }
  void SetY(const double& y) { m_y = y; }
  void SetZ(const double& z) { m_z = z; }
  void SetGridIndex(const int& gridIndex) { m_gridIndex = gridIndex; }
  void SetId(const int& id) { m_id = id; }
  void SetName(const std::string& name) { m_name = name; }
  void SetNumber(const int& number) { m_number = number; }

  double GetX() const { return m_x; }
  double GetY() const { return m_y; }
  double GetZ() const { return m_z; }
  // Grid indices and the node number are 1-based: gridIndex = (J - 1) * NI + I.
  int GetI() const { return m_i; }
  int GetJ() const { return m_j; }
  int GetK() const { return m_k; }
  int GetGridIndex() const { return m_gridIndex; }
  int GetId() const { return m_id; }
  std::string GetName() const { return m_name; }
  int GetNumber() const { return m_number; }

  bool HasIndices(int i, int j, int k, int gridIndex) const {
    return m_i == i && m_j == j && m_k == k && m_gridIndex == gridIndex;
  }
  bool HasKey(const std::string& name, int number) const {
    return m_name == name && m_number == number;
  }

 private:
  double m_x = 0.0, m_y = 0.0, m_z = 0.0;
  int m_i = 0, m_j = 0, m_k = 0;
  int m_gridIndex = 0;
  int m_id = 0;
  std::string m_name;
  int m_number = -1;
};

// The four values that key a picked node.
struct NodeIndices {
  int i = 0, j = 0, k = 0, gridIndex = 0;
};

class CNodeList {
 public:
  using iterator = std::list<CNodePoint>::iterator;
  using const_iterator = std::list<CNodePoint>::const_iterator;

  CNodeList() = default;
  virtual ~CNodeList() = default;

  void SetName(const std::string& name) { m_name = name; }
  const std::string& GetName() const { return m_name; }
  void SetVisible(int visible) { m_visible = visible; }
  int GetVisible() const { return m_visible; }
  int GetCount() const { return static_cast<int>(m_points.size()); }
  CNodePoint* GetHead() { return m_points.empty() ? nullptr : &m_points.front(); }
  const CNodePoint* GetHead() const { return m_points.empty() ? nullptr : &m_points.front(); }

  // A point with the same four values is moved to the front instead of added twice.
  void AddNode(const int& i, const int& j, const int& k, const int& gridIndex);
  int FindNode(const int& i, const int& j, const int& k, const int& gridIndex);
  CNodePoint* GetNode(const int& i, const int& j, const int& k, const int& gridIndex);
  int RemoveNode(const int& i, const int& j, const int& k, const int& gridIndex);
  // AddNode for each in turn, with the nodes already in the list looked up in a hash table:
  // time linear in the list and the nodes rather than a walk of the list per node.
  void AddNodes(const std::vector<NodeIndices>& nodes);

  // The head is reused (renamed) when it has the same name or the same number; a point that
  // already has both is moved to the front. Otherwise a new point is pushed at the front.
  void AddNamedNode(const std::string& name, const int& number);
  int FindNamedNode(const std::string& name, const int& number);
  CNodePoint* GetNamedNode(const std::string& name, const int& number);

  void RemoveAll() { m_points.clear(); }

  // The monitor-point file (.mon) of a list is saved and loaded by SaveToFile and LoadFromFile
  // of formats/MonitorPointFile.h.

  // Walking a list may change its points' indices and coordinates, never their order.
  iterator begin() { return m_points.begin(); }
  iterator end() { return m_points.end(); }
  const_iterator begin() const { return m_points.begin(); }
  const_iterator end() const { return m_points.end(); }

 private:
  template <typename Match>
  int MoveToFront(Match match);

  std::list<CNodePoint> m_points;
  int m_visible = 1;
  std::string m_name;
};
