/*
 * Gathers a mesh's nodes and initial values in arrays that share one index, either node by node
 * from a reader or by moving them out of a loaded mesh and its data set. Dead nodes keep their
 * place in the arrays but count in neither the extent nor wetNodes. CanTakeFrom must hold before
 * TakeFrom, which uses the four variables unchecked, and Begin must come before the first
 * TakeNode.
 */
#include "project/GeometryArrays.h"

#include <algorithm>
#include <climits>

#include "model/DataSet.h"
#include "model/MeshBlock.h"
#include "project/ProjectFileSupport.h"

namespace {

// Six numbers of at least one character, each followed by a separator: a file holds at most
// its size over this many nodes, whatever its line 1 claims.
constexpr std::uintmax_t kShortestNodeLine = 12;

constexpr const char* kWaterSurface = "Initial Water Surface";
constexpr const char* kBed = "Initial Bed Elevation";
constexpr const char* kRoughness = "Bed Roughness";
constexpr const char* kInitialBed = "IniBed";

// The four initial variables, null for one the data set lacks or of another size.
struct InitialVariables {
  CVariable* waterSurface = nullptr;
  CVariable* bed = nullptr;
  CVariable* roughness = nullptr;
  CVariable* initialBed = nullptr;

  bool Complete(std::size_t count) const {
    for (const CVariable* variable : {waterSurface, bed, roughness, initialBed})
      if (!variable || variable->GetValues().size() != count) return false;
    return true;
  }
};

InitialVariables FindInitialVariables(const CDataSet& data) {
  const auto& variables = data.Variables();
  // The casts let one lookup serve the read-only queries and TakeFrom; only TakeFrom, given a data
  // set it may change, changes anything through these pointers.
  return {const_cast<CVariable*>(variables.PeekByName(kWaterSurface)),
          const_cast<CVariable*>(variables.PeekByName(kBed)),
          const_cast<CVariable*>(variables.PeekByName(kRoughness)),
          const_cast<CVariable*>(variables.PeekByName(kInitialBed))};
}

}  // namespace

// The box starts inverted, so the first point sets both bounds: after (3, 7) alone, xMin and xMax
// are both 3.
void MeshExtent::AddPoint(double x, double y) {
  xMin = std::min(xMin, x), xMax = std::max(xMax, x);
  yMin = std::min(yMin, y), yMax = std::max(yMax, y);
}

void MeshExtent::AddElevation(double z) { zMin = std::min(zMin, z), zMax = std::max(zMax, z); }

GeometryArrays::Revisions GeometryArrays::RevisionsOf(const CMeshBlock& mesh,
                                                      const CDataSet& data) {
  const InitialVariables initial = FindInitialVariables(data);
  // A missing variable gives 0, so revisions can be asked for even where CanTakeFrom would say no.
  const auto revision = [](const CVariable* variable) {
    return variable ? variable->Revision() : std::uint64_t{0};
  };
  return {mesh.Revision(), revision(initial.waterSurface), revision(initial.bed),
          revision(initial.roughness), revision(initial.initialBed)};
}

bool GeometryArrays::CanTakeFrom(const CMeshBlock& mesh, const CDataSet& data) {
  const std::size_t count = mesh.Nodes().size();
  return mesh.nk == 1 && count > 0 && count == static_cast<std::size_t>(mesh.LayerNodeCount()) &&
         FindInitialVariables(data).Complete(count);
}

bool GeometryArrays::Misoriented() const {
  const auto ni = static_cast<std::size_t>(header.ni);
  // nodes[ni] opens the second row, so more than ni nodes are needed before it is read; with NI 3
  // and NJ 2 the nodes compared are 0, 1 and 3.
  if (header.NodeCount() <= 0 || nodes.size() != static_cast<std::size_t>(header.NodeCount()) ||
      nodes.size() <= ni)
    return false;
  return TurnsClockwise(header, nodes[0], nodes[1], nodes[ni]);
}

int GeometryArrays::CountWetNodes(const CMeshBlock& mesh) {
  return static_cast<int>(
      std::count_if(mesh.Nodes().begin(), mesh.Nodes().end(),
                    [](const CMeshNode& node) { return node.code != kDeadCode; }));
}

GeometryArrays GeometryArrays::TakeFrom(CMeshBlock& mesh, CDataSet& data,
                                        const GeometryHeader& header) {
  const InitialVariables initial = FindInitialVariables(data);
  GeometryArrays arrays;
  arrays.header = header;
  arrays.nodes = mesh.TakeNodes();
  arrays.waterSurface = initial.waterSurface->TakeValues();
  arrays.bed = initial.bed->TakeValues();
  arrays.roughness = initial.roughness->TakeValues();
  arrays.initialBed = initial.initialBed->TakeValues();
  for (std::size_t n = 0; n < arrays.nodes.size(); ++n) {
    CMeshNode& node = arrays.nodes[n];
    // Set before the dead test, so dead nodes get their bed back as well.
    node.z = arrays.bed[n];
    if (node.code == kDeadCode) continue;
    ++arrays.wetNodes;
    arrays.extent.AddPoint(node.x, node.y);
    arrays.extent.AddElevation(node.z);
  }
  return arrays;
}

bool CGeometryArraysReader::Begin(const GeometryHeader& header) {
  const long long claimed = header.NodeCount();
  // Node indices are ints.
  if (claimed > INT_MAX) return false;
  // The smaller of claim and file bound: a claim of 1,000,000 nodes in a file of 1,200 bytes gets
  // room for 100. A negative claim turns huge in the cast, so the file's size bounds it too.
  const auto room = static_cast<std::size_t>(std::min<std::uintmax_t>(
      static_cast<std::uintmax_t>(claimed), m_fileSize / kShortestNodeLine));
  m_arrays.header = header;
  m_arrays.nodes = PrefaultedArray<CMeshNode>(room);
  for (CVariable::Values* values :
       {&m_arrays.waterSurface, &m_arrays.bed, &m_arrays.roughness, &m_arrays.initialBed})
    *values = PrefaultedArray<double>(room);
  if (m_showsProgress)
    m_progress.emplace("Loading Mesh...", kProgressWidthPercent, header.nj, true, 0);
  return true;
}

// The node number is ignored: nodes must arrive in mesh order, as the position of each append
// becomes the node's index.
void CGeometryArraysReader::TakeNode(int /*n*/, const GeometryNode& node) {
  GeometryArrays& a = m_arrays;
  CMeshNode& meshNode = a.nodes.emplace_back();
  meshNode.Set(node.x, node.y, node.bedElevation, node.code);
  a.waterSurface.push_back(node.waterSurface);
  a.bed.push_back(node.bedElevation);
  a.roughness.push_back(node.roughness);
  a.initialBed.push_back(node.bedElevation);
  if (node.code == GeometryArrays::kDeadCode) return;
  ++a.wetNodes;
  a.extent.AddPoint(node.x, node.y);
  a.extent.AddElevation(node.bedElevation);
}

void CGeometryArraysReader::EndRow(int /*j*/) {
  // Without a bar the optional is empty and the row passes silently.
  if (m_progress) m_progress->StepIt();
}
