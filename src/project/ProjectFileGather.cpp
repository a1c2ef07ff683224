/*
 * Copies the shown shapefiles, image and scatter-point file into the project folder and returns
 * the paths to record in their place. GatherProjectFiles builds one CGatherer, which splits the
 * base path once. Its Gather methods then work out a target name, try Copy and choose between
 * target and source path by what came of it. A copy that fails is not reported; it shows only in
 * the path that comes back.
 */
#include "project/ProjectFileGather.h"

#include <filesystem>
#include <system_error>

#include "formats/GeoreferenceFile.h"
#include "io/Paths.h"
#include "io/TextFields.h"

namespace fs = std::filesystem;

namespace {

// The ".cpg" carries the attribute table's code page.
const char* const kShapeFileParts[] = {".shp", ".shx", ".dbf", ".prj", ".cpg"};

std::string WithoutBlanks(std::string name) {
  ReplaceBlanksWithUnderscores(name, name);
  return name;
}

// Compares resolved paths, so "runs/../a.shp" and "a.shp" can match. The weakly canonical form
// also works for a target that does not exist yet. When a path cannot be resolved, the two texts
// are compared as they stand.
bool SamePlace(const std::string& a, const std::string& b) {
  std::error_code error;
  const fs::path first = fs::weakly_canonical(a, error);
  if (error) return a == b;
  const fs::path second = fs::weakly_canonical(b, error);
  if (error) return a == b;
  return first == second;
}

class CGatherer {
 public:
  CGatherer(const std::string& basePath, const std::string& projectFilePath)
      : m_projectFilePath(projectFilePath) {
    SplitPath(basePath, m_folder, 0);
    SplitPath(basePath, m_projectName, 1);
  }

  // A base path whose folder part is empty or equals its name part counts as having no folder, and
  // nothing is copied.
  bool HasFolder() const { return !m_folder.empty() && m_folder != m_projectName; }
  std::string Target(const std::string& name) const { return m_folder + "/" + name; }

  // True when `target` holds the source's bytes afterwards: copied now, or already the source.
  bool Copy(const std::string& source, const std::string& target, bool overwrite) const {
    // This test comes before the protection test, so a file already lying in place counts as
    // gathered even when it is named after the project.
    if (IsSameFile(source, target)) return true;
    if (IsProtected(target)) return false;
    std::error_code error;
    if (!fs::is_regular_file(source, error)) return false;
    // An existing target gives false here although it may be usable; GatherShapeFile looks for it
    // itself.
    if (!overwrite && fs::exists(target, error)) return false;
    const auto options = overwrite ? fs::copy_options::overwrite_existing : fs::copy_options::none;
    return fs::copy_file(source, target, options, error) && !error;
  }

  // The dot belongs to the prefix: for the project "river", "river" and "river.geo" are protected,
  // "river2.shp" is not.
  bool IsProtected(const std::string& target) const {
    const std::string name = FileNameOf(target);
    const bool namedAfterProject =
        !m_projectName.empty() &&
        (name == m_projectName || name.rfind(m_projectName + ".", 0) == 0);
    return namedAfterProject || SamePlace(target, m_projectFilePath);
  }

  std::string GatherShapeFile(const std::string& path) const {
    const std::string target = Target(WithoutBlanks(FileNameOf(path)));
    for (const char* part : kShapeFileParts) Copy(path + part, target + part, false);
    // A ".shp" that was already there under the new name counts: never overwritten, still used.
    std::error_code error;
    if (!IsProtected(target + ".shp") && fs::is_regular_file(target + ".shp", error)) return target;
    return path;
  }

  std::string GatherImage(const std::string& path) const {
    const std::string name = FileNameOf(path);
    // Cuts the last four characters, as for a dot and three letters: "site plan.jpg" becomes
    // "site_plan.bmp".
    const std::string stem = name.substr(0, name.size() > 4 ? name.size() - 4 : 0);
    const std::string target = Target(WithoutBlanks(stem) + ".bmp");
    if (!Copy(path, target, true)) return path;
    const std::string georeference = GeoreferenceFilePath(path);
    std::error_code error;
    // The georeference copy takes the image's new name so the two stay a pair. Its outcome does
    // not change the path returned.
    if (fs::is_regular_file(georeference, error))
      Copy(georeference, GeoreferenceFilePath(target), true);
    return target;
  }

  std::string GatherFile(const std::string& path) const {
    const std::string target = Target(WithoutBlanks(FileNameOf(path)));
    return Copy(path, target, true) ? target : path;
  }

 private:
  std::string m_projectFilePath;
  std::string m_folder;
  std::string m_projectName;
};

}  // namespace

CShownFiles GatherProjectFiles(const CShownFiles& shown, const std::string& basePath,
                               const std::string& projectFilePath) {
  const CGatherer gatherer(basePath, projectFilePath);
  if (!gatherer.HasFolder()) return shown;
  CShownFiles gathered;
  for (const std::string& path : shown.shapeFiles)
    gathered.shapeFiles.push_back(gatherer.GatherShapeFile(path));
  gathered.imagePath = shown.imagePath.empty() ? "" : gatherer.GatherImage(shown.imagePath);
  gathered.scatterPointsPath =
      shown.scatterPointsPath.empty() ? "" : gatherer.GatherFile(shown.scatterPointsPath);
  return gathered;
}
