// Mesh-quality statistics of a mesh block: edge extremes, aspect ratio and deviation from
// orthogonality at the normal nodes.

#include <algorithm>
#include <cmath>

#include "model/MeshBlock.h"

namespace {

struct CVector {
  double x = 0.0;
  double y = 0.0;
  double Length() const { return std::sqrt(x * x + y * y); }
};

}  // namespace

void CMeshBlock::EvaluateQuality() {
  maxAngleDeviation = 0.0;
  meanAngleDeviation = 0.0;
  maxAspectRatio = 1.0;
  meanAspectRatio = 0.0;
  maxJEdge = -1e20;
  minJEdge = 1e20;
  maxIEdge = -1e20;
  minIEdge = 1e20;
  if (LayerNodeCount() == 0) return;

  auto live = [this](int i, int j) { return Node(i, j).code != deadCode; };
  auto length = [this](int i1, int j1, int i2, int j2) {
    return CVector{Node(i2, j2).x - Node(i1, j1).x, Node(i2, j2).y - Node(i1, j1).y}.Length();
  };
  for (int j = 0; j < nj; ++j) {
    for (int i = 0; i < ni; ++i) {
      if (i + 1 < ni && live(i, j) && live(i + 1, j)) {
        const double edge = length(i, j, i + 1, j);
        if (edge < minIEdge) minIEdge = edge;
        if (edge > maxIEdge) maxIEdge = edge;
      }
      if (j + 1 < nj && live(i, j) && live(i, j + 1)) {
        const double edge = length(i, j, i, j + 1);
        if (edge < minJEdge) minJEdge = edge;
        if (edge > maxJEdge) maxJEdge = edge;
      }
    }
  }

  // The grid direction at a node: the central difference inside the mesh, the one-sided one
  // on its outer ring, where a neighbour is missing.
  auto direction = [this](int i, int j, int di, int dj) {
    const int lowI = std::max(i - di, 0), highI = std::min(i + di, ni - 1);
    const int lowJ = std::max(j - dj, 0), highJ = std::min(j + dj, nj - 1);
    const double span = (highI - lowI) + (highJ - lowJ);
    const CMeshNode& low = Node(lowI, lowJ);
    const CMeshNode& high = Node(highI, highJ);
    return CVector{(high.x - low.x) / span, (high.y - low.y) / span};
  };
  double ratioSum = 0.0;
  double deviationSum = 0.0;
  int measured = 0;
  for (int j = 0; j < nj && ni > 1 && nj > 1; ++j) {
    for (int i = 0; i < ni; ++i) {
      if (Node(i, j).code != normalCode) continue;
      const CVector alongI = direction(i, j, 1, 0);
      const CVector alongJ = direction(i, j, 0, 1);
      const double lengthI = alongI.Length();
      const double lengthJ = alongJ.Length();
      // A node with a collapsed spacing has neither a ratio nor an angle.
      if (!(lengthI > 0.0) || !(lengthJ > 0.0) || !std::isfinite(lengthI * lengthJ)) continue;
      double ratio = lengthI / lengthJ;
      if (lengthJ / lengthI > ratio) ratio = lengthJ / lengthI;
      if (ratio > maxAspectRatio) maxAspectRatio = ratio;
      ratioSum += ratio;
      const double cosine = (alongI.x * alongJ.x + alongI.y * alongJ.y) / (lengthI * lengthJ);
      const double angle = std::acos(std::clamp(cosine, -1.0, 1.0));
      const double deviation = std::fabs(angle - 1.5707963) * 57.295780490442965;
      if (deviation > maxAngleDeviation) maxAngleDeviation = deviation;
      deviationSum += deviation;
      ++measured;
    }
  }
  if (measured > 0) {
    meanAspectRatio = ratioSum / measured;
    meanAngleDeviation = deviationSum / measured;
  }
}
