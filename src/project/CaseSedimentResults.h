#pragma once
// The 2D sediment results of the case's mesh: a final (.sdm) or intermediate (.mds) results
// file, with the bed file beside it, read into the sediment variables and fields of the main
// data set, and written from them. Made on the stack by the project's forwards, which show the
// wait cursor over a load and build the Variable View's tree again after it.

#include <functional>
#include <string>

class CCaseDataList;
class CCaseMesh;
class CDataSet;
class CMeshBlock;
class CModelParameterSet;
struct SedimentResultsContent;

class CCaseSedimentResults {
 public:
  // parameters: the project's model parameter set, null when it has none.
  CCaseSedimentResults(CCaseMesh& caseMesh, CCaseDataList* store,
                       const CModelParameterSet* parameters = nullptr);

  // 1 when loaded; 0 after "Fail to load sediment history file !" with the data set, the header
  // values and the transport mode as they were. A file is refused before its bed is read:
  // loadBed reads the bed file beside the results into the case (1 when it was taken) once the
  // results are known to fit it.
  int LoadSedimentResults(const std::string& path,
                          const std::function<int(const std::string&)>& loadBed);
  // reset 0 writes the whole file from the mesh block and data set named baseName (they become
  // the current ones); otherwise only the time of the existing file becomes zero. 1 when
  // written; 0 when nothing could be written or something the file needs is missing (the old
  // file is kept).
  int SaveSedimentResults(const std::string& path, const std::string& baseName, int reset);

 private:
  // The sediment variables and fields made anew from the staged file, in the variable and
  // bed-component tables.
  void Commit(const SedimentResultsContent& results);
  int WriteFullFile(const std::string& path, const std::string& baseName);

  CCaseMesh& m_caseMesh;
  CCaseDataList* m_store;
  const CModelParameterSet* m_parameters;
};
