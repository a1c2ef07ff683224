#pragma once
// What the chemical Parameters page shows and stores: the ten constants of the chemical's decay,
// partition, settling and exchange with the air. Typing in the four constants that a properties
// table usually brings (molecular weight, Henry's constant, gas phase transfer rate, suspended
// sediment concentration) does not make Apply available; what is typed is stored all the same.

#include <array>
#include <optional>
#include <string>

#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"

class CModelParameterSet;

// The edits, top to bottom as the page shows them.
enum ChPmtEdit {
  kChPmtDecayWaterEdit,
  kChPmtDecaySedimentEdit,
  kChPmtSedimentationEdit,
  kChPmtPartitionEdit,
  kChPmtPorosityEdit,
  kChPmtVerticalDispersionEdit,
  kChPmtGasTransferEdit,
  kChPmtMolecularWeightEdit,
  kChPmtHenryConstantEdit,
  kChPmtSuspendedSedimentEdit,
};
constexpr int kChPmtEditCount = 10;

struct ChPmtControl {
  int id;
  const char* label;
  bool marksModified;  // whether typing in it makes Apply available
};
const std::array<ChPmtControl, kChPmtEditCount>& ChPmtEdits();

using ChPmtRefusal = EditRefusal<ChPmtEdit>;

class CChPmtValues {
 public:
  // By ChPmtEdit.
  std::array<double, kChPmtEditCount> constants{};

  void Load(const CModelParameterSet& record);
  void Store(CModelParameterSet& record) const;

  std::optional<ChPmtRefusal> ReadEdits(const std::array<std::string, kChPmtEditCount>& texts);
  std::array<std::string, kChPmtEditCount> EditTexts() const;
};
