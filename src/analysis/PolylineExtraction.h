#pragma once
// Results along a polyline: the samples of each segment, the cell each lies in, the weights of
// the cell's four corners, and the file of the probe's column set with one line per sample
// inside the mesh.
//
// The polyline's points are the "Poly_" points of a node list, numbered from 0 in model
// coordinates, each holding in its id the number of points to put between it and the one
// before. A sample in no cell (outside the mesh, on a cell side or on a node) is dropped.
// A value is the mean of the four corners' values weighted by the inverse of their distances
// to the sample; the depth is cut to 0 at each dry corner before it is weighted.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/ExtractionColumns.h"
#include "model/MapTransform.h"

class CDataSet;
class CMeshBlock;
class CNodeList;

struct PolylineVertex {
  double x = 0.0;
  double y = 0.0;
  int pointsBetween = 0;  // before this vertex; never below 0
};

// "Poly_0", "Poly_1", ... in the list, for as many numbers as it holds points: the first
// number without its point ends the polyline. The list's order is left as it is.
std::vector<PolylineVertex> PolylineVertices(const CNodeList& list);

struct SamplePoint {
  double x = 0.0;
  double y = 0.0;
};

// The n + 2 samples of the segment from a to b (n = b's points between), both ends included:
// a + (b - a) k / (n + 1) for k = 0 .. n + 1.
std::vector<SamplePoint> SegmentSamples(const PolylineVertex& a, const PolylineVertex& b);

// The four corners of the cell a sample lies in, with their weights (summing to 1).
struct CornerWeights {
  std::array<std::size_t, 4> corners{};
  std::array<double, 4> weights{};

  double Mean(const BoundColumn& column) const {
    double sum = 0.0;
    for (std::size_t c = 0; c < 4; ++c) sum += weights[c] * column.At(corners[c]);
    return sum;
  }
};

// The inverse-distance weights of four corners at the given distances:
// w_i = 1 / (1 + sum over j != i of d_i / (d_j + 1e-15)).
std::array<double, 4> InverseDistanceWeights(const std::array<double, 4>& distances);

// Locates the sample in the mesh; nothing when no cell holds it.
std::optional<CornerWeights> CornerWeightsAt(CMeshBlock& mesh, double x, double y);

struct PolylineExtraction {
  CMeshBlock* mesh = nullptr;
  const CDataSet* dataSet = nullptr;
  MapTransform transform;
  int source = kInitialConditionsSource;
  int sizeClassCount = 0;
  int bedLayerCount = 0;
  std::vector<PolylineVertex> vertices;
};

// The header and one line per sample in the mesh, segment by segment, into a new file that
// replaces `path` once complete, under the progress bar "Saving polyline data..." stepped once
// per segment. False, with an existing file left whole, when it could not be written.
bool WritePolylineExtraction(const std::string& path, const PolylineExtraction& request);
