#pragma once
// The bed of the case's mesh: the bed file read into the bed variables and fields of the main
// data set, and written from them. Made on the stack by the project's forwards and by the
// mesh loader.

#include <optional>
#include <string>
#include <vector>

#include "formats/BedFile.h"

class CCaseDataList;
class CCaseMesh;
class CDataSet;
class CGlobalSettings;
class CMeshBlock;
class CModelParameterSet;

// The counts of a bed file that was taken, for the settings.
struct BedCounts {
  int sizeClasses = 1;
  int bedLayers = 0;
  int bedSamples = 0;

  void ApplyTo(CGlobalSettings& settings) const;
};

class CCaseBedFiles {
 public:
  // parameters: the project's model parameter set, null when it has none.
  CCaseBedFiles(CCaseMesh& caseMesh, CCaseDataList* store, CModelParameterSet* parameters);

  // Makes the mesh block and data set named baseName the current ones and writes their bed;
  // 1 when written. The project's counts and thickness come from the parameter set first.
  int SaveBedProperties(const std::string& path, const std::string& baseName);
  // Reads the file whole into the current mesh's data set, after asking what to do with its
  // samples when they disagree with the sediment parameter files. The counts the settings take,
  // or nothing after the refusal's message (nothing changed then).
  std::optional<BedCounts> LoadBedProperties(const std::string& path);

  // The three bed variables and the three bed fields of the current data set (the variables
  // kept, the fields replaced), in the variable table and the bed-component table: what every
  // bed starts from, read or default.
  void SetUpBedVariables(int layers, int classes);

 private:
  void LinkBedComponents(int layers, int classes);
  // The sample lines: the parameter set's samples, or without one the composition of the
  // first wet node.
  std::vector<BedSampleRecord> SamplesToWrite(const CMeshBlock& mesh, CDataSet& data) const;
  // Whether the user keeps the parameter set's samples over the file's disagreeing ones.
  bool KeepsParameterSamples(const BedFileContent& bed) const;
  void CopyBedSamples(const BedFileContent& bed, int classes);
  void ApplyBed(const BedFileContent& bed, int classes);

  CCaseMesh& m_caseMesh;
  CCaseDataList* m_store;
  CModelParameterSet* m_parameters;
};
