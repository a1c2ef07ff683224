#pragma once
// Texts go to the glyph display lists as single bytes, one list per Latin-1 code. The program
// keeps its texts in UTF-8; these turn them into that one-byte form.

#include <string>
#include <string_view>

// Each character of the UTF-8 text as its Latin-1 byte; a character beyond U+00FF, and every
// byte that does not belong to a well-formed UTF-8 sequence, becomes '?'.
std::string Utf8ToLatin1(std::string_view utf8);
