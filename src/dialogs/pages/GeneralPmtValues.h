#pragma once
// What the Advanced page shows and stores: the four physical constants of the flow. None of
// them is checked: a gravity of 0 or a negative viscosity is stored as it is typed.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"

class CModelParameterSet;

// The four edits, in the order the page lays them out.
enum GeneralPmtEdit { kCoriolisEdit, kGravityEdit, kVonKarmanEdit, kViscosityEdit };
constexpr int kGeneralPmtEditCount = 4;

struct GeneralPmtControl {
  GeneralPmtEdit edit;
  int id;
  const char* label;  // UTF-8
};
const std::array<GeneralPmtControl, kGeneralPmtEditCount>& GeneralPmtEdits();

// An edit whose text was refused, with the data exchange's message.
using GeneralPmtRefusal = EditRefusal<GeneralPmtEdit>;

class CGeneralPmtValues {
 public:
  double coriolis = 0.0;
  double gravity = 9.81672;
  double vonKarman = 0.41;
  double viscosity = 0.000001;

  void Load(const CModelParameterSet& record);
  void Store(CModelParameterSet& record) const;

  // The edits' texts by GeneralPmtEdit: all are taken, or none and the first refusal in the
  // order the edits are exchanged (Coriolis, gravity, viscosity, von Karman).
  std::optional<GeneralPmtRefusal> ReadEdits(
      const std::array<std::string, kGeneralPmtEditCount>& texts);
  std::array<std::string, kGeneralPmtEditCount> EditTexts() const;
};
