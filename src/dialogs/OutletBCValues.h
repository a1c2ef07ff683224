#pragma once
// What the outlet page "Outlet Boundary Conditions" edits of one outlet string: an open
// boundary, a constant water surface level, a rating curve or a stage hydrograph file (with an
// optional tidal flag), the flow angle, and (its CSedimentBoundaryFiles) the suspended-load file
// of the sediment model. The page works on copies and writes them into the string only when it
// stores; the string's kind, the files copied into the case folder and the settings' current
// sediment files change at once and stay changed when the sheet is cancelled. A bed-load file of
// an outlet comes only from a node-string file: the page keeps and stores it, but offers no
// import of its own.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/EditTable.h"
#include "dialogs/SedimentBoundaryFiles.h"

class CNodeStringSegment;

// The page's flow edits, in the order the exchange reads them; the sediment files are the
// edits of its CSedimentBoundaryFiles.
enum class OutletEdit {
  kFlowAngle,
  kRatingCurveFile,
  kStageHydrographFile,
  kWaterSurfaceLevel,
};
constexpr std::size_t kOutletEditCount = 4;

const std::array<EditInfo<OutletEdit>, kOutletEditCount>& OutletEdits();

// Control ids of the page.
constexpr int kIdcOpenBoundaryRadio = 1069;
constexpr int kIdcWaterLevelRadio = 1070;
constexpr int kIdcWaterLevel = 1071;
constexpr int kIdcRatingCurveRadio = 1072;
constexpr int kIdcRatingCurveFile = 1073;
constexpr int kIdcStageHydrographRadio = 1074;
constexpr int kIdcStageHydrographFile = 1075;
constexpr int kIdcOutletFlowAngle = 1076;
constexpr int kIdcOutletDeleteFlowBC = 1077;
constexpr int kIdcOutletDeleteSedimentBC = 1078;
constexpr int kIdcTidalEffects = 1209;
constexpr int kIdcOutletImportSBC = 1558;
constexpr int kIdcOutletImportBBC = 1559;
constexpr int kIdcOutletSuspendedLoadFile = 1560;
constexpr int kIdcOutletBedloadFile = 1561;

inline constexpr SedimentBoundaryPage kOutletSedimentPage{
    .importSuspendedLoadId = kIdcOutletImportSBC,
    .importBedloadId = kIdcOutletImportBBC,
    .deleteSedimentId = kIdcOutletDeleteSedimentBC,
    .suspendedLoadFileId = kIdcOutletSuspendedLoadFile,
    .bedloadFileId = kIdcOutletBedloadFile,
    .bedloadShown = false,
    .unknownTypeEnablesFiles = true,
};

// Outlet flow types, which are also the four radio buttons.
constexpr int kOutletWaterLevel = 1;
constexpr int kOutletOpenBoundary = 2;
constexpr int kOutletRatingCurve = 3;
constexpr int kOutletStageHydrograph = 4;

// The check and enable state of the flow controls that change. The four radio buttons are one
// group: `checkedFlowType` names the checked one (0 none).
struct OutletControls {
  int checkedFlowType = 0;
  bool radiosEnabled = true;
  bool flowAngleEnabled = true;
  bool waterLevelEnabled = true;           // 1071
  bool ratingCurveFileEnabled = true;      // 1073
  bool stageHydrographFileEnabled = true;  // 1075
  bool tidalChecked = false;               // 1209
  bool tidalEnabled = true;
  bool deleteFlowEnabled = true;  // 1077
};

class COutletBCValues {
 public:
  CNodeStringSegment* segment = nullptr;

  double flowAngle = 0.0;
  std::string ratingCurveFile;
  std::string stageHydrographFile;
  double waterSurfaceLevel = 0.0;  // m
  // 1 water surface level, 2 open boundary, 3 rating curve, 4 stage hydrograph.
  int flowType = 0;
  int tidalFlag = 0;

  OutletControls controls;
  CSedimentBoundaryFiles sediment{kOutletSedimentPage};

  // The page opens: the string becomes an outlet at once, its values are copied, the controls
  // follow the flow and sediment types, a string without a flow condition becomes a water
  // surface level, and a rating curve or stage hydrograph is shown in the time-series editor.
  void OnInitDialog();

  // "Open Boundary Condition": marks the page modified.
  EditChange<OutletEdit> OnOpenBoundary();
  // "Water Surface Level (m)": the page is not marked modified.
  EditChange<OutletEdit> OnWaterSurfaceLevel();
  // "Rating Curve" and "Stage Hydrograph": the .rcv and .shg imports. The flow type is set
  // whatever the outcome; only an accepted import marks the page modified. "Tidal Effects" can
  // be toggled after an accepted .shg import and not after a refused or cancelled one.
  EditChange<OutletEdit> OnRatingCurve();
  EditChange<OutletEdit> OnStageHydrograph();
  EditChange<OutletEdit> OnTidalEffects();
  // Resets the flow condition to that of a new outlet: water surface level 0, flow angle 0, no
  // series file, no tidal flag (its check box cleared and disabled).
  EditChange<OutletEdit> OnDeleteFlowBC();

  // Writes the page's values into the string (not its kind, set at opening). Always true.
  bool SaveBoundaryCondition() const;
  // The series file stored for the flow type: the rating curve's for 3, the stage
  // hydrograph's for 4, none for the others.
  std::string OutletSeriesFile() const;

  std::string Text(OutletEdit edit) const;
  // Reads every flow edit back (texts in the order of OutletEdits()); on a refusal nothing
  // changes.
  std::optional<EditRefusal<OutletEdit>> ReadEdits(
      const std::array<std::string, kOutletEditCount>& texts);

 private:
  void CopyFromSegment();
  // The three flow edits as the flow type wants them.
  void EnableFlowEdits(bool level, bool ratingCurve, bool stageHydrograph);
};
