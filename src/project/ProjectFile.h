#pragma once
// The project file ("<project base path>.qova"): what one project shows on the screen, so that
// opening the project brings the screen back. The content is a plain value; the view gathers it
// before a save and spreads it over the scene, the current plot layer, the legend and the
// settings after a read.
//
// On disk: "QOVA_GUI_Project" > the project element > nine sections, each a list of childless
// elements that carry attributes only. Numbers are "%d" or "%g" (six significant digits), a
// colour is three bytes "Red", "Green", "Blue" of the packed value (red lowest). Reading finds
// every value by its section and key, never by position; whatever is missing reads as empty
// text, so as 0 for a number.

#include <optional>
#include <string>
#include <vector>

struct CProjectFileFiles {
  std::string meshPath;
  std::string flowPath;
  std::string sedimentPath;
  std::string bitmapPath;
  std::string scatterPointsPath;

  bool operator==(const CProjectFileFiles&) const = default;
};

struct CProjectFileView {
  // The displayed extent, relative to the settings' coordinate origin.
  double xMin = 0.0, xMax = 0.0, yMin = 0.0, yMax = 0.0;
  double rotationX = 0.0, rotationY = 0.0, rotationZ = 0.0;

  bool operator==(const CProjectFileView&) const = default;
};

// The display switches, 0 or 1.
struct CProjectFileGeneral {
  int light = 0;
  int frame = 0;
  int texture = 0;
  int mesh = 0;
  int boundary = 0;
  int vector = 0;
  int shading = 0;
  int contour = 0;
  int scatterPoints = 0;
  int image = 0;
  int polygon = 0;
  int time = 0;
  int legend = 0;
  int title = 0;
  int axis = 0;

  bool operator==(const CProjectFileGeneral&) const = default;
};

struct CProjectFileMeshBoundary {
  float meshLineWidth = 0.0f;
  float boundaryLineWidth = 0.0f;
  int meshColorType = 0;
  int meshColor = 0;  // packed: red + 256 green + 65536 blue
  int boundaryColor = 0;
  int frameColor = 0;

  bool operator==(const CProjectFileMeshBoundary&) const = default;
};

struct CProjectFileContour {
  double originalMin = 0.0, originalMax = 0.0;
  double currentMin = 0.0, currentMax = 0.0;
  double lineStep = 0.0;
  int lineNumber = 0;
  float lineWidth = 0.0f;
  int plotType = 0;
  int setType = 0;
  int colorType = 0;
  int lineColor = 0;

  bool operator==(const CProjectFileContour&) const = default;
};

struct CProjectFileVector {
  int color = 0;
  double headAngle = 0.0;
  double headLength = 0.0;  // the fraction of the arrow; the file holds it as a percentage
  float lineWidth = 0.0f;
  double scaleFactor = 0.0;
  int skipI = 0, skipJ = 0;
  int headType = 0;
  int vectorType = 0;
  int colorType = 0;

  bool operator==(const CProjectFileVector&) const = default;
};

struct CProjectFileLegend {
  int filledColor = 0;
  double height = 0.0;
  double width = 0.0;
  int digitPrecision = 0;
  int legendType = 0;
  int colorType = 0;
  int frameType = 0;
  // Read only when the file holds both coordinates; otherwise the legend keeps its place.
  bool hasPosition = false;
  double x = 0.0, y = 0.0;

  bool operator==(const CProjectFileLegend&) const = default;
};

struct CProjectFileVariable {
  std::string variableName;
  std::string variableParent;
  std::string flowRun;
  std::string sedimentRun;
  std::string meshRun;  // "Case-n"
  int caseNumber = 0;   // derived from meshRun on reading; not written
  int plan2D = 0;
  int workingModule = 0;
  int mapping = 0;

  bool operator==(const CProjectFileVariable&) const = default;
};

struct CProjectFileContent {
  CProjectFileFiles files;
  CProjectFileView view;
  CProjectFileGeneral general;
  CProjectFileMeshBoundary meshBoundary;
  CProjectFileContour contour;
  CProjectFileVector vector;
  CProjectFileLegend legend;
  CProjectFileVariable variable;
  // Paths without extension, in list order; their count is written as "NumShapeFile". Read
  // back, the list holds each path the file names once, and no empty one.
  std::vector<std::string> shapeFiles;

  bool operator==(const CProjectFileContent&) const = default;
};

// "Project_" + the project name with its blanks replaced by "_"; "Project" when that is no
// XML name (parentheses, for one). Writer and reader agree on it, so a file is read back only
// under the name it was written with.
std::string ProjectElementName(const std::string& projectName);

// The case named by a "Mesh Run" text: its number is the text after the last "-" (as atoi
// reads it). A text without "-" stands for "Case-1".
void CaseFromMeshRun(const std::string& meshRun, std::string& caseName, int& caseNumber);

// The mesh path as the file records it: a geometry lying beside the project file (base path +
// ".geo") is recorded as the first case's copy of it, where the case commands keep it.
std::string ProjectFileMeshPath(const std::string& meshPath, const std::string& basePath);

// Writes the whole file or nothing: false (and the old file untouched) when the tree cannot be
// built or the file cannot be replaced.
bool WriteProjectFile(const CProjectFileContent& content, const std::string& projectName,
                      const std::string& path);

// Nothing when the file is missing or no well-formed XML. A file written under another project
// name reads as if every value were missing.
std::optional<CProjectFileContent> ReadProjectFile(const std::string& path,
                                                   const std::string& projectName);
