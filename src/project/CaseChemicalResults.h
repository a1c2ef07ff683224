#pragma once
// The case's chemical results (.ch_mdw) and history (.ch_his): six variables (38 to 43, in
// those entries of the variable table) and three fields of one component per chemical bed
// layer of the settings (L). Each node's layers beyond its own count hold 0; the two bed
// fractions hold the node's last layer. The chemical history plays on its own; every range it
// gathers starts from 0.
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
struct ChemicalResultsContent;

class CCaseChemicalResults {
 public:
  static constexpr const char* kHistoryRefusal = "Failed to load the chemical history file !";
  static constexpr const char* kFileErrorCaption = "QOVA_GUI-File Error";
  static constexpr const char* kWaterConcentration = "Concentration in mg/l (water)";

  CCaseChemicalResults(CCaseMesh& caseMesh, CCaseDataList* store, CHistoryStreams& histories,
                       CModelParameterSet* parameters);

  // 1 when loaded (the chemical state becomes 1). 0 with nothing changed: silently for a file
  // that cannot be opened or whose header is refused, after "Fail to load chemical results
  // file !" for a body that cannot be taken.
  int LoadChemicalResults(const std::string& path, const std::string& dataSetName);
  // 1 when written; 0 (the old file kept) when a quantity is missing or the write failed.
  int SaveChemicalResults(const std::string& path);
  // 1 when opened, the quantities holding frame 1; 0 after the refusal (no whole first
  // record, a node of more layers than L) with nothing changed.
  int OpenChemicalHistory(const std::string& path);
  // 1 when the frame was shown (and written, in write mode); 0 for a frame outside the
  // history or of other layer counts than the first (nothing changes) or a file not written.
  int ReadChemicalHistoryFrame(const HistoryFrameRequest& request);
  // Every whole frame after the count of them; 0 after "QOVA_GUI-File Save Error".
  int ExportChemicalHistoryAsText(const std::string& outFile);

 private:
  // The six variables, then the components of the mg/l, mg/kg and mg/l/s fields.
  struct Targets {
    std::array<CVariable*, 6> variables{};
    std::array<std::vector<CVariable*>, 3> fields;
    bool Whole(int layers) const;
  };
  // Removed and made anew (every value 0) with the time and the components' names and source
  // name; or, looked up, the ones there (made anew when one is missing or of another size).
  Targets MakeTargets(bool lookUp, double time, const std::string& sourceName);
  // Puts the content's (or record's) nodes into the targets; the ranges of the slots (the six
  // variables, then L components of each field), each from 0.
  std::vector<std::array<double, 2>> Store(const ChemicalResultsContent& content,
                                           const std::vector<std::uint32_t>& active,
                                           const Targets* targets) const;
  int Layers() const;

  CCaseMesh& m_caseMesh;
  CCaseDataList* m_store;
  CHistoryStreams& m_histories;
  CModelParameterSet* m_parameters;
};
