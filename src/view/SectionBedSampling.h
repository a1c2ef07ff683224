#pragma once
// What the data-set activation asks of the terrain commands (CTerrainCommands implements it)
// once sediment results came in: the measured cross sections set against the new bed.

class ISectionBedSampling {
 public:
  virtual ~ISectionBedSampling() = default;
  // The bed of the mesh brought in line with the measured cross sections, when such are loaded.
  virtual void InterpolateBedFromCrossSections() = 0;
};
