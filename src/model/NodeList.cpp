#include "model/NodeList.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <unordered_map>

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

namespace {

struct NodeIndicesHash {
  std::size_t operator()(const NodeIndices& n) const {
    const std::uint64_t ij =
        (std::uint64_t{static_cast<std::uint32_t>(n.i)} << 32) | static_cast<std::uint32_t>(n.j);
    const std::uint64_t kg = (std::uint64_t{static_cast<std::uint32_t>(n.k)} << 32) |
                             static_cast<std::uint32_t>(n.gridIndex);
    return std::hash<std::uint64_t>()(ij) ^ (std::hash<std::uint64_t>()(kg) * 0x9E3779B97F4A7C15u);
  }
};

struct NodeIndicesEqual {
  bool operator()(const NodeIndices& a, const NodeIndices& b) const {
    return a.i == b.i && a.j == b.j && a.k == b.k && a.gridIndex == b.gridIndex;
  }
};

}  // namespace

void CNodeList::AddNodes(const std::vector<NodeIndices>& nodes) {
  // The first point from the head with each key: the one FindNode would move. Moving it to the
  // front or pushing a new one in front keeps it the first.
  std::unordered_map<NodeIndices, std::list<CNodePoint>::iterator, NodeIndicesHash,
                     NodeIndicesEqual>
      first;
  first.reserve(m_points.size() + nodes.size());
  for (auto it = m_points.begin(); it != m_points.end(); ++it)
    first.try_emplace({it->GetI(), it->GetJ(), it->GetK(), it->GetGridIndex()}, it);
  for (const NodeIndices& node : nodes) {
    const auto found = first.find(node);
    if (found != first.end()) {
      m_points.splice(m_points.begin(), m_points, found->second);
    } else {
      m_points.emplace_front(node.i, node.j, node.k, node.gridIndex);
      first.emplace(node, m_points.begin());
    }
  }
}
