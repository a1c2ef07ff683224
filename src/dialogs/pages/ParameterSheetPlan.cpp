/*
 * Holds the parameter sheet's modes as tables, so that the code running the sheet looks up pages
 * and writers instead of branching on the mode. SheetPlanOf picks a mode's plan by index, while
 * the other lookups work on single pages whatever the mode. The tables depend on the order of two
 * enumerations: plans follow ParameterSheetMode, and captions follow ParameterPageId.
 */
#include "dialogs/pages/ParameterSheetPlan.h"

#include <array>

namespace {

using P = ParameterPageId;
using W = ParameterWriter;

// Each plan fills its members by position: pages built, tabs, store order, Apply's writers, OK's
// writers. A page left out of the store order is not saved by OK even if it is built, and a tab
// should also stand in the built list. The two writer lists may differ: in the flow plan Apply
// also runs kWriteAll, which OK does not.
const std::array<ParameterSheetPlan, 6> kPlans = {{
    // Flow
    {{P::kSimulation, P::kBedRoughness, P::kGeneral, P::kWind},
     {P::kSimulation, P::kBedRoughness, P::kWind, P::kGeneral},
     {P::kGeneral, P::kSimulation, P::kWind, P::kBedRoughness},
     {W::kWriteFlowParameters, W::kWriteAll, W::kWriteWindParameters},
     {W::kWriteFlowParameters, W::kWriteWindParameters}},
    // Sediment: the bank-erosion page is made and given the record, but never shown or stored.
    {{P::kBedRoughness, P::kSizeClass, P::kSedTransport, P::kSediment, P::kBedSample,
      P::kBankErosion, P::kSedBCFile},
     {P::kSizeClass, P::kSedTransport, P::kSediment, P::kBedRoughness, P::kBedSample,
      P::kSedBCFile},
     {P::kSedTransport, P::kSediment, P::kSizeClass, P::kSedBCFile, P::kBedSample,
      P::kBedRoughness},
     {W::kWriteAll, W::kWriteSedimentParameters},
     {W::kWriteSedimentParameters}},
    // Water quality
    {{P::kWqOption, P::kWqConstant, P::kWqIC, P::kWqDif, P::kWqClimateTemp, P::kWqProfile},
     {P::kWqOption, P::kWqConstant, P::kWqIC, P::kWqClimateTemp, P::kWqProfile, P::kWqDif},
     {P::kWqOption, P::kWqConstant, P::kWqIC, P::kWqClimateTemp, P::kWqProfile, P::kWqDif},
     {W::kWriteWaterQualityFiles},
     {W::kWriteWaterQualityFiles}},
    // Chemicals: OK stores in another order than the tabs show.
    {{P::kChOpt, P::kChDif, P::kChPmt, P::kChIni},
     {P::kChOpt, P::kChDif, P::kChPmt, P::kChIni},
     {P::kChOpt, P::kChPmt, P::kChDif, P::kChIni},
     {W::kWriteChemicalFiles},
     {W::kWriteChemicalFiles}},
    // Cohesive sediment
    {{P::kSizeClass, P::kCohesiveSample, P::kCohesiveConsld, P::kCohesivePmt},
     {P::kSizeClass, P::kCohesiveSample, P::kCohesiveConsld, P::kCohesivePmt},
     {P::kSizeClass, P::kCohesiveSample, P::kCohesivePmt, P::kCohesiveConsld},
     {W::kWriteCohesiveFiles},
     {W::kWriteCohesiveFiles}},
    // 3D flow: no bed roughness. OK stores the Wind page last, so that what it shows is kept,
    // but writes no wind file.
    {{P::kSimulation, P::kGeneral, P::kWind, P::k3D},
     {P::kSimulation, P::k3D, P::kWind, P::kGeneral},
     {P::kGeneral, P::kSimulation, P::k3D, P::kWind},
     {W::kWriteFlowParameters, W::kWrite3DParameters},
     {W::kWriteFlowParameters, W::kWrite3DParameters}},
}};

// The plan for an unknown mode: its lists are empty, so walking them stores no page and runs no
// writer. It lives as long as the program, which lets SheetPlanOf return a reference to it.
const ParameterSheetPlan kNoPlan{};

}  // namespace

// Both bounds are tested before the cast, because a negative mode would turn into a huge index.
// Mode 5 gives the last plan; -1 and 6 give the empty one.
const ParameterSheetPlan& SheetPlanOf(int mode) {
  if (mode < 0 || mode >= static_cast<int>(kPlans.size())) return kNoPlan;
  return kPlans[static_cast<std::size_t>(mode)];
}

// A page missing here is not stored by Apply even when it is active. The bank-erosion page is the
// one slot left out; a new page that Apply should store has to be added.
const std::vector<ParameterPageId>& ApplySearchOrder() {
  static const std::vector<ParameterPageId> order = {
      P::kGeneral,   P::kSimulation,     P::k3D,          P::kSedTransport,   P::kSediment,
      P::kSizeClass, P::kCohesiveSample, P::kCohesivePmt, P::kCohesiveConsld, P::kSedBCFile,
      P::kBedSample, P::kWind,           P::kChOpt,       P::kChPmt,          P::kChDif,
      P::kChIni,     P::kWqOption,       P::kWqConstant,  P::kWqIC,           P::kWqClimateTemp,
      P::kWqProfile, P::kWqDif,          P::kBedRoughness};
  return order;
}

// The lists name dependants across modes, so the caller must skip pages its sheet did not make:
// after the size classes, the sediment sheet has the first two and the cohesive sheet the third.
const std::vector<ParameterPageId>& PagesRefreshedAfter(ParameterPageId stored) {
  static const std::vector<ParameterPageId> afterSizeClasses = {P::kSedBCFile, P::kBedSample,
                                                                P::kCohesiveSample};
  static const std::vector<ParameterPageId> afterWqOptions = {P::kWqIC};
  static const std::vector<ParameterPageId> none;
  if (stored == P::kSizeClass) return afterSizeClasses;
  if (stored == P::kWqOption) return afterWqOptions;
  return none;
}

// The titles follow the order of ParameterPageId, so a page inserted there needs its title at the
// same place. A title too few would leave a null pointer in the last slot. Captions are not
// unique: the chemical and the cohesive sheet each have a "Parameters" tab.
const char* TabTitleOf(ParameterPageId page) {
  static constexpr std::array<const char*, kParameterPageSlots> kTitles = {
      "Simulation Parameters",
      "Bed Roughness",
      "Advanced",
      "Wind",
      "3D Parameters",
      "Sediment Size Classes",
      "Sediment Transport",
      "Sediment",
      "Bed Samples",
      "Bank Erosion",
      "Boundary Condition File",
      "Simulation Options",
      "Constants",
      "Initial Concentration",
      "Diffusivity",
      "Climate and Temperature",
      "Profiles",
      "Options",
      "Dispersion",
      "Parameters",
      "Initial Conditions",
      "Cohesive Bed Samples",
      "Consolidation",
      "Parameters"};
  const int index = static_cast<int>(page);
  if (index < 0 || index >= kParameterPageSlots) return "";
  return kTitles[static_cast<std::size_t>(index)];
}
