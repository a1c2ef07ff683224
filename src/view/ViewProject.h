#pragma once
// What the command families ask of the view first: the project shown and its name.

#include <string>

class CGeometryReads;
class CProject;
struct CViewContext;
struct CViewState;

// The project the settings name while data is loaded; null otherwise.
CProject* LoadedProject(const CViewContext& context);
// What the open projects know of the geometry files read; null without a project list.
CGeometryReads* ViewGeometryReads(const CViewContext& context);

// The view's project name, or the file-name part of the project base path while it has none.
std::string ViewProjectName(const CViewContext& context, const CViewState& state);
