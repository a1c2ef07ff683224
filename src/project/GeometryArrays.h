#pragma once
// The main mesh of a geometry file as the arrays the mesh block and its data set take over
// without a copy: the nodes (x, y, bed elevation, code) and the four initial variables in node
// order, with the extent and the count of the live nodes. Filled by one reading of the file,
// whether by the geometry check for the activation that follows it or by the mesh loader, or
// taken from a mesh already loaded from the same bytes.

#include <cstdint>
#include <optional>

#include "formats/GeometryFile.h"
#include "model/LargeArrays.h"
#include "model/MeshNode.h"
#include "model/Variable.h"
#include "platform/ProgressBar.h"

class CMeshBlock;
class CDataSet;

// The axis-aligned box of the live nodes (x, y) and of their bed and level elevations (z).
struct MeshExtent {
  double xMin = 1e20, xMax = -1e20, yMin = 1e20, yMax = -1e20, zMin = 1e20, zMax = -1e20;

  void AddPoint(double x, double y);
  void AddElevation(double z);
};

// What the geometry check calls misoriented: the mesh's I direction turns clockwise onto its J
// direction, as the first node, the next along I and the first of the second row tell. A mesh
// of a single row or column has no such turn.
template <typename Node>
bool TurnsClockwise(const GeometryHeader& header, const Node& origin, const Node& alongI,
                    const Node& alongJ) {
  if (header.ni < 2 || header.nj < 2) return false;
  const double turn =
      (alongI.x - origin.x) * (alongJ.y - origin.y) - (alongJ.x - origin.x) * (alongI.y - origin.y);
  return turn < 0.0;
}

struct GeometryArrays {
  static constexpr int kDeadCode = -10000;

  GeometryHeader header;
  LargeVector<CMeshNode> nodes;  // z is the bed elevation
  CVariable::Values waterSurface;
  CVariable::Values bed;
  CVariable::Values roughness;
  CVariable::Values initialBed;  // the bed again, kept apart from the edits of the bed
  MeshExtent extent;
  int wetNodes = 0;

  // The arrays of a mesh loaded before from a file of the same bytes, its nodes and initial
  // values as loaded (`header`: line 1 of the file being loaded). The mesh is left an empty
  // block, its variables without values; the nodes get their beds back from the variables (a
  // mesh with levels lowers them).
  static GeometryArrays TakeFrom(CMeshBlock& mesh, CDataSet& data, const GeometryHeader& header);
  // Whether the data set holds the four initial variables, each with a value per node of the
  // mesh, a single layer of NI x NJ nodes: what TakeFrom takes.
  static bool CanTakeFrom(const CMeshBlock& mesh, const CDataSet& data);
  // What tells that a loaded mesh's nodes and initial values are still as loaded: the
  // revisions of the block and of the four variables, which every change raises to a number
  // never seen before (model/Revision.h).
  struct Revisions {
    std::uint64_t mesh = 0;
    std::uint64_t waterSurface = 0, bed = 0, roughness = 0, initialBed = 0;
    bool operator==(const Revisions&) const = default;
  };
  static Revisions RevisionsOf(const CMeshBlock& mesh, const CDataSet& data);
  static int CountWetNodes(const CMeshBlock& mesh);

  // Every node read and the mesh misoriented (TurnsClockwise).
  bool Misoriented() const;
};

// Fills the arrays as the reader hands over the nodes; with showsProgress the progress bar
// "Loading Mesh..." steps once a row. fileSize bounds the room made for the nodes: line 1 may
// claim more than the file holds.
class CGeometryArraysReader : public IGeometryNodeSink {
 public:
  CGeometryArraysReader(GeometryArrays& arrays, std::uintmax_t fileSize, bool showsProgress = true)
      : m_arrays(arrays), m_fileSize(fileSize), m_showsProgress(showsProgress) {}

  bool Begin(const GeometryHeader& header) override;
  void TakeNode(int n, const GeometryNode& node) override;
  void EndRow(int j) override;
  // The bar goes when the reading ends, whatever its outcome.
  void EndProgress() { m_progress.reset(); }

 private:
  GeometryArrays& m_arrays;
  std::uintmax_t m_fileSize;
  bool m_showsProgress;
  std::optional<CProgressBar> m_progress;
};
