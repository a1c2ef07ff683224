#pragma once
// What the inlet page "Flow and Sediment" edits of one inlet string: a constant total discharge
// or a discharge hydrograph file, the flow angle, and the suspended-load and bed-load files of
// the sediment model. The page works on copies and writes them into the string only when it
// stores; the string's kind, the files copied into the case folder and the settings' current
// sediment files change at once and stay changed when the sheet is cancelled.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DataExchange.h"

class CNodeStringSegment;
class CProject;

// The page's edits, in the order the exchange reads them.
enum class FlwSedEdit {
  kFlowAngle,
  kBedloadFile,
  kHydrographFile,
  kSuspendedLoadFile,
  kTotalDischarge,
};
constexpr std::size_t kFlwSedEditCount = 5;

struct FlwSedEditInfo {
  FlwSedEdit edit;
  int id;
  bool number;  // a double; otherwise a path taken as typed
};
const std::array<FlwSedEditInfo, kFlwSedEditCount>& FlwSedEdits();
const FlwSedEditInfo& FlwSedEditOf(FlwSedEdit edit);

// Control ids of the page.
constexpr int kIdcTotalDischargeRadio = 1057;
constexpr int kIdcHydrographRadio = 1058;
constexpr int kIdcTotalDischarge = 1059;
constexpr int kIdcHydrographFile = 1060;
constexpr int kIdcInletFlowAngle = 1061;
constexpr int kIdcInletImportSBC = 1062;
constexpr int kIdcInletImportBBC = 1063;
constexpr int kIdcInletDeleteSedimentBC = 1065;
constexpr int kIdcInletDeleteFlowBC = 1066;
constexpr int kIdcPlotHydrograph = 1068;
constexpr int kIdcInletSuspendedLoadFile = 1084;
constexpr int kIdcInletBedloadFile = 1085;

// The check and enable state of the controls that change. The two radio buttons are separate
// groups: the page checks them itself, and both may show checked.
struct FlwSedControls {
  bool totalDischargeChecked = false;    // 1057
  bool hydrographChecked = false;        // 1058
  bool totalDischargeEnabled = true;     // 1059
  bool hydrographFileEnabled = true;     // 1060
  bool deleteFlowEnabled = true;         // 1066
  bool suspendedLoadFileEnabled = true;  // 1084
  bool bedloadFileEnabled = true;        // 1085
  bool deleteSedimentEnabled = true;     // 1065
};

// What a handler did beyond the controls' state: whether the page is now modified, and the edits
// whose values it changed and which must show them again. Only those are shown again, so that
// what the user typed into the others is kept.
struct FlwSedChange {
  bool modified = false;
  std::vector<FlwSedEdit> shown;
};

struct FlwSedRefusal {
  FlwSedEdit edit;
  ExchangeFailure failure;
};

class CFlwSedBCValues {
 public:
  // Handed over by the sheet; the page reads nothing of the project.
  CProject* project = nullptr;
  CNodeStringSegment* segment = nullptr;

  // 0 none, 1 specific discharge (only from a node-string file), 2 total discharge,
  // 3 discharge hydrograph.
  int flowType = 0;
  // 0 none, 1 bed load, 2 suspended load, 3 both; a file's 4 and 5 stand for 1 and 2.
  int sedimentType = 0;
  double flowAngle = 0.0;
  std::string bedloadFile;
  std::string hydrographFile;
  std::string suspendedLoadFile;
  double totalDischarge = 0.0;  // m^3/s

  FlwSedControls controls;

  // The page opens: the string becomes an inlet at once, its values are copied, the controls
  // follow the flow and sediment types, a string without a flow condition becomes a total
  // discharge, and a hydrograph inlet shows its hydrograph in the time-series editor.
  void OnInitDialog();

  // "Total Discharge (m^3/s)": the page is not marked modified.
  FlwSedChange OnTotalDischarge();
  // "Discharge Hydrograph": the .dhg import. Accepted or not, the flow type becomes 3 and the
  // page is modified; a refused or cancelled import keeps the former path.
  FlwSedChange OnDischargeHydrograph();
  // Clears the flow condition; the hydrograph radio button keeps its state.
  FlwSedChange OnDeleteFlowBC();
  // The .sbc and .bbc imports; a refused or cancelled import changes nothing.
  FlwSedChange OnImportSBCFile();
  FlwSedChange OnImportBBCFile();
  FlwSedChange OnDeleteSedimentBC();
  // Shows the current hydrograph file as the opening does; nothing changes.
  void OnPlotHydrograph() const;

  // Writes the page's values into the string (not its kind, set at opening). Always true.
  bool SaveBoundaryCondition() const;

  std::string Text(FlwSedEdit edit) const;
  // Reads every edit back (texts in the order of FlwSedEdits()); on a refusal nothing changes.
  std::optional<FlwSedRefusal> ReadEdits(const std::array<std::string, kFlwSedEditCount>& texts);

 private:
  void CopyFromSegment();
  void ShowHydrograph(int columns) const;
  // After an accepted sediment import: the type follows the files the page holds.
  void TakeSedimentFile(bool suspended, const std::string& path);
};
