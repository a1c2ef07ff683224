#pragma once
// The bytes of every file that a parameter set of its own defaults writes with WriteAll(0), by
// extension.

#include <map>
#include <string>

// What a new case writes, file by file.
inline const std::map<std::string, std::string> kFreshFiles = {
    {".flw_pmt",
     "Coriolis\tGravity\tvonKarman\tViscoity\tOther\tOther\r\n"
     "0\t9.81672\t0.41\t1e-06\t32.207\t1.07645e-05\r\n"
     "SimulationTime\tTimeStep\tWallCoefficient\tViscosityCoefficient\tCriticalDepth\r\n"
     "100\t0.01\t0.5\t1\t0.04\r\n"
     "RoughnessOption\tOther\tIterationMethod\r\n"
     "1\t0\t1\r\n"
     "Other\tOther\tIntermediateOutput\tScreenOutput\tMonitorOutput\r\n"
     "1\t0\t100\t10\t0\r\n"
     "HistoryOutput\tOther\tOther\tTurbulenceOption\tOther\tQuasiSteadyOption\r\n"
     "0\t0\t0\t2\t0\t0\r\n"
     "BedRoughnessOption\r\n-1\r\n"
     "D16\tD50\tD90\r\n0.0001\t0.0001\t0.0001\r\n"
     "CalibrationFactor\r\n1\r\n"},
    {".ph_pmt", "0.00000000\t9.81672000\t0.41000000\t0.00000100\t32.20700000\t0.00001076\r\n"},
    {".nm_pmt", "100.00000000\t0.01000000\t0.50000000\t1.00000000\t0.04000000\r\n1\t0\t1\r\n"},
    {".sm_pmt", "1\t0\t100\t10\t0\r\n0\t0\t0\t2\t0\t0\r\n"},
    {".b90", "-1\r\n0.00010000\t0.00010000\t0.00010000\r\n1.00000000\r\n0\r\n"},
    {".weir", "0\r\n"},
    {".vege", "0\r\n"},
    {".wind", "0\r\n"},
    {".pmt3d", "1.2\t0.05\t1\t0\r\n0\r\n3\t1\r\n0\t3\r\n0\t0\t0\t0\t\r\n0\t0\r\n"},
    {".sd_pmt",
     "0\t0\t1\t0\r\n2.65000000\t0\t1.00000000\t100\t0.01000000\t1\r\n0\t1000.00000000\r\n"
     "0.50000000\r\n0\r\n1000000.00000000\r\n0.00000000\r\n"},
    {".ns_pmt", "0\r\n0\r\n0\r\n0\r\n2\t2\r\n"},
    {".sgp", "0\r\n3\t0.05\r\n"},
    {".bank", "0\t0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n1e-06\r\n0\r\n0\r\n"},
    {".sed_pmt",
     "Other\tOther\tOther\tOther\r\n0\t0\t1\t0\r\n"
     "SpecificGravity\tOther\tTimeStepFactor\tTimeAsjust\tBedChangeLimit\tOther\r\n"
     "2.65\t0\t1\t100\t0.01\t1\r\n"
     "CurvatureOption\tAverageWidth\r\n0\t1000\r\n"
     "SedimentTransportOption\r\n0\r\nTransportEquation\r\n0\r\n"
     "RoughnessCalculationMethod\r\n0\r\nSteadyOrUnsteady\r\n0\r\n"
     "AdaptationLengthOption\tAdaptationFactorOption\r\n2\t2\r\n"
     "NumberofSizeClasses\r\n0\r\nSizeGroup\r\n"
     "NumberofBedLayers\tMinThickness\r\n3\t0.05\r\n0\r\n0.5\t0\t1e+06\r\n"},
};
