// The project's side of the node-string tools: adding, selecting, reshaping and deleting the
// inlet and outlet strings of the main boundary group, with the rules that keep a string valid.

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/CaseData.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "project/Project.h"

namespace {

// Both spellings of the caption are in use: which one a message carries is part of it.
const char* const kHyphenCaption = "QOVA-GUI-Node String Error";
const char* const kUnderscoreCaption = "QOVA_GUI-Node String Error";
const char* const kTooShort = "Node string must contain at least three nodes.";
const char* const kNotStraight = "Node string must be along constant I or J line.";
const char* const kNotOnBoundary = "Node string must contain boundary nodes only.";

struct Range {
  int i1, j1, i2, j2;

  bool IsSingleNode() const { return i1 == i2 && j1 == j2; }
  bool IsStraight() const { return i1 == i2 || j1 == j2; }
  bool HasThreeNodes() const { return i2 - i1 + 1 >= 3 || j2 - j1 + 1 >= 3; }
  bool Shares(const CNodeStringSegment& s) const {
    return s.I1 <= i2 && s.I2 >= i1 && s.J1 <= j2 && s.J2 >= j1;
  }
  void Sort() {
    if (i1 > i2) std::swap(i1, i2);
    if (j1 > j2) std::swap(j1, j2);
  }
};

// The start and end of a string are drawn in map coordinates.
void MapPoint(double x, double y, double& mappedX, double& mappedY) {
  const CGlobalSettings* s = g_pGlobalSettings;
  if (!s) {
    mappedX = x, mappedY = y;
    return;
  }
  mappedX = s->geoCos * x - s->geoSin * y + s->geoX0;
  mappedY = s->geoSin * x + s->geoCos * y + s->geoY0;
}

// The first rules of a new string, shared by the range check and the add; true when they hold.
bool PassesShapeRules(const CProject& project, const Range& r) {
  const char* refusal = nullptr;
  const char* caption = kHyphenCaption;
  if (r.IsSingleNode())
    refusal = kTooShort;
  else if (!r.IsStraight())
    refusal = kNotStraight;
  else if (!r.HasThreeNodes())
    refusal = kTooShort;
  if (!refusal) {
    for (int j = r.j1; j <= r.j2 && !refusal; ++j)
      for (int i = r.i1; i <= r.i2 && !refusal; ++i)
        if (!project.IsBoundaryNode(i, j)) refusal = kNotOnBoundary, caption = kUnderscoreCaption;
  }
  if (refusal) ShowError(refusal, caption);
  return refusal == nullptr;
}

bool Overlaps(const Range& r, const CNodeStringSegment& s) {
  if (r.i1 == r.i2) return s.I1 == r.i1 && s.I2 == r.i1 && s.J2 >= r.j1 && s.J1 <= r.j2;
  return s.J1 == r.j1 && s.J2 == r.j1 && s.I2 >= r.i1 && s.I1 <= r.i2;
}

}  // namespace

CNodeStringGroup* CProject::GetMainBoundaryGroup() {
  if (!m_pDataStore) return nullptr;
  CCaseData* caseData = m_pDataStore->GetCaseData(0);
  return caseData ? caseData->GetNodeStringGroupById(0) : nullptr;
}

bool CProject::IsBoundaryNode(int i, int j) const {
  if (!m_caseMesh.m_pMesh || i < 0 || j < 0 || i >= m_caseMesh.m_pMesh->ni || j >= m_caseMesh.m_pMesh->nj) return false;
  const std::size_t index = static_cast<std::size_t>(m_caseMesh.m_pMesh->NodeIndex(i, j));
  return index < m_caseMesh.m_pMesh->Nodes().size() && m_caseMesh.m_pMesh->Nodes()[index].code == m_caseMesh.m_pMesh->specialCode;
}

void CProject::RemoveSegmentFromGroup(CNodeStringGroup& group, CNodeStringSegment* segment) {
  if (!segment || !group.Contains(segment)) return;
  ForgetSegment(segment);
  group.RemoveSegment(segment->I1, segment->J1, segment->I2, segment->J2);
}

int CProject::CheckNodeStringRange(const int& i1, const int& i2, const int& j1, const int& j2) {
  const Range range{i1, j1, i2, j2};
  if (!PassesShapeRules(*this, range)) return 0;
  if (CNodeStringGroup* group = GetMainBoundaryGroup()) {
    for (const auto& segment : *group) {
      if (!Overlaps(range, *segment)) continue;
      ShowError("Node string must not be overlapping.", kUnderscoreCaption);
      return 0;
    }
  }
  return 1;
}

int CProject::AddNodeString(const double& x1, const double& y1, const double& x2,
                            const double& y2) {
  CNodeStringGroup* group = GetMainBoundaryGroup();
  if (!m_caseMesh.m_pMesh || !group) return 0;
  m_caseMesh.m_pMesh->LocatePoint(x1, y1);
  const int ia = m_caseMesh.m_pMesh->nearestI, ja = m_caseMesh.m_pMesh->nearestJ;
  m_caseMesh.m_pMesh->LocatePoint(x2, y2);
  const int ib = m_caseMesh.m_pMesh->nearestI, jb = m_caseMesh.m_pMesh->nearestJ;
  Range range{ia, ja, ib, jb};
  range.Sort();
  if (!PassesShapeRules(*this, range)) return 0;

  CNodeStringSegment* segment = group->AddSegment();
  m_picking.m_pCurrentNodeString = segment;
  segment->SetIndexRange(range.i1, range.j1, range.i2, range.j2);
  const CMeshNode& start = m_caseMesh.m_pMesh->Node(range.i1, range.j1);
  const CMeshNode& end = m_caseMesh.m_pMesh->Node(range.i2, range.j2);
  double x = 0.0, y = 0.0;
  MapPoint(start.x, start.y, x, y);
  segment->SetStartPoint(x, y);
  MapPoint(end.x, end.y, x, y);
  segment->SetEndPoint(x, y);
  return 1;
}

int CProject::SelectNodeStringAt(const double& x, const double& y) {
  CNodeStringGroup* group = GetMainBoundaryGroup();
  if (!group || !group->FindSegmentAtPoint(x, y)) return 0;
  m_picking.m_pCurrentNodeString = group->GetSegmentAtPoint(x, y);
  return 1;
}

int CProject::DeleteNodeStringAt(const double& x, const double& y, const int& confirm) {
  CNodeStringGroup* group = GetMainBoundaryGroup();
  if (!group || !group->FindSegmentAtPoint(x, y)) return 0;
  CNodeStringSegment* found = group->GetHead();
  if (confirm != 0) {
    if (!AskYesNo("Are you sure you want to delete the selected node string?",
                  "QOVA-GUI-Question"))
      return 0;
    // The water-quality and chemical inlets follow the string; the cohesive ones stay.
    CCaseData* caseData = m_pDataStore->GetCaseData(0);
    for (const char* name : {"WQBNDSTRING", "CHBNDSTRING"}) {
      CNodeStringGroup* companion = caseData ? caseData->GetNodeStringGroup(name) : nullptr;
      if (companion)
        RemoveSegmentFromGroup(*companion,
                               companion->GetSegment(found->I1, found->J1, found->I2, found->J2));
    }
  }
  if (!group->FindSegmentAtPoint(x, y)) return 0;
  ForgetSegment(group->GetHead());
  return group->RemoveSegmentAtPoint(x, y);
}

void CProject::ModifyNodeString(const double& x1, const double& y1, const double& x2,
                                const double& y2) {
  SelectNodeStringAt(x1, y1);
  CNodeStringGroup* group = GetMainBoundaryGroup();
  CNodeStringSegment* current = m_picking.m_pCurrentNodeString;
  if (!current || !group || !group->Contains(current) || !m_caseMesh.m_pMesh) return;

  const double toStart = std::hypot(x1 - current->startX, y1 - current->startY);
  const double toEnd = std::hypot(x1 - current->endX, y1 - current->endY);
  const bool endMoves = toEnd < toStart;

  // The new end is the node of the string's own grid line nearest the drop point, searched
  // from the first boundary node of that line on.
  const bool alongI = current->I1 == current->I2;
  const int line = alongI ? current->I1 : current->J1;
  const int length = alongI ? m_caseMesh.m_pMesh->nj : m_caseMesh.m_pMesh->ni;
  if (line < 0 || line >= (alongI ? m_caseMesh.m_pMesh->ni : m_caseMesh.m_pMesh->nj)) return;
  const auto nodeAt = [&](int k) -> const CMeshNode& {
    return alongI ? m_caseMesh.m_pMesh->Node(line, k) : m_caseMesh.m_pMesh->Node(k, line);
  };
  int first = 0;
  while (first < length && nodeAt(first).code != m_caseMesh.m_pMesh->specialCode) ++first;
  if (first == length) return;  // a line without boundary nodes carries no string
  int best = first;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (int k = first; k < length; ++k) {
    const double d = std::hypot(nodeAt(k).x - x2, nodeAt(k).y - y2);
    if (d < bestDistance) bestDistance = d, best = k;
  }

  Range range{current->I1, current->J1, current->I2, current->J2};
  int& movedI = endMoves ? range.i2 : range.i1;
  int& movedJ = endMoves ? range.j2 : range.j1;
  movedI = alongI ? line : best;
  movedJ = alongI ? best : line;
  range.Sort();

  if (!range.HasThreeNodes()) return ShowError(kTooShort, kHyphenCaption);
  for (int j = range.j1; j <= range.j2; ++j)
    for (int i = range.i1; i <= range.i2; ++i)
      if (!IsBoundaryNode(i, j)) return ShowError(kNotOnBoundary, kHyphenCaption);
  for (const auto& other : *group)
    if (other.get() != current && range.Shares(*other))
      return ShowError("Some of the nodes in the string belong to other strings.",
                       kHyphenCaption);

  current->SetIndexRange(range.i1, range.j1, range.i2, range.j2);
  if (endMoves) {
    const CMeshNode& node = m_caseMesh.m_pMesh->Node(range.i2, range.j2);
    current->SetEndPoint(node.x, node.y);
  } else {
    const CMeshNode& node = m_caseMesh.m_pMesh->Node(range.i1, range.j1);
    current->SetStartPoint(node.x, node.y);
  }
}
