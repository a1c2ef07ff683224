#pragma once
// A small case for the probe and the extractions: 4 x 3 nodes (NI = 4, NJ = 3, not square)
// on a grid of 3 m x 2 m rectangles turned off the axes, away from the origin, with one dead
// node; every variable's value names its node, so a value in the wrong place shows.
//
//   node (i, j), 0-based:  x = 100 + 2.4 i - 1.2 j,  y = 200 + 1.8 i + 1.6 j,
//                          z = 10 + 0.5 i - 0.25 j
//   variable of tag t:     t + node index / 100 (node index j NI + i)

#include <memory>
#include <string>

#include "model/CaseData.h"
#include "model/DataSet.h"
#include "model/Field.h"
#include "model/GlobalSettings.h"
#include "model/MeshBlock.h"

class CProbeCase {
 public:
  static constexpr int kNI = 4;
  static constexpr int kNJ = 3;
  static constexpr int kNodes = kNI * kNJ;
  // The dead node: I = 2, J = 3 (1-based), node 9.
  static constexpr int kDeadNode = 9;

  // In a case data object of its own, or in the given one (a data store's case).
  explicit CProbeCase(const std::string& basePath)
      : m_own(std::make_unique<CCaseData>(basePath, 0)), caseData(*m_own) {
    Build(basePath);
  }
  CProbeCase(CCaseData& into, const std::string& basePath) : caseData(into) { Build(basePath); }

  static double X(int i, int j) { return 100.0 + 2.4 * i - 1.2 * j; }
  static double Y(int i, int j) { return 200.0 + 1.8 * i + 1.6 * j; }
  static double Z(int i, int j) { return 10.0 + 0.5 * i - 0.25 * j; }
  static double Tagged(double tag, int node) { return tag + node / 100.0; }

  // A variable whose value at node n is Tagged(tag, n).
  CVariable& AddVariable(const std::string& name, double tag) {
    data->AddVariable(name, data->GetVariableCount() + 1, kNI, kNJ, 1);
    CVariable& variable = *data->PeekVariable(name);
    for (int n = 0; n < kNodes; ++n) variable.SetValue(n, Tagged(tag, n));
    return variable;
  }
  // A field whose component k holds Tagged(tag + 10 k, n) at node n.
  CField& AddField(const std::string& name, double tag, int components) {
    data->AddField(name, data->GetFieldCount() + 1, components, kNI, kNJ, 1);
    CField& field = *data->PeekField(name);
    for (int k = 0; k < components; ++k)
      for (int n = 0; n < kNodes; ++n) field.GetComponent(k)->SetValue(n, Tagged(tag + 10 * k, n));
    return field;
  }

 private:
  std::unique_ptr<CCaseData> m_own;

 public:
  CCaseData& caseData;
  CMeshBlock* mesh = nullptr;
  CDataSet* data = nullptr;

 private:
  void Build(const std::string& basePath) {
    caseData.AddMeshBlock(basePath, 0, kNI, kNJ, 1);
    mesh = caseData.PeekMeshBlock(basePath);
    {
      CMeshNodeEdit nodes = mesh->EditNodes();
      for (int j = 0; j < kNJ; ++j)
        for (int i = 0; i < kNI; ++i) nodes.Node(i, j).Set(X(i, j), Y(i, j), Z(i, j), 0);
      nodes[kDeadNode].code = mesh->deadCode;
    }
    mesh->BuildCellList();
    caseData.AddDataSet(basePath, 0, kNI, kNJ, 1);
    data = caseData.PeekDataSet(basePath);
  }
};
