#pragma once
// What the Simulation Parameters page shows of a flow run: the time frame (simulation time and
// time step), the output intervals counted in time steps, the turbulence model, the quasi-steady
// option and three numerical settings, all fields of the flow parameter file. The page keeps its
// own copy of them from the record's reading on entry until it is stored.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"

class CModelParameterSet;

// The page's controls, in the order the page lays them out.
enum class SimulationControl {
  kSimulationTime,
  kTimeStep,
  kTotalTimeSteps,
  kIntermediateFile,
  kHistoryFile,
  kMonitorPoints,
  kConvergence,
  kTurbulenceModel,
  kViscosityCoefficient,
  kQuasiSteady,
  kSteadySteps,
  kWallSlipness,
  kDryDepth,
  kIterationMethod,
};

enum class SimulationControlKind {
  kNumberEdit,
  kDigitsEdit,
  kComputedText,
  kList,
  kCheckBox,
  kCombo
};

struct SimulationControlInfo {
  SimulationControl control;
  int id;
  const char* group;
  const char* label;
  SimulationControlKind kind;
};

const std::array<SimulationControlInfo, 14>& SimulationControls();
const SimulationControlInfo& SimulationControlOf(SimulationControl control);

// The turbulence list: the entries in list order and the flow file's code of each.
struct TurbulenceChoice {
  const char* entry;
  int code;
};
const std::array<TurbulenceChoice, 5>& TurbulenceChoices();
// The entry showing a stored code: -1 (no entry) for a code that none shows.
int TurbulenceIndexOfCode(int code);
// The code stored for an entry; no entry stores 0.
int TurbulenceCodeOfIndex(int index);
// The list entry whose model needs no viscosity coefficient.
constexpr int kKEpsilonIndex = 2;

const std::array<const char*, 3>& IterationMethods();

// The steps to reach steady state that the edit may keep while the option is off.
constexpr int kFewestSteadySteps = 1;
constexpr int kMostSteadySteps = 1000000;

// The step the solver can advance by; a smaller one is refused.
constexpr double kSmallestTimeStep = 1e-15;

struct SimulationRefusal {
  SimulationControl control;
  std::string message;
  std::string caption;
};

class CSimulationPmtValues {
 public:
  // A page with no record shows zeros; Load replaces them.
  int quasiSteadyState = 0;  // the check box: 1 checked
  double dryDepth = 0.0;
  int historyInterval = 0;
  int intermediateInterval = 0;
  int monitorInterval = 0;
  int steadySteps = 0;
  int convergenceInterval = 0;
  double simulationTime = 0.0;
  double timeStep = 0.0;
  double viscosityCoefficient = 0.0;
  double wallCoefficient = 0.0;
  int turbulenceIndex = -1;  // -1: no entry
  int iterationIndex = -1;   // -1: no entry

  // Everything from the record, as the page reads it when it is first shown.
  void Load(const CModelParameterSet& record);
  // Writes every value to the record and the dry depth to the settings, taken as they are.
  void Store(CModelParameterSet& record) const;
  // The page's store: a time step the solver cannot take is refused and nothing is written.
  std::optional<SimulationRefusal> Save(CModelParameterSet& record) const;

  // The "Total Time Steps" text: simulation time / time step; none for a time step of 0, which
  // leaves whatever the text showed.
  std::optional<std::string> TotalTimeSteps() const;

  // The edits' values in their exchange order, and one edit's text as the page shows it.
  static const std::array<SimulationControl, 10>& ExchangedEdits();
  std::string EditTextOf(SimulationControl edit) const;
  // Reads an edit back; a refused text leaves its value as it was.
  std::optional<ExchangeFailure> ReadEdit(SimulationControl edit, const std::string& text);

  // The check box was clicked: the option flips; the text the steps edit shows afterwards is
  // returned. Switched off, the edit keeps a count from 1 to 1,000,000 and otherwise shows 1.
  std::string ToggleQuasiSteady(const std::string& stepsText);
  bool SteadyStepsEnabled() const { return quasiSteadyState == 1; }
  // The coefficient means nothing to the K-Epsilon model.
  static bool ViscosityEnabledFor(int turbulenceIndex) { return turbulenceIndex != kKEpsilonIndex; }

 private:
  double* NumberOf(SimulationControl edit);
  int* IntegerOf(SimulationControl edit);
};
