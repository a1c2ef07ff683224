#include "project/GeometryDocument.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"
#include "project/ModelFileLoader.h"

namespace {

constexpr const char* kOpenErrorCaption = "QOVA_GUI-New Case Open Error";
constexpr const char* kExtensionMessage = "Can only open file with .geo or .lof extension!";
constexpr const char* kQuestionCaption = "QOVA-GUI-Question";
constexpr const char* kCaseFolderQuestion =
    "Cannot open Geo file in Case directory! \nDo you want to switch to the parent directory?";
constexpr const char* kCaseFolderMark = "_Case-";

// ".geo" and ".lof": the dot and three letters, cut from a path to give its base path.
constexpr std::size_t kExtensionLength = 4;

// A path cut after its last separator: the folder with that separator ("" for a bare file
// name), and the file name. New names are made by appending to the folder, which keeps the
// separator the path was written with and the root folder whole.
struct PathParts {
  std::string folder;
  std::string fileName;
};

PathParts CutAtLastSeparator(const std::string& path) {
  const std::size_t cut = path.find_last_of("/\\");
  if (cut == std::string::npos) return {std::string(), path};
  return {path.substr(0, cut + 1), path.substr(cut + 1)};
}

std::string LowerCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  });
  return text;
}

// The geometry's extension as spelt in the file name; empty when the name does not end in
// ".geo" or ".lof" (in any case) after at least one other character that is not a blank.
std::string GeometryExtension(const std::string& fileName) {
  if (fileName.size() <= kExtensionLength) return std::string();
  const std::string extension = fileName.substr(fileName.size() - kExtensionLength);
  const std::string lower = LowerCase(extension);
  if (lower != ".geo" && lower != ".lof") return std::string();
  if (fileName.find_first_not_of(' ') >= fileName.size() - kExtensionLength) return std::string();
  return extension;
}

// Runs of blanks become one "_"; blanks at either end go.
std::string JoinedAtBlanks(const std::string& name) {
  std::string joined;
  std::size_t start = name.find_first_not_of(' ');
  while (start != std::string::npos) {
    const std::size_t end = std::min(name.find(' ', start), name.size());
    if (!joined.empty()) joined += '_';
    joined += name.substr(start, end - start);
    start = name.find_first_not_of(' ', end);
  }
  return joined;
}

// True when `folder` (with its trailing separator) is a case folder of the project named
// `baseName`: its own name is the project name, "_Case-" and a case number.
bool IsCaseFolderOf(const std::string& folder, const std::string& baseName) {
  if (folder.size() < 2) return false;
  const std::string name = CutAtLastSeparator(folder.substr(0, folder.size() - 1)).fileName;
  const std::string prefix = baseName + kCaseFolderMark;
  if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return c >= '0' && c <= '9'; });
}

// The folder that holds `folder`, with its trailing separator.
std::string ParentFolder(const std::string& folder) {
  return CutAtLastSeparator(folder.substr(0, folder.size() - 1)).folder;
}

bool CanRead(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(std::filesystem::path(path), error)) return false;
  return std::ifstream(path, std::ios::binary).is_open();
}

}  // namespace

bool CGeometryDocument::PassesGeometryCheck(const std::string& base) const {
  CModelFileLoader loader(m_reads);
  // Without a project file the view opens this geometry as the mesh (with a project file, the
  // case mesh the file names).
  loader.meshActivationFollows = FileExists(base + ".qova") ? 0 : 1;
  return loader.CheckGeometryFile(base) != 0;
}

bool CGeometryDocument::OnOpenDocument(const std::string& path) {
  if (!g_pGlobalSettings) return false;
  CGlobalSettings& settings = *g_pGlobalSettings;
  const CGlobalSettings shown = settings;
  settings.Reset();
  std::string opened;
  if (!Vet(path, opened)) {
    settings = shown;
    return false;
  }
  if (m_saveShownProject) {
    const CGlobalSettings accepted = settings;
    settings = shown;
    m_saveShownProject();
    settings = accepted;
  }
  m_openedPath = opened;
  return true;
}

bool CGeometryDocument::Vet(const std::string& path, std::string& opened) {
  if (!CanRead(path)) {
    ShowError("Cannot open the file " + path + "!", kOpenErrorCaption);
    return false;
  }
  const PathParts parts = CutAtLastSeparator(path);
  const std::string extension = GeometryExtension(parts.fileName);
  if (extension.empty()) {
    ShowError(kExtensionMessage, kOpenErrorCaption);
    return false;
  }
  const std::string baseName = parts.fileName.substr(0, parts.fileName.size() - kExtensionLength);
  CGlobalSettings& settings = *g_pGlobalSettings;
  opened = path;

  if (IsCaseFolderOf(parts.folder, baseName)) {
    if (!AskYesNo(kCaseFolderQuestion, kQuestionCaption)) return false;
    // The project's own geometry lies beside its case folders. The base path is in place
    // before the check, whose import of node strings goes into the project's case folder.
    settings.projectBasePath = ParentFolder(parts.folder) + baseName;
    return PassesGeometryCheck(settings.projectBasePath);
  }

  settings.projectBasePath = parts.folder + baseName;
  if (baseName.find(' ') != std::string::npos) {
    const std::string joined = JoinedAtBlanks(baseName);
    const std::string target = parts.folder + joined + extension;
    if (FileExists(target)) {
      ShowError("Cannot remove the blanks from the file name!\n" + target + " already exists.",
                kOpenErrorCaption);
      return false;
    }
    if (!MoveFile(path, target)) {
      ShowError("Cannot remove the blanks from the file name!\n" + path + " could not be renamed.",
                kOpenErrorCaption);
      return false;
    }
    settings.projectBasePath = parts.folder + joined;
    opened = target;
  }

  // A ".lof" file stands only for its base path: its content is never read.
  if (LowerCase(extension) == ".lof") return true;
  return PassesGeometryCheck(settings.projectBasePath);
}

bool CGeometryDocument::MoveFile(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno != EINVAL && errno != ENOSYS) return false;
  // A file system without the rename that refuses to replace.
  std::error_code error;
  if (std::filesystem::exists(std::filesystem::path(to), error) || error) return false;
  std::filesystem::rename(std::filesystem::path(from), std::filesystem::path(to), error);
  return !error;
}
