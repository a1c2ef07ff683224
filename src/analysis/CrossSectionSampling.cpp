#include "analysis/CrossSectionSampling.h"

#include <cmath>

#include "model/CrossSectionLine.h"
#include "model/MeshBlock.h"

namespace {

// Keeps a sample on a node from dividing by 0: the node's own weight then outweighs the others.
constexpr double kDistanceFloor = 1e-20;

// The bed at (x, y) inside the located cell (lower-left corner I, J).
double CellAverage(const CMeshBlock& mesh, std::span<const double> bed, double x, double y) {
  const int n = mesh.NodeIndex(mesh.cellI, mesh.cellJ);
  const int corners[4] = {n, n + 1, n + mesh.ni + 1, n + mesh.ni};
  const LargeVector<CMeshNode>& nodes = mesh.Nodes();
  double weights[4], total = 0.0;
  for (int k = 0; k < 4; ++k) {
    const CMeshNode& node = nodes[static_cast<std::size_t>(corners[k])];
    weights[k] = 1.0 / (std::hypot(x - node.x, y - node.y) + kDistanceFloor);
    total += weights[k];
  }
  double value = 0.0;
  for (int k = 0; k < 4; ++k)
    value += weights[k] / total * bed[static_cast<std::size_t>(corners[k])];
  return value;
}

void SampleSection(CMeshBlock& mesh, std::span<const double> bed, const CCrossSectionLine& section,
                   CCrossSectionLine& profile) {
  profile.Clear();
  if (section.points.empty() || mesh.ni < 2 || mesh.nj < 2) return;
  const CCrossSectionPoint& first = section.points.front();
  const CCrossSectionPoint& last = section.points.back();
  const int count = 2 * mesh.ni;
  int kept = 0;
  for (int j = 0; j < count; ++j) {
    const double t = static_cast<double>(j) / (count - 1);
    const double x = first.x + (last.x - first.x) * t;
    const double y = first.y + (last.y - first.y) * t;
    if (!mesh.LocatePoint(x, y)) continue;
    profile.AddPoint(x, y, CellAverage(mesh, bed, x, y), kept++);
  }
}

}  // namespace

void SampleBedAlongSections(CMeshBlock& mesh, std::span<const double> bed,
                            const std::vector<CCrossSectionLine>& sections,
                            std::vector<CCrossSectionLine>& profiles,
                            const std::function<void()>& sectionDone) {
  profiles.resize(sections.size());
  // A bed shorter than the mesh's layer cannot be sampled: every profile stays empty.
  const bool bedFits = bed.size() >= static_cast<std::size_t>(mesh.LayerNodeCount());
  for (std::size_t i = 0; i < sections.size(); ++i) {
    if (bedFits)
      SampleSection(mesh, bed, sections[i], profiles[i]);
    else
      profiles[i].Clear();
    if (sectionDone) sectionDone();
  }
}
