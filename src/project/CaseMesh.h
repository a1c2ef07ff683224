#pragma once
// The mesh of the open case as the project sees it: where its mesh block and data set live in
// the data store, its sizes, the variables that the results and history readers keep, and the
// header values of its bed and results files that must survive from reading to writing.

#include <string>
#include <vector>

class CDataSet;
class CMeshBlock;
class CVariable;

class CCaseMesh {
 public:
  static constexpr int kHistoryVariableSlots = 50;

  // The mesh block and data set of the loaded mesh, both in case data 0 of the data store and
  // both named m_strMeshName; null before a mesh is loaded.
  std::string m_strMeshName;
  CMeshBlock* m_pMesh = nullptr;
  CDataSet* m_pMeshData = nullptr;
  int m_nI = 0, m_nJ = 0;

  // kHistoryVariableSlots entries once a mesh is loaded.
  std::vector<CVariable*> m_pHistoryVariables;
  // Bed-layer components of the main data set: L thicknesses, L sample numbers, C bed
  // fractions, then three runs of C that the sediment results loaders fill.
  std::vector<CVariable*> m_pBedComponents;

  // Bed file header (the sediment results header restates L, C and the thickness).
  int m_nBedLayers = 3;
  int m_nSizeClasses = 1;
  double m_dMinLayerThickness = 0.05;
  int m_nBedSamples = 0;

  // Results file headers, kept from reading to writing. The current time is the second time of
  // the last flow results header or history record, and the time of the last sediment results;
  // the header integer is the third value of the last flow results header; the transport mode
  // says which load sections a sediment results file holds.
  std::string m_strDataSetName;
  double m_dCurrentTime = 0.0;
  int m_nFlowHeaderInteger = 0;
  int m_nTransportMode = 0;
  int m_nCohesiveBedLayers = 0;
  // C of the last cohesive results or history read.
  int m_nCohesiveClasses = 0;
};
