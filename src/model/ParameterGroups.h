/*
 * Plain value structs whose member initialisers make a default-constructed group a complete
 * starting state. Copying a group copies its arrays and vectors too, so assigning a saved copy
 * back restores the whole group. Fields are public and can be written without range checks; only
 * the size classes have setters, which tie a count to its table. Elsewhere a count and the table
 * it describes are separate, and whoever changes one must keep the other in step.
 */
#pragma once
// The groups of model parameters, each with the defaults of a new case. CModelParameterSet
// is made of them; a reader that may refuse its file keeps a copy of its groups to go back to.

#include <array>
#include <cstddef>
#include <vector>

#include "model/BedSample.h"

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
  // One value for each side, so the sides can be set independently.
  int symmetryWest = 0, symmetryNorth = 0, symmetryEast = 0, symmetrySouth = 0;
  int vegetationEffect = 0;
  int periodicBoundary = 0;
};

// The table is built at full size while sampleCount starts at 0, so the vector's size does not
// tell how many samples are in use. Indices 0 to 499 exist from the start; going past them needs a
// resize first.
struct SBedSampleTable {
  static constexpr int kSampleTableSize = 500;
  // A member initialiser cannot use plain parentheses, so the sized vector is spelled out; it
  // holds 500 default-constructed samples.
  std::vector<CBedSample> bedSamples = std::vector<CBedSample>(kSampleTableSize);
  int sampleCount = 0;
};

struct SWindParameters {
  int windType = 0;  // 0 no wind, 1 steady, 2 unsteady
  // Only a count: the ordinates are not in this group, so restoring a copy of it does not restore
  // them.
  int windTimeOrdinates = 0;
  double airDensity = 1.2;
  double windDragCoefficient = 0.001;
  double airEddyViscosity = 0.0;
  double airVelocityU = 0.0;
  double airVelocityV = 0.0;
  double windEddyViscosityParameter = 0.0;
};

// Location, height and slope are parallel arrays: index 0 in each belongs to the same bank.
// bankCount must stay within kBankTableSize when it is used to walk them.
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
  // Starts at -1 rather than 0, so an untouched option can be told from option 0.
  int bedRoughnessOption = -1;
  // By the usual convention, 16, 50 and 90 percent of the material is finer than these sizes, so
  // they should not decrease from left to right. The equal defaults describe a uniform grain size.
  double d16 = 0.0001, d50 = 0.0001, d90 = 0.0001;
  double calibrationFactor = 1.0;
};

// Set the count first and the diameters after it, because a positive count resets every diameter,
// even when the number of classes is unchanged.
struct SSizeClassParameters {
  // assign takes this by reference, so it needs storage; a static constexpr member has that since
  // C++17 without a separate definition.
  static constexpr double kNewDiameter = 0.000001;
  int numberOfSizeClasses = 0;
  int numberOfBedLayers = 3;
  double minThickness = 0.05;
  std::vector<double> sizeClassDiameters;

  // For n > 0: n classes of 0.000001 m (the old diameters go); otherwise only the count.
  void SetSizeClassCount(int n) {
    // The test comes before the cast, since a negative n would turn into a huge size.
    // SetSizeClassCount(3) leaves three entries of 0.000001.
    if (n > 0) sizeClassDiameters.assign(static_cast<std::size_t>(n), kNewDiameter);
    // Going from 3 to 0 sets the count to 0 but keeps three diameters, so loops over the classes
    // in use must go by this count and not by the vector's size.
    numberOfSizeClasses = n;
  }
  // An index outside the diameters is ignored.
  void SetSizeClassDiameter(int index, double diameter) {
    // The limit is the vector's size, not numberOfSizeClasses: after going from 3 to 0, index 2 is
    // still accepted.
    if (index < 0 || static_cast<std::size_t>(index) >= sizeClassDiameters.size()) return;
    sizeClassDiameters[static_cast<std::size_t>(index)] = diameter;
  }
};

struct SFlowParameters {
  double coriolis = 0.0;
  double gravity = 9.81672;
  double vonKarman = 0.41;
  // In m2/s this is the kinematic viscosity of water at about 20 degrees Celsius.
  double viscosity = 0.000001;
  int roughnessOption = 1;
  int iterationMethod = 1;
  double simulationTime = 100.0;
  // If it shares the unit of simulationTime, the defaults make 100.0 / 0.01 = 10000 steps.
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
  // Grain density relative to water: 2.65 means about 2650 kg/m3 in water of 1000 kg/m3, the usual
  // value for quartz sand.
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
  // The seven values are told apart only by position, so their order must not change.
  std::array<double, 7> cohesiveSettings = {10.0, 1.5, 4.0, 0.0001, 1.0, 0.5, 0.0};
};

struct SChemicalParameters {
  int chemDispersionMethod = 1;
  double chemDispersionRatio = 1.0;
  double chemSchmidtNumber = 0.1;
  double chemMinDispersion = 0.0;
  double chemDecayRateWater = 0.00001;
  double chemDecayRateSediment = 0.00001;
  double chemSedimentationRate = 0.0000001;
  double chemPartitionCoefficient = 10.0;
  // A fraction of the bed volume: 0.4 pores leaves 0.6 for solids.
  double chemBedPorosity = 0.4;
  double chemVerticalDispersion = 0.0000001;
  double chemGasTransferRate = 0.00001;
  double chemMolecularWeight = 100.0;
  double chemHenryConstant = 0.00001;
  double chemSuspendedSediment = 10.0;
  int chemWaterInitialType = 1;
  double chemWaterConcentration = 0.0;
  int chemBedLayerCount = 1;
  int chemBedInitialType = 1;
  // A single thickness and a single concentration are held here, whatever chemBedLayerCount says.
  double chemBedLayerThickness = 0.01;
  double chemBedConcentration = 0.0;
  int chemFateProcess = 1;
  int chemFlowField = 1;
  int chemHistoryInterval = 0;
};

// The cohesive curves themselves live in the set's cohesiveCurves.
struct SCohesiveParameters {
  int cohesiveSizeClassCount = 0;
  // Separate from numberOfBedLayers in the size class group, which starts at 3; changing one does
  // not change the other.
  int cohesiveBedLayerCount = 7;
  int cohesiveSampleCount = 0;
  double consolidatedDryDensity = 1e-5;
  double consolidationTime = 10.0;
  double bedStrengthCoefficient = 1e-7;
  double dryDensityCoefficient = 1e-7;
  int bedStrengthMethod = 1;
  double flocSizeParameter = 1e-8;
  double flocSettlingB1 = 1e-8;
  double flocSettlingB2 = 1e-8;
  double flocErosionA0 = 1e-8;
  double flocErosionM = 1e-8;
  double flocErosionN = 1e-8;
};

// The water-quality curves themselves live in the set's wqCurves.
struct SWaterQualityParameters {
  // Sizes both constituent arrays below. Raising it fills the new entries with 0; lowering it
  // stops the build, because eight initialisers are listed.
  static constexpr int kConstituentCount = 8;
  int wqUsedConstituentCount = 0;
  double wqStartDay = 0.0;
  int wqInitialDistribution = 1;
  int wqProfileCount = 0;
  int wqProfileOrdinates = 0;
  int wqTemperatureOrdinates = 0;
  int wqSuspendedSedimentOrdinates = 0;
  int wqSimulationCycle = 1;
  int wqDoLevel = 1;
  int wqSodOption = 2;
  int wqReaerationOption = 1;
  int wqKineticsModel = 1;
  int wqEutrophicationOption = 1;
  int wqDiffusiveFluxOption = 1;
  // Shares its index with wqConstituentLevel, so reordering one means reordering the other.
  std::array<int, kConstituentCount> wqConstituentRole = {0, 0, 0, 0, 0, 0, 0, 0};
  // The kinetics level of each constituent in the run (0 to 5), derived with the roles.
  std::array<int, kConstituentCount> wqConstituentLevel = {0, 0, 0, 0, 0, 0, 0, 0};
  int wqFlowFrameCount = 0;
  double wqFlowStartTime = 0.0;
  // Equal to the start time in a new case, so the time window has no length until it is set.
  double wqFlowEndTime = 0.0;
  int wqClimateOrdinates = 0;
  double wqSaturatedLight = 0.0;
  double wqDaylightFraction = 0.0;
  double wqLightAttenuation = 0.0;
  double wqWindDrag = 0.0;
  double wqWindSpeed = 0.0;
  double wqRoughness = 0.25;
  double wqClimateSpare = 0.0;
  double nitrificationRate = 0.8;
  double nitrificationTempCoeff = 1.08;
  double nitrificationOxygenHalfSat = 2.0;
  double nbodDissolvedFraction = 0.5;
  double denitrificationRate = 0.0;
  double denitrificationTempCoeff = 1.045;
  double denitrificationOxygenHalfSat = 0.1;
  double po4SettlingVelocity = 0.0;
  // The dissolved share, between 0 and 1: 0.85 leaves 0.15 bound to particles.
  double dissolvedInorganicPFraction = 0.85;
  double phytoMaxGrowthRate = 2.0;
  double phytoRespirationRate = 0.125;
  double phytoDeathRate = 0.02;
  double phytoGrowthTempCoeff = 1.068;
  double phytoRespirationTempCoeff = 1.045;
  double phytoSettlingVelocity = 0.0;
  double phytoNitrogenHalfSat = 0.025;
  double phytoPhosphorusHalfSat = 0.001;
  double deoxygenationRate = 0.18;
  double deoxygenationTempCoeff = 1.047;
  double cbodOxygenHalfSat = 0.5;
  double dissolvedCbodFraction = 0.5;
  double cbodSettlingVelocity = 0.0;
  double reaerationRate = 1.0;
  double reaerationTempCoeff = 1.028;
  double onMineralizationRate = 0.2075;
  double onMineralizationTempCoeff = 1.08;
  double phytoPhosphorusCycleHalfSat = 1.0;
  double deadPhytoNToOn = 0.5;
  double dissolvedOnFraction = 0.5;
  double opMineralizationRate = 0.03;
  double opMineralizationTempCoeff = 1.08;
  double deadPhytoPToOp = 0.5;
  double dissolvedOpFraction = 0.5;
  // Mass per unit mass of carbon. With the phosphorus ratio below, 100 of carbon carries 25 of
  // nitrogen and 2.5 of phosphorus.
  double nitrogenCarbonRatio = 0.25;
  double phosphorusCarbonRatio = 0.025;
  // The mass ratio of O2 to carbon, 32 / 12 = 2.667, as used up when carbon is oxidised to CO2.
  double oxygenCarbonRatio = 2.667;
  double carbonChlorophyllRatio = 50.0;
  double sedimentOxygenDemand = 0.0001;
  int wqGrowthOrdinates = 0;
  double bedActivityTempCoeff = 1.05;
  // As the base of a temperature power, 1.0 gives 1 at any temperature, leaving the rate
  // unchanged.
  double phytoDeathTempCoeff = 1.0;
  int wqDispersionMethod = 0;
  double wqDispersionRatio = 1.0;
  double wqSchmidtNumber = 1.0;
  double wqMinDispersion = 0.0;
};
