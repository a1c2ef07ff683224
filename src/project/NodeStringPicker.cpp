#include "project/NodeStringPicker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/CaseData.h"
#include "platform/Platform.h"
#include "project/CaseMesh.h"
#include "project/NodeStringPicking.h"
#include "project/ProjectFileSupport.h"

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
  // Counts from low to high, so the range must be sorted: 4 to 6 gives 3 and passes, while 6 to 4
  // gives -1 and fails.
  bool HasThreeNodes() const { return i2 - i1 + 1LL >= 3 || j2 - j1 + 1LL >= 3; }
  bool Shares(const CNodeStringSegment& s) const {
    return s.I1 <= i2 && s.I2 >= i1 && s.J1 <= j2 && s.J2 >= j1;
  }
  void Sort() {
    if (i1 > i2) std::swap(i1, i2);
    if (j1 > j2) std::swap(j1, j2);
  }
};

// An unsorted range would skip the loops and pass untested. A null mesh fails at the first node.
bool AllOnBoundary(const CMeshBlock* mesh, const Range& r) {
  for (int j = r.j1; j <= r.j2; ++j)
    for (int i = r.i1; i <= r.i2; ++i)
      if (!IsBoundaryNode(mesh, i, j)) return false;
  return true;
}

// The first rules of a new string, shared by the range check and the add; true when they hold.
bool PassesShapeRules(const CMeshBlock* mesh, const Range& r) {
  const char* refusal = nullptr;
  const char* caption = kHyphenCaption;
  // The order matters: once the range is known to be straight, only one index varies, so the
  // length test measures the string itself and the boundary test walks one line instead of a
  // block.
  if (r.IsSingleNode())
    refusal = kTooShort;
  else if (!r.IsStraight())
    refusal = kNotStraight;
  else if (!r.HasThreeNodes())
    refusal = kTooShort;
  else if (!AllOnBoundary(mesh, r))
    refusal = kNotOnBoundary, caption = kUnderscoreCaption;
  if (refusal) ShowError(refusal, caption);
  return refusal == nullptr;
}

// Unlike Shares, this sees only strings on the same grid line. For I 0 to 4 on J = 0, a string on
// I = 0 with J 0 to 6 does not overlap, though both hold node (0, 0).
bool Overlaps(const Range& r, const CNodeStringSegment& s) {
  if (r.i1 == r.i2) return s.I1 == r.i1 && s.I2 == r.i1 && s.J2 >= r.j1 && s.J1 <= r.j2;
  return s.J1 == r.j1 && s.J2 == r.j1 && s.I2 >= r.i1 && s.I1 <= r.i2;
}

}  // namespace

bool IsBoundaryNode(const CMeshBlock* mesh, int i, int j) {
  if (!mesh || i < 0 || j < 0 || i >= mesh->ni || j >= mesh->nj) return false;
  // The indices are checked first, and the size test below also covers a node array shorter than
  // the mesh dimensions promise.
  const std::size_t index = static_cast<std::size_t>(mesh->NodeIndex(i, j));
  return index < mesh->Nodes().size() && mesh->Nodes()[index].code == mesh->specialCode;
}

CNodeStringGroup* CNodeStringPicker::GetMainBoundaryGroup() {
  CCaseData* caseData = MainCaseData(m_store);
  return caseData ? caseData->PeekNodeStringGroupById(0) : nullptr;
}

void CNodeStringPicker::RemoveSegmentFromGroup(CNodeStringGroup& group,
                                               CNodeStringSegment* segment) {
  // A null segment or one of another group is ignored, so the result of a lookup can be passed in
  // unchecked.
  if (!segment || !group.Contains(segment)) return;
  m_picking.Forget(segment);
  group.RemoveSegment(segment);
}

int CNodeStringPicker::CheckNodeStringRange(int i1, int i2, int j1, int j2) {
  const Range range{i1, j1, i2, j2};
  if (!PassesShapeRules(m_caseMesh.m_pMesh, range)) return 0;
  if (CNodeStringGroup* group = GetMainBoundaryGroup()) {
    for (const auto& segment : *group) {
      if (!Overlaps(range, *segment)) continue;
      ShowError("Node string must not be overlapping.", kUnderscoreCaption);
      return 0;
    }
  }
  return 1;
}

int CNodeStringPicker::AddNodeString(double x1, double y1, double x2, double y2) {
  CMeshBlock* mesh = m_caseMesh.m_pMesh;
  CNodeStringGroup* group = GetMainBoundaryGroup();
  if (!mesh || !group) return 0;
  mesh->LocatePoint(x1, y1);
  // The next LocatePoint overwrites nearestI and nearestJ, so the first node is copied out now.
  const int ia = mesh->nearestI, ja = mesh->nearestJ;
  mesh->LocatePoint(x2, y2);
  const int ib = mesh->nearestI, jb = mesh->nearestJ;
  Range range{ia, ja, ib, jb};
  range.Sort();
  if (!PassesShapeRules(mesh, range)) return 0;

  CNodeStringSegment* segment = group->AddSegment();
  m_picking.m_pCurrentNodeString = segment;
  segment->SetIndexRange(range.i1, range.j1, range.i2, range.j2);
  const CMeshNode& start = mesh->Node(range.i1, range.j1);
  const CMeshNode& end = mesh->Node(range.i2, range.j2);
  double x = 0.0, y = 0.0;
  m_transform.ToMap(start.x, start.y, x, y);
  segment->SetStartPoint(x, y);
  m_transform.ToMap(end.x, end.y, x, y);
  segment->SetEndPoint(x, y);
  return 1;
}

int CNodeStringPicker::SelectNodeStringAt(double x, double y) {
  CNodeStringGroup* group = GetMainBoundaryGroup();
  if (!group || !group->FindSegmentAtPoint(x, y)) return 0;
  m_picking.m_pCurrentNodeString = group->GetSegmentAtPoint(x, y);
  return 1;
}

int CNodeStringPicker::DeleteNodeStringAt(double x, double y, bool confirm) {
  CNodeStringGroup* group = GetMainBoundaryGroup();
  if (!group || !group->FindSegmentAtPoint(x, y)) return 0;
  CNodeStringSegment* found = group->GetHead();
  // Without confirm there is no question, and the companion groups keep their segments.
  if (confirm) {
    if (!AskYesNo("Are you sure you want to delete the selected node string?", "QOVA-GUI-Question"))
      return 0;
    // The water-quality and chemical inlets follow the string; the cohesive ones stay.
    CCaseData* caseData = MainCaseData(m_store);
    // The companions are matched by index range, so this has to run while the main string still
    // exists to supply it.
    for (const char* name : {"WQBNDSTRING", "CHBNDSTRING"}) {
      CNodeStringGroup* companion = caseData ? caseData->PeekNodeStringGroup(name) : nullptr;
      if (companion)
        RemoveSegmentFromGroup(*companion,
                               companion->GetSegment(found->I1, found->J1, found->I2, found->J2));
    }
  }
  if (!group->FindSegmentAtPoint(x, y)) return 0;
  m_picking.Forget(group->GetHead());
  return group->RemoveSegmentAtPoint(x, y);
}

void CNodeStringPicker::ModifyNodeString(double x1, double y1, double x2, double y2) {
  // When no string lies under the first point, the string picked earlier stays current and is the
  // one reshaped.
  SelectNodeStringAt(x1, y1);
  CNodeStringGroup* group = GetMainBoundaryGroup();
  CNodeStringSegment* current = m_picking.m_pCurrentNodeString;
  const CMeshBlock* mesh = m_caseMesh.m_pMesh;
  if (!current || !group || !group->Contains(current) || !mesh) return;

  const double toStart = std::hypot(x1 - current->startX, y1 - current->startY);
  const double toEnd = std::hypot(x1 - current->endX, y1 - current->endY);
  // At equal distances the start moves.
  const bool endMoves = toEnd < toStart;

  // The new end is the node of the string's own grid line nearest the drop point, searched
  // from the first boundary node of that line on.
  const bool alongI = current->I1 == current->I2;
  const int line = alongI ? current->I1 : current->J1;
  const int length = alongI ? mesh->nj : mesh->ni;
  if (line < 0 || line >= (alongI ? mesh->ni : mesh->nj)) return;
  const auto nodeAt = [&](int k) -> const CMeshNode& {
    return alongI ? mesh->Node(line, k) : mesh->Node(k, line);
  };
  int first = 0;
  while (first < length && nodeAt(first).code != mesh->specialCode) ++first;
  if (first == length) return;  // a line without boundary nodes carries no string
  int best = first;
  double bestDistance = std::numeric_limits<double>::infinity();
  for (int k = first; k < length; ++k) {
    // The strict comparison keeps the lower index when two nodes are equally near.
    const double d = std::hypot(nodeAt(k).x - x2, nodeAt(k).y - y2);
    if (d < bestDistance) bestDistance = d, best = k;
  }

  Range range{current->I1, current->J1, current->I2, current->J2};
  // Only the nearer end is replaced; the other keeps its indices. With a string from 4 to 8 on its
  // line, moving the end to node 10 gives 4 to 10.
  int& movedI = endMoves ? range.i2 : range.i1;
  int& movedJ = endMoves ? range.j2 : range.j1;
  movedI = alongI ? line : best;
  movedJ = alongI ? best : line;
  range.Sort();

  // Straightness needs no test, since the new end was taken from the string's own line.
  if (!range.HasThreeNodes()) return ShowError(kTooShort, kHyphenCaption);
  if (!AllOnBoundary(mesh, range)) return ShowError(kNotOnBoundary, kHyphenCaption);
  // The string is left out of the comparison because it would usually share nodes with its own old
  // range.
  for (const auto& other : *group)
    if (other.get() != current && range.Shares(*other))
      return ShowError("Some of the nodes in the string belong to other strings.", kHyphenCaption);

  current->SetIndexRange(range.i1, range.j1, range.i2, range.j2);
  // The moved end is kept where the string's ends are kept, as an added string's are.
  double x = 0.0, y = 0.0;
  if (endMoves) {
    const CMeshNode& node = mesh->Node(range.i2, range.j2);
    m_transform.ToMap(node.x, node.y, x, y);
    current->SetEndPoint(x, y);
  } else {
    const CMeshNode& node = mesh->Node(range.i1, range.j1);
    m_transform.ToMap(node.x, node.y, x, y);
    current->SetStartPoint(x, y);
  }
}
