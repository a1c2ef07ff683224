#pragma once
// Update rules that many commands of the view share.

#include <span>

class CCmdUI;
class CCommandRouter;
class CGlobalSettings;
struct CToolState;

// Enabled only while something is loaded (any non-zero loaded state, shapefile layers alone
// included); the check mark is left alone.
void OnUpdateNeedsData(const CGlobalSettings& settings, CCmdUI& ui);

// A mouse tool's command: enabled while data is loaded (never without settings), checked while
// `mode` is the tool.
void OnUpdateToolCommand(const CGlobalSettings* settings, const CToolState& tools, int mode,
                         CCmdUI& ui);

// The commands that follow OnUpdateNeedsData and nothing else.
std::span<const int> NeedsDataCommands();

// Gives each of those commands the rule. It builds none of them: a command stays disabled until
// its handler is registered, and then follows the rule.
void RegisterNeedsDataUpdates(CCommandRouter& router, const CGlobalSettings& settings);
