#include "render/DrawingResources.h"

#include <GL/gl.h>

#include "model/GlobalSettings.h"
#include "render/GlyphLists.h"

bool ReserveDrawingResources(CGlobalSettings& settings) {
  settings.displayListBase = ReserveGlyphLists();
  glGenTextures(CGlobalSettings::kTextureCount, settings.textureNames);
  return settings.displayListBase != 0;
}

void ReleaseDrawingResources(CGlobalSettings& settings) {
  ReleaseGlyphLists(settings.displayListBase);
  ReleaseOutlineGlyphBlocks();
  glDeleteTextures(CGlobalSettings::kTextureCount, settings.textureNames);
  settings.displayListBase = 0;
  for (unsigned int& name : settings.textureNames) name = 0;
}

void ClearView(float red, float green, float blue) {
  glClearColor(red, green, blue, 1.0f);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void PushDrawingState() {
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
}

void PopDrawingState() {
  glPopClientAttrib();
  glPopAttrib();
}
