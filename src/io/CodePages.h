#pragma once
// Single-byte texts of other programs' files turned into the UTF-8 the program keeps its texts
// in: Windows-1252 (what most GIS tools write into attribute tables) and Latin-1.

#include <string>
#include <string_view>

enum class SingleByteCodePage { Utf8, Windows1252, Latin1 };

// Every byte as its character; the five bytes Windows-1252 leaves unassigned keep their Latin-1
// meaning. A text of ASCII alone comes back unchanged.
std::string Windows1252ToUtf8(std::string_view text);
std::string Latin1ToUtf8(std::string_view text);
// The text in the given code page as UTF-8 (UTF-8 as it stands).
std::string ToUtf8(std::string_view text, SingleByteCodePage codePage);
