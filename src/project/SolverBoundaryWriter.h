#pragma once
// The solver's boundary input files of the case, assembled from the inlet and outlet strings
// of the main boundary group and the series files they name. Every series file is read and
// checked before anything is written, so that a missing or short one leaves the old files.
// Made on the stack for one call.

#include <string>
#include <utility>

class CBoundaryState;
class CCaseDataList;
class CModelParameterSet;
class CNodeStringPicking;

class CSolverBoundaryWriter {
 public:
  // projectName: the file name of the project base path, which names the six files.
  // parameters: their size classes head the sediment files when the case has no .sgp.
  CSolverBoundaryWriter(CCaseDataList* store, CNodeStringPicking& picking, CBoundaryState& boundary,
                        const CModelParameterSet& parameters, std::string projectName)
      : m_store(store),
        m_picking(picking),
        m_boundary(boundary),
        m_parameters(parameters),
        m_projectName(std::move(projectName)) {}

  // .bnd, .hyd, .rat, .bdl, .ssl and .sd_tdl in the folder of path; 1 when all six were
  // written, 0 after a message (the old files stay).
  int WriteSolverBoundaryFiles(const std::string& path);

 private:
  CCaseDataList* m_store;
  CNodeStringPicking& m_picking;
  CBoundaryState& m_boundary;
  const CModelParameterSet& m_parameters;
  std::string m_projectName;
};
