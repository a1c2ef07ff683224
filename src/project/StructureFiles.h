#pragma once
// The structure files of the loaded case: one-line dikes and brink lines (.ldk) and levees with
// their breach parameters (.levee) in the group "OneLineDike", point discharges with their
// series (.pdis) in the group "POINTDISCHARGE". Each load reads the whole file first, shows the
// refusal its reader left and only then changes the groups, so a file that does not fit the
// mesh changes nothing.

#include <string>

#include "project/StructurePlacement.h"

class CBoundaryState;
class CCaseData;
class CCaseDataList;
class CCaseMesh;
class CNodeStringGroup;
class CNodeStringPicking;
struct MeshNodeLimits;

class CStructureFiles {
 public:
  CStructureFiles(CCaseMesh& caseMesh, CBoundaryState& boundary, CNodeStringPicking& picking,
                  CCaseDataList* store)
      : m_caseMesh(caseMesh), m_boundary(boundary), m_picking(picking), m_store(store) {}

  // Rebuilds the group from the file; the levees of the group go too (the .levee file, read
  // next, brings them back). The last structure read becomes the current one.
  bool LoadOneLineDikes(const std::string& path, const StructurePointMapping& mapping);
  bool SaveOneLineDikes(const std::string& path) const;
  // Adds the file's levees to the group.
  bool LoadLeveeBreaching(const std::string& path, const StructurePointMapping& mapping);
  bool SaveLeveeBreaching(const std::string& path) const;
  // Rebuilds the group from the file; a file that cannot be opened leaves it empty.
  bool LoadPointDischarges(const std::string& path, const StructurePointMapping& mapping);
  bool SavePointDischarges(const std::string& path) const;

 private:
  MeshNodeLimits MeshLimits() const;
  // The named group of case data emptied (or created), its old segments current nowhere.
  CNodeStringGroup* RenewGroup(CCaseData& caseData, const char* name, int id);

  CCaseMesh& m_caseMesh;
  CBoundaryState& m_boundary;
  CNodeStringPicking& m_picking;
  CCaseDataList* m_store;
};
