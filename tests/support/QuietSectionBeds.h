#pragma once
// The terrain commands' sampling of the measured sections, for the activations built without
// the terrain commands: no sections are loaded there, so there is nothing to sample.

#include "view/SectionBedSampling.h"

class CQuietSectionBeds : public ISectionBedSampling {
 public:
  void InterpolateBedFromCrossSections() override {}
};
