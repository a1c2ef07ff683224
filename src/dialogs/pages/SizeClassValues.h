#pragma once
// What the Sediment Size Classes page shows and stores: the list of size classes (one mean
// diameter each, as text with 8 decimals, kept in text order), the number of bed layers and, in
// the sediment variant, the minimum mixing-layer thickness. The cohesive variant edits the
// cohesive classes and layers instead, whose diameters live in the cohesive curves.
//
// Classes are numbered by the list's text order. The bed samples hold one fraction per class,
// so a changed list carries each sample's fractions over by diameter.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"

class CModelParameterSet;

// The page's variants, as the sheet sets them.
constexpr int kSedimentSizeClasses = 0;
constexpr int kCohesiveSizeClasses = 1;

// At most this many classes can be entered.
constexpr int kMaxSizeClassEntries = 3;

// The series of the cohesive curves that holds one diameter per cohesive class.
inline constexpr const char* kCohesiveDiameterSeries = "CS_SGP";

// A bed-layer count of 0 opens as these.
constexpr int kDefaultBedLayers = 3;
constexpr int kDefaultCohesiveBedLayers = 7;

struct SizeClassControl {
  int id;
  const char* label;
};
inline constexpr SizeClassControl kBedLayersEdit{1622, "Number of Bed Layers"};
inline constexpr SizeClassControl kMinThicknessEdit{1626, "Minimum Mixing Layer Thickness"};
inline constexpr SizeClassControl kSizeClassList{1219, "Mean diameter (m)\nof each size class"};
inline constexpr SizeClassControl kDiameterEdit{1213, "Diameter (m)"};
inline constexpr SizeClassControl kAddSizeClassButton{1214, "Add Size Class"};
inline constexpr SizeClassControl kDeleteSizeClassButton{1216, "Delete Size Class"};
inline constexpr SizeClassControl kClearAllButton{1220, "Clear All"};
inline constexpr const char* kDefineSizeClassGroupTitle = "Define Size Class";

inline constexpr const char* kTooManyClassesMessage = "At most 3 size classes are allowed.";
inline constexpr const char* kAddSizeClassCaption = "QOVA_GUI-Add Size Class Error";

// The three edits, in the order the page reads them.
enum SizeClassEdit { kBedLayersEditIndex, kDiameterEditIndex, kMinThicknessEditIndex };
constexpr int kSizeClassEditCount = 3;
const std::array<SizeClassControl, kSizeClassEditCount>& SizeClassEdits();

using SizeClassRefusal = EditRefusal<SizeClassEdit>;

// What adding the diameter in the edit came to.
enum class AddSizeClassOutcome {
  kAdded,
  kDuplicate,  // an entry of the same text is there already
  kNothing,    // a diameter of 0
  kTooMany,    // the list is full; the diameter stays
};

class CSizeClassValues {
 public:
  explicit CSizeClassValues(int variant = kSedimentSizeClasses) : m_variant(variant) {}

  int Variant() const { return m_variant; }
  bool IsCohesive() const { return m_variant == kCohesiveSizeClasses; }

  // What the edits hold until they are stored.
  int bedLayerCount = 0;
  double diameter = 0.0;
  double minThickness = 0.0;

  // The list's entries in text order.
  const std::vector<std::string>& Entries() const { return m_entries; }

  // The record's classes, layers and (sediment) thickness; the sediment variant also gives the
  // global settings the record's class count.
  void Load(const CModelParameterSet& record);
  // The classes in list order, the layers and (sediment) the thickness into the record; in the
  // sediment variant also the global settings' counts, and a changed list carries every bed
  // sample in use onto the new classes by diameter.
  void Store(CModelParameterSet& record) const;

  // The edits' texts in SizeClassEdits() order: all are taken, or none and the first refusal.
  std::optional<SizeClassRefusal> ReadEdits(
      const std::array<std::string, kSizeClassEditCount>& texts);
  std::array<std::string, kSizeClassEditCount> EditTexts() const;

  // The user's actions, named after the page's handlers. Add takes the diameter as read from
  // its edit; every action but a refused add leaves the diameter 0.
  AddSizeClassOutcome AddSizeClass();
  // Nothing is deleted for an index outside the list.
  void DeleteSizeClass(int index);
  void ClearAll();
  void SelectSizeClass(int index);

  // The list's form of a diameter: fixed-point with 8 decimals.
  static std::string DiameterText(double diameter);
  // The entry read back as a diameter.
  static double DiameterOf(const std::string& entry);

 private:
  void Insert(const std::string& entry);
  std::vector<double> Diameters() const;
  void StoreSediment(CModelParameterSet& record) const;
  void StoreCohesive(CModelParameterSet& record) const;

  int m_variant;
  std::vector<std::string> m_entries;
};

// Gives each bed sample in use the classes `diameters`: a fraction goes with its diameter (as the
// list shows it), a new class starts at 0, a dropped class's fraction goes; the porosity stays.
// The record's own diameters say which fraction is which.
void CarryBedSamplesByDiameter(CModelParameterSet& record, const std::vector<double>& diameters);
