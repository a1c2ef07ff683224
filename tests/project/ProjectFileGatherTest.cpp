/*
 * Exercises the step that brings the image, scatter points and shapefiles shown in a project into
 * the project's own folder. Tests write real files into a temporary folder, hand a CShownFiles to
 * GatherProjectFiles, mostly through the fixture's Gather, and compare both the returned paths and
 * the bytes on disk. A path that comes back rewritten points at a copy in the project folder; one
 * that comes back unchanged means that nothing was copied for it. Images and scatter points
 * replace an older copy, while shapefile parts already there are kept.
 */
#include "project/ProjectFileGather.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "TempFolder.h"

namespace {

namespace fs = std::filesystem;

// A project "site" in <temp>/project, its shown files elsewhere in <temp>/maps.
class ProjectFileGather : public ::testing::Test {
 protected:
  // Members are initialised before this body runs, so folder is ready here although it is declared
  // further down.
  ProjectFileGather() {
    fs::create_directory(folder.File("project"));
    fs::create_directory(folder.File("maps"));
  }

  std::string Project(const std::string& name) const { return folder.File("project/" + name); }
  std::string Maps(const std::string& name) const { return folder.File("maps/" + name); }
  // The helpers above build absolute paths, while CTempFolder::Write is given one relative to its
  // root, so the root is taken off again here.
  std::string Write(const std::string& path, const std::string& bytes) const {
    return folder.Write(fs::relative(path, folder.Path()).string(), bytes);
  }

  // The project file is passed separately from the base path, here as its usual <base>.qova; a
  // test that needs another target calls GatherProjectFiles directly.
  CShownFiles Gather(const CShownFiles& shown) const {
    return GatherProjectFiles(shown, basePath, basePath + ".qova");
  }

  static CShownFiles Image(const std::string& path) {
    CShownFiles shown;
    shown.imagePath = path;
    return shown;
  }
  static CShownFiles ScatterPoints(const std::string& path) {
    CShownFiles shown;
    shown.scatterPointsPath = path;
    return shown;
  }

  // Has to stay declared before basePath, whose initialiser calls folder.File, because members are
  // initialised in declaration order.
  CTempFolder folder;
  std::string basePath = folder.File("project/site");
};

// Only the name changes: blanks become underscores and the extension becomes .bmp, while the JPEG
// content is copied without conversion.
TEST_F(ProjectFileGather, AnImageIsCopiedAsABitmapNamedWithoutBlanksAndBytesUnchanged) {
  // The explicit lengths matter: the second literal begins with a NUL and would otherwise give an
  // empty string. Its CR LF pair would show a copy made in text mode.
  const std::string jpeg = std::string("\xff\xd8\xff\xe0", 4) + std::string("\0JFIF\r\n", 7);
  const std::string source = Write(Maps("my map.jpg"), jpeg);
  const CShownFiles gathered = Gather(Image(source));
  EXPECT_EQ(gathered.imagePath, Project("my_map.bmp"));
  EXPECT_EQ(CTempFolder::Read(Project("my_map.bmp")), jpeg);
  // The source must survive, as this is a copy and not a move.
  EXPECT_EQ(CTempFolder::Read(source), jpeg);
  EXPECT_FALSE(fs::exists(Project("my_map.grm"))) << "no georeference file beside the source";
}

// The .grm file is found by the source's base name and renamed with the image, so "my map.grm"
// becomes "my_map.grm". The two stay paired by name only if both follow the same rule.
TEST_F(ProjectFileGather, TheImagesGeoreferenceGoesBesideItsCopy) {
  const std::string source = Write(Maps("my map.jpg"), "image");
  Write(Maps("my map.grm"), "1\t2\t3\t4\t5\n6\t7\t8\t9\n0\n");
  // Older files under both target names show that image and georeference are replaced together.
  Write(Project("my_map.bmp"), "an older copy");
  Write(Project("my_map.grm"), "an older georeference");
  const CShownFiles gathered = Gather(Image(source));
  EXPECT_EQ(gathered.imagePath, Project("my_map.bmp"));
  EXPECT_EQ(CTempFolder::Read(Project("my_map.bmp")), "image") << "the image replaces a copy";
  EXPECT_EQ(CTempFolder::Read(Project("my_map.grm")), "1\t2\t3\t4\t5\n6\t7\t8\t9\n0\n");
}

// A run of blanks gives a single underscore: the two blanks in "survey  points.xyz" end up as one
// in "survey_points.xyz". Unlike the image, the file keeps its extension.
TEST_F(ProjectFileGather, ScatterPointsAreCopiedUnderTheirNameWithoutBlanks) {
  const std::string source = Write(Maps("survey  points.xyz"), "1 2 3\n");
  Write(Project("survey_points.xyz"), "older");
  const CShownFiles gathered = Gather(ScatterPoints(source));
  EXPECT_EQ(gathered.scatterPointsPath, Project("survey_points.xyz"));
  EXPECT_EQ(CTempFolder::Read(Project("survey_points.xyz")), "1 2 3\n");
}

// A shapefile is listed by its base path without extension, and the result uses the same form.
// Each part holds its own source name as content, so a part copied to the wrong target shows.
TEST_F(ProjectFileGather, ThreeShapefilesAreCopiedPartByPartInListOrder) {
  CShownFiles shown;
  for (const char* name : {"river banks", "roads", "gauges"}) {
    const std::string base = Maps(name);
    for (const char* part : {".shp", ".shx", ".dbf"}) Write(base + part, std::string(name) + part);
    shown.shapeFiles.push_back(base);
  }
  // Optional parts are given to "roads" alone, so the other two shapefiles show that their absence
  // does no harm.
  Write(Maps("roads.prj"), "roads.prj");
  Write(Maps("roads.cpg"), "UTF-8");  // the attribute table's code page goes along
  const CShownFiles gathered = Gather(shown);
  EXPECT_EQ(gathered.shapeFiles, (std::vector<std::string>{Project("river_banks"), Project("roads"),
                                                           Project("gauges")}));
  EXPECT_EQ(CTempFolder::Read(Project("river_banks.dbf")), "river banks.dbf");
  EXPECT_EQ(CTempFolder::Read(Project("gauges.shx")), "gauges.shx");
  EXPECT_EQ(CTempFolder::Read(Project("roads.prj")), "roads.prj");
  EXPECT_EQ(CTempFolder::Read(Project("roads.cpg")), "UTF-8");
  EXPECT_FALSE(fs::exists(Project("gauges.prj"))) << "a part that is missing stays missing";
}

TEST_F(ProjectFileGather, AShapefileAlreadyInTheFolderIsNotOverwrittenButItsPathIsRewritten) {
  for (const char* part : {".shp", ".shx", ".dbf"}) Write(Maps(std::string("roads") + part), "new");
  Write(Project("roads.shp"), "kept");
  CShownFiles shown;
  shown.shapeFiles = {Maps("roads")};
  const CShownFiles gathered = Gather(shown);
  EXPECT_EQ(gathered.shapeFiles, std::vector<std::string>{Project("roads")});
  EXPECT_EQ(CTempFolder::Read(Project("roads.shp")), "kept");
  EXPECT_EQ(CTempFolder::Read(Project("roads.dbf")), "new")
      << "the companion files not there yet are copied";
}

// Source and target are the same file here, so the paths must come back equal and the content must
// survive.
TEST_F(ProjectFileGather, AFileInTheFolderUnderItsOwnNameStaysAsItIs) {
  const std::string image = Write(Project("aerial.bmp"), "aerial");
  const std::string points = Write(Project("points.xyz"), "points");
  const std::string shape = Write(Project("roads.shp"), "roads");
  CShownFiles shown;
  shown.imagePath = image;
  shown.scatterPointsPath = points;
  shown.shapeFiles = {Project("roads")};
  EXPECT_EQ(Gather(shown), shown);
  EXPECT_EQ(CTempFolder::Read(image), "aerial");
  EXPECT_EQ(CTempFolder::Read(points), "points");
  EXPECT_EQ(CTempFolder::Read(shape), "roads");
}

// Files named after the project's base path "site" are protected even though an image or scatter
// point copy normally replaces what is there.
TEST_F(ProjectFileGather, NeverOverwritesTheProjectFileOrAFileNamedAfterTheProject) {
  const std::string qova = Write(Project("site.qova"), "<QOVA_GUI_Project/>");
  const std::string geometry = Write(Project("site.geo"), "geometry");
  const std::string bitmap = Write(Project("site.bmp"), "the project's own picture");
  // The shown value is both the input and the expected result. For "site.jpg" the clash arises
  // only after renaming, when the target becomes "site.bmp".
  struct Case {
    const char* label;
    CShownFiles shown;
    std::string protectedFile;
    const char* protectedBytes;
  } cases[] = {
      {"an image named after the project", Image(Write(Maps("site.jpg"), "jpg")), bitmap,
       "the project's own picture"},
      {"scatter points named like the project file", ScatterPoints(Write(Maps("site.qova"), "xyz")),
       qova, "<QOVA_GUI_Project/>"},
      {"scatter points named like the geometry", ScatterPoints(Write(Maps("site.geo"), "xyz")),
       geometry, "geometry"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(Gather(c.shown), c.shown) << "the old path is kept";
    EXPECT_EQ(CTempFolder::Read(c.protectedFile), c.protectedBytes);
  }
}

// "saved.xyz" does not share the base name "site", so only the third argument can tell that this
// target is the project file.
TEST_F(ProjectFileGather, ProtectsTheProjectFileItIsSavingToWhateverItsName) {
  const std::string target = Write(Project("saved.xyz"), "project file");
  const CShownFiles shown = ScatterPoints(Write(Maps("saved.xyz"), "points"));
  EXPECT_EQ(GatherProjectFiles(shown, basePath, target), shown);
  EXPECT_EQ(CTempFolder::Read(target), "project file");
}

// Image, points and shapefile fail in one call, and each keeps the path it came with.
TEST_F(ProjectFileGather, AFailedCopyKeepsTheOldPath) {
  // A directory that already has the target's name makes the copy fail on every platform, without
  // relying on file permissions.
  fs::create_directory(Project("blocked.bmp"));
  fs::create_directory(Project("blocked.xyz"));
  CShownFiles shown;
  shown.imagePath = Write(Maps("blocked.jpg"), "image");
  shown.scatterPointsPath = Write(Maps("blocked.xyz"), "points");
  shown.shapeFiles = {Maps("missing shapes")};
  EXPECT_EQ(Gather(shown), shown);

  // With no source file, the path is kept and no empty target may be left behind.
  const CShownFiles missing = Image(Maps("gone.jpg"));
  EXPECT_EQ(Gather(missing), missing);
  EXPECT_FALSE(fs::exists(Project("gone.bmp")));
}

// Neither "" nor "site" has a folder part. The source image does exist, so the base path alone is
// what stops the copy.
TEST_F(ProjectFileGather, WithoutAProjectFolderNothingIsCopied) {
  const CShownFiles shown = Image(Write(Maps("aerial.jpg"), "image"));
  for (const char* base : {"", "site"}) {
    SCOPED_TRACE(base);
    EXPECT_EQ(GatherProjectFiles(shown, base, std::string(base) + ".qova"), shown);
  }
  // A relative target would have landed in the working directory, hence the check outside the
  // temporary folder.
  EXPECT_FALSE(fs::exists("aerial.bmp"));
}

TEST_F(ProjectFileGather, EmptyPathsStayEmpty) { EXPECT_EQ(Gather(CShownFiles{}), CShownFiles{}); }

}  // namespace
