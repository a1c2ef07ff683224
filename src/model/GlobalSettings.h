#pragma once
// The program-wide state shared by the view, the loaders and writers, the tools and the
// dialogs. Exactly one exists: the main view creates it first thing and deletes it last,
// and everything else reaches it through g_pGlobalSettings.

#include <string>
#include <vector>

class CGlobalSettings {
 public:
  static constexpr int kPaletteSize = 15;
  static constexpr int kValue3DCount = 15;

  CGlobalSettings();
  virtual ~CGlobalSettings() = default;

  // Back to the initial values when a geometry file is opened as a new document; the client
  // size, displayed extent, viewSpan, imagePath, georeferenced, variableParent,
  // previousMeshRunName and projectOpen are kept.
  void Reset();

  void AddShapeFileName(const std::string& name);

  // 0 and no change when count < 1; else a new table of count levels (levelCount is the
  // caller's to set).
  int AllocateVerticalLevels(const int& count);
  // A new level at index + 1, at `fraction` of the way from level index to level index + 1.
  // Needs 0 <= index < levelCount - 1; otherwise nothing changes.
  void InsertVerticalLevel(const int& index, const double& fraction);
  // Drops level index, moving the later ones down; the caller lowers levelCount.
  void RemoveVerticalLevel(const int& index);

  // Results state, paths and window
  int flowResultStage;
  // The kind of the data set last activated: 1 mesh, 2 2D flow, 3 2D sediment, 4 water quality,
  // 5 chemicals, 6 cohesive sediment, 7 3D flow, 8 3D concentration, 9 3D suspended load.
  int dataKind;
  // The stage of the data set last activated; 3 and 4 mark histories being played.
  int dataStage;
  int dataLoaded;
  int sedimentResultOption;
  int sedimentResultStage;
  std::string projectBasePath;
  double criticalDepth;
  int extentValid;
  int clientWidth = 0, clientHeight = 0;
  int margin1, margin2, margin3, margin4;

  // Extents, background image and text
  double modelXMax, modelYMax, modelXMin, modelYMin;
  double modelZMin, modelZMax;
  double viewXMax = 0.0, viewYMax = 0.0, viewXMin = 0.0, viewYMin = 0.0, viewZMin = 0.0,
         viewZMax = 0.0;
  int imageLoaded;
  double viewSpan = 0.0;
  int extentChanged = 0;  // set by the zoom steps of the View menu
  std::string fontName;
  int showAxes;
  int bcKindChoice;
  double imageAngle;
  std::string imagePath;

  // Sediment counts, cases, runs and the project tree
  int bedSampleCount;
  int sizeClassCount;
  std::string bedloadBcFile;
  std::string suspendedBcFile;
  int geoHeaderCount;
  int levelCount;
  int bedLayerCount;
  std::string flowRunName;
  std::string sedimentRunName;
  std::string meshRunName;
  std::string previousMeshRunName;
  std::string variableName;
  std::string variableParent;
  // The variable whose display range a layer's keep-range flag holds while new results come in.
  std::string keepRangeName;
  std::string treeItemPath;
  int treeItemType;
  int treeAction;
  std::string previousVariableName, previousVariableParent;
  int contextMenuPending;
  int projectMigrated;
  int caseNumber;
  int modelMode;  // a ModelMode, kept as the number the files store
  int planeCountJK, planeCountKI;
  int hasImage, hasScatterPoints;
  // Set by New Project once its file exists; a reset keeps it, so that the next geometry
  // opened becomes the new project's mesh.
  int projectOpen = 0;
  int hasShapeFiles;
  int hasDem;
  int flow3DResultStage, sediment3DResultStage;
  std::string treeFlowRunName, treeSedimentRunName;
  std::string treeCaseName;
  int treeCaseNumber;
  // Results file of the run last right-clicked under "Flow Final Results" or "Sediment Final
  // Results".
  std::string treeFlowRunPath, treeSedimentRunPath;
  // The number of cases of the open project, as the last scan of its case folders found it.
  int caseCount = 0;
  // The mesh size of the case's files as last saved with the edits made to it.
  int savedMeshNI, savedMeshNJ;

  // Georeference, further results, shapefiles, 3D and palette
  double geoX0, geoY0, geoCos, geoSin;
  int mappingType;
  int georeferenced = 0;
  int wqResultStage;
  int wqConstituentCount;
  int chemResultStage;
  int chemBedLayerCount;
  int cohesiveResultStage;
  int cohesiveClassCount;
  int cohesiveBedLayerCount;
  int shapeFileCount;
  std::vector<std::string> shapeFileNames;
  int selectedShapeFile;
  int selectedShape;
  int meshRotated;
  // The grid row last clicked in the Tabular Data dialog (rows 0 and 1 are its headers).
  int tableRow = 0;
  std::vector<double> levels;  // empty stands for "no table"
  int flow3DExtraValue;
  int titleFontSize;
  int planeColorRed[kPaletteSize], planeColorGreen[kPaletteSize], planeColorBlue[kPaletteSize];
  double value3DMin[kValue3DCount], value3DMax[kValue3DCount];
  // The overall ranges of the 3D concentration and the 3D suspended load last read.
  double concentration3DMin, concentration3DMax;
  double suspended3DMin, suspended3DMax;
  double originX = 0.0, originY = 0.0, originZ = 0.0;

  // Data-set activation: the 3D vertical exaggeration a 3D mesh is first shown with (the
  // scene's z scale).
  double verticalExaggeration = 3.0;

 private:
  // Every field that Reset restores, at its initial value.
  void SetResettableFields();
};

extern CGlobalSettings* g_pGlobalSettings;
