#pragma once
// What the Bank Erosion page shows: which of the mesh's four sides are erodible banks, each
// side's height and slope, the bank-failure method and the bank material. At most two sides
// erode, and two erodible banks face each other across the same mesh direction. The page only
// reads the record; what the user changes stays on the page.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"

class CModelParameterSet;

// The mesh sides in the bank list's order.
enum BankSide { kSideIFirst = 0, kSideJFirst = 1, kSideJLast = 2, kSideILast = 3 };
constexpr int kBankSideCount = 4;

// The side a record's side code names (2, 4, 6, 8); none for any other code.
std::optional<BankSide> BankSideOfCode(int code);
int BankSideCode(BankSide side);

// The erodibility list's entries, by index.
constexpr int kNonErodible = 0;
constexpr int kErodible = 1;

struct BankErosionControl {
  int id;
  const char* label;
};
inline constexpr BankErosionControl kBankList{1230, "Select a bank"};
// The erodibility list has no label of its own; it goes by this name as an accessible name only.
inline constexpr BankErosionControl kErodibilityList{1244, "Erodibility"};
inline constexpr BankErosionControl kMethodList{1245, "Select a method"};

inline constexpr const char* kErodibilityGroupTitle = "Bank Erodibility";
inline constexpr const char* kPropertiesGroupTitle = "Bank Properties";

// The edits in the order the page reads them: the chosen side's geometry, then the material.
enum BankErosionEdit {
  kBankHeightEdit,
  kBankSlopeEdit,
  kCriticalShearStressEdit,
  kSpecificWeightEdit,
  kFrictionAngleEdit,
  kCrackDepthEdit,
  kSafetyFactorEdit,
  kMaterialCohesionEdit,
  kMaterialD50Edit,
  kBankTimeStepEdit,
  kHistoryIntervalEdit,
};
constexpr int kBankErosionEditCount = 11;
// The first edits sit in the erodibility group, the others in the properties group.
constexpr int kBankGeometryEditCount = 2;
const std::array<BankErosionControl, kBankErosionEditCount>& BankErosionEdits();

const std::array<const char*, kBankSideCount>& BankSideEntries();
const std::array<const char*, 2>& ErodibilityEntries();
const std::array<const char*, 2>& BankMethodEntries();

inline constexpr const char* kBankRuleCaption = "QOVA-GUI Error";
inline constexpr const char* kTooManyBanksMessage = "At most two erodiable banks are allowed!";
inline constexpr const char* kCrossedBankMessage = "You cannot set this bank as erodiable!";

using BankErosionRefusal = EditRefusal<BankErosionEdit>;

class CBankErosionPmtValues {
 public:
  struct Side {
    bool erodible = false;
    double height = 0.0;
    double slope = 0.0;
  };

  // The record's bank count as read; the sides its banks name.
  int bankCount = 0;
  std::array<Side, kBankSideCount> sides{};

  // The material and time values.
  double criticalShearStress = 0.0;
  double materialSpecificWeight = 0.0;
  double frictionAngle = 0.0;
  double crackDepth = 0.0;
  double safetyFactor = 0.0;
  double materialCohesion = 0.0;
  double materialD50 = 0.0;
  double bankTimeStep = 0.0;
  int bankHistoryInterval = 0;

  // What the lists and the geometry edits show.
  BankSide selectedSide = kSideIFirst;
  int erodibilityIndex = kNonErodible;
  int methodIndex = 0;
  double shownHeight = 0.0;
  double shownSlope = 0.0;

  // The record's banks and material, "I = 1" chosen. A side code the page has no side for is
  // passed over: it names none of the four sides.
  void Load(const CModelParameterSet& record);

  std::optional<BankErosionRefusal> ReadEdits(
      const std::array<std::string, kBankErosionEditCount>& texts);
  std::array<std::string, kBankErosionEditCount> EditTexts() const;

  // The user's choices, named after the page's handlers.
  void SelectBank(int index);
  // The chosen side becomes erodible or not with the geometry shown; a choice that breaks the
  // side rules changes nothing, shows "Non-erodible" and gives the message to show.
  std::optional<std::string> SelectErodibility(int index);
  // The chosen side takes the height and slope as typed, while both texts read as numbers; a
  // text half typed ("1e") leaves the side as it was, and the refusal waits for the exchange.
  void ChangeBankGeometry(const std::string& heightText, const std::string& slopeText);
  void SelectMethod(int index);

  int ErodibleSideCount() const;

 private:
  void ShowSide(BankSide side);
};
