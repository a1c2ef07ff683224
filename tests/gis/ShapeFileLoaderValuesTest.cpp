/*
 * Checks the two lists of the shapefile loader: the files found in a folder and those chosen to
 * load. OnInitDialog fills both, the buttons move names between them, and OnOK stores the choice
 * in the shared settings as full paths without extension.
 */
#include "gis/ShapeFileLoaderValues.h"

#include <gtest/gtest.h>

#include "SettingsScope.h"
#include "TempFolder.h"

namespace {

using Names = std::vector<std::string>;

TEST(ShapeFileLoaderValues, ListsTheFoldersShapefilesAndLoadsTheChosenOnes) {
  CTempFolder folder;
  CSettingsScope settings;
  for (const char* name : {"roads.shp", "banks.shp", "OLD.SHP", "banks.dbf", "notes.txt"})
    folder.Write(name, "x");
  CShapeFileLoaderValues loader;
  loader.OnInitDialog(folder.Path().string());
  // The extension is matched in either case, and capitals sort before small letters. The files
  // hold just an "x", so listing goes by name, not content.
  EXPECT_EQ(loader.Found(), (Names{"OLD.SHP", "banks.shp", "roads.shp"}));
  EXPECT_EQ(loader.ToLoad(), loader.Found());
  EXPECT_EQ(loader.SelectedFound(), 0);

  loader.SelectToLoad(1);
  loader.OnRemove();
  EXPECT_EQ(loader.ToLoad(), (Names{"OLD.SHP", "roads.shp"}));
  loader.SelectFound(1);
  loader.OnAdd();
  loader.OnAdd();  // twice: listed once
  EXPECT_EQ(loader.ToLoad(), (Names{"OLD.SHP", "roads.shp", "banks.shp"}));
  loader.OnRemoveAll();
  EXPECT_TRUE(loader.ToLoad().empty());
  // With roads.shp added first, OnAddAll appends the names still missing and keeps the order
  // already there: roads, OLD, banks.
  loader.SelectFound(2);
  loader.OnAdd();
  loader.OnAddAll();
  EXPECT_EQ(loader.ToLoad(), (Names{"roads.shp", "OLD.SHP", "banks.shp"}));

  loader.OnOK();
  ASSERT_EQ(settings->shapeFileCount, 3);
  EXPECT_EQ(settings->shapeFileNames[0], folder.File("roads"));
  EXPECT_EQ(settings->shapeFileNames[1], folder.File("OLD"));
  EXPECT_EQ(settings->shapeFileNames[2], folder.File("banks"));
}

TEST(ShapeFileLoaderValues, AFolderWithoutShapefilesAddsNothing) {
  CTempFolder folder;
  CSettingsScope settings;
  CShapeFileLoaderValues loader;
  loader.OnInitDialog(folder.Path().string());
  EXPECT_TRUE(loader.Found().empty());
  // With no files the selection is -1, and adding or removing must then do nothing.
  EXPECT_EQ(loader.SelectedFound(), -1);
  loader.OnAdd();  // nothing selected
  loader.OnRemove();
  loader.OnOK();
  EXPECT_TRUE(loader.ToLoad().empty());
  EXPECT_EQ(settings->shapeFileCount, 0);
}

}  // namespace
