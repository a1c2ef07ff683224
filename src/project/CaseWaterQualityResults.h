#pragma once
// The case's water-quality results (.wq_mdw) and history (.wq_his1). The eight constituents
// live in the main data set as variables 30 to 37 and in those entries of the variable table.
// A history frame is one record of the water-quality history read at its own offset, shown
// with the flow record of the same frame when the case's flow history (.his) beside it was
// opened with it.
//
// Made on the stack by the project's forwards, over what the project holds.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "project/HistoryStreams.h"

class CCaseDataList;
class CCaseMesh;
class CModelParameterSet;
class CVariable;

struct WaterQualityVariable {
  const char* name;
  int id;
};

// By constituent number less one.
inline constexpr std::array<WaterQualityVariable, 8> kWaterQualityVariables = {{
    {"Ammonia Nitrogen (NH3)", 30},
    {"Nitrate Nitrogen (NO3)", 31},
    {"Inorganic Phosphorus (PO4)", 32},
    {"Phytoplankton (PHYTO)", 33},
    {"Carbonaceous BOD (CBOD)", 34},
    {"Dissolved Oxygen (DO)", 35},
    {"Organic Nitrogen (ON)", 36},
    {"Organic Phosphorus (OP)", 37},
}};

class CCaseWaterQualityResults {
 public:
  static constexpr const char* kHistoryRefusal = "Failed to load the water quality history file !";
  static constexpr const char* kFileErrorCaption = "QOVA_GUI-File Error";

  CCaseWaterQualityResults(CCaseMesh& caseMesh, CCaseDataList* store, CHistoryStreams& histories,
                           CModelParameterSet* parameters);

  // Reads the whole file before anything changes; 1 when loaded (the water-quality state
  // becomes 1), 0 after "Fail to load water quality results file !" with everything as it was.
  int LoadWaterQualityResults(const std::string& path, const std::string& dataSetName);
  // 1 when written; 0 (the old file kept) when a constituent variable is missing or the file
  // could not be written.
  int SaveWaterQualityResults(const std::string& path);
  // 1 when opened: the constituents hold frame 1, their value and third ranges span the whole
  // history. The flow history beside it opens with it when it fits the mesh. 0 after the
  // refusal (no whole first record, numbers outside 1 to 8 or repeated, no constituent count
  // that fits) with nothing changed.
  int OpenWaterQualityHistory(const std::string& path);
  // 1 when the frame was shown (and written, in write mode); 0 for a frame either stream does
  // not hold whole or whose numbers are not the first record's (nothing changes), or a frame
  // file that could not be written.
  int ReadWaterQualityHistoryFrame(const HistoryFrameRequest& request);
  // Every whole frame after the count of them; 0 after "QOVA_GUI-File Save Error".
  int ExportWaterQualityHistoryAsText(const std::string& outFile);

 private:
  using Targets = std::array<CVariable*, 8>;
  // The eight variables in their table entries: added, one of that name and id with a value
  // per node stays with its ranges emptied; looked up, it keeps them. Null without a mesh.
  Targets MakeVariables(bool lookUp);
  // M of the history: the settings' count when the first record checks out with it, else the
  // count of the run's options beside it when that does; 0 when neither fits.
  int ConstituentCount(const std::string& path, std::size_t activeNodes);
  // The case's flow history that plays with this one, when it is the one open.
  bool FlowPlaysAlong(const HistoryStream& quality) const;

  CCaseMesh& m_caseMesh;
  CCaseDataList* m_store;
  CHistoryStreams& m_histories;
  CModelParameterSet* m_parameters;
};
