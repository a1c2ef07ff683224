/*
 * Overwrites all five fields together and checks none of them.
 */
#include "render/LayerRecord.h"

void CLayerRecord::Set(const int& kind, const int& i1, const int& j1, const int& i2,
                       const int& j2) {
  m_kind = kind;
  m_i1 = i1;
  m_j1 = j1;
  m_i2 = i2;
  m_j2 = j2;
}
