#pragma once
// The background image's georeference file as the view writes it, for Save Project File and for
// Transform Coordinates alike: beside the image as it was loaded, line 1 the image window (the
// rectangle of the image plane shown in the window) with the image angle, line 2 the fitted
// transform, line 3 the mapping flag.

#include <string>

class CGlobalSettings;
struct CImagePlacement;

// "<image base path>.grm"; without a base path the image's own name stands in.
std::string ImageGeoreferencePath(const CImagePlacement& image);

// Writes the file; on success the settings' map transform becomes the fitted one. False, with
// the settings and any old file untouched, when it cannot be written.
bool WriteImageGeoreference(CGlobalSettings& settings, const CImagePlacement& image);
