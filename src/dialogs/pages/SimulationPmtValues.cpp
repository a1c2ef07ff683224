/*
 * Keeps the simulation page's values between the model record and the controls. Load turns record
 * codes into list positions and a quasi-steady flag, ReadEdit and ToggleQuasiSteady follow the
 * user, and Save checks the time step before Store turns everything back into codes. NumberOf and
 * IntegerOf link an edit to its member, so reading and showing a text share one mapping. Store
 * also passes the dry depth to the global settings when those exist.
 */
#include "dialogs/pages/SimulationPmtValues.h"

#include <cstdio>

#include "formats/ModelParameterSet.h"
#include "model/GlobalSettings.h"

namespace {

constexpr const char* kTimeStepCaption = "QOVA_GUI-Time Step";
constexpr const char* kTimeStepMessage = "The time step must be greater than 0.";

}  // namespace

const std::array<SimulationControlInfo, 14>& SimulationControls() {
  using Kind = SimulationControlKind;
  // SimulationControlOf uses the control's enum value as the position here, so the rows must stand
  // in the order of the enum.
  static const std::array<SimulationControlInfo, 14> controls = {{
      {SimulationControl::kSimulationTime, 1122, "Time Step", "Simulation time (s)",
       Kind::kNumberEdit},
      {SimulationControl::kTimeStep, 1123, "Time Step", "Time step (s)", Kind::kNumberEdit},
      {SimulationControl::kTotalTimeSteps, 1607, "Time Step", "Total Time Steps",
       Kind::kComputedText},
      {SimulationControl::kIntermediateFile, 1133, "Time Steps for Output ", "Intermediate File",
       Kind::kDigitsEdit},
      {SimulationControl::kHistoryFile, 1136, "Time Steps for Output ", "History File",
       Kind::kDigitsEdit},
      {SimulationControl::kMonitorPoints, 1135, "Time Steps for Output ", "Monitor Points",
       Kind::kDigitsEdit},
      {SimulationControl::kConvergence, 1134, "Time Steps for Output ", "Convergence",
       Kind::kDigitsEdit},
      {SimulationControl::kTurbulenceModel, 1342, "Turbulence", "Turbulence Model Option",
       Kind::kList},
      {SimulationControl::kViscosityCoefficient, 1125, "Turbulence",
       "Turbulent viscosity coefficient", Kind::kNumberEdit},
      {SimulationControl::kQuasiSteady, 1343, "Unsteady Flow Computation",
       "Compute as quasi steady flow", Kind::kCheckBox},
      {SimulationControl::kSteadySteps, 1344, "Unsteady Flow Computation",
       "Time Steps to reach steady state", Kind::kDigitsEdit},
      {SimulationControl::kWallSlipness, 1124, "Numerical", "Wall slipness coefficient",
       Kind::kNumberEdit},
      {SimulationControl::kDryDepth, 1229, "Numerical", "Depth to consider dry (m)",
       Kind::kNumberEdit},
      {SimulationControl::kIterationMethod, 1280, "Numerical", "Time Iteration Method",
       Kind::kCombo},
  }};
  return controls;
}

const SimulationControlInfo& SimulationControlOf(SimulationControl control) {
  return SimulationControls()[static_cast<std::size_t>(control)];
}

const std::array<TurbulenceChoice, 5>& TurbulenceChoices() {
  // The code is stored beside each text because it does not follow the position: entry 2 has code
  // 5 and entry 4 has code 7. TurbulenceIndexOfCode repeats this relation and must change along
  // with the table.
  static const std::array<TurbulenceChoice, 5> choices = {{
      {"Parabolic Eddy Viscosity Model", 1},
      {"Mixing Length Model", 2},
      {"K-Epsilon Model", 5},
      {"For Wind-Driven Flow", CModelParameterSet::kWindDrivenTurbulence},
      {"Smagorinski Model", 7},
  }};
  return choices;
}

int TurbulenceIndexOfCode(int code) {
  // The three codes out of list order; every other code c stands at c - 1, so an old file's 4
  // still opens on the wind-driven entry.
  switch (code) {
    // The general rule below would put code 5 at position 4, the Smagorinski entry.
    case 5:
      return 2;
    case CModelParameterSet::kWindDrivenTurbulence:
      return 3;
    case 7:
      return 4;
    default:
      break;
  }
  // Codes 1 and 2 give 0 and 1. An old 4 gives 3, and a later store writes the wind-driven entry's
  // present code in its place. Code 0 gives -1.
  const int index = code - 1;
  return index >= 0 && index < static_cast<int>(TurbulenceChoices().size()) ? index : -1;
}

int TurbulenceCodeOfIndex(int index) {
  // No selection becomes code 0, which TurbulenceIndexOfCode turns into -1 again.
  if (index < 0 || index >= static_cast<int>(TurbulenceChoices().size())) return 0;
  return TurbulenceChoices()[static_cast<std::size_t>(index)].code;
}

const std::array<const char*, 3>& IterationMethods() {
  static const std::array<const char*, 3> methods = {"Method 1", "Method 2", "Method 3"};
  return methods;
}

void CSimulationPmtValues::Load(const CModelParameterSet& record) {
  intermediateInterval = record.intermediateOutput;
  convergenceInterval = record.screenOutput;
  monitorInterval = record.monitorOutput;
  historyInterval = record.historyOutput;
  steadySteps = record.quasiSteadyOption;
  turbulenceIndex = TurbulenceIndexOfCode(record.turbulenceOption);
  // One record field holds both the flag and the count: 0 means off, any other value is the number
  // of steps.
  if (record.quasiSteadyOption != 0) {
    quasiSteadyState = 1;
  } else {
    quasiSteadyState = 0;
    // The 0 copied above is replaced so that the disabled edit starts with a count it may hold.
    steadySteps = kFewestSteadySteps;
  }
  simulationTime = record.simulationTime;
  timeStep = record.timeStep;
  wallCoefficient = record.wallCoefficient;
  viscosityCoefficient = record.viscosityCoefficient;
  dryDepth = record.criticalDepth;
  // The record counts methods from 1: method 1 gives entry 0, method 3 entry 2, while 0 and 4 give
  // -1.
  const int method = record.iterationMethod - 1;
  iterationIndex =
      method >= 0 && method < static_cast<int>(IterationMethods().size()) ? method : -1;
}

void CSimulationPmtValues::Store(CModelParameterSet& record) const {
  record.simulationTime = simulationTime;
  record.timeStep = timeStep;
  record.wallCoefficient = wallCoefficient;
  record.viscosityCoefficient = viscosityCoefficient;
  record.criticalDepth = dryDepth;
  // With no entry chosen, -1 + 1 stores 0, which Load reads as no entry again.
  record.iterationMethod = iterationIndex + 1;
  record.intermediateOutput = intermediateInterval;
  record.screenOutput = convergenceInterval;
  record.monitorOutput = monitorInterval;
  record.historyOutput = historyInterval;
  record.turbulenceOption = TurbulenceCodeOfIndex(turbulenceIndex);
  // The step count reaches the record only while the flag is 1; switched off, it is dropped, and
  // the next Load starts from the fewest steps.
  record.quasiSteadyOption = quasiSteadyState == 1 ? steadySteps : 0;
  // The display's wet/dry threshold follows the flow parameters.
  if (g_pGlobalSettings) g_pGlobalSettings->criticalDepth = dryDepth;
}

std::optional<SimulationRefusal> CSimulationPmtValues::Save(CModelParameterSet& record) const {
  // Written so that a step that is not a number is refused as well.
  if (!(timeStep > kSmallestTimeStep))
    return SimulationRefusal{SimulationControl::kTimeStep, kTimeStepMessage, kTimeStepCaption};
  // Reached only with an accepted time step, so a refusal leaves both the record and the global
  // settings as they were. Store on its own makes no such check.
  Store(record);
  return std::nullopt;
}

std::optional<std::string> CSimulationPmtValues::TotalTimeSteps() const {
  // Only a step of exactly 0 has no result, which avoids the division.
  if (timeStep == 0.0) return std::nullopt;
  char text[64];
  // %g keeps six significant digits and drops trailing zeros: 3600 / 10 shows as "360", but 86400
  // / 0.05 shows as "1.728e+06".
  std::snprintf(text, sizeof text, "%g", simulationTime / timeStep);
  return std::string(text);
}

const std::array<SimulationControl, 10>& CSimulationPmtValues::ExchangedEdits() {
  // Every control here has a member in either NumberOf or IntegerOf. The computed total, the two
  // lists and the check box are not edits and are left out.
  static const std::array<SimulationControl, 10> edits = {
      SimulationControl::kDryDepth,
      SimulationControl::kHistoryFile,
      SimulationControl::kIntermediateFile,
      SimulationControl::kMonitorPoints,
      SimulationControl::kSteadySteps,
      SimulationControl::kConvergence,
      SimulationControl::kSimulationTime,
      SimulationControl::kTimeStep,
      SimulationControl::kViscosityCoefficient,
      SimulationControl::kWallSlipness,
  };
  return edits;
}

// Gives the address of the decimal member behind an edit, or null when the edit has none, which
// sends the callers on to IntegerOf. The pointer reaches into this object and must not outlive it.
double* CSimulationPmtValues::NumberOf(SimulationControl edit) {
  switch (edit) {
    case SimulationControl::kDryDepth:
      return &dryDepth;
    case SimulationControl::kSimulationTime:
      return &simulationTime;
    case SimulationControl::kTimeStep:
      return &timeStep;
    case SimulationControl::kViscosityCoefficient:
      return &viscosityCoefficient;
    case SimulationControl::kWallSlipness:
      return &wallCoefficient;
    default:
      return nullptr;
  }
}

// The counterpart for whole numbers. No control may appear in both switches, since callers ask
// NumberOf first and would never get to the integer.
int* CSimulationPmtValues::IntegerOf(SimulationControl edit) {
  switch (edit) {
    case SimulationControl::kHistoryFile:
      return &historyInterval;
    case SimulationControl::kIntermediateFile:
      return &intermediateInterval;
    case SimulationControl::kMonitorPoints:
      return &monitorInterval;
    case SimulationControl::kSteadySteps:
      return &steadySteps;
    case SimulationControl::kConvergence:
      return &convergenceInterval;
    default:
      return nullptr;
  }
}

std::string CSimulationPmtValues::EditTextOf(SimulationControl edit) const {
  // The cast lets a const method use the lookups, which hand out writable pointers; nothing is
  // written, as both results are held as pointers to const.
  auto* self = const_cast<CSimulationPmtValues*>(this);
  if (const double* number = self->NumberOf(edit)) return EditText(*number);
  if (const int* integer = self->IntegerOf(edit)) return EditText(*integer);
  return {};
}

// Takes one edit at a time. The number is read into a local first, so a refused text leaves the
// member unchanged, but edits accepted by earlier calls keep their new values.
std::optional<ExchangeFailure> CSimulationPmtValues::ReadEdit(SimulationControl edit,
                                                              const std::string& text) {
  if (double* number = NumberOf(edit)) {
    double read = *number;
    if (auto failure = ReadNumber(text, read)) return failure;
    *number = read;
  } else if (int* integer = IntegerOf(edit)) {
    int read = *integer;
    if (auto failure = ReadInteger(text, read)) return failure;
    *integer = read;
  }
  // A control without a member also ends here and counts as accepted, with nothing changed.
  return std::nullopt;
}

// Flips the flag and returns the text the steps edit should show from then on. steadySteps itself
// is not changed here; it follows when that text goes through ReadEdit.
std::string CSimulationPmtValues::ToggleQuasiSteady(const std::string& stepsText) {
  if (quasiSteadyState == 1) {
    quasiSteadyState = 0;
    // The disabled edit is still read back with the page: it must hold a count it can take.
    // A text that is no integer (empty, or beyond an int) counts as outside the range.
    int steps = 0;
    // ReadInteger gives nothing on success, hence the negation. An empty text makes read false,
    // and the fewest steps are shown instead.
    const bool read = !ReadInteger(stepsText, steps);
    if (!read || steps < kFewestSteadySteps || steps > kMostSteadySteps)
      return EditText(kFewestSteadySteps);
    // A count inside the range, both ends included, stays exactly as typed.
    return stepsText;
  }
  // Switching on needs no replacement text, because the user can now correct the edit.
  quasiSteadyState = 1;
  return stepsText;
}
