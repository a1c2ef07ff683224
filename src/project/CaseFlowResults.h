#pragma once
// The 2D flow results of the case's mesh: a final (.flw) or intermediate (.mdw) results file
// read into the flow variables of the main data set and the bed elevation of the mesh nodes,
// and written from them. Made on the stack by the project's forwards.

#include <cstdint>
#include <string>
#include <vector>

#include "model/Variable.h"

class CCaseDataList;
class CCaseMesh;
class CDataSet;
class CMeshBlock;
struct FlowResultsContent;

class CCaseFlowResults {
 public:
  CCaseFlowResults(CCaseMesh& caseMesh, CCaseDataList* store);

  // Reads the whole file before anything changes; 1 when loaded, 0 after "Fail to load flow
  // results file !" with the variables, the node elevations and the header values as they were.
  // dataSetName becomes the data-set name.
  int LoadFlowResults(const std::string& path, const std::string& dataSetName);
  // resetFlag 0 writes the flow variables of the mesh block and data set named meshName (they
  // become the current ones); otherwise only the two header times of the existing file become
  // zero. 1 when written; 0 when nothing could be written (the old file is kept).
  int SaveFlowResults(const std::string& path, const std::string& meshName, int resetFlag);

 private:
  // The file's values become the flow variables, the table's entries and the nodes' z.
  // fresh: arrays for the values the file does not hold, beyond those of the replaced variables.
  void Commit(FlowResultsContent& flow, const std::vector<std::uint8_t>& wet,
              std::vector<CVariable::Values> fresh);
  // How many arrays of the values the file does not hold the replaced variables cannot give.
  int FreshArraysNeeded(const CDataSet& data, std::size_t count) const;
  // The value arrays of the flow variables about to be replaced, for the new ones to fill.
  std::vector<CVariable::Values> TakeReplacedValues(CDataSet& data, std::size_t count);
  int WriteAll(const std::string& path, const std::string& meshName);

  CCaseMesh& m_caseMesh;
  CCaseDataList* m_store;
};
