#pragma once
// Path chores shared by every reader, writer and the project code.

#include <cstdint>
#include <string>

// Splits at the last separator ('/' or '\'): mode 0 gives the folder, mode 1 the file name.
// A path without a separator gives the whole path; any other mode leaves `output` alone.
void SplitPath(const std::string& path, std::string& output, int mode);

// The file name and the folder of a path (SplitPath's modes 1 and 0).
std::string FileNameOf(const std::string& path);
std::string FolderOf(const std::string& path);

// Both name one existing file (also through a link); false when either is missing.
bool IsSameFile(const std::string& a, const std::string& b);

// Copies a regular file over an older `target`, but never onto the source itself (a target
// that is the same file, through a link, is left alone). True when the copy was made.
bool CopyFileSafely(const std::string& source, const std::string& target);

// 1 when a file or folder of exactly that name exists, else 0. The name is taken literally:
// '*', '?' and '[' are ordinary characters.
int FileExists(const std::string& path);

// A path read from a project or model file: '\' becomes '/'.
std::string ToNativePath(std::string path);

// Bytes in the file; 0 when it cannot be read (missing, or a folder). Readers bound the counts
// a file claims by it, so that what they allocate is what the file can hold.
std::uintmax_t FileSize(const std::string& path);
