#pragma once
// The boundary series of the inlets as the case keeps them: each string of the groups
// "CSBNDSTRING", "CHBNDSTRING" and "WQBNDSTRING" holds its series as variables of its data set,
// and the header values of the files are kept in the boundary state from reading to writing.
// A missing file is no error; a file that does not fit the mesh is refused with its message
// and changes nothing. Made on the stack for one call.

#include <string>
#include <utility>

class CBoundaryState;
class CCaseDataList;
class CCaseMesh;

class CBoundarySeriesFiles {
 public:
  // projectName: the file name of the project base path, which names the files the drivers
  // read and write.
  CBoundarySeriesFiles(const CCaseMesh& caseMesh, CBoundaryState& boundary, CCaseDataList* store,
                       std::string projectName)
      : m_caseMesh(caseMesh),
        m_boundary(boundary),
        m_store(store),
        m_projectName(std::move(projectName)) {}

  void LoadCohesiveBoundaryFile(const std::string& path);
  // 1 when the file was written; 0, the file untouched, without the group, its strings or a
  // series bound read before.
  int SaveCohesiveBoundaryFile(const std::string& path);
  void LoadChemicalBoundaryStrings(const std::string& path);
  int SaveChemicalBoundaryStrings(const std::string& path);
  // constituent 0 (NH3) to 7 (OP); any other does nothing.
  void LoadWaterQualityBoundaryFile(int constituent, const std::string& path);
  int SaveWaterQualityBoundaryFile(int constituent, const std::string& path);

  // The drivers take only the folder of `path` and name the files after the project.
  void LoadWaterQualityBoundaryFiles(const std::string& path);
  // 1 when all eight were written; all eight are tried.
  int SaveWaterQualityBoundaryFiles(const std::string& path);
  void LoadChemicalBoundaryFile(const std::string& path);
  int SaveChemicalBoundaryFile(const std::string& path);

 private:
  // <folder of path>/<project name><extension>
  std::string CaseFilePath(const std::string& path, const std::string& extension) const;

  const CCaseMesh& m_caseMesh;
  CBoundaryState& m_boundary;
  CCaseDataList* m_store;
  std::string m_projectName;
};
