#pragma once
// Sand bags placed on the mesh in blocks, the inventory of bag types, and the bags a run left
// behind: each is a list of records in one array, stored in the sand-bag file format (.sdg,
// .sbag_inv, .un_sdg). Coordinates are model coordinates in memory and map coordinates in
// the file (the map transform of the global settings).

#include <string>
#include <vector>

struct SandBagRecord {
  int shape = 0;  // bag type: "Rect Plate", "Cube" or "Sphere" in the inventory dialog
  double outlineX[4] = {0.0, 0.0, 0.0, 0.0};  // footprint corners
  double outlineY[4] = {0.0, 0.0, 0.0, 0.0};
  double elevation = 0.0;  // bed elevation at the bag
  double width = 0.0;      // W
  double height = 0.0;     // H
  double length = 0.0;     // L
  double density = 0.0;
  int angle = 0;  // degrees, -90 to 90
  double spare = 0.0;
  double topX[4] = {0.0, 0.0, 0.0, 0.0};  // second outline, with an elevation at each corner
  double topY[4] = {0.0, 0.0, 0.0, 0.0};
  double topZ[4] = {0.0, 0.0, 0.0, 0.0};
  int countI = 1;      // bags across I in the block
  int countJ = 1;      // bags along J
  int layers = 1;      // layers of the block
  int blockStart = 1;  // index of the first record of this bag's block
  int id = -1;
  int inventoryIndex = 0;  // the inventory record the bag was checked out from
  int active = 0;          // not in the file
};

class CSandBagList {
 public:
  CSandBagList() = default;
  virtual ~CSandBagList() = default;

  int GetCount() const { return static_cast<int>(m_records.size()); }
  SandBagRecord* GetAt(int index);
  const std::vector<SandBagRecord>& GetRecords() const { return m_records; }

  void AddEmpty();
  // n records with the presets and active 1.
  void AddEmptyRecords(const int& n);
  // Later records move down one place and their blockStart falls by one. An index outside
  // the list changes nothing.
  void RemoveAt(const int& index);
  void RemoveAll() { m_records.clear(); }

  // The first record whose footprint (useTop 0) or second outline contains (x, y); -1 if none.
  int HitTest(const double& x, const double& y, const int& useTop) const;
  // Removes the whole block of the bag under (x, y) and returns 1; 0 when no bag is there.
  // A block that, as recorded, would run past either end of the list or leave out the bag hit
  // is taken only as far as the list goes, or as that one bag.
  int DeleteBlockAt(const double& x, const double& y);

  // The sand-bag file of a list is saved and loaded by SaveToFile and LoadFromFile of
  // formats/SandBagFiles.h.

 private:
  // Removes the records [first, first + n) that lie in the list (none for n below 1) and lowers
  // the blockStart of every later record by the number removed.
  void RemoveRange(long long first, long long n);

  std::vector<SandBagRecord> m_records;
};
