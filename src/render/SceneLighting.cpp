/*
 * Works out where the scene's light stands from the frame's model bounds, and sets GL's depth test
 * and lighting around a given position, for which a context must be current.
 */
#include "render/SceneLighting.h"

#include <GL/gl.h>

std::array<float, 4> LightPosition(const FrameSettings& s) {
  // With x from 100 to 300 and an origin of 100, the light's x is 50 + 200 = 250.
  return {static_cast<float>((s.modelXMax - s.modelXMin) * 0.25 + (s.modelXMax - s.originX)),
          static_cast<float>(((s.modelYMax - s.originY) + (s.modelYMin - s.originY)) * 0.5),
          static_cast<float>((s.modelZMax - s.modelZMin) * 5.0 + (s.modelZMax - s.originZ)), 1.0f};
}

void ApplyLighting(const LightParameters& light, const std::array<float, 4>& position) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glFrontFace(GL_CCW);
  glEnable(GL_LIGHTING);
  glLightfv(GL_LIGHT0, GL_AMBIENT, light.ambient.data());
  glLightfv(GL_LIGHT0, GL_DIFFUSE, light.diffuse.data());
  glLightfv(GL_LIGHT0, GL_SPECULAR, light.specular.data());
  glLightfv(GL_LIGHT0, GL_POSITION, position.data());
  glEnable(GL_LIGHT0);
  glEnable(GL_COLOR_MATERIAL);
  glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
  glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, light.materialSpecular.data());
  glMateriali(GL_FRONT_AND_BACK, GL_SHININESS, light.shininess);
  // The vertical scale in the model-view matrix would otherwise change the length of the normals,
  // and with it the brightness.
  glEnable(GL_NORMALIZE);
}
