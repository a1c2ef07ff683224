// The project's water-quality, chemical and cohesive results and histories: one-line forwards
// to the work classes over what the project holds.

#include "project/CaseChemicalResults.h"
#include "project/CaseCohesiveResults.h"
#include "project/CaseWaterQualityResults.h"
#include "project/Project.h"

namespace {

// Turns a project call on these results into one call on a work object built just for it. Make
// hands the object the case mesh, the data store, the history streams and the model parameters,
// which stay with the project, and the calling method returns the object's int unchanged. The
// object is a temporary that dies with the return statement, so what must last from opening a
// history to reading its frames cannot be kept in it. A further work class fits here if its
// constructor takes these four arguments in this order.
template <typename Work>
Work Make(CCaseMesh& caseMesh, CCaseDataList* store, CHistoryStreams& histories,
          CModelParameterSet* parameters) {
  return Work(caseMesh, store, histories, parameters);
}

}  // namespace

// The raw pointer from get() only lends the parameter set: the project stays its owner, and the
// pointer is null while the project holds no set.
int CProject::LoadWaterQualityResults(const std::string& path, const std::string& dataSetName) {
  return Make<CCaseWaterQualityResults>(m_caseMesh, m_pDataStore, m_histories,
                                        m_pModelParameters.get())
      .LoadWaterQualityResults(path, dataSetName);
}

int CProject::SaveWaterQualityResults(const std::string& path) {
  return Make<CCaseWaterQualityResults>(m_caseMesh, m_pDataStore, m_histories,
                                        m_pModelParameters.get())
      .SaveWaterQualityResults(path);
}

// The stream set goes in by reference, so what the temporary changes in it is still there for a
// later frame request.
int CProject::OpenWaterQualityHistory(const std::string& path) {
  return Make<CCaseWaterQualityResults>(m_caseMesh, m_pDataStore, m_histories,
                                        m_pModelParameters.get())
      .OpenWaterQualityHistory(path);
}

// Runs on a new object, which shares the project's members with the one that opened the history
// but none of that object's own state.
int CProject::ReadWaterQualityHistoryFrame(const HistoryFrameRequest& request) {
  return Make<CCaseWaterQualityResults>(m_caseMesh, m_pDataStore, m_histories,
                                        m_pModelParameters.get())
      .ReadWaterQualityHistoryFrame(request);
}

int CProject::ExportWaterQualityHistoryAsText(const std::string& outFile) {
  return Make<CCaseWaterQualityResults>(m_caseMesh, m_pDataStore, m_histories,
                                        m_pModelParameters.get())
      .ExportWaterQualityHistoryAsText(outFile);
}

// Only the template argument tells these forwards from the water-quality ones; the four arguments
// stay the same.
int CProject::LoadChemicalResults(const std::string& path, const std::string& dataSetName) {
  return Make<CCaseChemicalResults>(m_caseMesh, m_pDataStore, m_histories, m_pModelParameters.get())
      .LoadChemicalResults(path, dataSetName);
}

int CProject::SaveChemicalResults(const std::string& path) {
  return Make<CCaseChemicalResults>(m_caseMesh, m_pDataStore, m_histories, m_pModelParameters.get())
      .SaveChemicalResults(path);
}

int CProject::OpenChemicalHistory(const std::string& path) {
  return Make<CCaseChemicalResults>(m_caseMesh, m_pDataStore, m_histories, m_pModelParameters.get())
      .OpenChemicalHistory(path);
}

int CProject::ReadChemicalHistoryFrame(const HistoryFrameRequest& request) {
  return Make<CCaseChemicalResults>(m_caseMesh, m_pDataStore, m_histories, m_pModelParameters.get())
      .ReadChemicalHistoryFrame(request);
}

int CProject::ExportChemicalHistoryAsText(const std::string& outFile) {
  return Make<CCaseChemicalResults>(m_caseMesh, m_pDataStore, m_histories, m_pModelParameters.get())
      .ExportChemicalHistoryAsText(outFile);
}

// Bed ids go through the same work class as the cohesive results and histories, so a change to its
// constructor touches all of these forwards.
int CProject::LoadCohesiveBedIds(const std::string& path) {
  return Make<CCaseCohesiveResults>(m_caseMesh, m_pDataStore, m_histories, m_pModelParameters.get())
      .LoadCohesiveBedIds(path);
}

int CProject::SaveCohesiveBedIds(const std::string& path) {
  return Make<CCaseCohesiveResults>(m_caseMesh, m_pDataStore, m_histories, m_pModelParameters.get())
      .SaveCohesiveBedIds(path);
}

int CProject::LoadCohesiveResults(const std::string& path) {
  return Make<CCaseCohesiveResults>(m_caseMesh, m_pDataStore, m_histories, m_pModelParameters.get())
      .LoadCohesiveResults(path);
}

int CProject::SaveCohesiveResults(const std::string& path) {
  return Make<CCaseCohesiveResults>(m_caseMesh, m_pDataStore, m_histories, m_pModelParameters.get())
      .SaveCohesiveResults(path);
}

int CProject::OpenCohesiveHistory(const std::string& path) {
  return Make<CCaseCohesiveResults>(m_caseMesh, m_pDataStore, m_histories, m_pModelParameters.get())
      .OpenCohesiveHistory(path);
}

int CProject::ReadCohesiveHistoryFrame(const HistoryFrameRequest& request) {
  return Make<CCaseCohesiveResults>(m_caseMesh, m_pDataStore, m_histories, m_pModelParameters.get())
      .ReadCohesiveHistoryFrame(request);
}
