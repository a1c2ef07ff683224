#pragma once
// What the Sediment Transport page edits: the transport mode and capacity formula, whether the
// bed changes slowly under a steady flow or fast under an unsteady one, how the adaptation
// length of the bed load and the adaptation factor of the suspended load are taken, and the
// Schmidt number. The seven cohesive settings ride along unseen and survive a store only in the
// cohesive mode, which no list entry offers (only a file brings it).

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"

class CModelParameterSet;

// The transport modes as the record codes them; the mode list's entry is the code less 3. The
// cohesive mode (kCohesiveTransportMode) has no entry.
constexpr int kBedAndSuspendedLoadMode = 3;
constexpr int kBedLoadMode = 4;
constexpr int kSuspendedLoadMode = 5;
// The formula list's entry is the formula's code less 3.
constexpr int kFirstFormulaCode = 3;

// The adaptation length: specified, the average grid length, 7.3 of the average dune length.
constexpr int kSpecifiedLengthOption = 1;
constexpr int kGridLengthOption = 2;
constexpr int kDuneLengthOption = 3;
// The adaptation factor: specified, or after Armanini and di Silvio.
constexpr int kSpecifiedFactorOption = 1;
constexpr int kArmaniniFactorOption = 2;

constexpr int kSteadyFlowChoice = 0;
constexpr int kUnsteadyFlowChoice = 1;

// What the cohesive settings become outside the cohesive mode.
inline constexpr std::array<double, 7> kCohesiveSettingsReset = {10.0, 1.5, 4.0, 0.0001,
                                                                 1.0,  0.5, 0.0};

struct SedTransportControl {
  int id;
  const char* label;
};
inline constexpr SedTransportControl kTransportModeList{1281, "Transport Mode"};
inline constexpr SedTransportControl kCapacityFormulaList{1613, "Transport Capacity Formula"};
inline constexpr SedTransportControl kSteadyFlowRadio{1491, "Slow Bed Change with Steady Flow"};
inline constexpr SedTransportControl kUnsteadyFlowRadio{1492, "Fast Bed Change with Unsteady Flow"};
inline constexpr SedTransportControl kGridLengthRadio{1286, "Set as average grid length"};
inline constexpr SedTransportControl kDuneLengthRadio{1287, "Set as 7.3 of average dune length"};
inline constexpr SedTransportControl kSpecifyLengthRadio{1288, "Specify adaptation length"};
inline constexpr SedTransportControl kArmaniniFactorRadio{1283,
                                                          "Based on Armanini and di Silvio (1988)"};
inline constexpr SedTransportControl kSpecifyFactorRadio{1284, "Specify adaptation factor"};

inline constexpr const char* kSimulationModeGroupTitle = "Sediment Simulation Mode";
inline constexpr const char* kAdaptationLengthGroupTitle = "Adaptation Length for Bedload";
inline constexpr const char* kAdaptationFactorGroupTitle = "Adaptation Factor for Suspended Load";
inline constexpr const char* kDiffusivityGroupTitle = "Diffusivity";

// The edits in the order the page reads them. The two adaptation edits stand beside their
// radio buttons with no label of their own; their names are accessible names only.
enum SedTransportEdit { kAdaptationLengthEdit, kAdaptationFactorEdit, kSchmidtNumberEdit };
constexpr int kSedTransportEditCount = 3;
const std::array<SedTransportControl, kSedTransportEditCount>& SedTransportEdits();

constexpr double kSchmidtNumberMinimum = 0.0;
constexpr double kSchmidtNumberMaximum = 1e10;

const std::array<const char*, 3>& TransportModeEntries();
const std::array<const char*, 4>& TransportFormulaEntries();

using SedTransportRefusal = EditRefusal<SedTransportEdit>;

class CSedTransportPmtValues {
 public:
  int transportMode = 0;
  int formula = 0;
  int lengthOption = kGridLengthOption;
  int factorOption = kArmaniniFactorOption;
  double adaptationLength = 1.0;
  double adaptationFactor = 0.0001;
  double schmidtNumber = 0.5;
  std::array<double, 7> cohesiveSettings = kCohesiveSettingsReset;
  int steadyOrUnsteady = kSteadyFlowChoice;

  // What the controls show besides the values: the formula list's entry (-1: none), whether the
  // formula list and the steady/unsteady buttons can be used.
  int formulaIndex = -1;
  bool formulaEnabled = false;
  bool simulationModeEnabled = true;

  // Opening the page changes the record itself: the old mode codes 1 and 2 become 4 and 5, and a
  // quasi-steady flow takes the unsteady choice, which the user then cannot change.
  void Load(CModelParameterSet& record);
  // The adaptation values of an option that does not use them become 0, and the cohesive
  // settings are reset outside the cohesive mode, in the page as in the record.
  void Store(CModelParameterSet& record);

  // The enabled edits are taken all or none; a disabled edit keeps the value read with the
  // page and is not checked, since the user can neither see a refusal's focus there nor
  // correct it.
  std::optional<SedTransportRefusal> ReadEdits(
      const std::array<std::string, kSedTransportEditCount>& texts);
  std::array<std::string, kSedTransportEditCount> EditTexts() const;

  // The mode list's entry: -1 for a code it has no entry for.
  int ModeIndex() const;
  bool LengthEditEnabled() const { return lengthOption == kSpecifiedLengthOption; }
  bool FactorEditEnabled() const { return factorOption == kSpecifiedFactorOption; }
  // The Schmidt number is shown only: the solver takes it from its file.
  bool EditEnabled(SedTransportEdit edit) const;

  // The user's choices, after the page's handlers.
  void SelectTransportMode(int index);
  void SelectFormula(int index);
  void ChooseSteadyOrUnsteady(int choice) { steadyOrUnsteady = choice; }
  void ChooseLengthOption(int option) { lengthOption = option; }
  void ChooseFactorOption(int option) { factorOption = option; }
};
