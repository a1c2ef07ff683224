/*
 * Answers a tree-click update through the dispatch table, using the settings' current action code.
 */
#include "view/TreeActionRouter.h"

#include "model/GlobalSettings.h"

bool CTreeActionRouter::OnUpdate(int hint) const {
  if (hint != kTreeClickHint) return false;
  return m_actions.Dispatch(m_settings.treeAction);
}
