/*
 * Sets the shared program state to its starting values and maintains its shapefile names and
 * vertical level table. The constructor and Reset share SetResettableFields, so a new object and a
 * reset one agree on those fields, while members left out of it rely on their initialisers in the
 * class. The name and level lists each have a separate count, which can differ from the vector's
 * size, so the methods that edit existing entries reconcile the two first.
 */
#include "model/GlobalSettings.h"

#include <algorithm>

#include "model/ModelMode.h"

CGlobalSettings* g_pGlobalSettings = nullptr;

namespace {

struct Rgb {
  int red, green, blue;
};

// Colours of the 3D planes; the last entry has no colour of its own and stays black.
constexpr Rgb kPlanePalette[CGlobalSettings::kPaletteSize] = {
    {0, 0, 0},     {0, 0, 255},   {0, 255, 0},     {0, 255, 255}, {255, 0, 0},
    {255, 0, 255}, {255, 255, 0}, {192, 192, 192}, {0, 0, 192},   {0, 192, 0},
    {0, 192, 192}, {192, 0, 0},   {192, 0, 192},   {0, 0, 0},     {0, 0, 0}};

}  // namespace

CGlobalSettings::CGlobalSettings() { SetResettableFields(); }

// The origin is cleared here because SetResettableFields leaves it out; at construction its own
// initialisers set it to zero.
void CGlobalSettings::Reset() {
  SetResettableFields();
  originX = originY = originZ = 0.0;
}

void CGlobalSettings::SetResettableFields() {
  flowResultStage = 0;
  dataKind = 1;
  dataStage = 0;
  dataLoaded = 0;
  sedimentResultOption = 0;
  sedimentResultStage = 0;
  projectBasePath.clear();
  criticalDepth = 0.04;
  extentValid = 0;
  margin1 = 50;
  margin2 = 10;
  margin3 = 10;
  margin4 = 10;

  modelXMax = 100.0;
  modelYMax = 100.0;
  modelXMin = 0.0;
  modelYMin = 0.0;
  modelZMin = 0.0;
  modelZMax = 0.0;
  imageLoaded = 0;
  fontName = "HELVETICA";
  showAxes = 0;
  bcKindChoice = 1;
  imageAngle = 0.0;

  bedSampleCount = 1;
  sizeClassCount = 1;
  bedloadBcFile.clear();
  suspendedBcFile.clear();
  geoHeaderCount = 2;
  levelCount = 0;
  bedLayerCount = 3;
  flowRunName = "Run-1";
  sedimentRunName = "Run-1";
  meshRunName = "Case-1";
  variableName.clear();
  keepRangeName.clear();
  treeItemPath.clear();
  treeItemType = -1;
  treeAction = 0;
  previousVariableName.clear();
  previousVariableParent.clear();
  contextMenuPending = 0;
  projectMigrated = 0;
  caseNumber = 1;
  modelMode = NumberOf(ModelMode::TwoD);
  planeCountJK = 0;
  planeCountKI = 0;
  hasImage = 0;
  hasScatterPoints = 0;
  hasShapeFiles = 0;
  hasDem = 0;
  flow3DResultStage = 0;
  sediment3DResultStage = 0;
  treeFlowRunName.clear();
  treeSedimentRunName.clear();
  treeCaseName = "Case-1";
  treeCaseNumber = 0;
  treeFlowRunPath.clear();
  treeSedimentRunPath.clear();
  savedMeshNI = 0;
  savedMeshNJ = 0;

  geoX0 = 0.0;
  geoY0 = 0.0;
  geoCos = 1.0;
  geoSin = 0.0;
  mappingType = 0;
  wqResultStage = 0;
  wqConstituentCount = 0;
  chemResultStage = 0;
  chemBedLayerCount = 1;
  cohesiveResultStage = 0;
  cohesiveClassCount = 0;
  cohesiveBedLayerCount = 8;
  shapeFileCount = 0;
  // Swapping with an empty temporary also gives up the old storage, which clear() would normally
  // keep.
  std::vector<std::string>().swap(shapeFileNames);
  selectedShapeFile = -1;
  selectedShape = -1;
  meshRotated = 0;
  std::vector<double>().swap(levels);
  flow3DExtraValue = 0;
  titleFontSize = 14;
  for (int i = 0; i < kPaletteSize; ++i) {
    planeColorRed[i] = kPlanePalette[i].red;
    planeColorGreen[i] = kPlanePalette[i].green;
    planeColorBlue[i] = kPlanePalette[i].blue;
  }
  std::fill(std::begin(value3DMin), std::end(value3DMin), 0.0);
  concentration3DMin = concentration3DMax = 0.0;
  suspended3DMin = suspended3DMax = 0.0;
  std::fill(std::begin(value3DMax), std::end(value3DMax), 0.0);
}

void CGlobalSettings::AddShapeFileName(const std::string& name) {
  // shapeFileCount is the truth: the project handlers clear it without touching the names.
  const int kept = std::clamp(shapeFileCount, 0, static_cast<int>(shapeFileNames.size()));
  // Names beyond the count are stale and are dropped before the new one goes in: with a count of 0
  // and three old names, the result is one name and a count of 1.
  shapeFileNames.resize(static_cast<std::size_t>(kept));
  shapeFileNames.push_back(name);
  shapeFileCount = static_cast<int>(shapeFileNames.size());
}

// The new table is all zeros and replaces the previous one, whatever its length.
int CGlobalSettings::AllocateVerticalLevels(const int& count) {
  if (count < 1) return 0;
  levels.assign(static_cast<std::size_t>(count), 0.0);
  return 1;
}

void CGlobalSettings::InsertVerticalLevel(const int& index, const double& fraction) {
  // Entries count as levels only if they lie within both levelCount and the table, which keeps the
  // indexing in bounds when the two differ.
  const int n = std::min(levelCount, static_cast<int>(levels.size()));
  if (n <= 0 || index < 0 || index >= n - 1) return;
  const double below = levels[index];
  const double above = levels[index + 1];
  // Spare entries past the last level are cut off, so the table ends with n + 1 entries. Levels 0,
  // 10, 20 with index 1 and fraction 0.25 become 0, 10, 12.5, 20. levelCount is not changed here.
  levels.resize(static_cast<std::size_t>(n));
  levels.insert(levels.begin() + index + 1, below + fraction * (above - below));
}

// Removing index 1 from 0, 10, 20 leaves 0, 20, 20, and the last entry stays in view until
// levelCount is lowered. For the last level nothing moves, so only the lower count removes it.
void CGlobalSettings::RemoveVerticalLevel(const int& index) {
  const int n = std::min(levelCount, static_cast<int>(levels.size()));
  if (n <= 0 || index < 0 || index >= n) return;
  // The table keeps its size: the entries after the removed one move down by one.
  std::copy(levels.begin() + index + 1, levels.begin() + n, levels.begin() + index);
}
