#pragma once
// One open project: what belongs to it and is not kept in the shared data store. Its cases,
// its model parameters, the histories being played back, the header values of results, bed
// and boundary files kept from reading to writing, the pointers into the data store where its
// mesh and node strings live, and the seams of its two tree panels.
//
// The many file readers and writers that are members of the project live in their own source
// files, one per family of files.

#include <memory>
#include <string>
#include <vector>

#include "model/NamedList.h"
#include "project/BoundaryState.h"
#include "project/CaseList.h"
#include "project/CaseMesh.h"
#include "project/HistoryStreams.h"
#include "project/NodeStringPicking.h"
#include "project/ProjectTrees.h"
#include "project/ShapeLayers.h"

class CCaseBedFiles;
class CCaseFlowHistory;
class CCaseSedimentHistory;
class CCaseTreeUpdate;
class CDataTreeBuilder;
class CProjectTreeBuilder;
class ITreeControl;
class CCaseData;
class CCaseDataList;
class CCaseMeshFiles;
class CDataSet;
class CMeshBlock;
class CModelParameterSet;
class CNodeStringGroup;
class CGeometryReads;
class CNodeStringSegment;
class CTextWriter;
class CVariable;

class CProject : public CNamedItem {
 public:
  static constexpr int kWaterQualityConstituents = CBoundaryState::kWaterQualityConstituents;
  static constexpr int kHistoryVariableSlots = CCaseMesh::kHistoryVariableSlots;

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
  // What the project list knows of the geometry files read (not owned; null for nothing).
  void SetGeometryReads(CGeometryReads* reads) { m_pGeometryReads = reads; }
  // The Variable View's and the File View's controls, which the tree builders fill (not owned;
  // null detaches a panel).
  void SetDataTreeCtrl(ITreeControl* tree) { m_trees.m_pDataTreeCtrl = tree; }
  void SetProjectTreePanel(ITreeControl* tree) { m_trees.m_pProjectTreeCtrl = tree; }

  // What the project is made of.
  CCaseList& CaseList() { return m_caseList; }
  const CCaseList& CaseList() const { return m_caseList; }
  CCaseMesh& CaseMesh() { return m_caseMesh; }
  const CCaseMesh& CaseMesh() const { return m_caseMesh; }
  CBoundaryState& Boundary() { return m_boundary; }
  const CBoundaryState& Boundary() const { return m_boundary; }
  CNodeStringPicking& Picking() { return m_picking; }
  const CNodeStringPicking& Picking() const { return m_picking; }
  CHistoryStreams& Histories() { return m_histories; }
  CProjectTrees& Trees() { return m_trees; }
  CShapeLayers& Shapes() { return m_shapes; }
  const CShapeLayers& Shapes() const { return m_shapes; }

  static void SplitPath(const std::string& path, std::string& output, const int& mode);
  static int FileExists(const std::string& path);
  // The blue-to-red ramp over [min, max], not reversed (the shapefile layers' colours).
  static void ValueToRampColor(const double& value, const double& min, const double& max,
                               float& red, float& green, float& blue);

  // --- The case list: a case is refused only when both its number and its name are taken.
  void AddCase(int number, const std::string& name);
  int MoveCaseToFront(int number);
  int MoveCaseToFrontByName(const std::string& name);
  int DeleteCase(int number);
  CCaseInfo* FindCase(int number);
  CCaseInfo* FindCaseByName(const std::string& name);
  int IsCaseNumberFree(int number) const;
  int IsCaseNameFree(const std::string& name) const;
  void ClearCases();
  const CNamedList<CCaseInfo>& Cases() const;

  // Finds the case folders of the project (migrating a project without any first) and
  // refills the case list; creates the model parameter set on first need.
  void ScanCases();

  // The model parameter set, created on first need.
  CModelParameterSet& ModelParameters();
  void ReplaceModelParameters();
  // Whether the set exists yet.
  bool HasModelParameters() const { return m_pModelParameters != nullptr; }

  // A segment that leaves its group is no longer current anywhere.
  void ForgetSegment(const CNodeStringSegment* segment);

  // --- Mesh, vertical layers, bed and terrain files (CaseMeshFiles.cpp, CaseBedFiles.cpp and
  // neighbours)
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

  // Bed properties. baseName names the mesh block and data set.
  int SaveBedProperties(const std::string& path, const std::string& baseName);
  // The second argument is accepted for the callers and has no effect. 1 when loaded, 0 after
  // its message (nothing changed).
  int LoadBedProperties(const std::string& path, const std::string& meshName = std::string());

  // 2D results (CaseFlowResults.cpp, CaseSedimentResults.cpp). The loaders return 1 when the
  // results were loaded, 0 after their message with nothing changed; the writers 1 when
  // written. A reset (resetFlag, reset not 0) only sets the times of an existing file to zero.
  int LoadFlowResults(const std::string& path, const std::string& dataSetName);
  int SaveFlowResults(const std::string& path, const std::string& meshName, int resetFlag);
  // The second argument is accepted for the callers and has no effect.
  int LoadSedimentResults(const std::string& path, const std::string& basePath = std::string());
  int SaveSedimentResults(const std::string& path, const std::string& baseName, int reset);

  // 3D results (Case3DResults.cpp, Case3DHistories.cpp). The loaders and openers return 1 when
  // the results were taken, 0 for a file that cannot be opened (nothing said) or after their
  // message with nothing changed; the writer 1 when written, 0 when it had nothing to write or
  // could not write (the old file stays).
  int Load3DFlowResults(const std::string& path);
  int Save3DFlowResults(const std::string& path);
  // The frame readers return 1 when the frame was shown or written. The flow opener's second
  // argument is accepted for the callers and has no effect.
  int Open3DFlowHistory(const std::string& path, const std::string& basePath = std::string());
  int Read3DFlowHistoryFrame(const HistoryFrameRequest& request);
  int Load3DConcentrationResults(const std::string& path);
  int Load3DSSConcentrationResults(const std::string& path);
  int Open3DConcentrationHistory(const std::string& path);
  int Read3DConcentrationHistoryFrame(const HistoryFrameRequest& request);
  int Open3DSSConcentrationHistory(const std::string& path);
  int Read3DSSConcentrationHistoryFrame(const HistoryFrameRequest& request);

  // Terrain in map coordinates (project/TerrainImport.h); each replaces what an earlier import
  // of its kind left, or changes nothing after a message.
  int LoadScatterPoints(const std::string& path);
  int LoadMeasuredCrossSections(const std::string& path);
  int LoadDemAsciiGrid(const std::string& path);
  // The 2 x 2 geometry file that spans the values of the elevation grid, in map coordinates.
  static int WriteDemBoundingMesh(const std::string& geometryPath, const std::string& gridPath);

 private:
  // The work classes of the mesh and bed files over what the project holds.
  CCaseMeshFiles MeshFiles();
  CCaseBedFiles BedFiles();
  CCaseFlowHistory FlowHistory();
  CCaseSedimentHistory SedimentHistory();

 public:
  // --- end of mesh files

  // --- Shapefile layers (the work is CShapeLayerLoader's)
  // The ".shp" at `path` as the only layer (append 0) or as the next one (append 1); 1 when
  // loaded, 0 after its message with the loaded layers unchanged.
  int LoadShapeFileLayer(const std::string& path, const int& append);
  // The shapes expressed again in the settings' current map transform.
  void ReTransformShapes();

  // --- Node strings and the solver boundary files (the work is CNodeStringPicker's,
  // CNodeStringFiles' and CSolverBoundaryWriter's)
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

  // The .nsg file of the case; the save goes on to the solver boundary files. 1 when both were
  // written, 0 when one could not be, -1 when nothing was to be written (no boundary group, or
  // No to the writer's question about a case without strings).
  int SaveNodeStringFile(const std::string& path);
  // 0 when the file cannot be opened or does not fit the mesh (nothing changes), else 1.
  int LoadNodeStringFile(const std::string& path);
  // .bnd, .hyd, .rat, .bdl, .ssl and .sd_tdl in the folder of path; 1 when all six were
  // written, 0 when none was (the old files stay).
  int WriteSolverBoundaryFiles(const std::string& path);
  // --- end of node-string files

  // --- Structures and boundary series files
  // One-line dikes, brink lines and levees live in the group "OneLineDike", point discharges
  // in "POINTDISCHARGE" (the work is CStructurePicker's). Picked points are located in the
  // current mesh block; the refusals show their message and change nothing.
  int CheckOneLineDike(const int& i1, const int& i2, const int& j1, const int& j2);
  // breaching 1 asks for a levee band at least two grid lines wide in each direction.
  int AddOneLineDike(const double& x1, const double& y1, const double& x2, const double& y2,
                     const int& breaching);
  void DeleteOneLineDikeAt(const double& x, const double& y, const int& ask);
  int AddPointDischarge(const double& x1, const double& y1, const double& x2, const double& y2);
  int SelectPointDischargeAt(const double& x, const double& y);
  void DeletePointDischargeAt(const double& x, const double& y, const int& ask);

  // The structure files .ldk, .levee and .pdis (CStructureFiles). A file that does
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
  // constituent (the work is CBoundarySeriesFiles'). A missing file is no error; a file that
  // does not fit the mesh is refused with its message and changes nothing.
  void LoadCohesiveBoundaryFile(const std::string& path);
  int SaveCohesiveBoundaryFile(const std::string& path);
  void LoadChemicalBoundaryStrings(const std::string& path);
  int SaveChemicalBoundaryStrings(const std::string& path);
  // constituent 0 (NH3) to 7 (OP).
  void LoadWaterQualityBoundaryFile(const int& constituent, const std::string& path);
  int SaveWaterQualityBoundaryFile(const int& constituent, const std::string& path);
  void LoadNH3BoundaryFile(const std::string& path);
  void LoadNO3BoundaryFile(const std::string& path);
  void LoadPO4BoundaryFile(const std::string& path);
  void LoadPhytoplanktonBoundaryFile(const std::string& path);
  void LoadCBODBoundaryFile(const std::string& path);
  void LoadDOBoundaryFile(const std::string& path);
  void LoadONBoundaryFile(const std::string& path);
  void LoadOPBoundaryFile(const std::string& path);
  int SaveNH3BoundaryFile(const std::string& path);
  int SaveNO3BoundaryFile(const std::string& path);
  int SavePO4BoundaryFile(const std::string& path);
  int SavePhytoplanktonBoundaryFile(const std::string& path);
  int SaveCBODBoundaryFile(const std::string& path);
  int SaveDOBoundaryFile(const std::string& path);
  int SaveONBoundaryFile(const std::string& path);
  int SaveOPBoundaryFile(const std::string& path);
  // The drivers take only the folder of `path` and name the files after the project.
  void LoadWaterQualityBoundaryFiles(const std::string& path);
  int SaveWaterQualityBoundaryFiles(const std::string& path);
  void LoadChemicalBoundaryFile(const std::string& path);
  int SaveChemicalBoundaryFile(const std::string& path);
  // --- end of structure files

  HistoryStream& History(HistoryKind kind) { return m_histories.Get(kind); }
  void CloseHistories() { m_histories.CloseAll(); }

  // --- 2D histories (the work is CCaseFlowHistory's and CCaseSedimentHistory's). The checks
  // return 1 when the first record fits the current ni x nj mesh; the openers 1 when opened,
  // 0 after the history's refusal with nothing changed; the frame readers 1 when the frame was
  // shown or written; the exports 1 when written. The openers' second argument is accepted for
  // the callers and has no effect.
  int CheckFlowHistoryMesh(int ni, int nj, const std::string& path);
  int CheckBankHistoryMesh(int ni, int nj, const std::string& path);
  int OpenFlowHistory(const std::string& path, const std::string& dataSetName = std::string());
  int ReadFlowHistoryFrame(const HistoryFrameRequest& request);
  int ExportFlowHistoryAsText(const std::string& outFile);
  int OpenBankErosionHistory(const std::string& path,
                             const std::string& dataSetName = std::string());
  int ReadBankErosionHistoryFrame(const HistoryFrameRequest& request);
  int ExportBankErosionHistoryAsText(const std::string& outFile);
  int CheckSedimentHistoryMesh(int ni, int nj, const std::string& path);
  int OpenSedimentHistory(const std::string& path, const std::string& basePath = std::string());
  int ReadSedimentHistoryFrame(const HistoryFrameRequest& request);
  int ExportSedimentHistoryAsText(const std::string& outFile);

  // --- Water-quality, chemical and cohesive results and histories (ProjectQualityResults.cpp;
  // the work is CCaseWaterQualityResults', CCaseChemicalResults' and CCaseCohesiveResults').
  // The loaders and openers return 1 when loaded, 0 after their refusal with nothing changed
  // (the chemical loader's header refusal shows nothing); the writers 1 when written, 0 with
  // the old file kept; the frame readers 1 when the frame was shown or written.
  int LoadWaterQualityResults(const std::string& path, const std::string& dataSetName);
  int SaveWaterQualityResults(const std::string& path);
  int OpenWaterQualityHistory(const std::string& path);
  int ReadWaterQualityHistoryFrame(const HistoryFrameRequest& request);
  int ExportWaterQualityHistoryAsText(const std::string& outFile);
  int LoadChemicalResults(const std::string& path, const std::string& dataSetName);
  int SaveChemicalResults(const std::string& path);
  int OpenChemicalHistory(const std::string& path);
  int ReadChemicalHistoryFrame(const HistoryFrameRequest& request);
  int ExportChemicalHistoryAsText(const std::string& outFile);
  // The cohesive bed ids (.id_bed) beside the results: the loader changes nothing when the
  // file cannot be opened or taken; the writer returns 0 when an id variable is missing or the
  // file could not be written.
  int LoadCohesiveBedIds(const std::string& path);
  int SaveCohesiveBedIds(const std::string& path);
  int LoadCohesiveResults(const std::string& path);
  int SaveCohesiveResults(const std::string& path);
  int OpenCohesiveHistory(const std::string& path);
  int ReadCohesiveHistoryFrame(const HistoryFrameRequest& request);

  // --- Trees (the work is CProjectTreeBuilder's, CCaseTreeUpdate's and CDataTreeBuilder's)
  // The File View, built again from the disk; the "Model View" command shows the panel with its
  // tree rebuilt.
  void SetProjectTreeShown(const int& shown);
  void RebuildProjectTree();
  void BuildProjectTree(const std::string& basePath);
  void AddCaseFlowItems();
  void AddCaseSedimentItems();
  // One case's branch after its files changed; action: 0 rescan, 1 case added, 2 case deleted,
  // 3 the flow run and 4 the sediment run last right-clicked deleted.
  void UpdateCaseTree(const int& caseNumber, const int& action);
  // The Variable View of the data now loaded, with the displayed variable selected.
  void RebuildDataTree();
  void BuildDataTree(const std::string& basePath, const int& bedLayers);
  void BuildFlowResultsTree();
  void BuildSedimentResultsTree(const int& sizeClasses);
  void BuildWaterQualityResultsTree();
  void BuildChemicalResultsTree();

 private:
  CProjectTreeBuilder ProjectTreeBuilder();
  CCaseTreeUpdate CaseTreeUpdate();
  CDataTreeBuilder DataTreeBuilder();

 public:
  // --- end of trees

 private:
  std::string m_strPath2;
  CCaseDataList* m_pDataStore = nullptr;
  CGeometryReads* m_pGeometryReads = nullptr;
  std::unique_ptr<CModelParameterSet> m_pModelParameters;
  CCaseList m_caseList;
  CCaseMesh m_caseMesh;
  CBoundaryState m_boundary;
  CNodeStringPicking m_picking;
  CHistoryStreams m_histories;
  CProjectTrees m_trees;
  CShapeLayers m_shapes;
};
