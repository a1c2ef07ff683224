#pragma once
// The map layers that come with the sample reach, in its "layers" folder: the two bank lines
// and the island as shapefiles in map coordinates, as a GIS would hand them over.

#include <string>
#include <utility>
#include <vector>

using MapPolyline = std::vector<std::pair<double, double>>;

// "banks" (two polylines, right bank first, NAME) and "island" (one polygon, its ring
// clockwise and closed, NAME and AREA_M2) in `folder`, which is created when missing. False
// when a file could not be written.
bool WriteSampleMapLayers(const std::string& folder, const MapPolyline& rightBank,
                          const MapPolyline& leftBank, const MapPolyline& islandRing);
