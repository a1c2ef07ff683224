/*
 * Reads a shapefile pair into shape objects and serves its attribute table, and also creates empty
 * shapefile sets. Opening checks the header, opens both handles through shapelib, then copies each
 * record out and converts it into the local frame. The handles stay open afterwards because the
 * attribute reads go to the table on demand, while the shapes no longer need them. The code page
 * and the frame kept by the last successful open shape later results: texts are converted with the
 * one, and local coordinates return to the map through the other.
 */
#include "formats/ShapeFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "io/Paths.h"
#include "model/GlobalSettings.h"
#include "platform/Platform.h"

namespace {

// The path without an extension on its file name: shapelib adds the extensions itself.
std::string BasePath(const std::string& path) {
  // Only a dot after the last slash starts an extension: "runs.v2/bed.shp" gives "runs.v2/bed",
  // while "runs.v2/bed" comes back whole although it holds a dot.
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t dot = path.find_last_of('.');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return path;
  return path.substr(0, dot);
}

// The result is a view into the caller's text, so it lasts no longer than that text. NUL counts as
// a blank here, along with space and tab.
std::string_view Trimmed(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\0'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// shapelib takes any ".shp" it can open: a header without the file code 9994 (big-endian) and
// the version 1000 (little-endian) is no shapefile's, whatever follows it.
bool HasShapefileHeader(const std::string& base) {
  // The first of the two names that opens decides the answer; the other is not tried after a bad
  // header.
  for (const char* extension : {".shp", ".SHP"}) {
    std::FILE* file = std::fopen((base + extension).c_str(), "rb");
    if (!file) continue;
    unsigned char header[32] = {};
    const bool read = std::fread(header, 1, sizeof header, file) == sizeof header;
    std::fclose(file);
    // The file code is 0x270A = 9994 in bytes 0 to 3, high byte first; the version is 0x03E8 =
    // 1000 in bytes 28 to 31, low byte first. A file shorter than 32 bytes fails on the read
    // count.
    return read && header[0] == 0 && header[1] == 0 && header[2] == 0x27 && header[3] == 0x0A &&
           header[28] == 0xE8 && header[29] == 0x03 && header[30] == 0 && header[31] == 0;
  }
  return false;
}

// The comparison is exact, so a transform that is only nearly the identity still counts as a
// conversion.
bool IsIdentity(const MapTransform& t) {
  return t.cosine == 1.0 && t.sine == 0.0 && t.x0 == 0.0 && t.y0 == 0.0;
}

// Takes a point from one frame to another by way of map coordinates, in place. The map pair is
// held apart because both results depend on both inputs once there is a rotation.
void ConvertCorner(double& x, double& y, const MapTransform& frame, const MapTransform& toLocal) {
  double mapX = 0.0, mapY = 0.0;
  frame.ToMap(x, y, mapX, mapY);
  toLocal.ToModel(mapX, mapY, x, y);
}

}  // namespace

void CShapeFile::ShpCloser::operator()(SHPInfo* handle) const { SHPClose(handle); }

void CShapeFile::DbfCloser::operator()(DBFInfo* handle) const { DBFClose(handle); }

CShapeFile::CShapeFile() = default;

// Closing explicitly keeps the order ".shp" before ".dbf"; left to themselves, the members would
// be destroyed in reverse order of declaration.
CShapeFile::~CShapeFile() { CloseHandles(); }

void CShapeFile::CloseHandles() {
  m_shp.reset();
  m_dbf.reset();
}

int CShapeFile::Open(const std::string& path) {
  return Open(path, MapTransform::Of(g_pGlobalSettings));
}

int CShapeFile::Open(const std::string& path, const MapTransform& toLocal) {
  // Cleared before the attempt, so a failed open leaves no shapes of the previous file behind.
  m_shapes.clear();
  return Open(path, toLocal, m_shapes);
}

int CShapeFile::Open(const std::string& path, const MapTransform& toLocal,
                     std::vector<CShapeObject>& destination) {
  // Handles of an earlier open go first, so one object holds at most one pair, and a failure below
  // leaves it closed.
  CloseHandles();
  const std::string base = BasePath(path);
  if (!HasShapefileHeader(base)) return 0;
  m_shp.reset(SHPOpen(base.c_str(), "rb"));
  if (!m_shp) return 0;
  m_dbf.reset(DBFOpen(base.c_str(), "rb"));
  if (!m_dbf) {
    // A ".shp" without its table counts as a failed open, so the handle already obtained is given
    // up too.
    CloseHandles();
    return 0;
  }
  NoteFileOpened(base + ".shp");
  // shapelib gives a null pointer when the table declares no code page; ShapeCodePage turns that
  // into Windows-1252.
  m_codePage = ShapeCodePage(DBFGetCodePage(m_dbf.get()));
  ReadShapes(toLocal, destination);
  // Set only after the records are read, because Fill takes the incoming coordinates to lie in
  // m_frame. Set earlier, the way to the map and back would cancel out and the shapes would keep
  // their map coordinates.
  m_frame = toLocal;
  return 1;
}

void CShapeFile::ReadShapes(const MapTransform& toLocal, std::vector<CShapeObject>& destination) {
  int entities = 0;
  double lower[4] = {}, upper[4] = {};
  SHPGetInfo(m_shp.get(), &entities, &m_fileShapeType, lower, upper);
  m_localBounds = {lower[0], lower[1], upper[0], upper[1]};
  // The layer's bounds are its corners' images (a rotation turns the box, not its extremes).
  toLocal.ToModel(lower[0], lower[1], m_localBounds[0], m_localBounds[1]);
  toLocal.ToModel(upper[0], upper[1], m_localBounds[2], m_localBounds[3]);
  // Room is made for the shapes already in the destination plus the new ones, as the records are
  // appended.
  destination.reserve(destination.size() + std::max(entities, 0));
  // Each record is copied out before the next is read, so shapelib may read them all into one
  // buffer of its own.
  SHPSetFastModeReadObject(m_shp.get(), 1);
  for (int i = 0; i < entities; ++i) {
    // The shape is added before the read, so a record that fails still takes up its position and
    // later indices do not shift.
    CShapeObject& shape = destination.emplace_back();
    SHPObject* object = SHPReadObject(m_shp.get(), i);
    if (!object) {
      shape.shapeId = i;  // an empty shape keeps its record's place
      continue;
    }
    Fill(*object, shape, toLocal);
    // In fast mode this hands the shared buffer back to shapelib, which refuses the next read
    // while the object is still held.
    SHPDestroyObject(object);
  }
}

void CShapeFile::Fill(const SHPObject& source, CShapeObject& shape,
                      const MapTransform& toLocal) const {
  shape.shapeType = source.nSHPType;
  shape.shapeId = source.nShapeId;
  // A record without parts, such as a point, keeps its part arrays empty. Missing part types are
  // filled with 0, so starts and types have equal length.
  if (source.nParts > 0) {
    shape.partCount = source.nParts;
    shape.partStarts.assign(source.panPartStart, source.panPartStart + source.nParts);
    if (source.panPartType)
      shape.partTypes.assign(source.panPartType, source.panPartType + source.nParts);
    else
      shape.partTypes.assign(source.nParts, 0);
  }
  const int n = source.nVertices;
  // The four coordinate arrays get one entry per vertex, with 0 where the record has no z or m, so
  // one index serves them all.
  if (n > 0) {
    shape.vertexCount = n;
    shape.x.assign(source.padfX, source.padfX + n);
    shape.y.assign(source.padfY, source.padfY + n);
    if (source.padfZ)
      shape.z.assign(source.padfZ, source.padfZ + n);
    else
      shape.z.assign(n, 0.0);
    if (source.padfM)
      shape.m.assign(source.padfM, source.padfM + n);
    else
      shape.m.assign(n, 0.0);
    // Map coordinates read under the identity need no conversion.
    if (!IsIdentity(m_frame) || !IsIdentity(toLocal))
      for (int j = 0; j < n; ++j) ConvertCorner(shape.x[j], shape.y[j], m_frame, toLocal);
  }
  shape.bounds = {source.dfXMin, source.dfYMin, source.dfZMin, source.dfMMin,
                  source.dfXMax, source.dfYMax, source.dfZMax, source.dfMMax};
  // Indices 0 and 1 are the x and y minima, 4 and 5 the maxima; z and m are not converted. Under a
  // rotation the first converted corner need not hold the smaller values.
  ConvertCorner(shape.bounds[0], shape.bounds[1], m_frame, toLocal);
  ConvertCorner(shape.bounds[4], shape.bounds[5], m_frame, toLocal);
}

// Uses the settings' transform at the time of the call, whereas ToWorldX uses the frame stored in
// this object; the two undo each other only while those agree.
double CShapeFile::ToLocalX(double mapX, double mapY) {
  double x = 0.0, y = 0.0;
  MapTransform::Of(g_pGlobalSettings).ToModel(mapX, mapY, x, y);
  return x;
}

double CShapeFile::ToLocalY(double mapX, double mapY) {
  double x = 0.0, y = 0.0;
  MapTransform::Of(g_pGlobalSettings).ToModel(mapX, mapY, x, y);
  return y;
}

double CShapeFile::ToWorldX(double x, double y) const {
  double mapX = 0.0, mapY = 0.0;
  m_frame.ToMap(x, y, mapX, mapY);
  return mapX;
}

double CShapeFile::ToWorldY(double x, double y) const {
  double mapX = 0.0, mapY = 0.0;
  m_frame.ToMap(x, y, mapX, mapY);
  return mapY;
}

int CShapeFile::FieldCount() const { return m_dbf ? DBFGetFieldCount(m_dbf.get()) : 0; }

int CShapeFile::RecordCount() const { return m_dbf ? DBFGetRecordCount(m_dbf.get()) : 0; }

ShapeField CShapeFile::Field(int field) const {
  ShapeField info;
  if (!m_dbf || field < 0 || field >= FieldCount()) return info;
  char name[XBASE_FLDNAME_LEN_READ + 1] = {};
  int width = 0, decimals = 0;
  const DBFFieldType type = DBFGetFieldInfo(m_dbf.get(), field, name, &width, &decimals);
  // Converted with the table's code page, like the values, so names and texts both come out in
  // UTF-8.
  info.name = ToUtf8(Trimmed(name), m_codePage);
  info.width = width;
  info.decimals = decimals;
  info.nativeType = static_cast<char>(DBFGetNativeFieldType(m_dbf.get(), field));
  switch (type) {
    case FTString:
      info.kind = ShapeFieldKind::Text;
      break;
    case FTInteger:
      info.kind = ShapeFieldKind::Integer;
      break;
    case FTDouble:
      info.kind = ShapeFieldKind::Double;
      break;
    case FTLogical:
      info.kind = ShapeFieldKind::Logical;
      break;
    default:
      info.kind = ShapeFieldKind::Text;  // dates and the rest show as the text they hold
      break;
  }
  return info;
}

// Indices out of range, a closed table and a null value give an empty view, which the number
// parsers turn into no value.
std::string_view CShapeFile::ReadRaw(int record, int field) const {
  if (!m_dbf || record < 0 || record >= RecordCount() || field < 0 || field >= FieldCount())
    return {};
  const char* value = DBFReadStringAttribute(m_dbf.get(), record, field);
  return value ? Trimmed(value) : std::string_view();
}

std::string CShapeFile::ReadText(int record, int field) const {
  return ToUtf8(ReadRaw(record, field), m_codePage);
}

std::optional<std::int64_t> CShapeFile::ReadWholeNumber(int record, int field) const {
  return ParseWholeNumber(ReadRaw(record, field));
}

std::optional<double> CShapeFile::ReadNumber(int record, int field) const {
  return ParseNumber(ReadRaw(record, field));
}

std::optional<std::int64_t> ParseWholeNumber(std::string_view text) {
  text = Trimmed(text);
  // from_chars accepts a leading minus but no plus, so the plus is removed first.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  std::int64_t number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Parsing stops at the first character that does not fit, so "12.5" gives 12. A value beyond 64
  // bits sets the error and gives nothing.
  if (error != std::errc() || end == text.data()) return std::nullopt;
  return number;
}

std::optional<double> ParseNumber(std::string_view text) {
  text = Trimmed(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  double number = 0.0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // from_chars also reads "inf" and "nan" as numbers; the finite check turns those into no value.
  if (error != std::errc() || end == text.data() || !std::isfinite(number)) return std::nullopt;
  return number;
}

SingleByteCodePage ShapeCodePage(const char* declared) {
  if (!declared || !*declared) return SingleByteCodePage::Windows1252;
  std::string name;
  // Blanks are dropped and letters raised before comparing, so "utf-8" matches and "ANSI 1252"
  // becomes "ANSI1252", which contains 1252.
  for (const char* c = declared; *c; ++c)
    if (!std::isspace(static_cast<unsigned char>(*c)))
      name += static_cast<char>(std::toupper(static_cast<unsigned char>(*c)));
  if (name == "UTF-8" || name == "UTF8") return SingleByteCodePage::Utf8;
  if (name == "LDID/87" || name.find("1252") != std::string::npos)
    return SingleByteCodePage::Windows1252;
  return SingleByteCodePage::Latin1;
}

int CreateEmptyShapeFile(const std::string& path, int shapeType) {
  const std::string base = BasePath(path);
  SHPHandle shp = SHPCreate(base.c_str(), shapeType);
  if (!shp) return 0;
  SHPClose(shp);
  DBFHandle dbf = DBFCreateEx(base.c_str(), "LDID/87");
  if (!dbf) return 0;
  // DBFAddField returns the index of the new field, 0 for the first, and -1 on failure, hence the
  // test against 0.
  const bool added = DBFAddField(dbf, "ID", FTInteger, 10, 0) >= 0;
  DBFClose(dbf);
  return added ? 1 : 0;
}

int SaveEmptyShapeFile(int shapeType) {
  FileDialogRequest request;
  request.title = "Save Shape File";
  request.filter = "Shape Files (*.shp)|*.shp||";
  request.defaultExtension = "shp";
  const std::optional<std::string> path = AskSaveFileName(request);
  // A cancelled dialog returns 0 without a message; only a failed write is reported.
  if (!path) return 0;
  if (CreateEmptyShapeFile(*path, shapeType)) return 1;
  ShowMessage(*path + " could not be written.", "QOVA_GUI-File Save Error", MessageButtons::Ok,
              MessageIcon::Exclamation);
  return 0;
}
