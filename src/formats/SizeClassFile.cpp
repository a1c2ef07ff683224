/*
 * Reads and writes the size-class parameter file through the parameter reader and writer. Reading
 * takes the values in file order and stops at the first one absent, keeping what came before, so
 * callers must ask the record whether it is complete before relying on the diameters.
 */
#include "formats/SizeClassFile.h"

#include "formats/ParameterFile.h"

FileRead<SizeClassFileContent> ReadSizeClassFile(const std::string& path,
                                                 SizeClassFileLimits limits) {
  FileRead<SizeClassFileContent> read;
  CParameterReader file(path);
  if (!file.IsOpen()) {
    read.outcome = FileOutcome::Missing();
    return read;
  }
  SizeClassFileContent& content = read.record;
  if (!file.Read(content.classCount) || content.classCount < 0) {
    read.outcome = FileOutcome::Refused();
    return read;
  }
  if (content.classCount > limits.maxClasses) {
    read.outcome = RefusedParameterFile(path, "It declares " + std::to_string(content.classCount) +
                                                  " size classes; the file holds at most " +
                                                  std::to_string(limits.maxClasses) + ".");
    return read;
  }
  if (content.classCount == 0) return read;
  // Grown with the diameters really there, so a count beyond the file allocates nothing.
  for (int c = 0; c < content.classCount; ++c) {
    double diameter = 0.0;
    // The outcome is not changed here; a file declaring 5 classes but giving 3 diameters is told
    // apart only by HasEveryDiameter.
    if (!file.Read(diameter)) return read;
    content.diameters.push_back(diameter);
  }
  int layers = 0;
  double thickness = 0.0;
  if (!file.Read(layers)) return read;
  content.bedLayerCount = layers;
  if (file.Read(thickness)) content.minThickness = thickness;
  return read;
}

FileOutcome WriteSizeClassFile(const std::string& path, const SizeClassFileContent& content) {
  // Checked before the writer is created, so a record with 3 classes and 2 diameters never touches
  // the path.
  if (content.classCount > kSizeClassFileLimit || !content.HasEveryDiameter())
    return FileOutcome::Skipped();
  CParameterWriter file(path, NumberForm::General);
  if (!file.IsOpen()) return FileOutcome::Missing();
  file.Line(content.classCount);
  for (double diameter : content.diameters) file.Line(diameter);
  // This tests presence, not value: a layer count of 0 is still written, but a count without a
  // thickness is left out.
  if (content.bedLayerCount && content.minThickness)
    file.Line(*content.bedLayerCount, *content.minThickness);
  return file.Close();
}
