#pragma once
// One opened shapefile: the ".shp"/".shx" pair and the ".dbf" attribute table, read through
// shapelib. Open reads every record into a CShapeObject, converted from the file's map
// coordinates into the model's local frame; the attribute reads give the table's texts as UTF-8
// whatever code page the ".dbf" declares.
//
// Whoever opens a shapefile closes it (CloseHandles) before deleting it, as the attribute table
// reads the ".dbf" for as long as it is shown; a handle still open when the object goes is
// closed then, so no path through the program leaves a file open.

#include <shapefil.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "io/CodePages.h"
#include "model/MapTransform.h"
#include "model/ShapeObject.h"

enum class ShapeFieldKind { Text, Integer, Double, Logical, Invalid };

struct ShapeField {
  std::string name;  // at most 11 characters, trailing blanks removed
  ShapeFieldKind kind = ShapeFieldKind::Invalid;
  char nativeType = 0;  // the type letter of the ".dbf" header: 'C', 'N', 'F', 'L', 'D'...
  int width = 0;
  int decimals = 0;
  // "N" and "F" fields; an "N" field with decimals holds fractions.
  bool IsNumeric() const { return nativeType == 'N' || nativeType == 'F'; }
  bool IsWholeNumber() const { return nativeType == 'N' && decimals == 0; }
};

class CShapeFile {
 public:
  CShapeFile();
  virtual ~CShapeFile();
  CShapeFile(const CShapeFile&) = delete;
  CShapeFile& operator=(const CShapeFile&) = delete;

  // Opens the shapefile named by `path` (any extension is dropped; ".shp" is tried before
  // ".SHP", ".dbf" before ".DBF") and reads its records converted into the frame of the
  // settings' map transform. 1 on success; 0 when the pair or the ".dbf" cannot be opened,
  // with nothing read and nothing left open. A record shapelib cannot read becomes an empty
  // shape, so shape k stays record k.
  int Open(const std::string& path);
  int Open(const std::string& path, const MapTransform& toLocal);
  // The same, with the shapes appended to `destination` (untouched when the open fails) in
  // place of this file's own array, so that a layer joins its project without being moved.
  int Open(const std::string& path, const MapTransform& toLocal,
           std::vector<CShapeObject>& destination);
  // SHPClose, then DBFClose, of whatever is still open.
  void CloseHandles();
  bool IsOpen() const { return m_shp != nullptr && m_dbf != nullptr; }

  SHPHandle GetSHPHandle() const { return m_shp.get(); }
  DBFHandle GetDBFHandle() const { return m_dbf.get(); }

  // The shapes read, in record order.
  std::vector<CShapeObject>& Shapes() { return m_shapes; }
  const std::vector<CShapeObject>& Shapes() const { return m_shapes; }
  int GetShapeCount() const { return static_cast<int>(m_shapes.size()); }
  int GetFileShapeType() const { return m_fileShapeType; }
  // The file's bounds, corner by corner in the local frame: xmin, ymin, xmax, ymax.
  const std::array<double, 4>& LocalBounds() const { return m_localBounds; }

  // The map transform in force when the shapes were converted (the identity before Open).
  const MapTransform& Frame() const { return m_frame; }
  void SetFrame(const MapTransform& frame) { m_frame = frame; }

  // Map coordinates into the local frame of the settings' transform, and local coordinates
  // back to the map through this file's own frame.
  static double ToLocalX(double mapX, double mapY);
  static double ToLocalY(double mapX, double mapY);
  double ToWorldX(double x, double y) const;
  double ToWorldY(double x, double y) const;

  // --- The attribute table (nothing, 0 or empty while the ".dbf" is not open).
  int FieldCount() const;
  int RecordCount() const;
  ShapeField Field(int field) const;
  SingleByteCodePage CodePage() const { return m_codePage; }
  // The value as the file holds it, blanks at both ends removed, in the file's code page; valid
  // until the next read of the table.
  std::string_view ReadRaw(int record, int field) const;
  // The value as the file holds it, blanks at both ends removed, in UTF-8.
  std::string ReadText(int record, int field) const;
  // A numeric value: whole numbers in 64 bits, fractions as doubles; nothing for a null or
  // unreadable value or a field that is not numeric.
  std::optional<std::int64_t> ReadWholeNumber(int record, int field) const;
  std::optional<double> ReadNumber(int record, int field) const;

 private:
  struct ShpCloser {
    void operator()(SHPInfo* handle) const;
  };
  struct DbfCloser {
    void operator()(DBFInfo* handle) const;
  };

  void ReadShapes(const MapTransform& toLocal, std::vector<CShapeObject>& destination);
  void Fill(const SHPObject& source, CShapeObject& shape, const MapTransform& toLocal) const;

  std::unique_ptr<SHPInfo, ShpCloser> m_shp;
  std::unique_ptr<DBFInfo, DbfCloser> m_dbf;
  std::vector<CShapeObject> m_shapes;
  int m_fileShapeType = 0;
  std::array<double, 4> m_localBounds{};
  MapTransform m_frame;
  SingleByteCodePage m_codePage = SingleByteCodePage::Windows1252;
};

// An attribute's text as a number: the leading digits with an optional sign, blanks around them
// allowed (an "N" field is right-aligned); nothing for a blank or unreadable value.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text);
std::optional<double> ParseNumber(std::string_view text);

// The code page a ".dbf" declares (a ".cpg" beside it or its language byte): "UTF-8" is UTF-8;
// "LDID/87", Windows-1252 or none is Windows-1252; anything else is taken as Latin-1.
SingleByteCodePage ShapeCodePage(const char* declared);

// An empty shapefile set at `path` (extension dropped): ".shp"/".shx" of the type with no
// record, and a ".dbf" with the one field "ID" (N, 10, 0) and the code page "LDID/87".
// 1 when all three were written.
int CreateEmptyShapeFile(const std::string& path, int shapeType);

// The "Save Shape File" dialog, then the empty set at the chosen path; a set that cannot be
// written is reported. 1 when written, 0 when cancelled or failed.
int SaveEmptyShapeFile(int shapeType);
