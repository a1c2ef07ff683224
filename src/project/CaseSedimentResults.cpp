#include "project/CaseSedimentResults.h"

CCaseSedimentResults::CCaseSedimentResults(CProject& project) : m_project(project) {}

int CCaseSedimentResults::LoadSedimentResults(const std::string&) { return 0; }

int CCaseSedimentResults::SaveSedimentResults(const std::string&, const std::string&, int) {
  return 0;
}
