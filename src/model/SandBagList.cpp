#include "model/SandBagList.h"

#include <algorithm>
#include <climits>

#include "io/LineReader.h"
#include "io/Paths.h"
#include "io/TextWriter.h"
#include "model/GlobalSettings.h"
#include "model/PointInPolygon.h"
#include "platform/Platform.h"

namespace {

// The map transform of the global settings (identity without settings).
struct MapTransform {
  double a = 1.0, b = 0.0, x0 = 0.0, y0 = 0.0;

  MapTransform() {
    if (!g_pGlobalSettings) return;
    a = g_pGlobalSettings->geoCos;
    b = g_pGlobalSettings->geoSin;
    x0 = g_pGlobalSettings->geoX0;
    y0 = g_pGlobalSettings->geoY0;
  }
  void ToMap(double x, double y, double& mapX, double& mapY) const {
    mapX = x * a - y * b + x0;
    mapY = x * b + y * a + y0;
  }
  void ToModel(double mapX, double mapY, double& x, double& y) const {
    const double norm = a * a + b * b;
    x = (a * (mapX - x0) + b * (mapY - y0)) / norm;
    y = (a * (mapY - y0) - b * (mapX - x0)) / norm;
  }
};

void WriteRecord(CTextWriter& out, const SandBagRecord& r, const MapTransform& map) {
  out.Int(r.inventoryIndex).EndLine();
  out.Int(r.shape).Tab().Int(r.angle).Tab().Fixed8(r.spare).EndLine();
  out.Fixed8(r.width).Tab().Fixed8(r.length).Tab().Fixed8(r.height).EndLine();
  out.Fixed8(r.density).EndLine();
  out.Fixed8(r.elevation).EndLine();
  double mapX = 0.0, mapY = 0.0;
  for (int c = 0; c < 4; ++c) {
    map.ToMap(r.outlineX[c], r.outlineY[c], mapX, mapY);
    out.Fixed8(mapX).Tab().Fixed8(mapY).EndLine();
  }
  for (int value : {r.countI, r.countJ, r.layers, r.blockStart}) out.Int(value).Tab();
  out.EndLine();
  for (int c = 0; c < 4; ++c) {
    map.ToMap(r.topX[c], r.topY[c], mapX, mapY);
    out.Fixed8(mapX).Tab().Fixed8(mapY).Tab().Fixed8(r.topZ[c]).EndLine();
  }
}

bool ReadRecord(CLineReader& in, SandBagRecord& r, const MapTransform& map) {
  bool ok = in.ReadInt(r.inventoryIndex) && in.ReadInt(r.shape) && in.ReadInt(r.angle) &&
            in.ReadDouble(r.spare) && in.ReadDouble(r.width) && in.ReadDouble(r.length) &&
            in.ReadDouble(r.height) && in.ReadDouble(r.density) && in.ReadDouble(r.elevation);
  double mapX = 0.0, mapY = 0.0;
  for (int c = 0; ok && c < 4; ++c) {
    ok = in.ReadDouble(mapX) && in.ReadDouble(mapY);
    map.ToModel(mapX, mapY, r.outlineX[c], r.outlineY[c]);
  }
  ok = ok && in.ReadInt(r.countI) && in.ReadInt(r.countJ) && in.ReadInt(r.layers) &&
       in.ReadInt(r.blockStart);
  for (int c = 0; ok && c < 4; ++c) {
    ok = in.ReadDouble(mapX) && in.ReadDouble(mapY) && in.ReadDouble(r.topZ[c]);
    map.ToModel(mapX, mapY, r.topX[c], r.topY[c]);
  }
  return ok;
}

// The records are gathered one by one, so a count far beyond what the file holds costs
// nothing before the file runs out.
bool ReadRecords(CLineReader& in, std::vector<SandBagRecord>& records) {
  int count = 0;
  if (!in.ReadInt(count) || count < 0) return false;
  const MapTransform map;
  SandBagRecord fresh;
  fresh.active = 1;
  for (int n = 0; n < count; ++n) {
    records.push_back(fresh);
    if (!ReadRecord(in, records.back(), map)) return false;
  }
  return true;
}

std::string FileKind(const std::string& path) {
  std::string name;
  SplitPath(path, name, 1);
  const std::size_t dot = name.rfind('.');
  return dot == std::string::npos ? "sand bag" : name.substr(dot);
}

}  // namespace

SandBagRecord* CSandBagList::GetAt(int index) {
  return index >= 0 && index < GetCount() ? &m_records[index] : nullptr;
}

void CSandBagList::AddEmpty() { m_records.emplace_back(); }

void CSandBagList::AddEmptyRecords(const int& n) {
  SandBagRecord fresh;
  fresh.active = 1;
  if (n > 0) m_records.insert(m_records.end(), n, fresh);
}

void CSandBagList::RemoveRange(int first, int n) {
  m_records.erase(m_records.begin() + first, m_records.begin() + first + n);
  // Saturated: a file may hold any int here.
  for (auto it = m_records.begin() + first; it != m_records.end(); ++it)
    it->blockStart = static_cast<int>(std::max<long long>(INT_MIN, 1LL * it->blockStart - n));
}

namespace {

// The recorded size of a bag's block, capped above the list's length so the product of three
// numbers from a file cannot overflow; 0 when a count is not positive.
long long BlockSize(const SandBagRecord& r, int listLength) {
  if (r.countI < 1 || r.countJ < 1 || r.layers < 1) return 0;
  const long long across = std::min<long long>(1LL * r.countI * r.countJ, listLength + 1LL);
  return across * r.layers;
}

}  // namespace

void CSandBagList::RemoveAt(const int& index) {
  if (index < 0 || index >= GetCount()) return;
  RemoveRange(index, 1);
}

int CSandBagList::HitTest(const double& x, const double& y, const int& useTop) const {
  for (int n = 0; n < GetCount(); ++n) {
    const SandBagRecord& r = m_records[n];
    const bool hit = useTop ? IsPointInPolygon(4, x, y, r.topX, r.topY)
                            : IsPointInPolygon(4, x, y, r.outlineX, r.outlineY);
    if (hit) return n;
  }
  return -1;
}

int CSandBagList::DeleteBlockAt(const double& x, const double& y) {
  const int hit = HitTest(x, y, 0);
  if (hit < 0) return 0;
  const SandBagRecord& r = m_records[hit];
  const long long first = r.blockStart;
  const long long size = BlockSize(r, GetCount());
  if (first <= hit && hit < first + size) {
    const long long last = std::min<long long>(first + size, GetCount());
    RemoveRange(static_cast<int>(first), static_cast<int>(last - first));
  } else {
    RemoveRange(hit, 1);
  }
  return 1;
}

int CSandBagList::LoadFromFile(const std::string& path) {
  CLineReader in(path);
  if (!in.IsOpen()) return 0;
  std::vector<SandBagRecord> records;
  if (!ReadRecords(in, records)) {
    ShowError("Fail to load " + FileKind(path) + " file !", "QOVA_GUI-File Error");
    return 0;
  }
  m_records = std::move(records);
  return 1;
}

int CSandBagList::SaveToFile(const std::string& path) const {
  CTextWriter out(path);
  if (!out.IsOpen()) return 0;
  out.Int(GetCount()).EndLine();
  const MapTransform map;
  for (const SandBagRecord& r : m_records) WriteRecord(out, r, map);
  return out.Close() ? 1 : 0;
}
