#include "io/ModelFileLoader.h"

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
#include "io/NodeStringFile.h"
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

namespace {

// How the user is helped to find a series file of one kind.
struct SeriesFileKind {
  const char* extension;
  const char* filter;
  const char* title;
};

const SeriesFileKind kHydrographFile = {".dhg", "Discharge Hydrograph Files (*.dhg)|*.dhg||",
                                        "Search a Discharge Hydrograph File"};
const SeriesFileKind kRatingCurveFile = {".rcv", "Rating Curve Files (*.rcv)|*.rcv||",
                                         "Search a Rating Curve File"};
const SeriesFileKind kStageHydrographFile = {".shg", "Stage Hydrograph Files (*.shg)|*.shg||",
                                             "Search a Stage Hydrograph File"};
const SeriesFileKind kBedloadFile = {".bbc",
                                     "Bed Load Boundary Condition Files (*.bbc)|*.bbc||",
                                     "Search a Bed Load Boundary Condition File"};
const SeriesFileKind kSuspendedLoadFile = {
    ".sbc", "Suspended Load Boundary Condition Files (*.sbc)|*.sbc||",
    "Search a Suspended Load Boundary Condition File"};

std::string CaseFolder() {
  if (!g_pGlobalSettings) return std::string();
  return ToNativePath(g_pGlobalSettings->projectBasePath + "_" + g_pGlobalSettings->meshRunName);
}

std::string FileNameOf(const std::string& path) {
  std::string name;
  SplitPath(ToNativePath(path), name, 1);
  return name;
}

std::string MissingFileQuestion(const NodeStringRecord& r, const std::string& path) {
  return DescribeBoundaryConditionFile(r.I1, r.J1, r.I2, r.J2) + path +
         "\n, which could not be found.\n" + "\nDo you want to search this file? \n" +
         "Otherwise the boundary condition will be deleted.";
}

bool IsSameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  return std::filesystem::equivalent(a, b, error);
}

bool HaveSameBytes(const std::string& a, const std::string& b) {
  std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
  if (!first || !second) return false;
  return std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(second), std::istreambuf_iterator<char>());
}

// One import: the series files of the node strings brought into the case folder.
class CSeriesFileImport {
 public:
  explicit CSeriesFileImport(const std::string& base) : m_caseFolder(CaseFolder()) {
    SplitPath(ToNativePath(base), m_baseFolder, 0);
  }

  void Resolve(NodeStringRecord& r) {
    if (r.HasFlowSeries()) {
      const SeriesFileKind& kind = r.kind == 1          ? kHydrographFile
                                   : r.flowBCType == 3 ? kRatingCurveFile
                                                       : kStageHydrographFile;
      Resolve(r, kind, r.flowSeriesFile);
    }
    if (r.HasBedloadFile()) Resolve(r, kBedloadFile, r.bedloadFile);
    if (r.HasSuspendedLoadFile()) Resolve(r, kSuspendedLoadFile, r.suspendedLoadFile);
  }

 private:
  // Finds the file that path names (where it says, beside the node-string file, or through
  // the user) and puts the path of its copy in its place; a file not found keeps its path.
  void Resolve(const NodeStringRecord& r, const SeriesFileKind& kind, std::string& path) {
    std::string found;
    const std::string beside = m_baseFolder + "/" + FileNameOf(path);
    if (CanReadSeriesFile(path)) {
      found = ToNativePath(path);
    } else if (CanReadSeriesFile(beside)) {
      found = beside;
    } else {
      if (!AskYesNo(MissingFileQuestion(r, path), "QOVA_GUI-Boundary Condition Error")) return;
      const std::optional<std::string> picked = AskOpenFileName(
          FileDialogRequest{kind.title, kind.filter, m_baseFolder, std::string()});
      if (!picked) return;
      found = *picked;
    }
    // Without a copy the file keeps the path under which it was found.
    const std::optional<std::string> copy = CopyIntoCase(found, kind);
    if (copy)
      path = *copy;
    else if (ToNativePath(path) != found)
      path = found;
  }

  // The path of the copy, or nothing when no copy was made. A series path comes from outside:
  // only a file of the expected kind is copied, so that no model file of the case is
  // replaced, and a file already in the case folder is not copied onto itself.
  std::optional<std::string> CopyIntoCase(const std::string& source, const SeriesFileKind& kind) {
    const std::string name = FileNameOf(source);
    if (m_caseFolder.empty() || std::filesystem::path(name).extension() != kind.extension)
      return std::nullopt;
    const std::string target = FreeTarget(source, name);
    if (IsSameFile(source, target)) return std::nullopt;
    std::error_code error;
    std::filesystem::copy_file(source, target, std::filesystem::copy_options::overwrite_existing,
                               error);
    if (error) return std::nullopt;
    m_copies.emplace_back(target, source);
    return target;
  }

  // The folder is flat: a second file of the same name from elsewhere gets a numbered name
  // instead of replacing the copy another string already refers to, or a different file of
  // that name already in the case folder.
  std::string FreeTarget(const std::string& source, const std::string& name) const {
    const std::filesystem::path stem = std::filesystem::path(name).stem();
    const std::string extension = std::filesystem::path(name).extension().string();
    for (int n = 1;; ++n) {
      const std::string numbered = stem.string() + "_" + std::to_string(n) + extension;
      const std::string target = m_caseFolder + "/" + (n == 1 ? name : numbered);
      if (const std::string* copiedFrom = CopiedFrom(target)) {
        if (IsSameFile(*copiedFrom, source)) return target;
        continue;
      }
      if (!FileExists(target) || IsSameFile(target, source) || HaveSameBytes(target, source))
        return target;
    }
  }

  const std::string* CopiedFrom(const std::string& target) const {
    for (const auto& [copy, source] : m_copies)
      if (copy == target) return &source;
    return nullptr;
  }

  std::string m_caseFolder;
  std::string m_baseFolder;
  std::vector<std::pair<std::string, std::string>> m_copies;  // copy, source
};

}  // namespace

void CModelFileLoader::ImportNodeStringFile(const std::string& base) {
  const std::string path = base + ".nsg";
  std::vector<NodeStringRecord> records;
  int announced = 0;
  // A file shorter than its count is left for the reader of the case to refuse: nothing that
  // was never read is written back.
  if (ReadNodeStringFile(path, records, announced) != NodeStringFileResult::Read ||
      records.empty())
    return;
  CSeriesFileImport import(base);
  for (NodeStringRecord& record : records) import.Resolve(record);
  CReplacementFile file(path);
  if (file.IsOpen()) WriteNodeStringRecords(file.Writer(), records);
  if (!file.IsOpen() || !file.Commit())
    ShowError("The \".nsg\" file may be write protected or used by other application.",
              "QOVA_GUI-File Save Error");
}

namespace {

constexpr std::size_t kResultsLineLimit = 200;

// The two refusals of a results check: the file is not there, or holds no results.
struct ResultsFileCheck {
  std::string file;  // "Final flow results file", ...
  const char* caption;
  int refusal;  // the result after a message

  int NotPresent() const { return Refuse(" is not present."); }
  int Empty() const { return Refuse(" is empty."); }
  int Refuse(const char* what) const {
    ShowError(file + what, caption);
    return refusal;
  }
};

}  // namespace

int CModelFileLoader::CheckFlowResultsFile(const int& stage, const std::string& path) {
  importNodeStrings = 0;
  if (!CheckProjectGeometry()) return 0;
  const ResultsFileCheck check{stage == 2   ? "Intermediate flow results file"
                               : stage == 3 ? "Final flow results file"
                                            : "Flow history file",
                               "QOVA_GUI-Flow Results File Open Error", 1};
  if (stage == 2 || stage == 3) {
    CLineReader in(path);
    if (!in.IsOpen()) return check.NotPresent();
    std::string_view line;
    if (!in.ReadLine(line, kResultsLineLimit) || CountFields(line) != 3) return check.Empty();
    return stage;
  }
  if (stage != 4) return stage;
  CBinaryReader in(path);
  if (!in.IsOpen()) return check.NotPresent();
  double first = 0.0, second = 0.0;
  if (!in.ReadFloat64(first) || !in.ReadFloat64(second)) return check.Empty();
  return stage;
}

int CModelFileLoader::CheckSedimentResultsFile(const int& stage, const std::string& path) {
  importNodeStrings = 0;
  if (!CheckProjectGeometry()) return 0;
  const char* const caption = "QOVA_GUI-Sediment Results File Open Error";
  {
    std::string projectName;
    SplitPath(g_pGlobalSettings->projectBasePath, projectName, 1);
    CLineReader bed(CaseFolder() + "/" + projectName + ".bed");
    if (!bed.IsOpen()) {
      ShowError("File could not be opened.", caption);
      return 0;
    }
  }
  const ResultsFileCheck check{stage == 1   ? "Intermediate sediment results file"
                               : stage == 2 ? "Final sediment results file"
                                            : "Sediment history file",
                               caption, 0};
  if (stage == 1 || stage == 2) {
    CLineReader in(path);
    if (!in.IsOpen()) return check.NotPresent();
    std::string_view line;
    int count = 0;
    // A head without its count is as good as empty.
    if (!in.ReadLine(line, kResultsLineLimit) || CountFields(line) < 1 || !in.ReadInt(count))
      return check.Empty();
    return count;
  }
  if (stage != 3) return 0;
  CBinaryReader in(path);
  if (!in.IsOpen()) return check.NotPresent();
  double first = 0.0;
  std::int32_t count = 0;
  if (!in.ReadFloat64(first) || !in.ReadInt32(count)) return check.Empty();
  return count;
}
