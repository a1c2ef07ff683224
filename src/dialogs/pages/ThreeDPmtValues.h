#pragma once
// What the 3D Parameters page edits: the pressure treatment, the vertical distribution of the
// computing levels, the 3D turbulence model, the symmetry of the four mesh sides and two further
// options, all fields of the ".pmt3d" group of the record. The number of layers is no record
// field: it is the settings' vertical level count less one, and storing it reallocates the
// settings' level table.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/EditTable.h"

struct SThreeDParameters;
class CGlobalSettings;

// The page's edits, in the order the page reads them back (the first refusal is the one shown).
enum class ThreeDEdit {
  kFirstNodeHeight,
  kBaseLevel,
  kFixedMeshLevel,
  kDistributionCoefficient,
  kEddyViscosity,
  kIterations,
  kLayers,
};

constexpr int kThreeDEditCount = 7;

// Typing in an edit enables Apply; in the number of layers alone it does not.
const std::array<EditInfo<ThreeDEdit>, kThreeDEditCount>& ThreeDEdits();
const EditInfo<ThreeDEdit>& ThreeDEditOf(ThreeDEdit edit);

enum class SymmetrySide { kWest, kNorth, kEast, kSouth };

struct SymmetryBoxInfo {
  SymmetrySide side;
  int id;
  const char* label;
};

const std::array<SymmetryBoxInfo, 4>& SymmetryBoxes();

// The three lists, filled in this order and never sorted.
const std::vector<std::string>& PressureEntries();
const std::vector<std::string>& DistributionEntries();
const std::vector<std::string>& TurbulenceEntries();
// The turbulence list's entry of a stored code; -1 for a code no entry stands for.
int Turbulence3DIndexOfCode(int code);
// The code an entry stores; -1 for no entry.
int Turbulence3DCodeOfIndex(int index);

// The texts of the page's edits, by ThreeDEdit.
using ThreeDEditTexts = std::array<std::string, kThreeDEditCount>;

class C3DPmtValues {
 public:
  // Those of a new case (and a single layer); Load replaces them all.
  int turbulenceModel = 3;
  int verticalDistribution = 0;
  int pressureOption = 0;
  int symmetryWest = 0, symmetryNorth = 0, symmetryEast = 0, symmetrySouth = 0;
  int vegetationEffect = 0;
  int periodicBoundary = 0;
  double nearBedNodeHeight = 0.05;
  int nearBedBaseLevel = 1;
  int fixedMeshLevel = 0;
  double distributionCoefficient = 1.2;
  double eddyViscosityFactor = 1.0;
  int pressureIterations = 3;
  int layerCount = 1;

  // The record's 3D fields and the settings' layers, as the page reads them when first shown.
  void Load(const SThreeDParameters& record, const CGlobalSettings& settings);
  // Every value into the record, and the layers into the settings as a level count with a new
  // level table of that size.
  void Store(SThreeDParameters& record, CGlobalSettings& settings) const;

  // The list entries that show the stored choices; -1 where none does.
  int PressureIndex() const;
  int DistributionIndex() const;
  int TurbulenceIndex() const;
  // A user's pick; no entry changes nothing, so a stored choice no entry shows survives.
  void ChoosePressure(int index);
  void ChooseDistribution(int index);
  void ChooseTurbulence(int index);

  int& Symmetry(SymmetrySide side);
  int Symmetry(SymmetrySide side) const;
  // A side can be ticked while neither side across from it is: West and East stand against
  // North and South.
  bool SymmetryEnabled(SymmetrySide side) const;
  void ToggleSymmetry(SymmetrySide side);
  void ResetSymmetry();

  std::string Text(ThreeDEdit edit) const;
  // Reads every edit back with its range; on a refusal nothing changes and the first refused
  // edit is named.
  std::optional<EditRefusal<ThreeDEdit>> ReadEdits(const ThreeDEditTexts& texts);
};
