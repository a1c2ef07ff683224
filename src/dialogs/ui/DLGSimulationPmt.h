#pragma once
// The first page of the flow sheets: the time frame of a run, the output intervals, the turbulence
// model, the quasi-steady option and three numerical settings, bound over CSimulationPmtValues.

#include <map>

#include "dialogs/pages/SimulationPmtValues.h"
#include "dialogs/ui/ParameterPage.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;

class CDLGSimulationPmt : public CParameterPage {
  Q_OBJECT

 public:
  explicit CDLGSimulationPmt(QWidget* parent = nullptr);
  ~CDLGSimulationPmt() override;

  bool OnInitDialog() override;
  bool SaveParameters() override;

  // Typing in the simulation time or the time step: the edit is read back at once and the
  // total follows. Text that can still become a number is left to the check when the edit is
  // left; text that cannot is refused while the user is still there.
  void OnChangeTime(SimulationControl control);
  void OnQuasiSteady();
  void OnSelchangeTurbulence();

 protected:
  std::optional<ControlRefusal> DoDataExchange(bool save) override;

 private:
  QGroupBox* MakeGroup(const char* title, QGridLayout*& grid);
  QLineEdit* MakeEdit(SimulationControl control, QGridLayout* grid);
  QWidget* MakeTimeGroup();
  QWidget* MakeOutputGroup();
  QWidget* MakeTurbulenceGroup();
  QWidget* MakeUnsteadyGroup();
  QWidget* MakeNumericalGroup();
  void ShowTotalTimeSteps();
  // The entry the iteration method's text names; a text typed that is no entry names none.
  int ShownIterationIndex() const;

  CSimulationPmtValues m_values;
  std::map<SimulationControl, QLineEdit*> m_edits;
  QLabel* m_totalTimeSteps = nullptr;
  QComboBox* m_turbulence = nullptr;
  QComboBox* m_iterationMethod = nullptr;
  QCheckBox* m_quasiSteady = nullptr;
  // Set while OnChangeTime's refusal is on the screen.
  bool m_changingTime = false;
};
