#pragma once
// A case's boundary strings in memory: case data 0 of a data store with the boundary group
// (id 0) and the water-quality and chemical groups, filled in list order. Each inlet may get
// a water-quality and a chemical companion of its index range.

#include <array>
#include <initializer_list>
#include <iterator>
#include <vector>

#include "model/CaseData.h"
#include "model/NodeStringGroup.h"

struct BoundaryString {
  int kind;
  int i1, j1, i2, j2;
  int flowType = 0;
  int sedimentType = 0;
  double value = 0.0;
  double angle = 0.0;
};

class CBoundaryListCase {
 public:
  static constexpr double kSpacing = 10.0;

  CBoundaryListCase() {
    caseData = store.AddCaseData("river", 0);
    caseData->AddNodeStringGroup("river", 0);
    caseData->AddNodeStringGroup("WQBNDSTRING", 1);
    caseData->AddNodeStringGroup("CHBNDSTRING", 2);
  }

  CNodeStringGroup& Main() { return *caseData->PeekNodeStringGroupById(0); }
  CNodeStringGroup& WaterQuality() { return *caseData->PeekNodeStringGroup("WQBNDSTRING"); }
  CNodeStringGroup& Chemical() { return *caseData->PeekNodeStringGroup("CHBNDSTRING"); }

  // The strings, first to last as the list shows them; each inlet with its companions when
  // `companions` is set.
  void Fill(std::initializer_list<BoundaryString> strings, bool companions = true) {
    for (auto it = std::rbegin(strings); it != std::rend(strings); ++it) {
      CNodeStringSegment* s = Main().AddSegment();
      s->SetIndexRange(it->i1, it->j1, it->i2, it->j2);
      s->SetStartPoint(it->i1 * kSpacing, it->j1 * kSpacing);
      s->SetEndPoint(it->i2 * kSpacing, it->j2 * kSpacing);
      s->kind = it->kind;
      s->flowBCType = it->flowType;
      s->sedimentBCType = it->sedimentType;
      s->bcValue = it->value;
      s->flowAngle = it->angle;
      if (companions && it->kind == 1)
        for (CNodeStringGroup* group : {&WaterQuality(), &Chemical()})
          group->AddSegment()->SetIndexRange(it->i1, it->j1, it->i2, it->j2);
    }
  }

  // The string at `position` (0 for the first), null past the end.
  CNodeStringSegment* At(int position) {
    for (const auto& s : Main())
      if (position-- == 0) return s.get();
    return nullptr;
  }

  // I1, J1, I2, J2 of each string of the group, in its order.
  using Range = std::array<int, 4>;
  static std::vector<Range> Ranges(const CNodeStringGroup& group) {
    std::vector<Range> ranges;
    for (const auto& s : group) ranges.push_back({s->I1, s->J1, s->I2, s->J2});
    return ranges;
  }

  CCaseDataList store;
  CCaseData* caseData = nullptr;
};
