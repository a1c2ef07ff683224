/*
 * Answers from the view context which project is shown, where its geometry reads are kept and what
 * it is called.
 */
#include "view/ViewProject.h"

#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "project/ProjectList.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

CProject* LoadedProject(const CViewContext& context) {
  const CGlobalSettings* settings = context.settings;
  // Without settings, loaded data or a project list there is no lookup, so callers must expect
  // null.
  if (!settings || !settings->dataLoaded || !context.projects) return nullptr;
  return context.projects->GetProject(settings->projectBasePath);
}

CGeometryReads* ViewGeometryReads(const CViewContext& context) {
  return context.projects ? &context.projects->GeometryReads() : nullptr;
}

std::string ViewProjectName(const CViewContext& context, const CViewState& state) {
  // The view's own name wins; the settings are needed, and must be set, only when it is empty.
  if (!state.m_strProjectName.empty()) return state.m_strProjectName;
  return FileNameOf(context.settings->projectBasePath);
}
