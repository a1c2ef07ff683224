#pragma once
// The 3D side of a loaded mesh: the level variables of the main data set and the plane meshes
// built from them, one per level (I-J), per row (K-I) and per column (J-K).

#include <string>
#include <vector>

class CCaseData;
class CDataSet;
class CMeshBlock;
class CMeshNodeEdit;
class CVariable;

struct SLevelVariables {
  CVariable* bedLevel = nullptr;    // "3D_ID": the lowest level of the node, from 0
  std::vector<CVariable*> levels;   // "Initial Bed Elevation_IJ_" + k, NI x NJ each
  std::vector<CVariable*> columns;  // "Initial Bed Elevation_JK_" + i, levelCount x NJ
  std::vector<CVariable*> rows;     // "Initial Bed Elevation_KI_" + j, levelCount x NI
};

// Adds the level variables of an ni x nj mesh with levelCount levels; the pointers stay valid
// while the data set holds them.
SLevelVariables AddLevelVariables(CDataSet& data, int ni, int nj, int levelCount);

// The level variables of the data set, those it lacks left null; levels has levelCount
// entries.
SLevelVariables FindLevelVariables(CDataSet& data, int levelCount);
// "Initial Bed Elevation_IJ_" + k for k below levelCount, looked up without reordering the
// data set; null where it lacks one.
std::vector<const CVariable*> PeekLevelVariables(const CDataSet& data, int levelCount);

// Replaces every plane mesh of the case data by those of the main block. The I-J plane of
// level 0 also lowers every live main node just below the bottom level, by 0.001 of
// elevationRange, so the bed shows beneath the planes: mainNodes is the edit of the main
// block's nodes that the caller holds open.
void BuildPlaneMeshes(CCaseData& caseData, const CMeshBlock& main, CMeshNodeEdit& mainNodes,
                      const SLevelVariables& variables, int levelCount, double elevationRange);

// "Mesh_IJ_", "Mesh_KI_" and "Mesh_JK_" blocks.
bool IsPlaneMeshName(const std::string& name);
void RemovePlaneMeshes(CCaseData& caseData);
