#pragma once
// The sand-bag files: the bags placed in a case (.sdg), the inventory of bag types
// (.sbag_inv) and the bags a run left behind (.un_sdg), all in one plain-text form. Values on
// a line are separated by one TAB, doubles in fixed notation with 8 decimals:
//   the record count, then per record
//   inventoryIndex / shape angle spare / width length height / density / elevation /
//   four lines of footprint corners X Y / countI countJ layers blockStart, each followed by a
//   TAB / four lines of second-outline corners X Y topZ.
// The corners are map coordinates in the file and model coordinates in the list.

#include <string>
#include <vector>

#include "formats/FileOutcome.h"
#include "model/SandBagList.h"

struct MapTransform;

struct SandBagFileContent {
  // In file order, the corners in map coordinates; id and active are not in the file and keep
  // their presets.
  std::vector<SandBagRecord> records;
};

// Missing (no message) when the file cannot be opened. Refused ("Fail to load " + the file's
// extension + " file !", "QOVA_GUI-File Error") when it ends early, holds a word where a number
// belongs, or a count or index that cannot be right: a negative record count or one the file
// cannot hold, a block count (countI, countJ, layers) below 1, or a block start outside the
// list (0 to the record count; a lone bag with the presets carries 1).
FileRead<SandBagFileContent> ReadSandBagFile(const std::string& path);
// Missing (no message) when the file cannot be created, Refused when a write fails.
FileOutcome WriteSandBagFile(const std::string& path, const SandBagFileContent& content);

// The list's records with their corners turned into map coordinates.
SandBagFileContent SandBagFileContentOf(const CSandBagList& list, const MapTransform& map);
// Replaces the list by the file's records, their corners turned into model coordinates, as
// records added by AddEmptyRecords (active 1) that take the file's values.
void ApplySandBagFile(const SandBagFileContent& content, const MapTransform& map,
                      CSandBagList& list);

// The list's saving and loading of its file, through the map transform of the settings.
// Saving: 1 when written; a file that cannot be created is not reported. Loading replaces the
// list; a missing file leaves it as it is, a refused one shows its message and leaves it as it
// is too. 1 when the list was replaced.
int SaveToFile(const CSandBagList& list, const std::string& path);
int LoadFromFile(CSandBagList& list, const std::string& path);
