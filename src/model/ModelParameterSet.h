#pragma once
// Every model parameter of one case and the parameter files that carry them to the solver.
// The set is pointed at a case through caseName and caseFolder; each file operation builds
// its path from them. The defaults below are those of a new case; reading a file replaces
// only what that file carries.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/BedSample.h"
#include "model/DataSet.h"

class CParameterReader;

struct SThreeDParameters {
  double distributionCoefficient = 1.2;
  double nearBedNodeHeight = 0.05;
  int nearBedBaseLevel = 1;
  int fixedMeshLevel = 0;
  int verticalDistribution = 0;
  int turbulenceModel3D = 3;
  double eddyViscosityFactor3D = 1.0;
  int pressureOption = 0;
  int pressureIterations = 3;
  int symmetryWest = 0, symmetryNorth = 0, symmetryEast = 0, symmetrySouth = 0;
  int vegetationEffect = 0;
  int periodicBoundary = 0;
};

struct SBedSampleTable {
  static constexpr int kSampleTableSize = 500;
  std::vector<CBedSample> bedSamples = std::vector<CBedSample>(kSampleTableSize);
  int sampleCount = 0;
};

struct SWindParameters {
  int windType = 0;  // 0 no wind, 1 steady, 2 unsteady
  int windTimeOrdinates = 0;
  double airDensity = 1.2;
  double windDragCoefficient = 0.001;
  double airEddyViscosity = 0.0;
  double airVelocityU = 0.0;
  double airVelocityV = 0.0;
  double windEddyViscosityParameter = 0.0;
};

struct SBankErosionParameters {
  static constexpr int kBankTableSize = 2;
  int bankCount = 0;
  std::array<int, kBankTableSize> bankLocation = {0, 0};
  std::array<double, kBankTableSize> bankHeight = {0.0, 0.0};
  std::array<double, kBankTableSize> bankSlope = {0.0, 0.0};
  double criticalShearStress = 0.0;
  double materialSpecificWeight = 0.0;
  double frictionAngle = 0.0;
  double crackDepth = 0.0;
  double safetyFactor = 0.0;
  double materialCohesion = 0.0;
  double materialD50 = 0.000001;
  double bankTimeStep = 0.0;
  int bankHistoryInterval = 0;
  int bankOption = 0;
};

struct SBedRoughnessParameters {
  int bedRoughnessOption = -1;
  double d16 = 0.0001, d50 = 0.0001, d90 = 0.0001;
  double calibrationFactor = 1.0;
};

struct SSizeClassParameters {
  int numberOfSizeClasses = 0;
  int numberOfBedLayers = 3;
  double minThickness = 0.05;
  std::vector<double> sizeClassDiameters;
};

struct SFlowParameters {
  double coriolis = 0.0;
  double gravity = 9.81672;
  double vonKarman = 0.41;
  double viscosity = 0.000001;
  int roughnessOption = 1;
  int iterationMethod = 1;
  double simulationTime = 100.0;
  double timeStep = 0.01;
  double wallCoefficient = 0.5;
  double viscosityCoefficient = 1.0;
  double criticalDepth = 0.04;
  int intermediateOutput = 100;
  int screenOutput = 10;
  int monitorOutput = 0;
  int historyOutput = 0;
  int turbulenceOption = 2;
  int quasiSteadyOption = 0;
};

struct SSedimentParameters {
  int curvatureOption = 0;
  int timeAdjust = 100;
  double timeStepFactor = 1.0;
  double bedChangeLimit = 0.01;
  double specificGravity = 2.65;
  double averageWidth = 1000.0;
  int bedRockOption = 0;
  double rockErosionCoefficient = 1000000.0;
  double extraSedimentValue = 0.0;
  int sedimentTransportOption = 0;
  int transportEquation = 0;
  int roughnessCalculationMethod = 0;
  int steadyOrUnsteady = 0;
  int adaptationLengthOption = 2;
  int adaptationFactorOption = 2;
  double adaptationLength = 1.0;
  double adaptationFactor = 0.0001;
  double schmidtNumber = 0.5;
  std::array<double, 7> cohesiveSettings = {10.0, 1.5, 4.0, 0.0001, 1.0, 0.5, 0.0};
};

class CModelParameterSet : public SThreeDParameters,
                           public SBedSampleTable,
                           public SWindParameters,
                           public SBankErosionParameters,
                           public SBedRoughnessParameters,
                           public SSizeClassParameters,
                           public SFlowParameters,
                           public SSedimentParameters {
 public:
  // The size-class file holds at most this many classes.
  static constexpr int kSizeClassFileLimit = 20;
  // The transport mode whose cohesive settings the files carry.
  static constexpr int kCohesiveTransport = 6;
  // The flow turbulence option for wind-driven flow.
  static constexpr int kWindDrivenTurbulence = 3;

  CModelParameterSet();
  virtual ~CModelParameterSet() = default;
  CModelParameterSet(const CModelParameterSet&) = delete;
  CModelParameterSet& operator=(const CModelParameterSet&) = delete;

  // The case's file with this extension (which begins with the dot).
  std::string FilePath(const std::string& extension) const;

  // Every parameter file of the case; the combined files are read after their components,
  // so their values prevail.
  void ReadAll();
  // Every flow, 3D, wind and sediment file; 1 when each was written. A wind or size-class
  // file left alone on purpose (the writer's own refusal) does not count as a failure.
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

  std::string caseName;
  std::string caseFolder;

  std::unique_ptr<CDataSet> windCurves;
  std::unique_ptr<CDataSet> cohesiveCurves;
  std::unique_ptr<CDataSet> wqCurves;

 private:
  void ReadFlowValues(CParameterReader& file);
  // Empty, or why the file is refused.
  std::string ReadSedimentValues(CParameterReader& file);
  bool AreSamplesWritable() const;
  bool AreWindSeriesWritable();
};

// The message shown when a parameter file is refused because a count in it does not fit.
void ReportRefusedParameterFile(const std::string& path, const std::string& reason);
