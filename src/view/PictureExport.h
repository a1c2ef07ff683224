#pragma once
// The view saved as pictures: File > Export As > Bitmap, the bitmap every frame export saves,
// and a frame's geo-referenced TIFF with its world file. The picture is the one last drawn,
// read from the window's buffer; the world file places it by the view's extent and the
// project's map transform.

#include <string>

class CCommandRouter;
struct CViewContext;

class CPictureExport {
 public:
  static constexpr const char* kSaveErrorCaption = "QOVA_GUI-File Save Error";

  explicit CPictureExport(CViewContext& context);

  // File > Export As > Bitmap; its rule (data loaded) is the view's shared one.
  void Register(CCommandRouter& router);
  void OnFileExportAsBitmap();

  // The picture last drawn into the bitmap file `path`, replacing an older one. False, after
  // its message, when there was no memory for the picture or the file could not be written.
  bool SaveViewAsBitmap(const std::string& path);
  // The frame bitmap as a TIFF, and the world file of the view's current extent; false when
  // either was not written (nothing is shown).
  bool ExportGeoTiffFrame(const std::string& bmpPath, const std::string& tifPath,
                          const std::string& tfwPath);

 private:
  CViewContext& m_context;
};
