#pragma once
// The GL names the scene's drawables draw with: a block of display lists for the scene font's
// glyphs and ten texture objects (slot 0 the bed texture of textured surfaces and walls, slot 2
// the background image). They belong to a drawing context: the view reserves them once its
// context exists, hands them to every scene it makes in it, and gives them back before the
// context goes. A scene replaced in the same context keeps drawing with the same names, so a
// loaded background image survives it.

#include <array>
#include <cstddef>

constexpr int kReservedDisplayLists = 255;

struct DrawingResources {
  static constexpr int kTextureCount = 10;

  unsigned int displayListBase = 0;
  std::array<unsigned int, kTextureCount> textureNames{};

  // The texture object of a slot; 0 (no texture) for a slot outside the ten.
  unsigned int TextureName(int slot) const {
    return slot >= 0 && slot < kTextureCount ? textureNames[static_cast<std::size_t>(slot)] : 0;
  }
  bool operator==(const DrawingResources&) const = default;
};

// Needs a current OpenGL context. Returns false when the lists could not be reserved (the
// texture names are reserved all the same).
bool ReserveDrawingResources(DrawingResources& resources);
// Gives them back (with the same context current); the names become 0.
void ReleaseDrawingResources(DrawingResources& resources);

// Clears the colour and depth buffers to the background colour.
void ClearView(float red, float green, float blue);

// Around painting of another kind over a frame (the window's own painter): the fixed
// pipeline's state that the scene's frames rely on is kept and put back.
void PushDrawingState();
void PopDrawingState();
