#pragma once
// What the parameter sheet does in each of its modes: which pages it makes, in which order they
// show as tabs and are stored by OK, which files Apply and OK write, and which pages are
// rebuilt after Apply stored the page they depend on.

#include <vector>

// The sheet's page slots, in the order the sheet keeps them.
enum class ParameterPageId {
  kSimulation,      // "Simulation Parameters"
  kBedRoughness,    // "Bed Roughness"
  kGeneral,         // "Advanced"
  kWind,            // "Wind"
  k3D,              // "3D Parameters"
  kSizeClass,       // "Sediment Size Classes"
  kSedTransport,    // "Sediment Transport"
  kSediment,        // "Sediment"
  kBedSample,       // "Bed Samples"
  kBankErosion,     // "Bank Erosion"
  kSedBCFile,       // "Boundary Condition File"
  kWqOption,        // "Simulation Options"
  kWqConstant,      // "Constants"
  kWqIC,            // "Initial Concentration"
  kWqDif,           // "Diffusivity"
  kWqClimateTemp,   // "Climate and Temperature"
  kWqProfile,       // "Profiles"
  kChOpt,           // "Options"
  kChDif,           // "Dispersion"
  kChPmt,           // "Parameters"
  kChIni,           // "Initial Conditions"
  kCohesiveSample,  // "Cohesive Bed Samples"
  kCohesiveConsld,  // "Consolidation"
  kCohesivePmt,     // "Parameters"
};
constexpr int kParameterPageSlots = 24;

// The sheet's modes, as the commands pass them.
enum ParameterSheetMode {
  kFlowMode = 0,
  kSedimentMode = 1,
  kWaterQualityMode = 2,
  kChemicalMode = 3,
  kCohesiveMode = 4,
  k3DFlowMode = 5,
};

// The writers of the parameter set that a sheet runs, each named after its member.
enum class ParameterWriter {
  kWriteFlowParameters,
  kWriteAll,  // with flag 0: every flow, 3D, wind and sediment file
  kWriteWindParameters,
  kWriteSedimentParameters,
  kWrite3DParameters,
  kWriteWaterQualityFiles,
  kWriteChemicalFiles,
  kWriteCohesiveFiles,
};

struct ParameterSheetPlan {
  std::vector<ParameterPageId> built;  // made by the sheet, in slot order
  std::vector<ParameterPageId> tabs;   // added, in tab order; the first is shown first
  std::vector<ParameterPageId> storeOrder;
  std::vector<ParameterWriter> applyWriters;
  std::vector<ParameterWriter> okWriters;
};

// The plan of modes 0 to 5; any other mode has an empty plan.
const ParameterSheetPlan& SheetPlanOf(int mode);
// The order in which Apply looks for the active page among the pages the sheet shows.
const std::vector<ParameterPageId>& ApplySearchOrder();
// The pages Apply rebuilds, when the sheet made them, after it stored `stored`.
const std::vector<ParameterPageId>& PagesRefreshedAfter(ParameterPageId stored);
// The caption of the page's tab.
const char* TabTitleOf(ParameterPageId page);
