#pragma once
// The 3D results text files of the case's mesh: the flow field (.flw3d final, .mdw3d
// intermediate) read into the seven column variables and the plane variables of the seven 3D
// quantities, and written back from them; the concentration (.con3d) and the suspended load
// (.sdm3d, .sdm_mdw3d) read into their plane variables and fields. Every file is read whole
// before anything changes. Made on the stack by the project's forwards.

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/LargeArrays.h"
#include "project/PlaneResults3D.h"

class CCaseMesh;
class CDataSet;
class CGlobalSettings;
class CVariable;
struct Flow3DLayout;

// The column variables of the 3D flow, in the order the readers fill them.
enum Flow3DColumnVariable : int {
  kColumnWaterSurface,
  kColumnWaterDepth,
  kColumnFlowBed,
  kColumnXShear,
  kColumnYShear,
  kColumnZShear,
  kColumnTotalShear,
};
inline constexpr int kFlow3DColumnVariables = 7;

struct Flow3DColumnName {
  const char* name;
  int id;
  int rangeSlot;  // in the settings' 3D range table
};
inline constexpr std::array<Flow3DColumnName, kFlow3DColumnVariables> kFlow3DColumnNames = {{
    {"Water Surface", 6, 0},
    {"Water Depth", 7, 1},
    {"Flw Bed Elevation", 25, 13},
    {"X Shear Stress", 14, 6},
    {"Y Shear Stress", 15, 7},
    {"Z Shear Stress", 28, 8},
    {"Total Shear Stress", 16, 9},
}};
// The range table's slots of the seven 3D quantities.
inline constexpr std::array<int, kFlow3DQuantities> kFlow3DQuantitySlots = {2, 3, 4, 5, 10, 11, 12};

// A 3D flow field staged column by column (PlaneResults3D.h): the seven quantities, and the
// seven column values per column; dead columns 0.
struct Flow3DStaged {
  std::array<LargeVector<double>, kFlow3DQuantities> quantities;
  std::array<LargeVector<double>, kFlow3DColumnVariables> columns;
  std::array<PlaneRange, kFlow3DQuantities> quantityRanges;  // active columns only
  std::array<PlaneRange, kFlow3DColumnVariables> columnRanges;
  PlaneRange beds;  // the bed elevations of the active columns
};

// The flags of the mesh's active columns (j NI + i).
std::vector<std::uint8_t> ActiveColumns(const CCaseMesh& caseMesh);

// The seven column variables of the main data set, refilled in place (PlaneResults3D.h) and
// entered in the variable table by id.
std::array<CVariable*, kFlow3DColumnVariables> FlowColumnVariables(CCaseMesh& caseMesh);

// Zeros of that count, unless the array has that count already: staging arrays kept from frame
// to frame hold zeros where the dead columns are, and the live ones are written anew.
void ZeroedToSize(LargeVector<double>& values, std::size_t count);

// The arrays of the depth, velocity magnitude, concentration and total shear zeroed to the
// grid's size (ZeroedToSize), which the file values never fill.
void ZeroDerivedStaging(Flow3DStaged& staged, const PlaneGrid& grid);

// The depth, velocity magnitude and total shear of a staged field whose file values are in, then
// every range over the active columns.
void FinishFlowStaging(Flow3DStaged& staged, std::span<const std::uint8_t> active, int levels);

// The staged field's column values into the column variables with the time; each one's value
// and display ranges become its range over the active columns.
void StoreFlowColumns(const Flow3DStaged& staged,
                      const std::array<CVariable*, kFlow3DColumnVariables>& variables, double time);

// The range table's flow slots: the column variables' value ranges and the quantities' ranges.
void FillFlowRangeTable(CGlobalSettings& settings,
                        const std::array<CVariable*, kFlow3DColumnVariables>& variables,
                        const std::array<PlaneRange, kFlow3DQuantities>& quantities);

// The planes of the staged flow field, every plane of a quantity with `display` and `third`
// taken from the quantity's pair in `ranges` (null: left alone). The level elevations are the
// mesh's, which a frame does not change: the loaders copy them (CopyLevelElevations).
void BuildFlowPlanes(CDataSet& data, const PlaneGrid& grid, const Flow3DStaged& staged,
                     const std::array<PlaneRange, kFlow3DQuantities>* display,
                     const std::array<PlaneRange, kFlow3DQuantities>* third, double time,
                     const PlaneBuilt& planeBuilt = {});

// The overall 3D concentration range into the settings: its own pair and the range table's
// slot, which the planes' display takes it from.
void StoreConcentrationRange(CGlobalSettings& settings, const PlaneRange& range);

class CCase3DResults {
 public:
  CCase3DResults(CCaseMesh& caseMesh, CGlobalSettings& settings);

  // 1 when loaded; 0 for a file that cannot be opened (nothing said) or after "Fail to load 3D
  // flow results file !" with nothing changed.
  int Load3DFlowResults(const std::string& path);
  // 1 when written; 0 when the variables it needs are missing (nothing written) or the file
  // could not be written (the old one stays).
  int Save3DFlowResults(const std::string& path);
  // As many I-J planes as the file's header says; 0 for a file that cannot be opened (nothing
  // said) or after "Fail to load 3D concentration results file !" with nothing changed.
  int Load3DConcentrationResults(const std::string& path);
  // One plane field component per size class; 0 for a file that cannot be opened or after
  // "Fail to load 3D suspended load results file !".
  int Load3DSSConcentrationResults(const std::string& path);

 private:
  CCaseMesh& m_caseMesh;
  CGlobalSettings& m_settings;
};
