#pragma once
// The route of the tree panels' clicks. A click leaves its action code (and what was clicked)
// in the settings and asks for an update of the views with the tree-click hint; the update
// carries out the handler registered for the code. Every other hint does nothing.

#include "view/DispatchTable.h"

class CGlobalSettings;

inline constexpr int kTreeClickHint = 90;

class CTreeActionRouter {
 public:
  explicit CTreeActionRouter(const CGlobalSettings& settings) : m_settings(settings) {}

  // Handlers by tree action code (0 remove labels, 1 open the item, 2 rebuild the tree, the
  // show and hide bands 101 to 149, ...).
  CDispatchTable& Actions() { return m_actions; }

  // True when the hint was the tree click's and a handler answered its code.
  bool OnUpdate(int hint) const;

 private:
  const CGlobalSettings& m_settings;
  CDispatchTable m_actions;
};
