#pragma once
// The node-string snapshots of the undo history: for snapshot number n, six groups of the
// case data with id -n, "Edit_<n>" for the boundary group and "Edit_<n>_ONELINEDIKE", "_WQ",
// "_CH", "_CS", "_POINTDIS" for the keyed groups. The snapshot before edit n has number n, the
// one after it n + 1. Copies are whole: every segment with its values, angle, tidal flag, file
// names and own series, in the group's order, so that a snapshot put back is the group as it
// was, an emptied group included.

#include <functional>

class CCaseData;
class CNodeStringGroup;
class CNodeStringSegment;
struct CEditedCase;

namespace NodeStringSnapshots {

// Hears of each live segment before a copy replaces it.
using Forget = std::function<void(const CNodeStringSegment*)>;

// The target's segments become whole copies of the source's, in order.
void CopyWholeGroup(const CNodeStringGroup& source, CNodeStringGroup& target,
                    const Forget& forget = Forget());
// Snapshot n of every group the case holds (an existing snapshot group is reused).
void Save(const CEditedCase& edited, int n);
// The groups the case holds become snapshot n again, where it was taken.
void PutBack(const CEditedCase& edited, int n, const Forget& forget);
// Every snapshot group of numbers 1 to last.
void DropAll(CCaseData& caseData, int last);

}  // namespace NodeStringSnapshots
