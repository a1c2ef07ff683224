#include "project/PlaneResults3D.h"

#include <vector>

#include "model/DataSet.h"
#include "project/MeshPlanes.h"

namespace {

const char* const kInfixes[3] = {"_IJ_", "_KI_", "_JK_"};
enum Family { kIJ, kKI, kJK };

std::string PlaneName(const char* quantity, Family family, int index) {
  return std::string(quantity) + kInfixes[family] + std::to_string(index);
}

int PlaneCount(const PlaneGrid& grid, Family family) {
  return family == kIJ ? grid.levels : family == kKI ? grid.nj : grid.ni;
}

// The plane's grid: (first, second) as the table in the header says.
std::pair<int, int> PlaneSize(const PlaneGrid& grid, Family family) {
  if (family == kIJ) return {grid.ni, grid.nj};
  return {grid.levels, family == kKI ? grid.ni : grid.nj};
}

// Plane `index` of the family cut from the staged values into `plane`.
void CutPlane(const PlaneGrid& grid, Family family, int index, const double* staged,
              std::vector<double>& plane) {
  const std::size_t levels = static_cast<std::size_t>(grid.levels);
  const std::size_t ni = static_cast<std::size_t>(grid.ni);
  const std::size_t nj = static_cast<std::size_t>(grid.nj);
  const std::size_t p = static_cast<std::size_t>(index);
  switch (family) {
    case kIJ: {
      plane.resize(ni * nj);
      for (std::size_t n = 0; n < ni * nj; ++n) plane[n] = staged[n * levels + p];
      break;
    }
    case kKI: {
      // Row j's columns lie one after the other, each with its levels together.
      const double* row = staged + p * ni * levels;
      plane.assign(row, row + ni * levels);
      break;
    }
    case kJK: {
      plane.resize(nj * levels);
      for (std::size_t j = 0; j < nj; ++j) {
        const double* column = staged + (j * ni + p) * levels;
        std::copy(column, column + levels, plane.begin() + static_cast<std::ptrdiff_t>(j * levels));
      }
      break;
    }
  }
}

void Fill(CVariable& entry, const std::vector<double>& plane, const PlaneRanges& ranges,
          double time) {
  entry.SetValues(plane.data(), static_cast<int>(plane.size()));
  entry.SetTime(time);
  if (ranges.display) entry.SetRange(ranges.display->min, ranges.display->max);
  if (ranges.third) entry.SetInitialRange(ranges.third->min, ranges.third->max);
}

CField* PlaneField(CDataSet& data, const std::string& name, int id, int components, int ni,
                   int nj) {
  CField* field = data.PeekField(name);
  if (field && field->GetComponentCount() == components && field->GetNI() == ni &&
      field->GetNJ() == nj)
    return field;
  if (field) data.RemoveFieldByName(name);
  data.AddField(name, id, components, ni, nj, 1);
  return data.PeekField(name);
}

bool Staged(const PlaneGrid& grid, std::span<const double> staged) {
  return staged.size() >= grid.Columns() * static_cast<std::size_t>(grid.levels);
}

}  // namespace

CVariable* PlaneEntry(CDataSet& data, const std::string& name, int id, int ni, int nj) {
  CVariable* entry = data.PeekVariable(name);
  const std::size_t count = static_cast<std::size_t>(ni) * static_cast<std::size_t>(nj);
  if (entry && entry->GetNI() == ni && entry->GetNJ() == nj && entry->GetValues().size() == count)
    return entry;
  if (entry) data.RemoveVariableByName(name);
  data.AddVariable(name, id, ni, nj, 1);
  return data.PeekVariable(name);
}

void BuildPlaneVariables(CDataSet& data, const PlaneGrid& grid,
                         std::span<const PlaneQuantity> quantities, double time,
                         const PlaneBuilt& planeBuilt) {
  if (grid.levels < 1) return;
  std::vector<double> plane;
  for (Family family : {kIJ, kKI, kJK}) {
    const auto [first, second] = PlaneSize(grid, family);
    for (int p = 0; p < PlaneCount(grid, family); ++p) {
      for (const PlaneQuantity& quantity : quantities) {
        if (!Staged(grid, quantity.staged)) continue;
        CVariable* entry = PlaneEntry(data, PlaneName(quantity.name, family, p), p, first, second);
        if (!entry) continue;
        CutPlane(grid, family, p, quantity.staged.data(), plane);
        Fill(*entry, plane, quantity.ranges, time);
      }
      if (planeBuilt) planeBuilt();
    }
  }
}

void BuildPlaneFields(CDataSet& data, const PlaneGrid& grid, const char* name,
                      std::span<const std::span<const double>> classes, const PlaneRanges& ranges,
                      double time, const PlaneBuilt& planeBuilt) {
  if (grid.levels < 1 || classes.empty()) return;
  for (std::span<const double> staged : classes)
    if (!Staged(grid, staged)) return;
  const int components = static_cast<int>(classes.size());
  std::vector<double> plane;
  for (Family family : {kIJ, kKI, kJK}) {
    const auto [first, second] = PlaneSize(grid, family);
    for (int p = 0; p < PlaneCount(grid, family); ++p) {
      CField* field = PlaneField(data, PlaneName(name, family, p), p, components, first, second);
      for (int c = 0; field && c < components; ++c) {
        CVariable* component = field->GetComponent(c);
        if (!component) continue;
        CutPlane(grid, family, p, classes[static_cast<std::size_t>(c)].data(), plane);
        Fill(*component, plane, ranges, time);
      }
      if (planeBuilt) planeBuilt();
    }
  }
}

void CopyLevelElevations(CDataSet& data, const PlaneGrid& grid) {
  const std::vector<const CVariable*> levels = PeekLevelVariables(data, grid.levels);
  const std::size_t columns = grid.Columns();
  for (const CVariable* level : levels)
    if (!level || level->GetValues().size() < columns) return;
  const std::size_t count = static_cast<std::size_t>(grid.levels);
  std::vector<double> staged(columns * count);
  for (std::size_t k = 0; k < count; ++k) {
    const double* values = levels[k]->GetValues().data();
    for (std::size_t n = 0; n < columns; ++n) staged[n * count + k] = values[n];
  }
  std::vector<double> plane;
  for (Family family : {kKI, kJK}) {
    const auto [first, second] = PlaneSize(grid, family);
    for (int p = 0; p < PlaneCount(grid, family); ++p) {
      CVariable* entry = data.PeekVariable(PlaneName("Initial Bed Elevation", family, p));
      if (!entry || entry->GetValues().size() != static_cast<std::size_t>(first) * second) continue;
      CutPlane(grid, family, p, staged.data(), plane);
      entry->SetValues(plane.data(), static_cast<int>(plane.size()));
    }
  }
}

PlaneRange StagedRange(std::span<const double> staged, std::span<const std::uint8_t> active,
                       int levels) {
  PlaneRange range;
  const std::size_t count = static_cast<std::size_t>(levels);
  for (std::size_t n = 0; n < active.size(); ++n) {
    if (!active[n]) continue;
    for (std::size_t k = 0; k < count && n * count + k < staged.size(); ++k)
      range.Widen(staged[n * count + k]);
  }
  return range;
}
