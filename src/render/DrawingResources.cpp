#include "render/DrawingResources.h"

#include <GL/gl.h>

#include "model/GlobalSettings.h"

bool ReserveDrawingResources(CGlobalSettings& settings) {
  settings.displayListBase = glGenLists(kReservedDisplayLists);
  glGenTextures(CGlobalSettings::kTextureCount, settings.textureNames);
  return settings.displayListBase != 0;
}

void ReleaseDrawingResources(CGlobalSettings& settings) {
  if (settings.displayListBase != 0) glDeleteLists(settings.displayListBase, kReservedDisplayLists);
  glDeleteTextures(CGlobalSettings::kTextureCount, settings.textureNames);
  settings.displayListBase = 0;
  for (unsigned int& name : settings.textureNames) name = 0;
}

void ClearView(float red, float green, float blue) {
  glClearColor(red, green, blue, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}
