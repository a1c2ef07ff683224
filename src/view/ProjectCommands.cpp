#include "view/ProjectCommands.h"

#include "model/GlobalSettings.h"
#include "view/ViewContext.h"
#include "view/ViewState.h"

void ClearLoadedState(CGlobalSettings& settings) {
  settings.dataLoaded = 0;
  settings.flowResultStage = 0;
  settings.chemResultStage = 0;
  settings.cohesiveResultStage = 0;
  settings.wqResultStage = 0;
  settings.hasShapeFiles = 0;
  settings.shapeFileCount = 0;
  settings.wqConstituentCount = 0;
  settings.chemBedLayerCount = 0;
  settings.cohesiveBedLayerCount = 0;
  settings.cohesiveClassCount = 0;
  settings.sedimentResultOption = 0;
  settings.sedimentResultStage = 0;
  settings.hasScatterPoints = 0;
  settings.hasImage = 0;
  settings.extentValid = 0;
}

void CProjectCommands::OnInitialUpdate() {
  CGlobalSettings& settings = *m_context.settings;
  ClearLoadedState(settings);
  if (settings.projectBasePath.empty()) return;
  OpenProjectOfBasePath();
}

void CProjectCommands::OpenProjectOfBasePath() {
  // Comes with the project files: write the shown project's file, choose the geometry, register
  // the project and rebuild its File View, reset the scene and the XY plot, then read the
  // project file or activate the geometry and load the newest case, and show the variable.
}

void CProjectCommands::OnFileSaveProjectFile() {
  if (m_context.settings->dataLoaded == 0) return;
  // Comes with the project files: the image's georeference file, the project file, and Save
  // Changes to Current Run while m_nEditCount is above 0.
}

void CProjectCommands::WriteOpenProjectFile() {
  if (m_state.m_strOpenProject.empty()) return;
  // Comes with the project files: WriteProjectFile of m_strOpenProject + ".qova".
}
