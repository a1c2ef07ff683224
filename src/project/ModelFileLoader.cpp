#include "project/ModelFileLoader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "io/BinaryReader.h"
#include "io/LineReader.h"
#include "formats/NodeStringFile.h"
#include "io/ReplacementFile.h"
#include "io/TextFields.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"

namespace {

constexpr std::size_t kLineLimit = 150;
constexpr int kNodeEntries = 6;

const char* const kOpenErrorCaption = "QOVA_GUI-Geometry File Open Error";
const char* const kReadingErrorCaption = "QOVA_GUI-Geometry File Reading Error";
const char* const kLineCountMessage =
    "The number of lines in file do not match the Imax and Jmax given.";

struct GeometryNode {
  double x = 0.0, y = 0.0, waterSurface = 0.0, bedElevation = 0.0;
  int code = 0;
  double roughness = 0.0;
};

struct GeometryHeader {
  std::size_t entries = 0;
  int ni = 0, nj = 0, third = 0;

  bool HasTwoOrThreeEntries() const { return entries == 2 || entries == 3; }
  long long NodeCount() const { return static_cast<long long>(ni) * nj; }
  // Dimensions below 1 describe no mesh, whatever number of lines follows them.
  bool Matches(long long nodeLines) const { return ni >= 1 && nj >= 1 && nodeLines == NodeCount(); }
};

// A line longer than the limit cannot be read whole: the file counts as ending before it.
bool ReadGeometryLine(CLineReader& in, std::string_view& line) {
  return in.ReadLine(line, kLineLimit + 1) && line.size() <= kLineLimit;
}

GeometryHeader ReadHeader(CLineReader& in) {
  GeometryHeader header;
  std::string_view line;
  if (!ReadGeometryLine(in, line)) return header;
  const std::vector<std::string_view> fields = SplitFields(line);
  header.entries = fields.size();
  if (fields.size() > 0) header.ni = ParseInt(fields[0]);
  if (fields.size() > 1) header.nj = ParseInt(fields[1]);
  if (fields.size() > 2) header.third = ParseInt(fields[2]);
  return header;
}

GeometryNode ParseNode(const std::vector<std::string_view>& fields) {
  GeometryNode node;
  node.x = ParseDouble(fields[0]);
  node.y = ParseDouble(fields[1]);
  node.waterSurface = ParseDouble(fields[2]);
  node.bedElevation = ParseDouble(fields[3]);
  node.code = ParseInt(fields[4]);
  node.roughness = ParseDouble(fields[5]);
  return node;
}

struct NodeLineScan {
  long long nodeLines = 0;
  int badLineNumber = 0;  // the first line with neither 0 nor 6 entries; 0 when none
};

// Passes over the node lines after the header, numbering the lines of the file from 2 (empty
// lines carry no entries but keep their number). When `nodes` is given it receives the nodes,
// but never more than the header's count; memory grows only with the lines the file really
// holds, whatever its header promises.
NodeLineScan ScanNodeLines(CLineReader& in, const GeometryHeader& header,
                           std::vector<GeometryNode>* nodes) {
  NodeLineScan scan;
  std::vector<std::string_view> fields;
  std::string_view line;
  int lineNumber = 1;
  while (ReadGeometryLine(in, line)) {
    ++lineNumber;
    SplitFields(line, fields);
    if (fields.empty()) continue;
    if (fields.size() != kNodeEntries) {
      scan.badLineNumber = lineNumber;
      return scan;
    }
    if (nodes && scan.nodeLines < header.NodeCount()) nodes->push_back(ParseNode(fields));
    ++scan.nodeLines;
  }
  return scan;
}

std::string LineMessage(int lineNumber, const char* rest) {
  return "Line No. " + std::to_string(lineNumber) + rest;
}

// Shows the message of the first fault of the node lines; true when there is none.
bool NodeLinesAreSound(const GeometryHeader& header, const NodeLineScan& scan) {
  if (scan.badLineNumber != 0) {
    ShowError(LineMessage(scan.badLineNumber, " should contain six entries."), kReadingErrorCaption);
    return false;
  }
  if (!header.Matches(scan.nodeLines)) {
    ShowError(kLineCountMessage, kReadingErrorCaption);
    return false;
  }
  return true;
}

void SetHeaderCount(int count) {
  if (g_pGlobalSettings) g_pGlobalSettings->geoHeaderCount = count;
}

void ShowHeaderEntriesError() {
  ShowError(LineMessage(1, " should contain two or three entries."), kReadingErrorCaption);
}

std::string GeometryFileOf(const std::string& base) {
  const std::string geo = base + ".geo";
  return FileExists(geo) ? geo : base + ".ge_";
}

// The mesh runs the wrong way when its I direction turns clockwise onto its J direction. A mesh
// of a single row or column has no such turn.
bool IsMisoriented(const GeometryHeader& header, const std::vector<GeometryNode>& nodes) {
  if (header.ni < 2 || header.nj < 2) return false;
  const GeometryNode& origin = nodes[0];
  const GeometryNode& alongI = nodes[1];
  const GeometryNode& alongJ = nodes[header.ni];
  const double turn = (alongI.x - origin.x) * (alongJ.y - origin.y) -
                      (alongJ.x - origin.x) * (alongI.y - origin.y);
  return turn < 0.0;
}

void WriteNode(CTextWriter& out, const GeometryNode& node) {
  out.Fixed8(node.x).Tab().Fixed8(node.y).Tab().Fixed8(node.waterSurface).Tab();
  out.Fixed8(node.bedElevation).Tab().Int(node.code).Tab().Fixed8(node.roughness).EndLine();
}

bool WriteWithRowsReversed(const std::string& target, const GeometryHeader& header, int hasLevels,
                           const std::vector<GeometryNode>& nodes) {
  CReplacementFile file(target);
  if (!file.IsOpen()) return false;
  CTextWriter& out = file.Writer();
  out.Int(header.ni).Tab().Int(header.nj);
  if (hasLevels == 1) out.Tab().Int(header.third);
  out.EndLine();
  for (int j = 0; j < header.nj; ++j) {
    const std::size_t rowStart = static_cast<std::size_t>(j) * header.ni;
    for (int i = header.ni - 1; i >= 0; --i) WriteNode(out, nodes[rowStart + i]);
  }
  return file.Commit();
}

}  // namespace

void CModelFileLoader::ImportCaseNodeStrings(const std::string& base) { ImportNodeStringFile(base); }

int CModelFileLoader::CheckProjectGeometry() {
  return CheckGeometryFile(g_pGlobalSettings ? g_pGlobalSettings->projectBasePath : std::string());
}

int CModelFileLoader::CheckGeometryFile(const std::string& base) {
  if (base.empty()) {
    ShowError("First open a file using File->Open.", kOpenErrorCaption);
    return 0;
  }
  const std::string path = GeometryFileOf(base);
  int hasLevels = 0;
  {
    CLineReader in(path);
    if (!in.IsOpen()) {
      ShowError("Geometry file is not present.", kOpenErrorCaption);
      return 0;
    }
    const GeometryHeader header = ReadHeader(in);
    if (!header.HasTwoOrThreeEntries()) {
      ShowHeaderEntriesError();
      return 0;
    }
    SetHeaderCount(2);
    if (header.entries == 3) {
      if (header.third < 1) {
        SetHeaderCount(4);
        ShowError("This is an unstructured mesh which cannot be read! ", kReadingErrorCaption);
        return 0;
      }
      SetHeaderCount(3);
      hasLevels = 1;
    }
    if (!NodeLinesAreSound(header, ScanNodeLines(in, header, nullptr))) return 0;
  }
  if (!ReformatGeometryFile(path, hasLevels)) return 0;
  if (importNodeStrings != 0) ImportCaseNodeStrings(base);
  return 1;
}

int CModelFileLoader::ReformatGeometryFile(const std::string& path, int hasLevels) {
  GeometryHeader header;
  std::vector<GeometryNode> nodes;
  {
    CLineReader in(path);
    if (!in.IsOpen()) {
      ShowError("Geometry file is not present.", kOpenErrorCaption);
      return 0;
    }
    header = ReadHeader(in);
    // A rewrite with levels needs the level count that it copies from the header.
    if (!header.HasTwoOrThreeEntries() || (hasLevels == 1 && header.entries != 3)) {
      ShowHeaderEntriesError();
      return 0;
    }
    if (!NodeLinesAreSound(header, ScanNodeLines(in, header, &nodes))) return 0;
  }
  if (!IsMisoriented(header, nodes)) return 1;
  if (ShowMessage("The geometry file is ill formatted.\nPress OK to format it.",
                  kReadingErrorCaption, MessageButtons::OkCancel,
                  MessageIcon::Exclamation) != MessageAnswer::Ok)
    return 0;
  const std::string target = std::filesystem::path(path).replace_extension(".geo").string();
  if (!WriteWithRowsReversed(target, header, hasLevels, nodes)) {
    ShowError("The \".geo\" file may be write protected or used by other application.",
              "QOVA_GUI-File Save Error");
    return 0;
  }
  return 1;
}

// --- Node strings and results files --------------------------------------------------------

#include "project/NodeStringImport.h"
#include "project/ResultsFileCheck.h"

namespace {

std::string CaseFolderOfSettings() {
  if (!g_pGlobalSettings) return std::string();
  return ToNativePath(g_pGlobalSettings->projectBasePath + "_" + g_pGlobalSettings->meshRunName);
}

CResultsFileCheck ResultsFileCheckOfSettings() {
  std::string projectName;
  if (g_pGlobalSettings) SplitPath(g_pGlobalSettings->projectBasePath, projectName, 1);
  return CResultsFileCheck(CaseFolderOfSettings(), projectName);
}

// The results checks look at the geometry without importing the node strings.
bool GeometryPassesWithoutImport(CModelFileLoader& loader) {
  loader.importNodeStrings = 0;
  return loader.CheckProjectGeometry() != 0;
}

}  // namespace

void CModelFileLoader::ImportNodeStringFile(const std::string& base) {
  CNodeStringImport(CaseFolderOfSettings()).ImportNodeStringFile(base);
}

int CModelFileLoader::CheckFlowResultsFile(const int& stage, const std::string& path) {
  if (!GeometryPassesWithoutImport(*this)) return 0;
  return ResultsFileCheckOfSettings().CheckFlowResultsFile(stage, path);
}

int CModelFileLoader::CheckSedimentResultsFile(const int& stage, const std::string& path) {
  if (!GeometryPassesWithoutImport(*this)) return 0;
  return ResultsFileCheckOfSettings().CheckSedimentResultsFile(stage, path);
}
