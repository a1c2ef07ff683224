#pragma once
// The simulation wizard's logic: the steps of each kind of simulation with what the case
// already holds of them, the instruction of the chosen step, and the rules by which a click,
// a double click, "Next >>" and "<< Back" choose a step and enable the buttons.
//
// Kinds: 0 flow, 1 sediment, 2 water quality, 3 chemical. Steps count from 1; 0 is no step.
// The statuses are read afresh at each rebuild: the case folder is listed once and its names
// compared, the current project and its parameter set are looked up again (a mesh activation
// replaces the set), and nothing of them is kept in between.

#include <string>
#include <vector>

class CGlobalSettings;
class CProjectList;

inline constexpr const char* kWizardAvailable = "Available";
inline constexpr const char* kWizardMissing = "Missing";
// The step pictures, numbered 0 to 8.
inline constexpr int kWizardIconCount = 9;

struct WizardStepRow {
  int number = 0;
  int icon = 0;
  std::string text;
  // kWizardAvailable, kWizardMissing, or empty where the step leaves no trace in the case.
  std::string status;
};

// The last step of the kind: 4, 7, 4, 5 for kinds 0 to 3, 7 for any other kind.
int WizardLastStep(int kind);
// The instruction of the kind's step; null where the table has none.
const char* WizardInstruction(int kind, int step);
// The menu commands that "Execute" runs for the kind's step, in order; none for a step without
// a command, a step out of range and any other kind.
std::vector<int> WizardStepCommands(int kind, int step);
// The rows of the kind's table (none for another kind) with the statuses of the case that
// the settings name. Without settings or a project the file-less statuses are "Missing".
std::vector<WizardStepRow> WizardStepRows(int kind, const CGlobalSettings* settings,
                                          CProjectList* projects);

class CWizardSteps {
 public:
  // Nothing is owned; the settings are g_pGlobalSettings at each rebuild.
  explicit CWizardSteps(CProjectList* projects) : m_projects(projects) {}

  // Opening: the three buttons disabled, the list and the instruction built.
  void OnInitDialog();
  // The simulation list's choice becomes the kind; the step stays.
  void OnSelectSimulation(int kind);
  // The rows of the current kind read again, then the instruction; the step stays.
  void UpdateStepStatus();
  // lastSelectedRow: the last selected row of the list, -1 for none.
  void OnClickStep(int lastSelectedRow);
  // True when a step was chosen, which the view then runs at once.
  bool OnDoubleClickStep(int lastSelectedRow);
  void OnNext();
  void OnBack();

  int SimulationKind() const { return m_kind; }
  int CurrentStep() const { return m_step; }
  const std::vector<WizardStepRow>& Rows() const { return m_rows; }
  const std::string& Instruction() const { return m_instruction; }
  // "Instruction for Step-" and the current step, once the instruction has been built.
  const std::string& InstructionTitle() const { return m_instructionTitle; }
  bool IsBackEnabled() const { return m_backEnabled; }
  bool IsNextEnabled() const { return m_nextEnabled; }
  bool IsExecuteEnabled() const { return m_executeEnabled; }

 private:
  // False, with the three buttons disabled, when no row is selected.
  bool ChooseStep(int lastSelectedRow);
  // A step without a text keeps the text before it.
  void UpdateInstruction();

  CProjectList* m_projects;
  int m_kind = 0;
  int m_step = 0;
  std::vector<WizardStepRow> m_rows;
  std::string m_instruction;
  std::string m_instructionTitle = "Instruction";
  bool m_backEnabled = false;
  bool m_nextEnabled = false;
  bool m_executeEnabled = false;
};
