#pragma once
// What the water-quality Simulation Options page edits: the simulation cycle (DO or
// eutrophication) with the kinetics choices of each cycle, and how many frames of the case's
// flow history the run uses. The cycle and its level or option decide which of the eight
// constituents take part and how (DeriveConstituents). A store that changes the number of
// constituents in the run while the case already has results asks first; No leaves the record
// as it was and the page as it was opened.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"
#include "formats/WaterQualityParameterFiles.h"

class CGlobalSettings;
class CModelParameterSet;

// The page's lists, in the order the page fills them.
enum WqOptionList {
  kSimulationCycleList,
  kImplementationLevelList,
  kSodList,
  kReaerationList,
  kKineticsModelList,
  kEutrophicationOptionList,
  kDiffusiveFluxList,
};
constexpr int kWqOptionListCount = 7;

// The frame edits of the "Flow History" group, in the order the page reads them.
enum WqOptionEdit { kFrameCountEdit, kStartFrameTimeEdit, kEndFrameTimeEdit };
constexpr int kWqOptionEditCount = 3;

struct WqOptionControl {
  int id;
  const char* label;
  const char* group;  // the group box the control sits in
};

inline constexpr const char* kSelectCycleGroupTitle = "Select Simulation Cycle";
inline constexpr const char* kDoCycleGroupTitle = "DO Cycle";
inline constexpr const char* kEutrophicationGroupTitle = "Eutrophication Cycle";
inline constexpr const char* kFlowHistoryGroupTitle = "Flow History";

const std::array<WqOptionControl, kWqOptionListCount>& WqOptionLists();
const std::array<WqOptionControl, kWqOptionEditCount>& WqOptionEdits();
// The entries of each list, as spelt.
const std::vector<const char*>& WqOptionEntries(WqOptionList list);

// The question asked before a store that may not suit the case's results.
inline constexpr const char* kWqOptionWarningCaption = "QOVA-GUI-WARNING";
inline constexpr const char* kWqOptionWarningText =
    "WARNING: \nYou changed simulation options which may not be compatiable with your current "
    "water quality results! \nDo you want to save your changes?";

// The initial concentrations, one per constituent in the run, packed in constituent order.
inline constexpr const char* kInitialConcentrationSeries = "WQINICON";

using WqOptionRefusal = EditRefusal<WqOptionEdit>;

// What a store did: the choices went into the record, or the user kept the record's and the
// page went back to them.
enum class WqOptionStore { kCommitted, kReverted };

class CWqOptionValues {
 public:
  // The defaults of a new parameter set, until Load.
  int simulationCycle = 1;
  int doLevel = 1;
  int sodOption = 2;
  int reaerationOption = 1;
  int kineticsModel = 1;
  int eutrophicationOption = 1;
  int diffusiveFluxOption = 1;
  int frameCount = 0;
  double startFrameTime = 0.0;
  double endFrameTime = 0.0;
  // The frame count found on entry: no store goes above it.
  int maximumFrameCount = 0;
  ConstituentArray roles = {};
  ConstituentArray levels = {};

  // Which lists can be used. The SOD and diffusive-flux lists and the two frame times never can;
  // the frame count always can.
  bool doCycleListsEnabled = true;
  bool eutrophicationListsEnabled = true;

  // On entry: the record's choices and frames, the frame count as the maximum, the enabling rule
  // and the constituents derived.
  void Load(const CModelParameterSet& record);

  // The entry each list shows; -1 where no entry names the value.
  int ShownIndex(WqOptionList list) const;
  bool IsListEnabled(WqOptionList list) const;
  bool IsEditEnabled(WqOptionEdit edit) const { return edit == kFrameCountEdit; }

  // A pick from a list; the page then counts as modified. Only the cycle changes the enabling.
  void Select(WqOptionList list, int index);

  // The constituents of the page's choices, and how many take part (role not 0).
  int DeriveConstituents();

  std::array<std::string, kWqOptionEditCount> EditTexts() const;
  // Only the frame count is read back: the times are shown, never edited or stored.
  std::optional<WqOptionRefusal> ReadEdits(
      const std::array<std::string, kWqOptionEditCount>& texts);

  // The page's store. S, the settings' count of simulated constituents, is set to the page's
  // count n only while it is 0. Otherwise a different n in a case with a flow history or
  // water-quality results asks first (caption kWqOptionWarningCaption, Yes and No); No reverts.
  WqOptionStore Store(CModelParameterSet& record, CGlobalSettings* settings);
  // The choices, the count in the run, the clamped frame count and the constituents into the
  // record; the initial concentrations follow their constituents.
  void Commit(CModelParameterSet& record);
  // The record's choices and frames again (the maximum stays the one of entry).
  void Revert(const CModelParameterSet& record);
  // Below 1, or above the maximum: the maximum.
  int ClampedFrameCount() const;

 private:
  void CopyFrom(const CModelParameterSet& record);
  void ApplyEnablingRule();
};

// The initial concentrations packed for `to` from their packing for `from`: each constituent in
// both runs keeps its value, one that joins starts at 0, the places after the run are 0. A
// packing of no constituent (roles never derived) belongs to nobody and is kept as it is.
std::array<double, SWaterQualityParameters::kConstituentCount> RepackInitialConcentrations(
    const std::array<double, SWaterQualityParameters::kConstituentCount>& packed,
    const ConstituentArray& from, const ConstituentArray& to);
