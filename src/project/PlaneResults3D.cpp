#include "project/PlaneResults3D.h"

#include <algorithm>
#include <array>
#include <vector>

#include "model/DataSet.h"
#include "project/MeshPlanes.h"
#include "project/NodeChunks.h"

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

// An entry being filled: its values taken from it, so that they are written once, in place,
// with their range found on the way.
struct Filling {
  CVariable* entry = nullptr;
  CVariable::Values values;
  PlaneRange range;
};

Filling Take(CVariable* entry, std::size_t count) {
  Filling filling{entry, entry->TakeValues(), {}};
  filling.values.resize(count);
  return filling;
}

// The values given back with the grid, the time and the ranges: the value range is the
// entry's own, the display range the one given or else its own too.
void GiveBack(Filling& filling, int id, std::pair<int, int> size, const PlaneRanges& ranges,
              double time) {
  CVariable& entry = *filling.entry;
  entry.SetUp(entry.GetName(), id, size.first, size.second, 1, std::move(filling.values));
  const PlaneRange& own = filling.range;
  entry.SetXYPair(own.min, own.max);
  const PlaneRange& display = ranges.display ? *ranges.display : own;
  entry.SetRange(display.min, display.max);
  if (ranges.third) entry.SetInitialRange(ranges.third->min, ranges.third->max);
  entry.SetTime(time);
}

// Every I-J plane of one staged quantity in one pass over the columns, which also finds each
// column's range over its levels: the ranges of the vertical planes follow from those.
void FillLevelPlanes(const PlaneGrid& grid, const double* staged, std::vector<Filling>& planes,
                     std::vector<PlaneRange>& columnRanges) {
  const std::size_t levels = static_cast<std::size_t>(grid.levels);
  const std::size_t columns = grid.Columns();
  std::vector<double*> to(levels);
  std::vector<double> low(levels, 1e20), high(levels, -1e20);
  columnRanges.assign(columns, PlaneRange{});
  for (std::size_t k = 0; k < levels; ++k) to[k] = planes[k].values.data();
  for (std::size_t n = 0; n < columns; ++n) {
    const double* column = staged + n * levels;
    double columnLow = column[0], columnHigh = column[0];
    for (std::size_t k = 0; k < levels; ++k) {
      const double value = column[k];
      to[k][n] = value;
      low[k] = value < low[k] ? value : low[k];
      high[k] = value > high[k] ? value : high[k];
      columnLow = value < columnLow ? value : columnLow;
      columnHigh = value > columnHigh ? value : columnHigh;
    }
    columnRanges[n] = {columnLow, columnHigh};
  }
  for (std::size_t k = 0; k < levels; ++k) planes[k].range = {low[k], high[k]};
}

// Every J-K plane of one staged quantity in one pass over the columns, with the ranges of the
// columns the I-J planes found.
void FillColumnPlanes(const PlaneGrid& grid, const double* staged, std::vector<Filling>& planes,
                      const std::vector<PlaneRange>& columnRanges) {
  const std::size_t levels = static_cast<std::size_t>(grid.levels);
  const std::size_t ni = static_cast<std::size_t>(grid.ni);
  const std::size_t nj = static_cast<std::size_t>(grid.nj);
  // A few planes at a time: their columns lie side by side in each row, and the writes go
  // to no more places at once than the caches follow.
  constexpr std::size_t kBlock = 16;
  for (std::size_t first = 0; first < ni; first += kBlock) {
    const std::size_t last = std::min(ni, first + kBlock);
    for (std::size_t j = 0; j < nj; ++j) {
      for (std::size_t i = first; i < last; ++i) {
        const double* column = staged + (j * ni + i) * levels;
        double* into = planes[i].values.data() + j * levels;
        for (std::size_t k = 0; k < levels; ++k) into[k] = column[k];
        planes[i].range.Widen(columnRanges[j * ni + i]);
      }
    }
  }
}

// The column ranges of the staged values, for a family built without the I-J planes.
void FindColumnRanges(const PlaneGrid& grid, const double* staged,
                      std::vector<PlaneRange>& columnRanges) {
  const std::size_t levels = static_cast<std::size_t>(grid.levels);
  columnRanges.assign(grid.Columns(), PlaneRange{});
  for (std::size_t n = 0; n < columnRanges.size(); ++n)
    for (std::size_t k = 0; k < levels; ++k) columnRanges[n].Widen(staged[n * levels + k]);
}

// Plane `index` of a vertical family cut from the staged values into the filling, its range
// from the ranges of its columns.
void FillVerticalPlane(const PlaneGrid& grid, Family family, int index, const double* staged,
                       const std::vector<PlaneRange>& columnRanges, Filling& plane) {
  const std::size_t levels = static_cast<std::size_t>(grid.levels);
  const std::size_t ni = static_cast<std::size_t>(grid.ni);
  const std::size_t nj = static_cast<std::size_t>(grid.nj);
  const std::size_t p = static_cast<std::size_t>(index);
  double* to = plane.values.data();
  if (family == kKI) {
    // Row j's columns lie one after the other, each with its levels together.
    const double* row = staged + p * ni * levels;
    std::copy(row, row + ni * levels, to);
    for (std::size_t i = 0; i < ni; ++i) plane.range.Widen(columnRanges[p * ni + i]);
    return;
  }
  for (std::size_t j = 0; j < nj; ++j) {
    // A few values a column: copied in place, cheaper than a call per column.
    const double* column = staged + (j * ni + p) * levels;
    double* into = to + j * levels;
    for (std::size_t k = 0; k < levels; ++k) into[k] = column[k];
    plane.range.Widen(columnRanges[j * ni + p]);
  }
}

// The entries of one family: per staged array, per plane index, the variable to fill (or null).
using FamilyEntries = std::vector<std::vector<CVariable*>>;

// The planes of one family of one staged array. The I-J family comes first and leaves the
// column ranges for the others; the I-J and J-K families are each filled in one pass over the
// columns.
void FillArrayFamily(const PlaneGrid& grid, Family family, const double* staged,
                     std::span<CVariable* const> entries, const PlaneRanges& ranges, double time,
                     std::vector<PlaneRange>& columnRanges) {
  const auto size = PlaneSize(grid, family);
  const std::size_t count = static_cast<std::size_t>(size.first) * size.second;
  const int planes = PlaneCount(grid, family);
  if (family == kKI) {
    for (int p = 0; p < planes; ++p) {
      CVariable* variable = entries[static_cast<std::size_t>(p)];
      if (!variable) continue;
      Filling filling = Take(variable, count);
      FillVerticalPlane(grid, family, p, staged, columnRanges, filling);
      GiveBack(filling, p, size, ranges, time);
    }
    return;
  }
  std::vector<Filling> taken;
  for (CVariable* variable : entries)
    if (variable) taken.push_back(Take(variable, count));
  if (taken.size() != static_cast<std::size_t>(planes)) {
    for (std::size_t f = 0; f < taken.size(); ++f)
      GiveBack(taken[f], static_cast<int>(f), size, ranges, time);
    if (family == kIJ) FindColumnRanges(grid, staged, columnRanges);
    return;
  }
  if (family == kIJ)
    FillLevelPlanes(grid, staged, taken, columnRanges);
  else
    FillColumnPlanes(grid, staged, taken, columnRanges);
  for (int p = 0; p < planes; ++p)
    GiveBack(taken[static_cast<std::size_t>(p)], p, size, ranges, time);
}

// The planes of the three families for every staged array (a quantity each, or a class each of
// one field's components), `entry(family, a, p)` giving the variable to fill for array a at
// plane p. The entries are looked up (and made) here, one after the other, family by family;
// the arrays are then cut side by side, each into entries of its own and each whole, while it
// is still in the caches, through the three families.
template <typename Entry>
void FillFamilies(const PlaneGrid& grid, std::span<const std::span<const double>> staged,
                  std::span<const PlaneRanges* const> ranges, double time, Entry entry,
                  const PlaneBuilt& planeBuilt) {
  constexpr Family kFamilies[3] = {kIJ, kKI, kJK};
  const std::size_t arrays = staged.size();
  std::array<FamilyEntries, 3> entries;
  std::size_t values = 0;
  for (Family family : kFamilies) {
    const int planes = std::max(PlaneCount(grid, family), 0);
    FamilyEntries& found = entries[family];
    found.assign(arrays, std::vector<CVariable*>(static_cast<std::size_t>(planes), nullptr));
    // In the order the families were always made in: the data set keeps its order.
    if (family == kKI) {
      for (int p = 0; p < planes; ++p)
        for (std::size_t a = 0; a < arrays; ++a)
          found[a][static_cast<std::size_t>(p)] = entry(family, a, p);
    } else {
      for (std::size_t a = 0; a < arrays; ++a)
        for (int p = 0; p < planes; ++p)
          found[a][static_cast<std::size_t>(p)] = entry(family, a, p);
    }
    const auto size = PlaneSize(grid, family);
    values += arrays * static_cast<std::size_t>(planes) * static_cast<std::size_t>(size.first) *
              static_cast<std::size_t>(size.second);
  }
  const std::size_t chunks = std::min(arrays, NodeChunkCount(values));
  ForEachNodeChunk(arrays, chunks, [&](std::size_t, std::size_t first, std::size_t last) {
    std::vector<PlaneRange> columnRanges;
    for (std::size_t a = first; a < last; ++a)
      for (Family family : kFamilies)
        FillArrayFamily(grid, family, staged[a].data(), entries[family][a], *ranges[a], time,
                        columnRanges);
  });
  for (Family family : kFamilies)
    for (int p = 0; p < PlaneCount(grid, family) && planeBuilt; ++p) planeBuilt();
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
  std::vector<std::span<const double>> staged;
  std::vector<const PlaneRanges*> ranges;
  std::vector<const char*> names;
  for (const PlaneQuantity& quantity : quantities) {
    if (!Staged(grid, quantity.staged)) continue;
    staged.push_back(quantity.staged);
    ranges.push_back(&quantity.ranges);
    names.push_back(quantity.name);
  }
  const auto entry = [&data, &names, &grid](Family family, std::size_t a, int p) {
    const std::pair<int, int> size = PlaneSize(grid, family);
    return PlaneEntry(data, PlaneName(names[a], family, p), p, size.first, size.second);
  };
  FillFamilies(grid, staged, ranges, time, entry, planeBuilt);
}

void BuildPlaneFields(CDataSet& data, const PlaneGrid& grid, const char* name,
                      std::span<const std::span<const double>> classes, const PlaneRanges& ranges,
                      double time, const PlaneBuilt& planeBuilt) {
  if (grid.levels < 1 || classes.empty()) return;
  for (std::span<const double> staged : classes)
    if (!Staged(grid, staged)) return;
  const int components = static_cast<int>(classes.size());
  const std::vector<const PlaneRanges*> shared(classes.size(), &ranges);
  // The field of each plane is made (or kept) once, before its components are filled.
  std::array<std::vector<CField*>, 3> fields;
  for (Family family : {kIJ, kKI, kJK}) {
    const std::pair<int, int> size = PlaneSize(grid, family);
    for (int p = 0; p < PlaneCount(grid, family); ++p)
      fields[family].push_back(
          PlaneField(data, PlaneName(name, family, p), p, components, size.first, size.second));
  }
  const auto entry = [&fields](Family family, std::size_t c, int p) -> CVariable* {
    CField* field = fields[family][static_cast<std::size_t>(p)];
    return field ? field->GetComponent(static_cast<int>(c)) : nullptr;
  };
  FillFamilies(grid, classes, shared, time, entry, planeBuilt);
}

void CopyLevelElevations(CDataSet& data, const PlaneGrid& grid) {
  const std::vector<const CVariable*> levels = PeekLevelVariables(data, grid.levels);
  const std::size_t columns = grid.Columns();
  std::vector<const double*> from;
  for (const CVariable* level : levels) {
    if (!level || level->GetValues().size() < columns) return;
    from.push_back(level->GetValues().data());
  }
  // Each plane is written in place straight from the I-J elevations.
  const auto entries = [&](Family family) {
    const auto [first, second] = PlaneSize(grid, family);
    const std::size_t size = static_cast<std::size_t>(first) * static_cast<std::size_t>(second);
    std::vector<CVariable*> found;
    for (int p = 0; p < PlaneCount(grid, family); ++p) {
      CVariable* entry = data.PeekVariable(PlaneName("Initial Bed Elevation", family, p));
      found.push_back(entry && size > 0 && entry->GetValues().size() == size ? entry : nullptr);
    }
    return found;
  };
  const std::size_t count = from.size();
  const std::size_t ni = static_cast<std::size_t>(grid.ni);
  const std::size_t nj = static_cast<std::size_t>(grid.nj);
  const std::vector<CVariable*> rows = entries(kKI);
  for (std::size_t j = 0; j < rows.size(); ++j) {
    if (!rows[j]) continue;
    double* to = rows[j]->ValuesInPlace().data();
    for (std::size_t k = 0; k < count; ++k)
      for (std::size_t i = 0; i < ni; ++i) to[i * count + k] = from[k][j * ni + i];
    rows[j]->RecomputeRanges();
  }
  // A few planes at a time, whose columns lie side by side in each level's row.
  const std::vector<CVariable*> cuts = entries(kJK);
  constexpr std::size_t kBlock = 8;
  std::array<double*, kBlock> to{};
  for (std::size_t first = 0; first < cuts.size(); first += kBlock) {
    const std::size_t last = std::min(cuts.size(), first + kBlock);
    for (std::size_t i = first; i < last; ++i)
      to[i - first] = cuts[i] ? cuts[i]->ValuesInPlace().data() : nullptr;
    for (std::size_t j = 0; j < nj; ++j)
      for (std::size_t k = 0; k < count; ++k)
        for (std::size_t i = first; i < last; ++i)
          if (to[i - first]) to[i - first][j * count + k] = from[k][j * ni + i];
    for (std::size_t i = first; i < last; ++i)
      if (cuts[i]) cuts[i]->RecomputeRanges();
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
