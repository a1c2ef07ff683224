/*
 * Hands the requests made on a project to short-lived worker objects, built for one call over the
 * state the project owns: case mesh, data store, boundary, picking, histories, shapes and trees.
 * What must outlast a call therefore lives in those members, not in a worker. Values from the
 * application-wide settings are read at the time of the call, and load results such as bed counts
 * and mesh data are written back to them afterwards. Many members give up with 0, or do nothing,
 * while the settings are missing. A history has to be opened before its frames are read or
 * exported, and the trees are built from what the mesh, case list and settings hold at that
 * moment.
 */
#include "project/Project.h"

#include "formats/ModelParameterSet.h"
#include "io/Paths.h"
#include "model/ColorRamp.h"
#include "model/GlobalSettings.h"
#include "platform/ProgressBar.h"
#include "project/BoundarySeriesFiles.h"
#include "project/Case3DHistories.h"
#include "project/Case3DResults.h"
#include "project/CaseBedFiles.h"
#include "project/CaseFlowHistory.h"
#include "project/CaseFlowResults.h"
#include "project/CaseFolders.h"
#include "project/CaseMeshFiles.h"
#include "project/CaseSedimentHistory.h"
#include "project/CaseSedimentResults.h"
#include "project/CaseTreeUpdate.h"
#include "project/DataTreeBuilder.h"
#include "project/NodeStringFiles.h"
#include "project/NodeStringPicker.h"
#include "project/ProjectFileSupport.h"
#include "project/ProjectTreeBuilder.h"
#include "project/ShapeLayerLoader.h"
#include "project/SolverBoundaryWriter.h"
#include "project/StructureFiles.h"
#include "project/StructurePicker.h"
#include "project/TerrainImport.h"

CProject::CProject() = default;

// The body runs before the members' own destructors, so this order holds whatever order the class
// declares them in: the tree model goes first, while the histories, parameters and cases still
// exist, then the histories are closed, and the case list is emptied last.
CProject::~CProject() {
  m_trees.m_pTreeModel.reset();
  m_histories.CloseAll();
  m_pModelParameters.reset();
  m_caseList.ClearCases();
}

// The leading :: picks the free function. Without it the name would find this member again and the
// call would recurse without end; FileExists and ValueToRampColor below depend on the same
// qualifier.
void CProject::SplitPath(const std::string& path, std::string& output, const int& mode) {
  ::SplitPath(path, output, mode);
}

int CProject::FileExists(const std::string& path) { return ::FileExists(path); }

// The colour comes back through the three references; the colour map is fixed here, so callers
// choose the value and its range but not the ramp.
void CProject::ValueToRampColor(const double& value, const double& min, const double& max,
                                float& red, float& green, float& blue) {
  ::ValueToRampColor(value, min, max, kBlueToRedColorMap, 0, red, green, blue);
}

// The loader is gone when the call returns, while the layers stay in m_shapes, which is where
// ReTransformShapes finds them through a loader of its own.
int CProject::LoadShapeFileLayer(const std::string& path, const int& append) {
  return CShapeLayerLoader(m_shapes).LoadShapeFileLayer(path, append);
}

void CProject::ReTransformShapes() { CShapeLayerLoader(m_shapes).ReTransformShapes(); }

// --- Case list -----------------------------------------------------------------------------

void CProject::AddCase(int number, const std::string& name) { m_caseList.AddCase(number, name); }
int CProject::MoveCaseToFront(int number) { return m_caseList.MoveCaseToFront(number); }
int CProject::MoveCaseToFrontByName(const std::string& name) {
  return m_caseList.MoveCaseToFrontByName(name);
}
int CProject::DeleteCase(int number) { return m_caseList.DeleteCase(number); }
CCaseInfo* CProject::FindCase(int number) { return m_caseList.FindCase(number); }
CCaseInfo* CProject::FindCaseByName(const std::string& name) {
  return m_caseList.FindCaseByName(name);
}
int CProject::IsCaseNumberFree(int number) const { return m_caseList.IsCaseNumberFree(number); }
int CProject::IsCaseNameFree(const std::string& name) const {
  return m_caseList.IsCaseNameFree(name);
}
void CProject::ClearCases() { m_caseList.ClearCases(); }
const CNamedList<CCaseInfo>& CProject::Cases() const { return m_caseList.Cases(); }

// Without settings there is no base path to scan from, so the case list stays as it is. The
// parameter set is passed by way of ModelParameters(), which means a scan also creates the set if
// there is none yet.
void CProject::ScanCases() {
  if (!g_pGlobalSettings) return;
  m_caseList.ScanCases(g_pGlobalSettings->projectBasePath, ModelParameters());
}

// Creates the set on first use, so the reference is valid even for a project that has loaded
// nothing. Code that passes m_pModelParameters.get() instead skips this step and hands on null
// until something has created the set.
CModelParameterSet& CProject::ModelParameters() {
  if (!m_pModelParameters) m_pModelParameters = std::make_unique<CModelParameterSet>();
  return *m_pModelParameters;
}

// Starts over with a newly constructed set, whether or not one existed. References and pointers
// obtained earlier from ModelParameters() belong to the old set and must not be kept across this
// call.
void CProject::ReplaceModelParameters() {
  m_pModelParameters = std::make_unique<CModelParameterSet>();
}

void CProject::ForgetSegment(const CNodeStringSegment* segment) { m_picking.Forget(segment); }

// --- Terrain -------------------------------------------------------------------------------

int CProject::LoadScatterPoints(const std::string& path) {
  // The map transform is taken from the settings anew for each import, so a change there counts
  // from the next call on. The two readers below do the same.
  return CTerrainImport(m_pDataStore, MapTransform::Of(g_pGlobalSettings)).LoadScatterPoints(path);
}
int CProject::LoadMeasuredCrossSections(const std::string& path) {
  return CTerrainImport(m_pDataStore, MapTransform::Of(g_pGlobalSettings))
      .LoadMeasuredCrossSections(path);
}
int CProject::LoadDemAsciiGrid(const std::string& path) {
  return CTerrainImport(m_pDataStore, MapTransform::Of(g_pGlobalSettings)).LoadDemAsciiGrid(path);
}
// Works from file to file through a static function: neither the data store nor the map transform
// takes part, so it can run before anything is loaded.
int CProject::WriteDemBoundingMesh(const std::string& geometryPath, const std::string& gridPath) {
  return CTerrainImport::WriteDemBoundingMesh(geometryPath, gridPath);
}

// --- Structures ----------------------------------------------------------------------------

namespace {

// Being a free function, this reaches the project through its public accessors. The picker it
// returns serves one call, so a selection that a later call needs has to be held in the project's
// picking state.
CStructurePicker StructurePickerOf(CProject& project) {
  return CStructurePicker(project.CaseMesh(), project.Boundary(), project.Picking(),
                          project.GetDataStore());
}

CStructureFiles StructureFilesOf(CProject& project) {
  return CStructureFiles(project.CaseMesh(), project.Boundary(), project.Picking(),
                         project.GetDataStore());
}

}  // namespace

// The work classes answer true or false, which the project's members return as 1 or 0.
int CProject::CheckOneLineDike(const int& i1, const int& i2, const int& j1, const int& j2) {
  return StructurePickerOf(*this).CheckOneLineDike(i1, i2, j1, j2);
}
// Adding needs the structure mapping from the settings because it starts from map positions;
// CheckOneLineDike above works on node indices and does without it.
int CProject::AddOneLineDike(const double& x1, const double& y1, const double& x2, const double& y2,
                             const int& breaching) {
  // Just the value 1 means breaching: 0, 2 and -1 all arrive as false. The ask flags of the delete
  // members follow another rule, where any value but 0 is true, so the two must not be treated
  // alike.
  return StructurePickerOf(*this).AddOneLineDike(x1, y1, x2, y2, breaching == 1,
                                                 ReadStructureMapping(g_pGlobalSettings));
}
// With ask = 0 the picker gets false; 1 or -1 both give true. DeletePointDischargeAt converts its
// flag in the same way.
void CProject::DeleteOneLineDikeAt(const double& x, const double& y, const int& ask) {
  StructurePickerOf(*this).DeleteOneLineDikeAt(x, y, ask != 0);
}
int CProject::AddPointDischarge(const double& x1, const double& y1, const double& x2,
                                const double& y2) {
  return StructurePickerOf(*this).AddPointDischarge(x1, y1, x2, y2,
                                                    ReadStructureMapping(g_pGlobalSettings));
}
int CProject::SelectPointDischargeAt(const double& x, const double& y) {
  return StructurePickerOf(*this).SelectPointDischargeAt(x, y);
}
void CProject::DeletePointDischargeAt(const double& x, const double& y, const int& ask) {
  StructurePickerOf(*this).DeletePointDischargeAt(x, y, ask != 0);
}

// Each of the three loaders passes the current structure mapping along with the path, while the
// matching savers pass the path alone. A change to the mapping therefore touches the load side
// here and the two adding members above.
int CProject::LoadOneLineDikes(const std::string& path) {
  return StructureFilesOf(*this).LoadOneLineDikes(path, ReadStructureMapping(g_pGlobalSettings));
}
int CProject::SaveOneLineDikes(const std::string& path) {
  return StructureFilesOf(*this).SaveOneLineDikes(path);
}
int CProject::LoadLeveeBreaching(const std::string& path) {
  return StructureFilesOf(*this).LoadLeveeBreaching(path, ReadStructureMapping(g_pGlobalSettings));
}
int CProject::SaveLeveeBreaching(const std::string& path) {
  return StructureFilesOf(*this).SaveLeveeBreaching(path);
}
int CProject::LoadPointDischarges(const std::string& path) {
  return StructureFilesOf(*this).LoadPointDischarges(path, ReadStructureMapping(g_pGlobalSettings));
}
int CProject::SavePointDischarges(const std::string& path) {
  return StructureFilesOf(*this).SavePointDischarges(path);
}

// --- Node strings and boundary files -------------------------------------------------------

namespace {

// Of the structure mapping, the picker gets the transform alone. Taking it from
// ReadStructureMapping, and not straight from the settings, is what keeps picked strings in line
// with those read from files.
CNodeStringPicker NodeStringPickerOf(CProject& p) {
  // Strings are placed as the readers place them: a rotated mesh already lies on the map.
  return CNodeStringPicker(p.CaseMesh(), p.Picking(), p.GetDataStore(),
                           ReadStructureMapping(g_pGlobalSettings).transform);
}

// Goes through ModelParameters(), so building the writer creates a default set if the project has
// none; the writer can count on a set being there.
CSolverBoundaryWriter SolverBoundaryWriterOf(CProject& p) {
  return CSolverBoundaryWriter(p.GetDataStore(), p.Picking(), p.Boundary(), p.ModelParameters(),
                               ProjectBaseName());
}

// The files object is given a complete solver boundary writer, made by the same helper that
// WriteSolverBoundaryFiles uses, so both routes work from the same project state and base name.
CNodeStringFiles NodeStringFilesOf(CProject& p) {
  return CNodeStringFiles(p.CaseMesh(), p.Boundary(), p.Picking(), p.GetDataStore(),
                          NodeStringFileSettings::Of(g_pGlobalSettings), SolverBoundaryWriterOf(p));
}

CBoundarySeriesFiles BoundarySeriesFilesOf(CProject& p) {
  return CBoundarySeriesFiles(p.CaseMesh(), p.Boundary(), p.GetDataStore(), ProjectBaseName());
}

}  // namespace

CNodeStringGroup* CProject::GetMainBoundaryGroup() {
  return NodeStringPickerOf(*this).GetMainBoundaryGroup();
}
// Asks the mesh directly instead of going through NodeStringPickerOf, which takes a non-const
// project and could not be called from this const member.
bool CProject::IsBoundaryNode(int i, int j) const {
  return ::IsBoundaryNode(m_caseMesh.m_pMesh, i, j);
}
void CProject::RemoveSegmentFromGroup(CNodeStringGroup& group, CNodeStringSegment* segment) {
  NodeStringPickerOf(*this).RemoveSegmentFromGroup(group, segment);
}
int CProject::CheckNodeStringRange(const int& i1, const int& i2, const int& j1, const int& j2) {
  return NodeStringPickerOf(*this).CheckNodeStringRange(i1, i2, j1, j2);
}
int CProject::AddNodeString(const double& x1, const double& y1, const double& x2,
                            const double& y2) {
  return NodeStringPickerOf(*this).AddNodeString(x1, y1, x2, y2);
}
int CProject::SelectNodeStringAt(const double& x, const double& y) {
  return NodeStringPickerOf(*this).SelectNodeStringAt(x, y);
}
// Any confirm value other than 0 reaches the picker as true. The result tells the caller what
// became of the request, whereas ModifyNodeString below returns nothing.
int CProject::DeleteNodeStringAt(const double& x, const double& y, const int& confirm) {
  return NodeStringPickerOf(*this).DeleteNodeStringAt(x, y, confirm != 0);
}
void CProject::ModifyNodeString(const double& x1, const double& y1, const double& x2,
                                const double& y2) {
  NodeStringPickerOf(*this).ModifyNodeString(x1, y1, x2, y2);
}

int CProject::SaveNodeStringFile(const std::string& path) {
  return NodeStringFilesOf(*this).SaveNodeStringFile(path);
}
int CProject::LoadNodeStringFile(const std::string& path) {
  return NodeStringFilesOf(*this).LoadNodeStringFile(path);
}
int CProject::WriteSolverBoundaryFiles(const std::string& path) {
  return SolverBoundaryWriterOf(*this).WriteSolverBoundaryFiles(path);
}

// In this group the loaders return nothing and the savers return a status, so a caller cannot
// learn from a load's return whether it succeeded.
void CProject::LoadCohesiveBoundaryFile(const std::string& path) {
  BoundarySeriesFilesOf(*this).LoadCohesiveBoundaryFile(path);
}
int CProject::SaveCohesiveBoundaryFile(const std::string& path) {
  return BoundarySeriesFilesOf(*this).SaveCohesiveBoundaryFile(path);
}
void CProject::LoadChemicalBoundaryStrings(const std::string& path) {
  BoundarySeriesFilesOf(*this).LoadChemicalBoundaryStrings(path);
}
int CProject::SaveChemicalBoundaryStrings(const std::string& path) {
  return BoundarySeriesFilesOf(*this).SaveChemicalBoundaryStrings(path);
}
// The constituent number chooses the series: 0 NH3, 1 NO3, 2 PO4, 3 phytoplankton, 4 CBOD, 5 DO, 6
// ON, 7 OP. It is passed on without a range check here, so callers must keep to 0 through 7.
void CProject::LoadWaterQualityBoundaryFile(const int& constituent, const std::string& path) {
  BoundarySeriesFilesOf(*this).LoadWaterQualityBoundaryFile(constituent, path);
}
int CProject::SaveWaterQualityBoundaryFile(const int& constituent, const std::string& path) {
  return BoundarySeriesFilesOf(*this).SaveWaterQualityBoundaryFile(constituent, path);
}
// The named loaders exist to fix the constituent number. LoadDOBoundaryFile, for example, becomes
// constituent 5 with the path unchanged.
void CProject::LoadNH3BoundaryFile(const std::string& path) {
  LoadWaterQualityBoundaryFile(0, path);
}
void CProject::LoadNO3BoundaryFile(const std::string& path) {
  LoadWaterQualityBoundaryFile(1, path);
}
void CProject::LoadPO4BoundaryFile(const std::string& path) {
  LoadWaterQualityBoundaryFile(2, path);
}
void CProject::LoadPhytoplanktonBoundaryFile(const std::string& path) {
  LoadWaterQualityBoundaryFile(3, path);
}
void CProject::LoadCBODBoundaryFile(const std::string& path) {
  LoadWaterQualityBoundaryFile(4, path);
}
void CProject::LoadDOBoundaryFile(const std::string& path) {
  LoadWaterQualityBoundaryFile(5, path);
}
void CProject::LoadONBoundaryFile(const std::string& path) {
  LoadWaterQualityBoundaryFile(6, path);
}
void CProject::LoadOPBoundaryFile(const std::string& path) {
  LoadWaterQualityBoundaryFile(7, path);
}
// These numbers have to match those of the named loaders one for one. If DO were saved as 6 but
// loaded as 5, the saver would write the series that belongs to ON.
int CProject::SaveNH3BoundaryFile(const std::string& path) {
  return SaveWaterQualityBoundaryFile(0, path);
}
int CProject::SaveNO3BoundaryFile(const std::string& path) {
  return SaveWaterQualityBoundaryFile(1, path);
}
int CProject::SavePO4BoundaryFile(const std::string& path) {
  return SaveWaterQualityBoundaryFile(2, path);
}
int CProject::SavePhytoplanktonBoundaryFile(const std::string& path) {
  return SaveWaterQualityBoundaryFile(3, path);
}
int CProject::SaveCBODBoundaryFile(const std::string& path) {
  return SaveWaterQualityBoundaryFile(4, path);
}
int CProject::SaveDOBoundaryFile(const std::string& path) {
  return SaveWaterQualityBoundaryFile(5, path);
}
int CProject::SaveONBoundaryFile(const std::string& path) {
  return SaveWaterQualityBoundaryFile(6, path);
}
int CProject::SaveOPBoundaryFile(const std::string& path) {
  return SaveWaterQualityBoundaryFile(7, path);
}
void CProject::LoadWaterQualityBoundaryFiles(const std::string& path) {
  BoundarySeriesFilesOf(*this).LoadWaterQualityBoundaryFiles(path);
}
int CProject::SaveWaterQualityBoundaryFiles(const std::string& path) {
  return BoundarySeriesFilesOf(*this).SaveWaterQualityBoundaryFiles(path);
}
void CProject::LoadChemicalBoundaryFile(const std::string& path) {
  BoundarySeriesFilesOf(*this).LoadChemicalBoundaryFile(path);
}
int CProject::SaveChemicalBoundaryFile(const std::string& path) {
  return BoundarySeriesFilesOf(*this).SaveChemicalBoundaryFile(path);
}

// --- Mesh, vertical layers and bed

CCaseMeshFiles CProject::MeshFiles() {
  // The owning parameter pointer itself is passed, not the bare one BedFiles uses, and no set is
  // created beforehand. The histories go in too, since they are tied to the mesh the worker may
  // change.
  return CCaseMeshFiles(m_caseMesh, m_pDataStore, m_boundary, m_picking, m_histories,
                        m_pModelParameters, m_pGeometryReads);
}

// The parameter pointer may be null if no set has been created yet. Since the worker is built
// afresh per call, it also never holds a pointer from before ReplaceModelParameters.
CCaseBedFiles CProject::BedFiles() {
  return CCaseBedFiles(m_caseMesh, m_pDataStore, m_pModelParameters.get());
}

int CProject::ActivateMesh(const std::string& geometryPath) {
  if (!g_pGlobalSettings || !m_pDataStore) return 0;
  CGlobalSettings& settings = *g_pGlobalSettings;
  // A default transform must replace the one in the settings before MeshLoadInputs::Of reads them;
  // in the other order the new mesh would be loaded with the previous transform. The reset stays
  // in place even if the load then fails.
  MapTransform().ApplyTo(settings);
  const MeshLoadResult result = MeshFiles().ActivateMesh(geometryPath, settings.projectBasePath,
                                                         MeshLoadInputs::Of(settings));
  // Applied before the outcome is looked at, so the settings receive the result on every path past
  // the guard; the return value alone tells whether a mesh was loaded.
  result.ApplyTo(settings);
  return result.loaded;
}

// Unlike ActivateMesh, this keeps the transform already in the settings and loads with it. The
// outcome is written back in the same way, whatever the result.
int CProject::LoadMesh(const std::string& path, const std::string& meshName) {
  if (!g_pGlobalSettings) return 0;
  const MeshLoadResult result =
      MeshFiles().LoadMesh(path, meshName, MeshLoadInputs::Of(*g_pGlobalSettings));
  result.ApplyTo(*g_pGlobalSettings);
  return result.loaded;
}

int CProject::SaveMesh(const std::string& path) {
  if (!g_pGlobalSettings) return 0;
  return MeshFiles().SaveMesh(path, MeshSaveInputs::Of(*g_pGlobalSettings));
}

// The number of levels comes from the settings, not from the caller, so it must be right there
// before this is called; the other shape values are passed through as given.
int CProject::WriteVerticalLayers(const std::string& path, int exponent, double centre,
                                  double factor) {
  if (!g_pGlobalSettings) return 0;
  return MeshFiles().WriteVerticalLayers(path, exponent, centre, factor,
                                         MeshSaveInputs::Of(*g_pGlobalSettings),
                                         g_pGlobalSettings->levels);
}

int CProject::CheckCaseMeshHeader(int ni, int nj, const std::string& name,
                                  const std::string& caseFolder) {
  // The base path carries no extension: "work/demo" gives "work/demo.geo". Without settings the
  // check still runs, with an empty project geometry path.
  const std::string projectGeometry =
      g_pGlobalSettings ? g_pGlobalSettings->projectBasePath + ".geo" : std::string();
  return MeshFiles().CheckCaseMeshHeader(ni, nj, name, caseFolder, projectGeometry);
}

int CProject::SaveBedProperties(const std::string& path, const std::string& baseName) {
  return BedFiles().SaveBedProperties(path, baseName);
}

// An empty optional means the load failed and gives 0. If the bed loads but there are no settings,
// the counts are simply not carried over and the result is still 1. The mesh name plays no part.
int CProject::LoadBedProperties(const std::string& path, const std::string& /*meshName*/) {
  const std::optional<BedCounts> counts = BedFiles().LoadBedProperties(path);
  if (counts && g_pGlobalSettings) counts->ApplyTo(*g_pGlobalSettings);
  return counts ? 1 : 0;
}

int CProject::LoadFlowResults(const std::string& path, const std::string& dataSetName) {
  return CCaseFlowResults(m_caseMesh, m_pDataStore).LoadFlowResults(path, dataSetName);
}

int CProject::SaveFlowResults(const std::string& path, const std::string& meshName, int resetFlag) {
  return CCaseFlowResults(m_caseMesh, m_pDataStore).SaveFlowResults(path, meshName, resetFlag);
}

int CProject::LoadSedimentResults(const std::string& path, const std::string& /*basePath*/) {
  // Over the whole load, the Variable View's new tree included.
  CWaitCursor wait;
  // The sediment reader calls back into the project for the bed file, so that the bed counts also
  // reach the settings, which the reader itself is not given.
  const auto loadBed = [this](const std::string& bedPath) { return LoadBedProperties(bedPath); };
  if (!CCaseSedimentResults(m_caseMesh, m_pDataStore, m_pModelParameters.get())
           .LoadSedimentResults(path, loadBed))
    return 0;
  // Has to follow the load: the tree builder takes the size class count from the mesh when it is
  // made. After a failed load the return above leaves the old tree standing.
  RebuildDataTree();
  return 1;
}

int CProject::SaveSedimentResults(const std::string& path, const std::string& baseName, int reset) {
  return CCaseSedimentResults(m_caseMesh, m_pDataStore, m_pModelParameters.get())
      .SaveSedimentResults(path, baseName, reset);
}

// --- 3D results

int CProject::Load3DFlowResults(const std::string& path) {
  // The 3D workers take the settings by reference, so the pointer must be checked before it is
  // dereferenced; this guard is repeated in each 3D member.
  if (!g_pGlobalSettings) return 0;
  return CCase3DResults(m_caseMesh, *g_pGlobalSettings).Load3DFlowResults(path);
}

int CProject::Save3DFlowResults(const std::string& path) {
  if (!g_pGlobalSettings) return 0;
  return CCase3DResults(m_caseMesh, *g_pGlobalSettings).Save3DFlowResults(path);
}

// The worker ends with this call, so the opened history has to stay in m_histories, where the
// separate worker of Read3DFlowHistoryFrame looks for it. Open first, then read frames; the two
// concentration histories below follow the same pattern.
int CProject::Open3DFlowHistory(const std::string& path, const std::string& /*basePath*/) {
  if (!g_pGlobalSettings) return 0;
  return CCase3DHistories(m_caseMesh, m_histories, *g_pGlobalSettings).Open3DFlowHistory(path);
}

int CProject::Read3DFlowHistoryFrame(const HistoryFrameRequest& request) {
  if (!g_pGlobalSettings) return 0;
  return CCase3DHistories(m_caseMesh, m_histories, *g_pGlobalSettings)
      .Read3DFlowHistoryFrame(request);
}

int CProject::Load3DConcentrationResults(const std::string& path) {
  if (!g_pGlobalSettings) return 0;
  return CCase3DResults(m_caseMesh, *g_pGlobalSettings).Load3DConcentrationResults(path);
}

int CProject::Load3DSSConcentrationResults(const std::string& path) {
  if (!g_pGlobalSettings) return 0;
  return CCase3DResults(m_caseMesh, *g_pGlobalSettings).Load3DSSConcentrationResults(path);
}

int CProject::Open3DConcentrationHistory(const std::string& path) {
  if (!g_pGlobalSettings) return 0;
  return CCase3DHistories(m_caseMesh, m_histories, *g_pGlobalSettings)
      .Open3DConcentrationHistory(path);
}

int CProject::Read3DConcentrationHistoryFrame(const HistoryFrameRequest& request) {
  if (!g_pGlobalSettings) return 0;
  return CCase3DHistories(m_caseMesh, m_histories, *g_pGlobalSettings)
      .Read3DConcentrationHistoryFrame(request);
}

int CProject::Open3DSSConcentrationHistory(const std::string& path) {
  if (!g_pGlobalSettings) return 0;
  return CCase3DHistories(m_caseMesh, m_histories, *g_pGlobalSettings)
      .Open3DSSConcentrationHistory(path);
}

int CProject::Read3DSSConcentrationHistoryFrame(const HistoryFrameRequest& request) {
  if (!g_pGlobalSettings) return 0;
  return CCase3DHistories(m_caseMesh, m_histories, *g_pGlobalSettings)
      .Read3DSSConcentrationHistoryFrame(request);
}

// --- 2D histories

CCaseFlowHistory CProject::FlowHistory() {
  // Passes the parameter pointer as it is, possibly null, and no settings; that is why the 2D
  // history members have no settings guard where the 3D ones do.
  return CCaseFlowHistory(m_caseMesh, m_pDataStore, m_histories, m_pModelParameters.get());
}

int CProject::CheckFlowHistoryMesh(int ni, int nj, const std::string& path) {
  return FlowHistory().CheckFlowHistoryMesh(ni, nj, path);
}

int CProject::CheckBankHistoryMesh(int ni, int nj, const std::string& path) {
  return FlowHistory().CheckBankHistoryMesh(ni, nj, path);
}

int CProject::OpenFlowHistory(const std::string& path, const std::string& /*dataSetName*/) {
  return FlowHistory().OpenFlowHistory(path);
}

int CProject::ReadFlowHistoryFrame(const HistoryFrameRequest& request) {
  return FlowHistory().ReadFlowHistoryFrame(request);
}

int CProject::ExportFlowHistoryAsText(const std::string& outFile) {
  return FlowHistory().ExportFlowHistoryAsText(outFile);
}

int CProject::OpenBankErosionHistory(const std::string& path, const std::string& /*dataSetName*/) {
  // Without settings the history is opened with the default georeference instead of being refused.
  // The braces fill it by position, origin x and y and then cosine and sine, so reordering its
  // fields would mix them up silently.
  HistoryGeoreference georeference;
  if (g_pGlobalSettings)
    georeference = {g_pGlobalSettings->geoX0, g_pGlobalSettings->geoY0, g_pGlobalSettings->geoCos,
                    g_pGlobalSettings->geoSin};
  return FlowHistory().OpenBankErosionHistory(path, georeference);
}

int CProject::ReadBankErosionHistoryFrame(const HistoryFrameRequest& request) {
  return FlowHistory().ReadBankErosionHistoryFrame(request);
}

int CProject::ExportBankErosionHistoryAsText(const std::string& outFile) {
  return FlowHistory().ExportBankErosionHistoryAsText(outFile);
}

CCaseSedimentHistory CProject::SedimentHistory() {
  return CCaseSedimentHistory(m_caseMesh, m_pDataStore, m_histories, m_pModelParameters.get());
}

int CProject::CheckSedimentHistoryMesh(int ni, int nj, const std::string& path) {
  return SedimentHistory().CheckSedimentHistoryMesh(ni, nj, path);
}

int CProject::OpenSedimentHistory(const std::string& path, const std::string& /*basePath*/) {
  CWaitCursor wait;
  const auto loadBed = [this](const std::string& bedPath) { return LoadBedProperties(bedPath); };
  // The bed callback may already have written bed counts to the settings by the time an open
  // fails; returning here leaves the transport mode there unchanged.
  if (!SedimentHistory().OpenSedimentHistory(path, loadBed)) return 0;
  // Read after the open, so that the settings follow the mode the mesh holds for this history and
  // not the one before it.
  if (g_pGlobalSettings) g_pGlobalSettings->sedimentResultOption = m_caseMesh.m_nTransportMode;
  return 1;
}

int CProject::ReadSedimentHistoryFrame(const HistoryFrameRequest& request) {
  return SedimentHistory().ReadSedimentHistoryFrame(request);
}

int CProject::ExportSedimentHistoryAsText(const std::string& outFile) {
  return SedimentHistory().ExportSedimentHistoryAsText(outFile);
}

// --- Trees ---------------------------------------------------------------------------------
// Without the settings there is no project base path, and nothing to build.

CProjectTreeBuilder CProject::ProjectTreeBuilder() {
  // Dereferences the settings unchecked, as do the next two helpers. Every caller below tests the
  // pointer first, and a new caller must do so too.
  return CProjectTreeBuilder(m_trees, m_caseList, ModelParameters(), *g_pGlobalSettings);
}
CCaseTreeUpdate CProject::CaseTreeUpdate() {
  return CCaseTreeUpdate(m_trees, m_caseList, ModelParameters(), *g_pGlobalSettings);
}
CDataTreeBuilder CProject::DataTreeBuilder() {
  // Takes the size class count as it stands now, so a builder should not be kept while another
  // result is loaded.
  return CDataTreeBuilder(m_trees, m_caseMesh.m_nSizeClasses, *g_pGlobalSettings);
}

// The argument is ignored: showing and hiding both rebuild the whole project tree.
void CProject::SetProjectTreeShown(const int& /*shown*/) { RebuildProjectTree(); }
void CProject::RebuildProjectTree() {
  if (g_pGlobalSettings) ProjectTreeBuilder().RebuildProjectTree();
}
void CProject::BuildProjectTree(const std::string& basePath) {
  if (g_pGlobalSettings) ProjectTreeBuilder().BuildProjectTree(basePath);
}
void CProject::AddCaseFlowItems() {
  if (g_pGlobalSettings) ProjectTreeBuilder().AddCaseFlowItems();
}
void CProject::AddCaseSedimentItems() {
  if (g_pGlobalSettings) ProjectTreeBuilder().AddCaseSedimentItems();
}
void CProject::UpdateCaseTree(const int& caseNumber, const int& action) {
  if (g_pGlobalSettings) CaseTreeUpdate().UpdateCaseTree(caseNumber, action);
}
void CProject::RebuildDataTree() {
  if (g_pGlobalSettings) DataTreeBuilder().RebuildDataTree();
}
void CProject::BuildDataTree(const std::string& basePath, const int& bedLayers) {
  if (g_pGlobalSettings) DataTreeBuilder().BuildDataTree(basePath, bedLayers);
}
void CProject::BuildFlowResultsTree() {
  if (g_pGlobalSettings) DataTreeBuilder().BuildFlowResultsTree();
}
// This count comes from the caller and is separate from the mesh's own count, which
// DataTreeBuilder() has already given the builder; the two can differ if the caller passes another
// number.
void CProject::BuildSedimentResultsTree(const int& sizeClasses) {
  if (g_pGlobalSettings) DataTreeBuilder().BuildSedimentResultsTree(sizeClasses);
}
void CProject::BuildWaterQualityResultsTree() {
  if (g_pGlobalSettings) DataTreeBuilder().BuildWaterQualityResultsTree();
}
void CProject::BuildChemicalResultsTree() {
  if (g_pGlobalSettings) DataTreeBuilder().BuildChemicalResultsTree();
}
