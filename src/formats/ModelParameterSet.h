#pragma once
// Every model parameter of one case and the parameter files that carry them to the solver.
// The set is pointed at a case through caseName and caseFolder; each file operation builds
// its path from them. The defaults below are those of a new case; reading a file replaces
// only what that file carries. The files themselves are read and written by their families
// (FlowParameterFiles.h, SedimentParameterFiles.h, SizeClassFile.h, ...); the set's members
// point them at the case's files and groups, show what a file's refusal says and keep the
// global settings in step.

#include <memory>
#include <string>
#include <vector>

#include "formats/FileOutcome.h"
#include "formats/SedimentParameterFiles.h"
#include "formats/SizeClassFile.h"
#include "formats/WindAndThreeDParameterFiles.h"
#include "model/DataSet.h"
#include "model/ParameterGroups.h"

class CModelParameterSet : public SThreeDParameters,
                           public SBedSampleTable,
                           public SWindParameters,
                           public SBankErosionParameters,
                           public SBedRoughnessParameters,
                           public SSizeClassParameters,
                           public SFlowParameters,
                           public SSedimentParameters,
                           public SChemicalParameters,
                           public SCohesiveParameters,
                           public SWaterQualityParameters {
 public:
  // The size-class file holds at most this many classes.
  static constexpr int kSizeClassFileLimit = ::kSizeClassFileLimit;
  // The transport mode whose cohesive settings the files carry.
  static constexpr int kCohesiveTransport = kCohesiveTransportMode;
  // The flow turbulence option for wind-driven flow.
  static constexpr int kWindDrivenTurbulence = kWindDrivenTurbulenceOption;

  CModelParameterSet();
  virtual ~CModelParameterSet() = default;
  CModelParameterSet(const CModelParameterSet&) = delete;
  CModelParameterSet& operator=(const CModelParameterSet&) = delete;

  // The case's file with this extension (which begins with the dot).
  std::string FilePath(const std::string& extension) const;

  // Every parameter file of the case; the combined files are read after their components,
  // so their values prevail.
  void ReadAll();
  // Every flow, 3D, wind and sediment file, and with includeOtherModels 1 the water-quality,
  // chemical and cohesive files; 1 when each was written. A wind or size-class file left
  // alone on purpose (the writer's own refusal) does not count as a failure.
  int WriteAll(int includeOtherModels);

  // Flow files
  int WriteFlowParameters();
  void ReadFlowParameters();
  int WritePhysicalParameters();
  void ReadPhysicalParameters();
  int WriteNumericalParameters();  // also .weir and .vege
  void ReadNumericalParameters();
  int WriteOutputOptions();
  void ReadOutputOptions();
  int WriteBedRoughnessParameters();
  void ReadBedRoughnessParameters();

  // Sediment files
  int WriteSedimentParameters();  // then .sgp, .bank, .ns_pmt and .sd_pmt
  void ReadSedimentParameters();
  int WriteSedimentGeneralParameters();
  void ReadSedimentGeneralParameters();
  int WriteSedimentTransportOptions();
  void ReadSedimentTransportOptions();
  int WriteSizeClassFile();
  void ReadSizeClassFile();
  int WriteBankErosionParameters();
  void ReadBankErosionParameters();

  // For n > 0: n classes of 0.000001 m (the old diameters go); otherwise only the count.
  void SetSizeClassCount(int n);
  void SetSizeClassDiameter(int index, double diameter);

  // 3D and wind files
  int Write3DParameters();
  void Read3DParameters();
  // Refuses, with a message, a wind type that contradicts the turbulence option.
  int WriteWindParameters();
  void ReadWindParameters();
  // False when the wind type and the turbulence option contradict each other.
  bool IsWindCompatibleWithTurbulence() const;

  // Cohesive-sediment files .cs_sgp, .cs_sample, .cs_consld, .cs_pmt; true when all written.
  void ReadCohesiveFiles();
  bool WriteCohesiveFiles();
  void ReadCohesiveSizeGroups();
  int WriteCohesiveSizeGroups();
  void ReadCohesiveBedSamples();
  int WriteCohesiveBedSamples();
  void ReadCohesiveConsolidation();
  int WriteCohesiveConsolidation();
  void ReadCohesiveParameters();
  int WriteCohesiveParameters();

  // Chemical files .ch_opt, .ch_dif, .ch_pmt, .ch_ini, .ch_bed; true when all written.
  void ReadChemicalFiles();
  bool WriteChemicalFiles();
  void ReadChemicalOptions();
  int WriteChemicalOptions();
  void ReadChemicalDispersion();
  int WriteChemicalDispersion();
  void ReadChemicalParameters();
  int WriteChemicalParameters();
  void ReadChemicalInitialConditions();
  int WriteChemicalInitialConditions();
  void ReadChemicalBedParameters();
  int WriteChemicalBedParameters();
  // Five constants from a chemical properties table (rates per day), then .ch_pmt rewritten.
  void ImportChemicalProperties(const std::string& path);

  // Water-quality files; true when all eight were written.
  void ReadWaterQualityFiles();
  bool WriteWaterQualityFiles();
  void ReadWqOptions();
  int WriteWqOptions();
  void ReadWqParameters();
  int WriteWqParameters();
  void ReadWqInitialConcentrations();
  int WriteWqInitialConcentrations();
  void ReadWqTemperature();
  int WriteWqTemperature();
  void ReadWqClimate();
  int WriteWqClimate();
  void ReadWqProfiles();
  int WriteWqProfiles();
  void ReadWqDispersion();
  int WriteWqDispersion();
  void ReadWqSuspendedSediment();
  int WriteWqSuspendedSediment();
  // The role of each constituent from the simulation cycle and its level or option.
  void DeriveConstituentRoles();

  std::string caseName;
  std::string caseFolder;
  // The files a writer could not create or finish since the list was last emptied, each once;
  // a writer that leaves its file alone on purpose (with or without its own message) adds none.
  std::vector<std::string> unwrittenFiles;

  std::unique_ptr<CDataSet> windCurves;
  std::unique_ptr<CDataSet> cohesiveCurves;
  std::unique_ptr<CDataSet> wqCurves;

 private:
  // Shows the outcome's message, keeps a failed file in unwrittenFiles; 1 when written.
  int Written(const FileOutcome& outcome, const char* extension);
  // The cohesive curves, made anew when they were dropped.
  CDataSet& CohesiveCurves();
};
