#pragma once
// One open project: what belongs to it and is not kept in the shared data store. Its cases,
// its model parameters, the histories being played back, the header values of results, bed
// and boundary files kept from reading to writing, the pointers into the data store where its
// mesh and node strings live, and the seams of its two tree panels.
//
// The many file readers and writers that are members of the project live in their own source
// files, one per family of files.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "io/BinaryReader.h"
#include "model/CaseInfo.h"
#include "model/NamedList.h"
#include "model/ProjectTreeModel.h"

class CCaseData;
class CCaseDataList;
class CDataSet;
class CMeshBlock;
class CModelParameterSet;
class CNodeStringGroup;
class CNodeStringSegment;
class CTextWriter;
class CVariable;

// A binary history file that can be played back frame by frame.
struct HistoryStream {
  CBinaryReader stream;
  int recordSize = 0;  // bytes of one frame
  int frameCount = 0;  // frames found when the file was opened
  std::string path;
  int currentFrame = 0;  // the frame read last
};

enum class HistoryKind {
  Flow2D,
  Sediment,
  Flow3D,
  Concentration3D,
  SuspendedLoad3D,
  BankErosion,
  WaterQuality,
  Chemical,
  Cohesive,
};

class CProject : public CNamedItem {
 public:
  static constexpr int kWaterQualityConstituents = 8;
  static constexpr int kHistoryVariableSlots = 50;

  CProject();
  ~CProject() override;
  CProject(const CProject&) = delete;
  CProject& operator=(const CProject&) = delete;

  // The key is the project base path; the project list finds projects by it.
  void SetKey(const std::string& key) { SetName(key); }
  std::string GetKey() const { return GetName(); }
  void SetPath(const std::string& path) { m_strPath2 = path; }
  void SetDataStore(CCaseDataList* dataStore) { m_pDataStore = dataStore; }
  CCaseDataList* GetDataStore() const { return m_pDataStore; }
  void SetDataTreeCtrl(void* tree) { m_pDataTreeCtrl = tree; }
  void SetProjectTreePanel(void* tree) { m_pProjectTreeCtrl = tree; }

  static void SplitPath(const std::string& path, std::string& output, const int& mode);
  static int FileExists(const std::string& path);
  // Blue, cyan, green, yellow, red over [min, max], breaking at the quarter points.
  static void ValueToRampColor(const double& value, const double& min, const double& max,
                               float& red, float& green, float& blue);

  // --- The case list: a case is refused only when both its number and its name are taken.
  void AddCase(const int& number, const std::string& name);
  int MoveCaseToFront(const int& number) { return m_cases.FindById(number); }
  int MoveCaseToFrontByName(const std::string& name) { return m_cases.FindByName(name); }
  int DeleteCase(const int& number);
  CCaseInfo* FindCase(const int& number) { return m_cases.GetById(number); }
  CCaseInfo* FindCaseByName(const std::string& name) { return m_cases.GetByName(name); }
  int IsCaseNumberFree(const int& number) const { return m_cases.IsIdUnused(number); }
  int IsCaseNameFree(const std::string& name) const { return m_cases.IsNameUnused(name); }
  void ClearCases();
  const CNamedList<CCaseInfo>& Cases() const { return m_cases; }

  // Finds the case folders of the project (migrating a project without any first) and
  // refills the case list; creates the model parameter set on first need.
  void ScanCases();

  // The model parameter set, created on first need.
  CModelParameterSet& ModelParameters();
  void ReplaceModelParameters();

  // A segment that leaves its group is no longer current anywhere.
  void ForgetSegment(const CNodeStringSegment* segment);

  // --- Mesh, vertical layers, bed and terrain files (ProjectMeshFiles.cpp and neighbours)
  // What the main view's activation of the mesh does before LoadMesh: the map transform back
  // to the identity, case data 0 replaced by a new one named after the project base path; then
  // the mesh is loaded under that name. 1 when the mesh was loaded.
  int ActivateMesh(const std::string& geometryPath);
  // Loads the geometry file (with its vertical layers and bed) into case data 0 as the mesh
  // block and data set `meshName`, id 0. 1 when loaded; 0 after a message (nothing changed) or
  // for an unstructured mesh.
  int LoadMesh(const std::string& path, const std::string& meshName);
  // The geometry file, and in 3D mode the vertical layer file beside it; 1 when written.
  int SaveMesh(const std::string& path);
  // New level elevations of every wet node, stretched by sech((k / n - centre) x factor) to
  // the power exponent; the old layer file is kept as ".fuz0" and the geometry rewritten.
  int WriteVerticalLayers(const std::string& path, int exponent, double centre, double factor);
  // 1 when the case's own geometry file (copied from the project's first when missing) starts
  // with ni and nj.
  int CheckCaseMeshHeader(int ni, int nj, const std::string& name, const std::string& caseFolder);

  // Bed properties (ProjectBedFile.cpp). baseName names the mesh block and data set.
  int SaveBedProperties(const std::string& path, const std::string& baseName);
  // The second argument is accepted for the callers and has no effect.
  void LoadBedProperties(const std::string& path, const std::string& meshName = std::string());

  // Terrain in map coordinates (ProjectTerrainFiles.cpp); each replaces what an earlier import
  // of its kind left, or changes nothing after a message.
  int LoadScatterPoints(const std::string& path);
  int LoadMeasuredCrossSections(const std::string& path);
  int LoadDemAsciiGrid(const std::string& path);
  // The 2 x 2 geometry file that spans the values of the elevation grid, in map coordinates.
  static int WriteDemBoundingMesh(const std::string& geometryPath, const std::string& gridPath);

  // Parts of the mesh load, named for the readers that share them.
  // The case's bed file, or the default bed when it has none or it is refused.
  void LoadCaseBed(const std::string& meshName);
  void CreateDefaultBed();
  // The bed-layer components of the main data set into m_pBedComponents, each named and given
  // the mesh name as its source.
  void LinkBedComponents(int layers, int classes);
  void ReplaceNodeStringGroups(CCaseData& caseData, const std::string& meshName);
  // The three bed variables and the three bed fields (fields replaced, variables kept), in
  // the variable table and the bed-component table.
  void FillBedVariables(int layers, int classes);
  void WriteBedSamples(CTextWriter& out, const CMeshBlock& mesh, CDataSet& data);
  void CopyBedSamples(const std::vector<double>& porosities,
                      const std::vector<std::vector<double>>& fractions, int classes);
  // --- end of mesh files

  // --- Node strings and the solver boundary files (ProjectNodeStringFiles.cpp and neighbours)
  // The inlet and outlet strings live in the main boundary group: the node-string group with
  // id 0 of case data 0. Null when the data store holds none.
  CNodeStringGroup* GetMainBoundaryGroup();
  // Whether (i, j) lies in the current mesh block and carries its special (boundary) code.
  bool IsBoundaryNode(int i, int j) const;
  // Removes the segment from the group, clearing every reference to it first.
  void RemoveSegmentFromGroup(CNodeStringGroup& group, CNodeStringSegment* segment);

  // Picking: 1 when done, else 0 (after a message where a rule was broken).
  int CheckNodeStringRange(const int& i1, const int& i2, const int& j1, const int& j2);
  int AddNodeString(const double& x1, const double& y1, const double& x2, const double& y2);
  int SelectNodeStringAt(const double& x, const double& y);
  // 0 when no string lies under the point, else the number of strings left in the group.
  int DeleteNodeStringAt(const double& x, const double& y, const int& confirm);
  void ModifyNodeString(const double& x1, const double& y1, const double& x2, const double& y2);

  // The .nsg file of the case; the save goes on to the solver boundary files.
  void SaveNodeStringFile(const std::string& path);
  // 0 when the file cannot be opened or does not fit the mesh (nothing changes), else 1.
  int LoadNodeStringFile(const std::string& path);
  // .bnd, .hyd, .rat, .bdl, .ssl and .sd_tdl in the folder of path; 1 when all six were
  // written, 0 when none was (the old files stay).
  int WriteSolverBoundaryFiles(const std::string& path);
  // --- end of node-string files

  // --- Structures and boundary series files (ProjectStructureFiles.cpp and neighbours)
  // One-line dikes, brink lines and levees live in the group "OneLineDike", point discharges
  // in "POINTDISCHARGE" (ProjectStructures.cpp). Picked points are located in the current mesh
  // block; the refusals show their message and change nothing.
  int CheckOneLineDike(const int& i1, const int& i2, const int& j1, const int& j2);
  // breaching 1 asks for a levee band at least two grid lines wide in each direction.
  int AddOneLineDike(const double& x1, const double& y1, const double& x2, const double& y2,
                     const int& breaching);
  void DeleteOneLineDikeAt(const double& x, const double& y, const int& ask);
  int AddPointDischarge(const double& x1, const double& y1, const double& x2, const double& y2);
  int SelectPointDischargeAt(const double& x, const double& y);
  void DeletePointDischargeAt(const double& x, const double& y, const int& ask);

  // The structure files .ldk, .levee and .pdis (ProjectStructureFiles.cpp). A file that does
  // not fit the mesh is refused with its message and changes nothing (result 0). The writers
  // return 1 when the file was written in full.
  int LoadOneLineDikes(const std::string& path);
  int SaveOneLineDikes(const std::string& path);
  // Adds to the "OneLineDike" group, so it is read after the .ldk file.
  int LoadLeveeBreaching(const std::string& path);
  int SaveLeveeBreaching(const std::string& path);
  int LoadPointDischarges(const std::string& path);
  int SavePointDischarges(const std::string& path);

  // Boundary series of the inlets: .cs_hyd, .ch_hyd and one .wq_hyd file per water-quality
  // constituent (ProjectBoundarySeriesFiles.cpp). A missing file is no error; a file that does
  // not fit the mesh is refused with its message and changes nothing.
  void LoadCohesiveBoundaryFile(const std::string& path);
  int SaveCohesiveBoundaryFile(const std::string& path);
  void LoadChemicalBoundaryStrings(const std::string& path);
  int SaveChemicalBoundaryStrings(const std::string& path);
  // constituent 0 (NH3) to 7 (OP).
  void LoadWaterQualityBoundaryFile(const int& constituent, const std::string& path);
  int SaveWaterQualityBoundaryFile(const int& constituent, const std::string& path);
  void LoadNH3BoundaryFile(const std::string& path) { LoadWaterQualityBoundaryFile(0, path); }
  void LoadNO3BoundaryFile(const std::string& path) { LoadWaterQualityBoundaryFile(1, path); }
  void LoadPO4BoundaryFile(const std::string& path) { LoadWaterQualityBoundaryFile(2, path); }
  void LoadPhytoplanktonBoundaryFile(const std::string& path) {
    LoadWaterQualityBoundaryFile(3, path);
  }
  void LoadCBODBoundaryFile(const std::string& path) { LoadWaterQualityBoundaryFile(4, path); }
  void LoadDOBoundaryFile(const std::string& path) { LoadWaterQualityBoundaryFile(5, path); }
  void LoadONBoundaryFile(const std::string& path) { LoadWaterQualityBoundaryFile(6, path); }
  void LoadOPBoundaryFile(const std::string& path) { LoadWaterQualityBoundaryFile(7, path); }
  int SaveNH3BoundaryFile(const std::string& path) { return SaveWaterQualityBoundaryFile(0, path); }
  int SaveNO3BoundaryFile(const std::string& path) { return SaveWaterQualityBoundaryFile(1, path); }
  int SavePO4BoundaryFile(const std::string& path) { return SaveWaterQualityBoundaryFile(2, path); }
  int SavePhytoplanktonBoundaryFile(const std::string& path) {
    return SaveWaterQualityBoundaryFile(3, path);
  }
  int SaveCBODBoundaryFile(const std::string& path) {
    return SaveWaterQualityBoundaryFile(4, path);
  }
  int SaveDOBoundaryFile(const std::string& path) { return SaveWaterQualityBoundaryFile(5, path); }
  int SaveONBoundaryFile(const std::string& path) { return SaveWaterQualityBoundaryFile(6, path); }
  int SaveOPBoundaryFile(const std::string& path) { return SaveWaterQualityBoundaryFile(7, path); }
  // The drivers take only the folder of `path` and name the files after the project.
  void LoadWaterQualityBoundaryFiles(const std::string& path);
  int SaveWaterQualityBoundaryFiles(const std::string& path);
  void LoadChemicalBoundaryFile(const std::string& path);
  int SaveChemicalBoundaryFile(const std::string& path);
  // --- end of structure files

  HistoryStream& History(HistoryKind kind) { return m_histories[static_cast<int>(kind)]; }
  void CloseHistories();

  // --- Loaded mesh and results
  int m_nI = 0, m_nJ = 0;
  double m_dResultsTime = 0.0;
  int m_nFlowResultsFlag = 0;
  int m_nSedimentHeaderValue = 0;
  int m_nBedLayers = 3;
  int m_nSizeClasses = 1;
  double m_dBedHeaderValue = 0.05;
  int m_nBedSamples = 0;
  int m_nCohesiveBedLayers = 0;
  std::string m_strMeshName;
  std::vector<CVariable*> m_pHistoryVariables;  // kHistoryVariableSlots once a mesh is loaded
  CMeshBlock* m_pMesh = nullptr;
  CDataSet* m_pMeshData = nullptr;

  // --- Editing state: segments of the groups in the data store, null before any
  CNodeStringSegment* m_pCurrentNodeString = nullptr;
  CNodeStringSegment* m_pCurrentStructure = nullptr;
  CNodeStringSegment* m_pCurrentPointDischarge = nullptr;
  CNodeStringSegment* m_pBoundaryStringRead = nullptr;

  // --- Boundary groups and the header state of their series files
  CNodeStringGroup* m_pPointDischargeGroup = nullptr;
  CNodeStringGroup* m_pWaterQualityGroup = nullptr;
  CNodeStringGroup* m_pChemicalGroup = nullptr;
  CNodeStringGroup* m_pCohesiveGroup = nullptr;
  int m_nPointDischargeFlag = 0, m_nWaterQualityFlag = 0, m_nChemicalFlag = 0,
      m_nCohesiveFlag = 0;
  std::array<int, kWaterQualityConstituents> m_nWaterQualityInlets{};
  std::array<int, kWaterQualityConstituents> m_nWaterQualityHeaderA{};
  std::array<int, kWaterQualityConstituents> m_nWaterQualityHeaderB{};
  std::array<int, kWaterQualityConstituents> m_nWaterQualitySeriesBound{};
  std::array<double, kWaterQualityConstituents> m_dWaterQualityHeaderValue;
  int m_nChemicalInlets = 0;
  int m_nChemicalSeriesBound = 0;
  double m_dChemicalHeaderValue = 1.0;
  int m_nChemicalHeaderA = 0, m_nChemicalHeaderB = 0;
  int m_nCohesiveInlets = 0;
  int m_nCohesiveSeriesBound = 0;
  int m_nCohesiveHeaderA = 0, m_nCohesiveHeaderB = 0;
  int m_nBoundarySizeClasses = 0;  // set by the solver boundary writer

  // --- Shapefile layers
  int m_nShapeCount = 0;
  int m_nShapeLayers = 0;
  double m_dShapeXMin = 0.0, m_dShapeXMax = 0.0, m_dShapeYMin = 0.0, m_dShapeYMax = 0.0;
  double m_dShapeX0 = 0.0, m_dShapeY0 = 0.0, m_dShapeCos = 1.0, m_dShapeSin = 0.0;

  // --- Tree panels: the controls are the window's, the handles theirs
  std::string m_strProjectDir;  // with a trailing separator
  std::string m_strProjectName;
  std::unique_ptr<CProjectTreeModel> m_pTreeModel;
  std::vector<TreeItemHandle> m_pDataTreeItems;
  std::vector<TreeItemHandle> m_pFlowResultItems;
  std::vector<TreeItemHandle> m_pSedimentResultItems;
  std::vector<TreeItemHandle> m_pWaterQualityResultItems;
  std::vector<TreeItemHandle> m_pChemicalResultItems;
  std::vector<TreeItemHandle> m_pCaseItems;  // by case number, index 0 unused
  TreeItemHandle m_hRootItem = nullptr;
  TreeItemHandle m_hSimulationItem = nullptr;
  TreeItemHandle m_hAuxiliaryItem = nullptr;
  std::array<TreeItemHandle, 11> m_hDataHeaderItems{};

  int m_nCaseCount = 0;  // after a scan, the highest case number

  // Bed-layer components of the main data set: L thicknesses, L sample numbers, C bed
  // fractions, then three runs of C that the sediment results loaders fill.
  std::vector<CVariable*> m_pBedComponents;

 private:
  std::array<HistoryStream, 9> m_histories;
  std::string m_strPath2;
  CCaseDataList* m_pDataStore = nullptr;
  void* m_pDataTreeCtrl = nullptr;
  void* m_pProjectTreeCtrl = nullptr;
  std::unique_ptr<CModelParameterSet> m_pModelParameters;
  CNamedList<CCaseInfo> m_cases;
};
