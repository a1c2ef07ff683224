#pragma once
// The light of the 3D view: one positional light above and beside the model, with the vertex
// colours driving the material.

#include <array>

#include "render/FrameSettings.h"

struct LightParameters {
  std::array<float, 4> ambient{0.5f, 0.5f, 0.5f, 1.0f};
  std::array<float, 4> diffuse{0.5f, 0.5f, 0.5f, 1.0f};
  std::array<float, 4> specular{0.35f, 0.35f, 0.35f, 1.0f};
  std::array<float, 4> materialSpecular{0.35f, 0.35f, 0.35f, 1.0f};
  int shininess = 10;
};

// In drawing coordinates (model less the origin): a quarter of the model's width beyond its
// east edge, over the middle of its north-south extent, five times its height above its top.
std::array<float, 4> LightPosition(const FrameSettings& frame);

// Depth test, light 0 at `position` (taken through the current model-view matrix), colour
// material, normalised normals.
void ApplyLighting(const LightParameters& light, const std::array<float, 4>& position);
