#pragma once
// What the inlet page "Flow and Sediment" edits of one inlet string: a constant total discharge
// or a discharge hydrograph file, the flow angle, and (its CSedimentBoundaryFiles) the
// suspended-load and bed-load files of the sediment model. The page works on copies and writes
// them into the string only when it stores; the string's kind, the files copied into the case
// folder and the settings' current sediment files change at once and stay changed when the
// sheet is cancelled.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/EditTable.h"
#include "dialogs/SedimentBoundaryFiles.h"

class CNodeStringSegment;
class CProject;

// The page's flow edits, in the order the exchange reads them; the sediment files are the
// edits of its CSedimentBoundaryFiles.
enum class FlwSedEdit {
  kFlowAngle,
  kHydrographFile,
  kTotalDischarge,
};
constexpr std::size_t kFlwSedEditCount = 3;

const std::array<EditInfo<FlwSedEdit>, kFlwSedEditCount>& FlwSedEdits();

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

inline constexpr SedimentBoundaryPage kInletSedimentPage{
    .importSuspendedLoadId = kIdcInletImportSBC,
    .importBedloadId = kIdcInletImportBBC,
    .deleteSedimentId = kIdcInletDeleteSedimentBC,
    .suspendedLoadFileId = kIdcInletSuspendedLoadFile,
    .bedloadFileId = kIdcInletBedloadFile,
    .bedloadShown = true,
    .unknownTypeEnablesFiles = false,
};

// The check and enable state of the flow controls that change. The two radio buttons are
// separate groups: the page checks them itself, and both may show checked.
struct FlwSedControls {
  bool totalDischargeChecked = false;  // 1057
  bool hydrographChecked = false;      // 1058
  bool totalDischargeEnabled = true;   // 1059
  bool hydrographFileEnabled = true;   // 1060
  bool deleteFlowEnabled = true;       // 1066
};

class CFlwSedBCValues {
 public:
  // Handed over by the sheet; the page reads nothing of the project.
  CProject* project = nullptr;
  CNodeStringSegment* segment = nullptr;

  // 0 none, 1 specific discharge (only from a node-string file), 2 total discharge,
  // 3 discharge hydrograph.
  int flowType = 0;
  double flowAngle = 0.0;
  std::string hydrographFile;
  double totalDischarge = 0.0;  // m^3/s

  FlwSedControls controls;
  CSedimentBoundaryFiles sediment{kInletSedimentPage};

  // The page opens: the string becomes an inlet at once, its values are copied, the controls
  // follow the flow and sediment types, a string without a flow condition becomes a total
  // discharge, and a hydrograph inlet shows its hydrograph in the time-series editor.
  void OnInitDialog();

  // "Total Discharge (m^3/s)": the page is not marked modified.
  EditChange<FlwSedEdit> OnTotalDischarge();
  // "Discharge Hydrograph": the .dhg import. Accepted or not, the flow type becomes 3 and the
  // page is modified; a refused or cancelled import keeps the former path.
  EditChange<FlwSedEdit> OnDischargeHydrograph();
  // Clears the flow condition; the hydrograph radio button keeps its state.
  EditChange<FlwSedEdit> OnDeleteFlowBC();
  // Shows the current hydrograph file as the opening does; nothing changes.
  void OnPlotHydrograph() const;

  // Writes the page's values into the string (not its kind, set at opening). Always true.
  bool SaveBoundaryCondition() const;

  std::string Text(FlwSedEdit edit) const;
  // Reads every flow edit back (texts in the order of FlwSedEdits()); on a refusal nothing
  // changes.
  std::optional<EditRefusal<FlwSedEdit>> ReadEdits(
      const std::array<std::string, kFlwSedEditCount>& texts);

 private:
  void CopyFromSegment();
  void ShowHydrograph(int columns) const;
};
