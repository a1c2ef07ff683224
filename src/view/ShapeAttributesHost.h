#pragma once
// The attribute table of one shapefile layer, opened at a record: what "Shape > Attributes..."
// and the select tool's shape pick ask for. The shape commands implement it.

class IShapeAttributesHost {
 public:
  virtual ~IShapeAttributesHost() = default;
  // `layer` indexes the settings' shapefile names; `position` is the 1-based record shown as
  // selected (0 for none). Nothing for a layer that is not listed or a file that cannot be
  // opened (the selected record is then -1).
  virtual void OpenAttributesTable(int layer, int position) = 0;
};
