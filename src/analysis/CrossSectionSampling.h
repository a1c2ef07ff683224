#pragma once
// The mesh's bed along measured cross sections, for the cross-section plot to set against the
// survey: each section is sampled at 2 x NI points evenly spaced on the straight line from its
// first survey point to its last (the points between do not shape the line). A sample inside a
// cell takes the inverse-distance average of the cell's four corners; one outside every cell is
// left out, so a section wholly outside the mesh gives an empty profile.

#include <functional>
#include <span>
#include <vector>

class CCrossSectionLine;
class CMeshBlock;

// Profile i of `profiles` (resized to the sections' count) is emptied and refilled from
// section i; each sample's code is the number of samples kept before it. `bed` holds one value
// per node of the mesh's first layer; `sectionDone` is told after each section.
void SampleBedAlongSections(CMeshBlock& mesh, std::span<const double> bed,
                            const std::vector<CCrossSectionLine>& sections,
                            std::vector<CCrossSectionLine>& profiles,
                            const std::function<void()>& sectionDone = {});
