#pragma once
// The case's cohesive sediment results (.cs_mdw with the bed ids .id_bed beside them) and
// history. "Cohesive Total Concentration" (variable 47) and five fields: the C fractional
// concentrations, the thickness, dry density and bed shear strength of each of the settings'
// L cohesive bed layers, and the L x C layer class fractions; the bed ids are variables 44 and
// 45. Fields kept from an earlier read with other counts give way to fields of the new ones.
//
// Made on the stack by the project's forwards, over what the project holds.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "project/HistoryStreams.h"

class CCaseDataList;
class CCaseMesh;
class CModelParameterSet;
class CVariable;
struct CohesiveBedIds;
struct CohesiveResultsContent;

class CCaseCohesiveResults {
 public:
  static constexpr const char* kHistoryRefusal = "Failed to load the cohesive history file !";
  static constexpr const char* kFileErrorCaption = "QOVA_GUI-File Error";
  static constexpr const char* kTotalConcentration = "Cohesive Total Concentration";

  CCaseCohesiveResults(CCaseMesh& caseMesh, CCaseDataList* store, CHistoryStreams& histories,
                       CModelParameterSet* parameters);

  // 1 when the ids were read; 0 with nothing changed when the file cannot be opened (silently)
  // or taken (after "Fail to load cohesive results file !").
  int LoadCohesiveBedIds(const std::string& path);
  // 1 when written; 0 when an id variable is missing or the file could not be written.
  int SaveCohesiveBedIds(const std::string& path);
  // Reads the results and the ids beside them whole before anything changes; 1 when loaded,
  // 0 silently for a file that cannot be opened, or after the refusal of either file.
  int LoadCohesiveResults(const std::string& path);
  // 1 when written, with the ids beside them when there are any; 0 (the old file kept) when a
  // quantity is missing or a file could not be written.
  int SaveCohesiveResults(const std::string& path);
  // 1 when opened, the quantities holding frame 1 with ranges over every frame; 0 after the
  // refusal (no whole first record, a negative class count, ids beside it that cannot be
  // taken) with nothing changed.
  int OpenCohesiveHistory(const std::string& path);
  // 1 when the frame was shown or written; 0 for a frame outside the history or of another
  // class count (nothing changes) or a frame file that could not be written.
  int ReadCohesiveHistoryFrame(const HistoryFrameRequest& request);

 private:
  struct Targets {
    CVariable* total = nullptr;
    // Fractional concentration (C), thickness, dry density, shear strength (L each), layer
    // class fractions (L x C).
    std::array<std::vector<CVariable*>, 5> fields;
  };
  // The variable and fields of these counts with the time and the components' names: kept
  // when they fit, else made anew; fresh, their ranges start empty.
  Targets MakeTargets(int classes, int layers, double time, bool fresh);
  void CommitIds(const CohesiveBedIds& ids);
  // 1 written, 0 no id variables, -1 not written.
  int WriteIds(const std::string& path);

  CCaseMesh& m_caseMesh;
  CCaseDataList* m_store;
  CHistoryStreams& m_histories;
  CModelParameterSet* m_parameters;
};
