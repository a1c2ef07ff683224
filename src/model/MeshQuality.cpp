/*
 * Computes the quality figures of a mesh in two passes over its nodes, one for edge lengths and
 * one for spacing ratios and angles. Evaluate first resets the result fields, because both passes
 * update the extremes in place. The means are summed locally and stored only at the end.
 */
#include "model/MeshQuality.h"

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

void CMeshQuality::Evaluate() {
  CMeshBlock& mesh = m_mesh;
  mesh.maxAngleDeviation = 0.0;
  mesh.meanAngleDeviation = 0.0;
  mesh.maxAspectRatio = 1.0;
  mesh.meanAspectRatio = 0.0;
  // The extremes start reversed so that the first edge replaces both. They keep these values if no
  // edge qualifies.
  mesh.maxJEdge = -1e20;
  mesh.minJEdge = 1e20;
  mesh.maxIEdge = -1e20;
  mesh.minIEdge = 1e20;
  if (mesh.LayerNodeCount() == 0) return;
  MeasureEdges();
  MeasureNodes();
}

void CMeshQuality::MeasureEdges() {
  CMeshBlock& mesh = m_mesh;
  auto live = [&mesh](int i, int j) { return mesh.Node(i, j).code != mesh.deadCode; };
  auto length = [&mesh](int i1, int j1, int i2, int j2) {
    return CVector{mesh.Node(i2, j2).x - mesh.Node(i1, j1).x,
                   mesh.Node(i2, j2).y - mesh.Node(i1, j1).y}
        .Length();
  };
  for (int j = 0; j < mesh.nj; ++j) {
    for (int i = 0; i < mesh.ni; ++i) {
      // Each edge is measured once, from its end with the lower index, and counts only if both
      // ends are live.
      if (i + 1 < mesh.ni && live(i, j) && live(i + 1, j)) {
        const double edge = length(i, j, i + 1, j);
        if (edge < mesh.minIEdge) mesh.minIEdge = edge;
        if (edge > mesh.maxIEdge) mesh.maxIEdge = edge;
      }
      if (j + 1 < mesh.nj && live(i, j) && live(i, j + 1)) {
        const double edge = length(i, j, i, j + 1);
        if (edge < mesh.minJEdge) mesh.minJEdge = edge;
        if (edge > mesh.maxJEdge) mesh.maxJEdge = edge;
      }
    }
  }
}

void CMeshQuality::MeasureNodes() {
  CMeshBlock& mesh = m_mesh;
  const int ni = mesh.ni;
  const int nj = mesh.nj;
  // With a single row or column, the span below would be zero in one direction.
  if (ni < 2 || nj < 2) return;
  auto direction = [&mesh, ni, nj](int i, int j, int di, int dj) {
    // Clamping gives a span of 2 inside and 1 on the border. For x = 0, 1, 3 the middle node gets
    // 1.5 and the first gets 1. Neighbours are used whatever their code.
    const int lowI = std::max(i - di, 0), highI = std::min(i + di, ni - 1);
    const int lowJ = std::max(j - dj, 0), highJ = std::min(j + dj, nj - 1);
    const double span = (highI - lowI) + (highJ - lowJ);
    const CMeshNode& low = mesh.Node(lowI, lowJ);
    const CMeshNode& high = mesh.Node(highI, highJ);
    return CVector{(high.x - low.x) / span, (high.y - low.y) / span};
  };
  double ratioSum = 0.0;
  double deviationSum = 0.0;
  int measured = 0;
  for (int j = 0; j < nj; ++j) {
    for (int i = 0; i < ni; ++i) {
      if (mesh.Node(i, j).code != mesh.normalCode) continue;
      const CVector alongI = direction(i, j, 1, 0);
      const CVector alongJ = direction(i, j, 0, 1);
      const double lengthI = alongI.Length();
      const double lengthJ = alongJ.Length();
      // The negated tests reject NaN as well as zero, and the last one rejects a product that
      // overflows.
      if (!(lengthI > 0.0) || !(lengthJ > 0.0) || !std::isfinite(lengthI * lengthJ)) continue;
      // The larger of the two quotients is taken, so lengths 2 and 4 give 2 in either order and
      // the ratio is at least 1.
      double ratio = lengthI / lengthJ;
      if (lengthJ / lengthI > ratio) ratio = lengthJ / lengthI;
      if (ratio > mesh.maxAspectRatio) mesh.maxAspectRatio = ratio;
      ratioSum += ratio;
      const double cosine = (alongI.x * alongJ.x + alongI.y * alongJ.y) / (lengthI * lengthJ);
      // Rounding can push the cosine just past 1, where acos would return NaN and spoil the sum.
      const double angle = std::acos(std::clamp(cosine, -1.0, 1.0));
      // In degrees: a cosine of 0.5 is an angle of 60, hence a deviation of 30.
      const double deviation = std::fabs(angle - 1.5707963) * 57.295780490442965;
      if (deviation > mesh.maxAngleDeviation) mesh.maxAngleDeviation = deviation;
      deviationSum += deviation;
      ++measured;
    }
  }
  // If no node was measured, both means keep the 0 set by Evaluate.
  if (measured > 0) {
    mesh.meanAspectRatio = ratioSum / measured;
    mesh.meanAngleDeviation = deviationSum / measured;
  }
}
