#pragma once
// The 3D results as the planes show them. Every 3D reader stages a quantity column by column
// (the value of column n = j NI + i at level k at n x levels + k) and hands it here, which cuts
// it into the three plane families of the main data set:
//   Q + "_IJ_" + k   NI x NJ       column (i, j) at j NI + i       one per level
//   Q + "_KI_" + j   levels x NI   level k of column (i, j) at i levels + k   one per row
//   Q + "_JK_" + i   levels x NJ   level k of column (i, j) at j levels + k   one per column
// each with its plane index as id, as variables or (one component per size class) as fields.
//
// Plot layers keep the address of what they draw, so an entry of the right size is refilled in
// place: it keeps its object, name and id and takes the new values, time and ranges. A missing
// entry is added; one of another size is replaced, and whoever shows it binds it again by name.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

class CDataSet;
class CVariable;

struct PlaneRange {
  double min = 1e20, max = -1e20;
  void Widen(double value) {
    if (value < min) min = value;
    if (value > max) max = value;
  }
  void Widen(const PlaneRange& other) {
    Widen(other.min);
    Widen(other.max);
  }
};

// Beyond the value range, which is always the entry's own values: the display (second) range
// and the third, each left as the values give it (display) or as it was (third) when absent.
struct PlaneRanges {
  std::optional<PlaneRange> display;
  std::optional<PlaneRange> third;
};

struct PlaneGrid {
  int ni = 0, nj = 0, levels = 0;
  std::size_t Columns() const {
    return static_cast<std::size_t>(ni) * static_cast<std::size_t>(nj);
  }
};

// The seven 3D flow quantities, in their fixed order.
inline constexpr int kFlow3DQuantities = 7;
inline constexpr std::array<const char*, kFlow3DQuantities> kFlow3DQuantityNames = {
    "U Velocity (x)", "V Velocity (y)", "W Velocity (z)", "Velocity Magnitude",
    "Eddy Viscosity", "Pressure",       "Concentration"};
inline const char* const kConcentration3DName = "Concentration";
inline const char* const kSuspendedLoad3DName = "Suspended Load Concentration";

struct PlaneQuantity {
  const char* name;
  std::span<const double> staged;  // Columns() x levels values
  PlaneRanges ranges;
};

// Called once per plane index built (all quantities of it together).
using PlaneBuilt = std::function<void()>;

// The plane variables of the quantities, all of them with the time.
void BuildPlaneVariables(CDataSet& data, const PlaneGrid& grid,
                         std::span<const PlaneQuantity> quantities, double time,
                         const PlaneBuilt& planeBuilt = {});

// The plane fields of one quantity staged per size class; component c holds class c.
void BuildPlaneFields(CDataSet& data, const PlaneGrid& grid, const char* name,
                      std::span<const std::span<const double>> classes, const PlaneRanges& ranges,
                      double time, const PlaneBuilt& planeBuilt = {});

// The level elevations of the I-J elevation planes copied into the K-I and J-K ones; planes
// the mesh loader did not make are left out.
void CopyLevelElevations(CDataSet& data, const PlaneGrid& grid);

// A variable of the data set named `name` over ni x nj, refilled in place as above: the
// existing one when it has that size, else a new one (the old one gone).
CVariable* PlaneEntry(CDataSet& data, const std::string& name, int id, int ni, int nj);

// The range of the staged values over the active columns.
PlaneRange StagedRange(std::span<const double> staged, std::span<const std::uint8_t> active,
                       int levels);
