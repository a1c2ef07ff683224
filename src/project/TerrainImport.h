#pragma once
// The terrain imports of the project, in map coordinates: scatter points, measured cross
// sections and an ASCII elevation grid, read into case data 0 of the data store, and the 2 x 2
// geometry file that spans such a grid. Each import replaces what an earlier one of its kind
// left, or changes nothing after a message.

#include <string>

#include "model/MapTransform.h"

class CCaseData;
class CCaseDataList;

class CTerrainImport {
 public:
  // `map` turns the files' map coordinates into the model's (its inverse is used).
  CTerrainImport(CCaseDataList* store, const MapTransform& map) : m_store(store), m_map(map) {}

  // The set "Scatter Points" (id 0), point i coded i. 1 when read.
  int LoadScatterPoints(const std::string& path);
  // The set "Scatter Points" (id 0) with one cross-section line per section; a section against
  // the first one's direction is stored reversed. 1 when read, 0 when refused.
  int LoadMeasuredCrossSections(const std::string& path);
  // The block "DEM" (id 1000), one node per value, special on the grid's border. 1 when read.
  int LoadDemAsciiGrid(const std::string& path);
  // The 2 x 2 geometry file that spans the values of the grid other than NODATA_value, in map
  // coordinates; asks before replacing a file. 1 when written.
  static int WriteDemBoundingMesh(const std::string& geometryPath, const std::string& gridPath);

 private:
  // Case data 0; null (after the refusal) when the store has none.
  CCaseData* TargetCase() const;
  // Shows why the import cannot go on when the map transform has no inverse.
  bool CanTurnIntoModel() const;

  CCaseDataList* m_store;
  MapTransform m_map;
};
