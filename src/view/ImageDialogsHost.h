#pragma once
// What the background image's commands ask of the window: the bitmap put into the image's
// texture with the drawing context current and the three modal image dialogs. The view
// forwards to its image window; tests give a recording host.

#include <string>

class CBackgroundImage;
class CMapBackgroundImageValues;
class CTransformImageCoordinatesValues;
class CTransformationSettingsValues;

class IImageDialogsHost {
 public:
  virtual ~IImageDialogsHost() = default;
  // CBackgroundImage::LoadBitmapFile into the view's image texture: 1 when loaded (the image is
  // shown and spans its pixels), 0 after the image's own message (the image hidden).
  virtual int LoadBitmap(CBackgroundImage& image, const std::string& path) = 0;
  // "Transformation settings"; true after OK (the values then hold the new steps).
  virtual bool RunTransformationSettings(CTransformationSettingsValues& values) = 0;
  // "Transform Image Coordinates"; true after OK.
  virtual bool RunTransformImageCoordinates(CTransformImageCoordinatesValues& values) = 0;
  // "Mapping Background Image"; true after OK.
  virtual bool RunMapBackgroundImage(CMapBackgroundImageValues& values) = 0;
};
