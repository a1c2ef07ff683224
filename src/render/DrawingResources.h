#pragma once
// The display lists and texture names the scene reserves once its drawing context exists.
// Their names are kept in the global settings object for every drawing class to use.

class CGlobalSettings;

constexpr int kReservedDisplayLists = 255;

// Needs a current OpenGL context. Returns false when the lists could not be reserved.
bool ReserveDrawingResources(CGlobalSettings& settings);
// Gives them back (with the same context current).
void ReleaseDrawingResources(CGlobalSettings& settings);

// Clears the colour and depth buffers to the background colour.
void ClearView(float red, float green, float blue);

// Around painting of another kind over a frame (the window's own painter): the fixed
// pipeline's state that the scene's frames rely on is kept and put back.
void PushDrawingState();
void PopDrawingState();
