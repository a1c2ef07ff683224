#pragma once
// Everything a mesh edit may change in the case of MeshEditCase.h, taken as plain values so that
// two states compare exactly: the mesh's sizes and nodes, every value of the data set, and every
// node string of the boundary group, the dikes and the point discharges with all it carries.

#include <array>
#include <string>
#include <vector>

#include "MeshEditCase.h"

// Everything an edit may change, compared exactly.
struct CaseState {
  int ni = 0, nj = 0;
  std::vector<std::array<double, 4>> nodes;
  std::vector<std::vector<double>> values;
  std::vector<std::string> strings;
  bool operator==(const CaseState&) const = default;
};

inline std::string Describe(const CNodeStringSegment& s) {
  std::string text =
      std::to_string(s.kind) + ":" + std::to_string(s.I1) + "," + std::to_string(s.J1) + "-" +
      std::to_string(s.I2) + "," + std::to_string(s.J2) + " v" + std::to_string(s.bcValue) + " a" +
      std::to_string(s.flowAngle) + " t" + std::to_string(s.tidalFlag) + " " + s.hydrographFile;
  if (s.dataSet)
    for (const CVariable* variable : s.dataSet->VariableIndex()) {
      text += " " + variable->GetName();
      for (double value : variable->GetValues()) text += " " + std::to_string(value);
    }
  return text;
}

inline CaseState StateOf(CMeshEditCase& c) {
  CaseState state;
  state.ni = c.mesh->ni;
  state.nj = c.mesh->nj;
  for (const CMeshNode& n : c.mesh->Nodes())
    state.nodes.push_back({n.x, n.y, n.z, static_cast<double>(n.code)});
  for (const CVariable* variable : c.dataSet->VariableIndex())
    state.values.emplace_back(variable->GetValues().begin(), variable->GetValues().end());
  for (const CField* field : c.dataSet->FieldIndex())
    for (int k = 0; k < field->GetComponentCount(); ++k) {
      const auto& v = const_cast<CField*>(field)->GetComponent(k)->GetValues();
      state.values.emplace_back(v.begin(), v.end());
    }
  for (const char* group : {"OneLineDike", "POINTDISCHARGE"})
    for (const auto& segment : *c.Group(group)) state.strings.push_back(Describe(*segment));
  for (const auto& segment : *c.Boundary()) state.strings.push_back(Describe(*segment));
  return state;
}
