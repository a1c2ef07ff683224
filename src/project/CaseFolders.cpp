/*
 * Finds a project's case folders by comparing names, and fills the case list from what lies in
 * them. A scan first looks for the highest case number; if there is none, it copies the project's
 * loose files into a first case folder and carries on with that. Each case then gets its note and
 * recorded runs from its information file, followed by the runs whose result files are present.
 * Folder listings are kept in a map shared by the search and the scan, so a folder is listed again
 * only if the search skipped it or a migration made its listing stale.
 */
#include "project/CaseFolders.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <vector>

#include "formats/CaseInfoFile.h"
#include "formats/GeometryFile.h"
#include "io/Paths.h"
#include "io/TextFields.h"
#include "model/GlobalSettings.h"

namespace fs = std::filesystem;

namespace {

// The model files of a project without case folders that its first case takes over.
constexpr const char* kMigratedExtensions[] = {
    ".geo", ".bed", ".mon", ".nsg", ".ldk",     ".bank", ".sgp",   ".flw_pmt", ".sed_pmt",
    ".his", ".sed", ".mdw", ".mds", ".geo_his", ".fuz",  ".pmt3d", ".flw3d",   ".mdw3d"};
// The input files each run result takes along, as copies named after the result file.
constexpr const char* kRunInputExtensions[] = {".nsg", ".flw_pmt", ".sed_pmt", ".ldk", ".bank"};
constexpr const char* kFlowResultExtension = ".flw";
constexpr const char* kSedimentResultExtension = ".sdm";

// The case number of a folder name "<name>_Case-<n>" written as the scan writes n (1 to 999,
// no leading zero); 0 for any other name.
int CaseNumberOfFolderName(std::string_view folderName, const std::string& projectName) {
  const std::string prefix = projectName + "_Case-";
  if (!folderName.starts_with(prefix)) return 0;
  const std::string_view digits = folderName.substr(prefix.size());
  // With project "Dam", "Dam_Case-12" leaves "12" and gives 12, while "Dam_Case-012" is refused:
  // CaseFolder would rebuild its number as "Dam_Case-12", a different folder. Three digits at most
  // also keep the sum below from overflowing.
  if (digits.empty() || digits.size() > 3 || digits[0] == '0') return 0;
  int number = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    number = number * 10 + (c - '0');
  }
  return CCaseFolders::IsCaseNumber(number) ? number : 0;
}

// "<name>_Run" ... extension, the form of a run result file.
bool IsRunFileName(std::string_view fileName, const std::string& projectName,
                   std::string_view extension) {
  // The copies of input files made beside a result, such as "Dam_Run-1(0).flw.nsg", start the same
  // way but end differently, so they do not count as results.
  const std::string prefix = projectName + "_Run";
  return fileName.size() >= prefix.size() + extension.size() && fileName.starts_with(prefix) &&
         fileName.ends_with(extension);
}

}  // namespace

std::vector<std::string> CCaseFolders::ListFolder(const std::string& folder) {
  std::vector<std::string> names;
  std::error_code error;
  // The error_code forms keep an unreadable folder from throwing. An error midway ends the loop
  // and the names read so far are returned.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error))
    names.push_back(it->path().filename().string());
  // Directory iteration has no guaranteed order; sorting makes the result repeatable.
  std::sort(names.begin(), names.end());
  return names;
}

bool RunNumberFromFileName(std::string_view fileName, int& number) {
  // For "Dam_Run-12(3).flw" the text after "Run-" is "12(3).flw", its parenthesis is at 2, and
  // "12" is parsed. On a false return number is left untouched.
  const std::size_t run = fileName.find("Run-");
  if (run == std::string_view::npos) return false;
  const std::string_view afterRun = fileName.substr(run + 4);
  const std::size_t parenthesis = afterRun.find('(');
  if (parenthesis == std::string_view::npos) return false;
  number = ParseInt(afterRun.substr(0, parenthesis));
  return true;
}

bool IsRunOfCase(int number, int highestRecorded) {
  // Added as long long, so a recorded run near the int limit cannot overflow. With 5 recorded, run
  // 10005 is accepted and 10006 is not.
  return number <= static_cast<long long>(std::max(highestRecorded, 0)) + kRunNumberReach;
}

CCaseFolders::CCaseFolders(const std::string& basePath) : m_basePath(ToNativePath(basePath)) {
  SplitPath(m_basePath, m_projectName, 1);
  // A bare name means the current folder. An empty folder would turn the later folder + "/" + name
  // into a path at the root.
  if (m_basePath.find('/') == std::string::npos)
    m_projectFolder = ".";
  else
    SplitPath(m_basePath, m_projectFolder, 0);
}

int CCaseFolders::CaseNumberOfName(std::string_view name) {
  constexpr std::string_view prefix = "Case-";
  if (!name.starts_with(prefix)) return 0;
  const std::string_view digits = name.substr(prefix.size());
  // Unlike the folder search, this accepts leading zeros: "Case-007" gives 7, and "Case-000" gives
  // 0 through the range check.
  if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != digits.npos)
    return 0;
  const int number = ParseInt(digits);
  return IsCaseNumber(number) ? number : 0;
}

std::string CCaseFolders::CaseFolder(int number) const {
  if (!IsCaseNumber(number)) return std::string();
  return m_basePath + "_" + CaseName(number);
}

std::string CCaseFolders::CaseFile(int number, const std::string& extension) const {
  // Checked here as well because CaseFolder's empty string would otherwise become the root path
  // "/" + project name + extension.
  if (!IsCaseNumber(number)) return std::string();
  return CaseFolder(number) + "/" + m_projectName + extension;
}

int CCaseFolders::HighestRecordedRun(int number) const {
  const std::string path = CaseFile(number, ".cif");
  if (path.empty()) return 0;
  const FileRead<CaseInfoFileContent> read = ReadCaseInfoFile(path);
  return read.Ok() ? read.record.runCount : 0;
}

int CCaseFolders::FindHighestCaseNumber() const {
  CaseFolderListings listings;
  return FindHighestCaseNumber(listings);
}

int CCaseFolders::FindHighestCaseNumber(CaseFolderListings& listings) const {
  int highest = 0;
  // The reference stays valid while case listings are added below, because inserting into a
  // std::map does not move its elements. Key 0 cannot clash with a case, since those start at 1.
  const std::vector<std::string>& projectFolder = listings[kProjectFolderListing] =
      ListFolder(m_projectFolder);
  for (const std::string& name : projectFolder) {
    const int number = CaseNumberOfFolderName(name, m_projectName);
    // Byte order puts "Case-10" before "Case-2", so once 10 has qualified, 2 is passed over and
    // gets no listing here; ScanCases lists it later.
    if (number <= highest) continue;
    // A name that is no folder lists as empty, and so holds no project file.
    const std::vector<std::string>& names = listings[number] = ListFolder(CaseFolder(number));
    if (std::any_of(names.begin(), names.end(),
                    [this](const std::string& file) { return file.starts_with(m_projectName); }))
      highest = number;
  }
  return highest;
}

void CCaseFolders::MigrateIntoFirstCase(CGlobalSettings& settings,
                                        const ParameterRewrite& rewrite) const {
  // Without a project name every file of the folder would pass for the project's own.
  if (m_projectName.empty()) return;
  settings.projectMigrated = 1;
  settings.meshRunName = CaseName(1);
  settings.flowRunName = RunName(1);
  settings.sedimentRunName = RunName(1);

  const std::string caseFolder = CaseFolder(1);
  std::error_code error;
  // A folder that already exists is not an error, and the error code keeps a failure from
  // throwing.
  fs::create_directory(caseFolder, error);
  for (const char* extension : kMigratedExtensions)
    CopyFileSafely(m_basePath + extension, CaseFile(1, extension));

  // The rewrite may be left empty; calling an empty std::function would throw.
  if (rewrite) rewrite(m_projectFolder, m_projectName, caseFolder);

  CopyRunFiles(caseFolder, kFlowResultExtension);
  CopyRunFiles(caseFolder, kSedimentResultExtension);
  const std::vector<std::string> names = ListFolder(m_projectFolder);
  // These names have varying text after the family mark, so they are matched by the project name
  // at the start and the mark anywhere in the name.
  for (const char* family : {".wq_", ".ch_"}) {
    for (const std::string& name : names)
      if (name.starts_with(m_projectName) && name.find(family) != std::string::npos)
        CopyFileSafely(m_projectFolder + "/" + name, caseFolder + "/" + name);
  }
  settings.caseNumber = 1;
}

void CCaseFolders::CopyRunFiles(const std::string& caseFolder, const std::string& extension) const {
  for (const std::string& name : ListFolder(m_projectFolder)) {
    if (!IsRunFileName(name, m_projectName, extension)) continue;
    const std::string target = caseFolder + "/" + name;
    // For "Dam_Run-1(0).flw" this copies "Dam.nsg" to "Dam_Run-1(0).flw.nsg" and so on. The inputs
    // come from the project folder, not from the case folder the rewrite may have changed.
    for (const char* inputExtension : kRunInputExtensions)
      CopyFileSafely(m_basePath + inputExtension, target + inputExtension);
    CopyFileSafely(m_projectFolder + "/" + name, target);
  }
}

int CCaseFolders::ScanCases(CNamedList<CCaseInfo>& cases, CGlobalSettings& settings,
                            const ParameterRewrite& rewrite) const {
  CaseFolderListings listings;
  return ScanCases(cases, settings, rewrite, listings);
}

int CCaseFolders::ScanCases(CNamedList<CCaseInfo>& cases, CGlobalSettings& settings,
                            const ParameterRewrite& rewrite, CaseFolderListings& listings) const {
  cases.Clear();
  listings.clear();
  if (m_projectName.empty()) return 0;
  // The listings of the search serve the scan: nothing in the folders changes meanwhile,
  // unless the project is migrated.
  int highest = FindHighestCaseNumber(listings);
  if (highest == 0) {
    MigrateIntoFirstCase(settings, rewrite);
    // These listings were taken before the migration and lack the files it copied; case 1 is
    // listed afresh in the loop.
    listings.clear();
    highest = 1;
  }
  // Folders above the highest case are no cases.
  listings.erase(listings.upper_bound(highest), listings.end());
  for (int number = 1; number <= highest; ++number) {
    // Numbers in a gap get a case too; with no folder to read, it has an empty listing and the
    // default note.
    cases.Emplace(CaseName(number), number);
    CCaseInfo* caseInfo = cases.GetById(number);
    if (!caseInfo) continue;
    // Must come before ReadCaseNote, which brings in the recorded runs.
    caseInfo->RemoveAllRuns();
    ReadCaseNote(*caseInfo);
    // The runs the case information file records: the names' runs are measured from them.
    int recorded = 0;
    for (const auto& run : caseInfo->Runs()) recorded = std::max(recorded, run->GetNumber());
    // An existing listing is kept even if it is empty; a folder is read here only when its number
    // was not in the map.
    const auto [listed, unlisted] = listings.try_emplace(number);
    if (unlisted) listed->second = ListFolder(CaseFolder(number));
    // Both calls measure from the same recorded value, so runs added from flow results do not
    // extend the reach for sediment results. With 3 recorded, both stop at 10003.
    AddFinishedRuns(*caseInfo, listed->second, kFlowResultExtension, recorded);
    AddFinishedRuns(*caseInfo, listed->second, kSedimentResultExtension, recorded);
  }
  return highest;
}

void CCaseFolders::ReadCaseNote(CCaseInfo& caseInfo) const {
  const int number = caseInfo.GetNumber();
  if (ReadCaseInfoFile(caseInfo, CaseFile(number, ".cif"))) return;
  // The mesh size from line 1 of the case's geometry file, however the rest of it looks.
  const FileRead<GeometryHeader> mesh = ReadGeometryHeader(CaseFile(number, ".geo"));
  if (mesh.outcome.status != FileStatus::Missing) {
    // Each size is taken only if the header line held that many entries; otherwise the case keeps
    // the value it has.
    if (mesh.record.entries >= 1) caseInfo.imax = mesh.record.ni;
    if (mesh.record.entries >= 2) caseInfo.jmax = mesh.record.nj;
  }
  caseInfo.notes = CaseName(number) + ": Write your note here.";
}

void CCaseFolders::AddFinishedRuns(CCaseInfo& caseInfo, const std::vector<std::string>& names,
                                   const std::string& extension, int highestRecorded) const {
  for (const std::string& name : names) {
    if (!IsRunFileName(name, m_projectName, extension)) continue;
    // The project name may itself hold "Run-": recognise the run after it.
    int runNumber = 0;
    // For a project called "Run-2 Dam", the file "Run-2 Dam_Run-7(0).flw" would give 2 if read
    // whole; without the project name it gives 7. The name check above guarantees that substr
    // starts within the name.
    if (!RunNumberFromFileName(std::string_view(name).substr(m_projectName.size()), runNumber) ||
        !IsRunOfCase(runNumber, highestRecorded))
      continue;
    caseInfo.AddRun(runNumber, RunName(runNumber));
    // Status 2 marks the run as succeeded. It is also set on a run the information file had
    // recorded, because its result file exists.
    if (CRunInfo* run = caseInfo.GetRunByNumber(runNumber)) run->SetRunStatus(2);
  }
}
