/*
 * Reserves and gives back the GL names one context draws with, clears the frame, and keeps the
 * server and client state around foreign painting.
 */
#include "render/DrawingResources.h"

#include <GL/gl.h>

#include "render/GlyphLists.h"

bool ReserveDrawingResources(DrawingResources& resources) {
  resources.displayListBase = ReserveGlyphLists();
  glGenTextures(DrawingResources::kTextureCount, resources.textureNames.data());
  return resources.displayListBase != 0;
}

void ReleaseDrawingResources(DrawingResources& resources) {
  ReleaseGlyphLists(resources.displayListBase);
  ReleaseOutlineGlyphBlocks();
  glDeleteTextures(DrawingResources::kTextureCount, resources.textureNames.data());
  // Back to zeros, so a second release finds list base 0 and texture names 0, both of which are
  // skipped.
  resources = DrawingResources();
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
