#pragma once
// The model mode file of a case: "<name>.model" in the case folder, one line holding the
// model mode (0 two-dimensional, 4 on an elevation grid, 6 three-dimensional) as a decimal
// integer. Loading the case restores the mode from it.

#include <string>

// base path + "_" + case name + "/" + project name + ".model".
std::string ModelModeFilePath(const std::string& basePath, const std::string& caseName);

// 1 when the file was opened; `mode` then takes the integer it holds (left as it was when it
// holds none). 0 when there is no file to open, `mode` unchanged.
int ReadModelModeFile(const std::string& path, int& mode);
// The mode and a line end, replacing the file; 1 when written.
int WriteModelModeFile(const std::string& path, int mode);

enum class ModelModeFileResult { Read, Created, Neither };

// Reads the file when it exists, else creates it holding `mode`. After Read, a mode other than
// 6 hides the 3D plot control bar; that is the caller's to do.
ModelModeFileResult ReadOrCreateModelModeFile(const std::string& path, int& mode);
