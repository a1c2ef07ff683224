#pragma once
// The terrain that comes with the sample reach, in its "layers" folder beside the shapefiles,
// all in the reach's map coordinates: an air photo of the reach ("reach.bmp", a 24-bit bitmap
// with two surveyed ground marks), survey points on the bed ("survey.mesh_xyz"), three
// measured cross sections ("sections.mesh_mcs") and an elevation grid of the valley
// ("valley.asc") as a GIS converter writes one. Made from the sample's mesh, so that each lies
// where the mesh lies; nothing depends on the clock or on chance.

#include <string>

#include "formats/GeometryFile.h"

// The photo's ground marks: the pixel (column, row from the bottom) of each, and the map point
// it shows. The README gives the map points for fitting the photo by two points.
struct SampleGroundMark {
  int column = 0, row = 0;
  double mapX = 0.0, mapY = 0.0;
};
struct SamplePhotoMarks {
  SampleGroundMark lowerLeft, upperRight;
};

// Writes the four files into `folder` (which must exist) over the sample's mesh of NI x NJ
// nodes. False when a file could not be written.
bool WriteSampleTerrainLayers(const std::string& folder, const GeometryFileContent& mesh);

// Where the photo's marks are and what they show, for the mesh the photo is made over.
SamplePhotoMarks SamplePhotoMarksOf(const GeometryFileContent& mesh);
