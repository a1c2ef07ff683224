#pragma once
// The boundary groups of the open case beside the main one, and the header values of their
// series files kept from reading to writing.

#include <array>

class CNodeStringGroup;

class CBoundaryState {
 public:
  static constexpr int kWaterQualityConstituents = 8;

  CBoundaryState() { m_dWaterQualityHeaderValue.fill(1.0); }

  // The groups of case data 0, set by the mesh loader; null before a mesh is loaded.
  CNodeStringGroup* m_pPointDischargeGroup = nullptr;
  CNodeStringGroup* m_pWaterQualityGroup = nullptr;
  CNodeStringGroup* m_pChemicalGroup = nullptr;
  CNodeStringGroup* m_pCohesiveGroup = nullptr;
  int m_nPointDischargeFlag = 0, m_nWaterQualityFlag = 0, m_nChemicalFlag = 0, m_nCohesiveFlag = 0;

  // Water-quality series files, one entry per constituent.
  std::array<int, kWaterQualityConstituents> m_nWaterQualityInlets{};
  std::array<int, kWaterQualityConstituents> m_nWaterQualityHeaderA{};
  std::array<int, kWaterQualityConstituents> m_nWaterQualityHeaderB{};
  std::array<int, kWaterQualityConstituents> m_nWaterQualitySeriesBound{};
  std::array<double, kWaterQualityConstituents> m_dWaterQualityHeaderValue;

  int m_nChemicalInlets = 0;
  int m_nChemicalSeriesBound = 0;
  double m_dChemicalHeaderValue = 1.0;
  int m_nChemicalHeaderA = 0, m_nChemicalHeaderB = 0;

  int m_nCohesiveInlets = 0;
  int m_nCohesiveSeriesBound = 0;
  int m_nCohesiveHeaderA = 0, m_nCohesiveHeaderB = 0;

  int m_nBoundarySizeClasses = 0;  // set by the solver boundary writer
};
