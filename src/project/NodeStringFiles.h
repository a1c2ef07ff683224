#pragma once
// The case's node-string file: the main boundary group written to and rebuilt from the .nsg.
// A save goes on to the solver's boundary files; a load checks the series files the strings
// name, moves strings whose ends left the boundary and gives every inlet its water-quality,
// chemical and cohesive companions. Made on the stack for one call.

#include <string>
#include <utility>

#include "model/MapTransform.h"
#include "project/SolverBoundaryWriter.h"

class CBoundaryState;
class CCaseDataList;
class CCaseMesh;
class CGlobalSettings;
class CNodeStringPicking;

// What a load takes from the settings, and where it leaves the series files it found.
struct NodeStringFileSettings {
  // The end points of the strings read go through the map transform unless the mesh is
  // rotated.
  bool mapEnds = true;
  MapTransform transform;
  // The last bedload and suspended-load files that could be read; null: not kept.
  std::string* bedloadBcFile = nullptr;
  std::string* suspendedBcFile = nullptr;

  // The settings' values; without settings nothing is mapped and nothing kept.
  static NodeStringFileSettings Of(CGlobalSettings* settings);
};

class CNodeStringFiles {
 public:
  CNodeStringFiles(CCaseMesh& caseMesh, CBoundaryState& boundary, CNodeStringPicking& picking,
                   CCaseDataList* store, NodeStringFileSettings settings,
                   CSolverBoundaryWriter solverFiles)
      : m_caseMesh(caseMesh),
        m_boundary(boundary),
        m_picking(picking),
        m_store(store),
        m_settings(settings),
        m_solverFiles(std::move(solverFiles)) {}

  // Asks before writing a file of no strings; silent when the file cannot be written.
  // 1 when the .nsg and the solver boundary files were written, 0 when one of them could not
  // be, -1 when nothing was to be written (no boundary group, or No to the question).
  int SaveNodeStringFile(const std::string& path);
  // 0 when the file cannot be opened or does not fit the mesh (nothing changes), else 1.
  int LoadNodeStringFile(const std::string& path);

 private:
  CCaseMesh& m_caseMesh;
  CBoundaryState& m_boundary;
  CNodeStringPicking& m_picking;
  CCaseDataList* m_store;
  NodeStringFileSettings m_settings;
  CSolverBoundaryWriter m_solverFiles;
};
