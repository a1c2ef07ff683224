#pragma once
// Before a save the files a project shows are gathered into its folder, so that the project
// folder holds all it needs: each shapefile (".shp", ".shx", ".dbf", ".prj"), the background
// image and the scatter-point file, under their file names with blanks turned into "_".
//
// The image is copied as "<name less its extension>.bmp" with its bytes unchanged, together
// with its ".grm" georeference file when one lies beside it; image and scatter points replace
// older copies, a shapefile's four files never do. A copy is never made onto its own source, onto
// the project file or onto a file named after the project (the project's name and any
// extension: its geometry, its model files). A file whose copy could not be made keeps its old
// path; a shapefile whose ".shp" already lies in the folder under the new name takes that path.

#include <string>
#include <vector>

struct CShownFiles {
  std::vector<std::string> shapeFiles;  // paths without extension
  std::string imagePath;
  std::string scatterPointsPath;

  bool operator==(const CShownFiles&) const = default;
};

// basePath: the project folder + "/" + the project name; projectFilePath: the file the project
// is being saved to. Returns the paths as they stand after the copies; all unchanged for a base
// path without a folder.
CShownFiles GatherProjectFiles(const CShownFiles& shown, const std::string& basePath,
                               const std::string& projectFilePath);
