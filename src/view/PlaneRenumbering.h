#pragma once
// The objects of one 3D plane (mesh block, added plane layer, eight plane variables and the
// suspended-load field) and their renumbering when planes of a family are inserted or dropped:
// names, ids and layer numbers follow the plane index. The slot-7 bed variable carries the
// mesh loader's id, the one's complement of the index; every other object the index itself.

#include <array>
#include <string>

class CCaseData;
class CDataSet;
class CField;
class CIdList;
class CMeshBlock;
class CPlotLayer;
class CPlotLayerGroup;
class CVariable;
struct PlaneFamily;

inline constexpr int kPlaneVariableSlots = 8;
inline constexpr int kPlaneBedSlot = 7;

// The quantity of a plane variable slot, before the family infix.
const char* PlaneSlotName(int slot);
int PlaneSlotId(int slot, int index);

struct PlaneObjects {
  CMeshBlock* mesh = nullptr;
  CPlotLayer* layer = nullptr;
  std::array<CVariable*, kPlaneVariableSlots> variables{};
  CField* field = nullptr;
};

namespace PlaneRenumbering {

// The objects of plane `index`, looked up without reordering; missing ones are null.
PlaneObjects Find(CCaseData& caseData, CDataSet* data, CPlotLayerGroup* group,
                  const PlaneFamily& family, int index);
// The plane's objects take the names and ids of plane `index`.
void Renumber(const PlaneObjects& plane, CDataSet* data, const PlaneFamily& family, int index);
// Planes first .. count - 1 move by step (+1 or -1), in the order that never makes two planes
// share a name.
void Shift(CCaseData& caseData, CDataSet* data, CPlotLayerGroup* group, const PlaneFamily& family,
           int first, int count, int step);
// Removes and deletes every object of the plane; its layer goes last, after the caller took it
// out of the tables.
void Drop(CCaseData& caseData, CDataSet* data, CPlotLayerGroup* group, const PlaneObjects& plane);
// The added-plane list follows: plane numbers (from 1) above `firstMoved` - 1 move by step; a
// dropped plane number leaves the list (0 for none).
void ShiftAddedPlanes(CIdList& added, int firstMoved, int step, int dropped);

}  // namespace PlaneRenumbering
