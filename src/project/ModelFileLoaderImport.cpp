// The node-string import with its series files, and the checks of the results files.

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
