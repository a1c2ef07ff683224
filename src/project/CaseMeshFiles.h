#pragma once
// The case's mesh in its files: the geometry file with the vertical layer file beside it,
// loaded into case data 0 (with the 3D plane meshes, the case's bed or the default bed, and the
// node-string groups a new mesh starts with) and written back. Made on the stack by the
// project's forwards, which read what the work takes from the settings and give the settings
// what it leaves.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "model/MapTransform.h"
#include "model/ModelMode.h"
#include "project/CaseBedFiles.h"
#include "project/GeometryArrays.h"

class CBoundaryState;
class CCaseData;
class CCaseDataList;
class CCaseMesh;
class CGeometryReads;
class CGlobalSettings;
class CHistoryStreams;
class CModelParameterSet;
class CNodeStringPicking;

// Map coordinates from model ones: x' = cos x - sin y + x0, y' = sin x + cos y + y0.
struct DefaultBedSizes {
  int layers = 3;
  int classes = 1;
};

// What a load takes from the settings.
struct MeshLoadInputs {
  int geoHeaderCount = 2;  // left by the geometry check: 3 with levels, 4 for no structured mesh
  int levelCount = 0;      // used when line 1 gives none
  std::string baseName;    // the project's file name: the parameter set's and the layer file's
  std::string bedPath;     // the case folder's bed file
  MapTransform transform;
  // The sizes of a default bed, asked for only once the case's parameter files have been read:
  // reading them sets the class count of the settings.
  std::function<DefaultBedSizes()> defaultBedSizes = [] { return DefaultBedSizes{}; };

  static MeshLoadInputs Of(const CGlobalSettings& settings);
};

// What a load gives the settings.
struct MeshLoadResult {
  int loaded = 0;
  ModelMode modelMode = ModelMode::TwoD;      // ThreeD when the mesh has levels
  std::optional<int> levelCount;              // when line 1 gave one
  std::optional<std::vector<double>> levels;  // the level table of a 3D mesh
  int planeCountJK = 0, planeCountKI = 0;
  int meshRotated = 0;
  MeshExtent extent;
  std::optional<BedCounts> bedCounts;  // when the case's bed file was taken

  // Nothing for a load that did not happen.
  void ApplyTo(CGlobalSettings& settings) const;
};

// What a save takes from the settings.
struct MeshSaveInputs {
  MapTransform transform;
  bool threeD = false;  // model mode 6: the header gives the levels and the layer file is written
  int levelCount = 0;
  std::string baseName;

  static MeshSaveInputs Of(const CGlobalSettings& settings);
};

class CCaseMeshFiles {
 public:
  // reads: what the project list knows of the geometry files read (null for nothing): a load
  // of bytes a check staged or the shown mesh holds takes their arrays instead of parsing.
  CCaseMeshFiles(CCaseMesh& caseMesh, CCaseDataList* store, CBoundaryState& boundary,
                 CNodeStringPicking& picking, CHistoryStreams& histories,
                 std::unique_ptr<CModelParameterSet>& parameters, CGeometryReads* reads = nullptr);

  // Case data 0 replaced by a new one named caseName, then the mesh loaded under that name.
  MeshLoadResult ActivateMesh(const std::string& geometryPath, const std::string& caseName,
                              const MeshLoadInputs& inputs);
  // The geometry file (with its layers and bed) as the mesh block and data set meshName, id 0,
  // of case data 0. Loaded, or refused after a message with nothing changed; an unstructured
  // mesh is left alone.
  MeshLoadResult LoadMesh(const std::string& path, const std::string& meshName,
                          const MeshLoadInputs& inputs);
  // The geometry file, and in 3D the vertical layer file beside it; 1 when written.
  int SaveMesh(const std::string& path, const MeshSaveInputs& inputs);
  // New level elevations of every wet node, stretched by sech((k / n - centre) x factor) to the
  // power exponent, into the layer file (the old one kept as ".fuz0"), then the geometry
  // rewritten beside it. `levels` becomes the table of the last wet node written.
  int WriteVerticalLayers(const std::string& path, int exponent, double centre, double factor,
                          const MeshSaveInputs& inputs, std::vector<double>& levels);
  // 1 when the case's own geometry file starts with ni and nj; a case without one first gets a
  // copy of projectGeometry.
  int CheckCaseMeshHeader(int ni, int nj, const std::string& name, const std::string& caseFolder,
                          const std::string& projectGeometry);

 private:
  void ReplaceParameterSet(const std::string& baseName, const std::string& caseFolder);
  // The case's bed file, or the default bed when it has none or it is refused. The counts of a
  // bed file taken.
  std::optional<BedCounts> LoadCaseBed(const MeshLoadInputs& inputs);
  void CreateDefaultBed(DefaultBedSizes sizes);
  void ReplaceNodeStringGroups(CCaseData& caseData, const std::string& meshName);
  CCaseBedFiles BedFiles();

  CCaseMesh& m_caseMesh;
  CCaseDataList* m_store;
  CBoundaryState& m_boundary;
  CNodeStringPicking& m_picking;
  CHistoryStreams& m_histories;
  std::unique_ptr<CModelParameterSet>& m_parameters;
  CGeometryReads* m_reads;
};
