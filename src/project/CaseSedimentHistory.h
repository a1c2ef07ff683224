#pragma once
// The case's 2D sediment history (.sed), played in step with the flow history (.his) of the
// same run beside it. Opening checks the bed file beside the history, the history's own header
// against that bed and the companion flow history, then reads the bed, scans the sediment
// history once for its ranges and puts its first record into the sediment variables; a frame
// is one record of each history read at its own offset, or the sediment record written as a
// sediment results file.
//
// Made on the stack by the project's forwards, over what the project holds.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "project/HistoryStreams.h"

class CCaseDataList;
class CCaseMesh;
class CModelParameterSet;
class CSedimentHistoryLayout;
class CVariable;

class CCaseSedimentHistory {
 public:
  static constexpr const char* kRefusal = "Fail to load sediment history file !";
  static constexpr const char* kFileErrorCaption = "QOVA_GUI-File Error";

  CCaseSedimentHistory(CCaseMesh& caseMesh, CCaseDataList* store, CHistoryStreams& histories,
                       const CModelParameterSet* parameters);

  // 1 when the first record holds every active node of an ni x nj mesh (the current one) at its
  // own linear index; its time, transport mode, L and C then become the project's.
  int CheckSedimentHistoryMesh(int ni, int nj, const std::string& path);
  // 1 when opened; 0 after the refusal (no bed file beside it or one without entries, a history
  // shorter than one record or whose L or C are not the bed's, no companion flow history
  // holding a whole record) with nothing changed, or after the bed's own refusal. loadBed
  // reads the bed file into the case (1 when taken).
  int OpenSedimentHistory(const std::string& path,
                          const std::function<int(const std::string&)>& loadBed);
  // 1 when the frame of both histories was shown, or the sediment frame written; 0 for a frame
  // either history does not hold whole (nothing changes) or a file that could not be written.
  int ReadSedimentHistoryFrame(const HistoryFrameRequest& request);
  // Every whole frame after the count of them; 0 after "QOVA_GUI-File Save Error".
  int ExportSedimentHistoryAsText(const std::string& outFile);

 private:
  // The sediment variables and the components of the three fields.
  struct Targets {
    std::array<CVariable*, 5> variables{};
    std::vector<CVariable*> composition, bedLoad, suspendedLoad;
  };
  // The five variables and the three fields of `classes` components, in the variable and
  // bed-component tables, with the time. Added, a variable of that name and id stays with its
  // ranges emptied; looked up (a frame), it keeps its ranges.
  Targets MakeTargets(int classes, double time, bool lookUp = false);
  // The sediment record into the targets; returns the ranges of the five variables and of the
  // components (composition, bed load, suspended load), widened as SetValue would.
  std::vector<std::array<double, 2>> Store(const std::uint8_t* record,
                                           const CSedimentHistoryLayout& layout,
                                           const Targets& targets, bool write);
  // The flow record of the frame into the flow variables, as the sediment history shows it.
  void StoreFlow(const std::uint8_t* record, const std::vector<std::uint32_t>& active);

  CCaseMesh& m_caseMesh;
  CCaseDataList* m_store;
  CHistoryStreams& m_histories;
  const CModelParameterSet* m_parameters;
};
