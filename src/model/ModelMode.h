#pragma once
// The working module of the program: which kind of model the loaded case is. The settings, the
// project file ("WORKINGMODULE"), the model mode file and the solver's case file keep it as its
// number; code converts at those edges and asks the mode, never the number.

enum class ModelMode : int {
  TwoD = 0,                   // the 2D model on a structured mesh
  DigitalElevationModel = 4,  // a model on an imported digital elevation model
  ThreeD = 6,                 // the 3D model: the mesh has vertical levels
};

// A number read from the settings or a file; one between the named modes passes through as it
// is, so writing it back gives the same number.
constexpr ModelMode ModelModeOf(int number) { return static_cast<ModelMode>(number); }
constexpr int NumberOf(ModelMode mode) { return static_cast<int>(mode); }

// Most of the program's choices between modes are this one: the 3D model or not.
constexpr bool IsThreeD(ModelMode mode) { return mode == ModelMode::ThreeD; }
