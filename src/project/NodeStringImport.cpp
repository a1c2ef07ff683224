#include "project/NodeStringImport.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <system_error>
#include <vector>

#include "formats/NodeStringFile.h"
#include "io/Paths.h"
#include "platform/Platform.h"
#include "project/ProjectFileSupport.h"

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
const SeriesFileKind kBedloadFile = {".bbc", "Bed Load Boundary Condition Files (*.bbc)|*.bbc||",
                                     "Search a Bed Load Boundary Condition File"};
const SeriesFileKind kSuspendedLoadFile = {
    ".sbc", "Suspended Load Boundary Condition Files (*.sbc)|*.sbc||",
    "Search a Suspended Load Boundary Condition File"};

std::string MissingFileQuestion(const NodeStringRecord& r, const std::string& path) {
  return DescribeBoundaryConditionFile(r.I1, r.J1, r.I2, r.J2) + path +
         "\n, which could not be found.\n" + "\nDo you want to search this file? \n" +
         "Otherwise the boundary condition will be deleted.";
}

bool HaveSameBytes(const std::string& a, const std::string& b) {
  std::ifstream first(a, std::ios::binary), second(b, std::ios::binary);
  if (!first || !second) return false;
  return std::equal(std::istreambuf_iterator<char>(first), std::istreambuf_iterator<char>(),
                    std::istreambuf_iterator<char>(second), std::istreambuf_iterator<char>());
}

// One path of the file that names a series file, and where that file was found.
struct SeriesReference {
  const NodeStringRecord* string;
  const SeriesFileKind* kind;
  std::string* path;
  std::optional<std::string> found;
};

// Every series path of the strings, in the order in which the lines of the file come.
std::vector<SeriesReference> ReferencesOf(std::vector<NodeStringRecord>& strings) {
  std::vector<SeriesReference> references;
  for (NodeStringRecord& r : strings) {
    if (r.HasFlowSeries()) {
      const SeriesFileKind& kind = r.kind == 1         ? kHydrographFile
                                   : r.flowBCType == 3 ? kRatingCurveFile
                                                       : kStageHydrographFile;
      references.push_back({&r, &kind, &r.flowSeriesFile, std::nullopt});
    }
    if (r.HasBedloadFile()) references.push_back({&r, &kBedloadFile, &r.bedloadFile, std::nullopt});
    if (r.HasSuspendedLoadFile())
      references.push_back({&r, &kSuspendedLoadFile, &r.suspendedLoadFile, std::nullopt});
  }
  return references;
}

// Where the path says, or beside the node-string file.
std::optional<std::string> Locate(const std::string& path, const std::string& baseFolder) {
  if (CanReadSeriesFile(path)) return ToNativePath(path);
  const std::string beside = baseFolder + "/" + FileNameOf(path);
  if (CanReadSeriesFile(beside)) return beside;
  return std::nullopt;
}

// The user's pick for a file that cannot be found, or nothing.
std::optional<std::string> AskFor(const SeriesReference& reference, const std::string& baseFolder) {
  if (!AskYesNo(MissingFileQuestion(*reference.string, *reference.path),
                "QOVA_GUI-Boundary Condition Error"))
    return std::nullopt;
  return AskOpenFileName(FileDialogRequest{reference.kind->title, reference.kind->filter,
                                           baseFolder, std::string(), std::string()});
}

// The copies of one import, made into the case folder.
class CCaseCopies {
 public:
  explicit CCaseCopies(std::string caseFolder) : m_caseFolder(std::move(caseFolder)) {}

  // The path of the copy, or nothing when no copy was made. A series path comes from outside:
  // only a file of the expected kind is copied, so that no model file of the case is
  // replaced, and a file already in the case folder is not copied onto itself.
  std::optional<std::string> Copy(const std::string& source, const SeriesFileKind& kind) {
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

 private:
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
  std::vector<std::pair<std::string, std::string>> m_copies;  // copy, source
};

}  // namespace

void CNodeStringImport::ImportNodeStringFile(const std::string& base) {
  const std::string path = base + ".nsg";
  // A file shorter than its count is left for the reader of the case to refuse: nothing that
  // was never read is written back.
  FileRead<NodeStringFileContent> read = ReadNodeStringFile(path, NodeStringFileLimits());
  if (!read.Ok() || read.record.strings.empty()) return;
  std::string baseFolder;
  SplitPath(ToNativePath(base), baseFolder, 0);
  std::vector<SeriesReference> references = ReferencesOf(read.record.strings);

  for (SeriesReference& reference : references)
    reference.found = Locate(*reference.path, baseFolder);
  for (SeriesReference& reference : references)
    if (!reference.found) reference.found = AskFor(reference, baseFolder);

  // A file that was found takes the path of its copy, or without a copy the path under which
  // it was found; one not found keeps its path.
  CCaseCopies copies(m_caseFolder);
  for (SeriesReference& reference : references) {
    if (!reference.found) continue;
    const std::optional<std::string> copy = copies.Copy(*reference.found, *reference.kind);
    if (copy)
      *reference.path = *copy;
    else if (ToNativePath(*reference.path) != *reference.found)
      *reference.path = *reference.found;
  }
  ReportFileOutcome(WriteNodeStringFile(path, read.record));
}
