#include "model/NodeList.h"

#include <utility>
#include <vector>

#include "io/LineReader.h"
#include "io/TextWriter.h"
#include "platform/Platform.h"

template <typename Match>
int CNodeList::MoveToFront(Match match) {
  for (auto it = m_points.begin(); it != m_points.end(); ++it) {
    if (!match(*it)) continue;
    if (it != m_points.begin()) m_points.splice(m_points.begin(), m_points, it);
    return 1;
  }
  return 0;
}

int CNodeList::FindNode(const int& i, const int& j, const int& k, const int& gridIndex) {
  return MoveToFront([&](const CNodePoint& p) { return p.HasIndices(i, j, k, gridIndex); });
}

CNodePoint* CNodeList::GetNode(const int& i, const int& j, const int& k, const int& gridIndex) {
  return FindNode(i, j, k, gridIndex) ? GetHead() : nullptr;
}

void CNodeList::AddNode(const int& i, const int& j, const int& k, const int& gridIndex) {
  if (FindNode(i, j, k, gridIndex)) return;
  m_points.emplace_front(i, j, k, gridIndex);
}

int CNodeList::RemoveNode(const int& i, const int& j, const int& k, const int& gridIndex) {
  if (!FindNode(i, j, k, gridIndex)) return 0;
  m_points.pop_front();
  return 1;
}

int CNodeList::FindNamedNode(const std::string& name, const int& number) {
  return MoveToFront([&](const CNodePoint& p) { return p.HasKey(name, number); });
}

CNodePoint* CNodeList::GetNamedNode(const std::string& name, const int& number) {
  return FindNamedNode(name, number) ? GetHead() : nullptr;
}

void CNodeList::AddNamedNode(const std::string& name, const int& number) {
  // Only the head is compared for reuse, but a point that already carries this very key
  // anywhere in the list must not get a twin, or the later lookups would see two.
  if (FindNamedNode(name, number)) return;
  const CNodePoint* head = GetHead();
  if (!head || (head->GetName() != name && head->GetNumber() != number)) m_points.emplace_front();
  m_points.front().SetName(name);
  m_points.front().SetNumber(number);
}

int CNodeList::SaveToFile(const std::string& path) const {
  CTextWriter out(path);
  if (!out.IsOpen()) return 0;
  out.Int(GetCount()).EndLine();
  for (const CNodePoint& point : m_points) out.Int(point.GetI()).Tab().Int(point.GetJ()).EndLine();
  return out.Close() ? 1 : 0;
}

namespace {

// The pairs of a monitor-point file, all read and checked before any is used.
bool ReadMonitorPairs(CLineReader& in, int ni, int nj, std::vector<std::pair<int, int>>& pairs) {
  int count = 0;
  if (!in.ReadInt(count) || count < 0) return false;
  // Every point is a distinct node of the mesh, so a longer list cannot come from this mesh.
  if (static_cast<long long>(count) > static_cast<long long>(ni) * nj) return false;
  for (int n = 0; n < count; ++n) {
    int i = 0, j = 0;
    if (!in.ReadInt(i) || !in.ReadInt(j)) return false;
    if (i < 1 || i > ni || j < 1 || j > nj) return false;
    pairs.emplace_back(i, j);
  }
  return true;
}

}  // namespace

int CNodeList::LoadFromFile(const std::string& path, const int& ni, const int& nj) {
  CLineReader in(path);
  if (!in.IsOpen()) return 0;
  std::vector<std::pair<int, int>> pairs;
  if (!ReadMonitorPairs(in, ni, nj, pairs)) {
    ShowError("Fail to load .mon file !", "QOVA_GUI-File Error");
    return 0;
  }
  for (const auto& [i, j] : pairs) AddNode(i, j, 1, (j - 1) * ni + i);
  return 1;
}
