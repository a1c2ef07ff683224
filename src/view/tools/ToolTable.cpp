/*
 * Stores tool pointers by mode; both methods check the range before they index the array.
 */
#include "view/tools/ToolTable.h"

bool CToolTable::Register(int mode, IMouseTool& tool) {
  if (mode < 0 || mode >= kToolModeLimit) return false;
  m_tools[mode] = &tool;
  return true;
}

IMouseTool* CToolTable::Find(int mode) const {
  if (mode < 0 || mode >= kToolModeLimit) return nullptr;
  return m_tools[mode];
}
