#include "project/CaseFlowResults.h"

CCaseFlowResults::CCaseFlowResults(CCaseMesh& caseMesh, CCaseDataList* store)
    : m_caseMesh(caseMesh), m_store(store) {}

int CCaseFlowResults::LoadFlowResults(const std::string&, const std::string&) { return 0; }

int CCaseFlowResults::SaveFlowResults(const std::string&, const std::string&, int) { return 0; }
