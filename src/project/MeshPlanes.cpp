/*
 * Turns a structured main mesh with vertical levels into flat plane meshes, horizontal ones and
 * vertical ones through its rows and columns. Elevations live in numbered variables that
 * AddLevelVariables creates; BuildPlaneMeshes reads the level ones together with the main nodes'
 * positions and codes, and copies the elevations into the row and column variables as it fills the
 * vertical planes. The bed level of a node decides where its plane nodes turn special or dead. The
 * level variables must therefore hold their elevations before the planes are built.
 */
#include "project/MeshPlanes.h"

#include <string>
#include <vector>

#include "model/CaseData.h"

namespace {

const char* const kLevelPrefix = "Initial Bed Elevation_IJ_";
const char* const kColumnPrefix = "Initial Bed Elevation_JK_";
const char* const kRowPrefix = "Initial Bed Elevation_KI_";
const char* const kLevelMeshPrefix = "Mesh_IJ_";
const char* const kRowMeshPrefix = "Mesh_KI_";
const char* const kColumnMeshPrefix = "Mesh_JK_";

// Numbers turn negative, 0 into -1 and 3 into -4, which keeps them apart from the 0 given to
// "3D_ID". The three families repeat the same numbers, so the name is what tells their variables
// apart.
CVariable* AddNumbered(CDataSet& data, const char* prefix, int number, int ni, int nj) {
  const std::string name = prefix + std::to_string(number);
  data.AddVariable(name, -1 - number, ni, nj, 1);
  return data.GetVariable(name);
}

CMeshBlock* AddPlane(CCaseData& caseData, const char* prefix, int number, int ni, int nj) {
  const std::string name = prefix + std::to_string(number);
  caseData.AddMeshBlock(name, number, ni, nj, 1);
  return caseData.GetMeshBlock(name);
}

// A node above a raised bed keeps its code; the node at the bed level becomes special and
// those below it dead.
int CodeAboveBed(int code, int level, int bedLevel, const CMeshBlock& plane) {
  // Bed level 0 means no raised bed, so level 0 keeps its code instead of turning special. With
  // bed level 2, levels 0 and 1 are dead, 2 is special and 3 keeps its code.
  if (bedLevel <= 0) return code;
  if (level == bedLevel) return plane.specialCode;
  if (level < bedLevel) return plane.deadCode;
  return code;
}

int BedLevelAt(const SLevelVariables& variables, int n) {
  // The stored value is cut to a whole level, 2.9 to 2; without the variable no node has a raised
  // bed.
  return variables.bedLevel ? static_cast<int>(variables.bedLevel->GetValue(n)) : 0;
}

void BuildLevelPlanes(CCaseData& caseData, const CMeshBlock& main, CMeshNodeEdit& mainNodes,
                      const SLevelVariables& variables, int levelCount, double elevationRange) {
  for (int k = 0; k < levelCount; ++k) {
    CMeshBlock* plane = AddPlane(caseData, kLevelMeshPrefix, k, main.ni, main.nj);
    if (!plane) continue;
    // Each level needs a variable here, although FindLevelVariables may return nulls.
    const CVariable& level = *variables.levels[k];
    auto planeNodes = plane->EditNodes();
    for (int n = 0; n < main.ni * main.nj; ++n) {
      const CMeshNode& mainNode = main.Nodes()[n];
      const int code = CodeAboveBed(mainNode.code, k, BedLevelAt(variables, n), *plane);
      planeNodes[n].Set(mainNode.x, mainNode.y, level.GetValue(n), code);
      // A raised bed makes the node dead on level 0, so its main z stays. Otherwise a bottom at 10
      // with a range of 50 puts the main node at 9.95.
      if (k == 0 && code != plane->deadCode)
        mainNodes[n].z = level.GetValue(n) - 0.001 * elevationRange;
    }
  }
}

// A vertical plane through row j (alongI) or column i: `count` main nodes, level index
// fastest. Its border is special, then the bed level rules, then the main node's own state.
void BuildVerticalPlane(CMeshBlock& plane, CVariable* values, const CMeshBlock& main,
                        const SLevelVariables& variables, int levelCount, bool alongI, int fixed) {
  const int count = alongI ? main.ni : main.nj;
  auto planeNodes = plane.EditNodes();
  for (int m = 0; m < count; ++m) {
    const int i = alongI ? m : fixed;
    const int j = alongI ? fixed : m;
    const int n = main.NodeIndex(i, j);
    const CMeshNode& mainNode = main.Nodes()[n];
    const bool interior = i > 0 && i < main.ni - 1 && j > 0 && j < main.nj - 1;
    for (int k = 0; k < levelCount; ++k) {
      // Fits planes whose first dimension is levelCount: with 5 levels, main node 2 at level 3
      // lands at index 13.
      const int index = m * levelCount + k;
      const double z = variables.levels[k]->GetValue(n);
      const bool border = m == 0 || m == count - 1 || k == 0 || k == levelCount - 1;
      int code = border ? plane.specialCode : plane.normalCode;
      code = CodeAboveBed(code, k, BedLevelAt(variables, n), plane);
      // The main node has the last word: a dead one makes its whole column dead, and a special one
      // inside the mesh makes it special even below the bed.
      if (mainNode.code == main.deadCode)
        code = plane.deadCode;
      else if (mainNode.code == main.specialCode && interior)
        code = plane.specialCode;
      planeNodes[index].Set(mainNode.x, mainNode.y, z, code);
      if (values) values->SetValue(index, z);
    }
  }
}

}  // namespace

SLevelVariables AddLevelVariables(CDataSet& data, int ni, int nj, int levelCount) {
  SLevelVariables variables;
  data.AddVariable("3D_ID", 0, ni, nj, 1);
  variables.bedLevel = data.GetVariable("3D_ID");
  for (int k = 0; k < levelCount; ++k)
    variables.levels.push_back(AddNumbered(data, kLevelPrefix, k, ni, nj));
  // Sized levelCount first, like the vertical planes, so BuildVerticalPlane can use one index for
  // node and value.
  for (int i = 0; i < ni; ++i)
    variables.columns.push_back(AddNumbered(data, kColumnPrefix, i, levelCount, nj));
  for (int j = 0; j < nj; ++j)
    variables.rows.push_back(AddNumbered(data, kRowPrefix, j, levelCount, ni));
  return variables;
}

SLevelVariables FindLevelVariables(CDataSet& data, int levelCount) {
  // Columns and rows stay empty here, while BuildPlaneMeshes indexes both and so needs what
  // AddLevelVariables returns.
  SLevelVariables variables;
  variables.bedLevel = data.GetVariable("3D_ID");
  for (int k = 0; k < levelCount; ++k)
    variables.levels.push_back(data.GetVariable(kLevelPrefix + std::to_string(k)));
  return variables;
}

std::vector<const CVariable*> PeekLevelVariables(const CDataSet& data, int levelCount) {
  std::vector<const CVariable*> levels;
  for (int k = 0; k < levelCount; ++k)
    levels.push_back(data.Variables().PeekByName(kLevelPrefix + std::to_string(k)));
  return levels;
}

void BuildPlaneMeshes(CCaseData& caseData, const CMeshBlock& main, CMeshNodeEdit& mainNodes,
                      const SLevelVariables& variables, int levelCount, double elevationRange) {
  // Old planes go first because a smaller mesh would not replace them all: after 10 levels, a
  // build with 6 would leave Mesh_IJ_6 to Mesh_IJ_9 behind.
  RemovePlaneMeshes(caseData);
  BuildLevelPlanes(caseData, main, mainNodes, variables, levelCount, elevationRange);
  for (int j = 0; j < main.nj; ++j)
    if (CMeshBlock* plane = AddPlane(caseData, kRowMeshPrefix, j, levelCount, main.ni))
      BuildVerticalPlane(*plane, variables.rows[j], main, variables, levelCount, true, j);
  for (int i = 0; i < main.ni; ++i)
    if (CMeshBlock* plane = AddPlane(caseData, kColumnMeshPrefix, i, levelCount, main.nj))
      BuildVerticalPlane(*plane, variables.columns[i], main, variables, levelCount, false, i);
}

bool IsPlaneMeshName(const std::string& name) {
  // Only the start of the name counts, so a block that must survive RemovePlaneMeshes cannot begin
  // with one of these prefixes.
  for (const char* prefix : {kLevelMeshPrefix, kRowMeshPrefix, kColumnMeshPrefix})
    if (name.rfind(prefix, 0) == 0) return true;
  return false;
}

void RemovePlaneMeshes(CCaseData& caseData) {
  // Names are copied out first, so the block list does not change while the loop walks it.
  std::vector<std::string> old;
  for (const auto& block : caseData.MeshBlocks())
    if (IsPlaneMeshName(block->GetName())) old.push_back(block->GetName());
  for (const std::string& name : old) caseData.RemoveMeshBlockByName(name);
}
