/*
 * Turns the picture last drawn into image files and reports failures to the user. The menu handler
 * asks for a file name and passes it to SaveViewAsBitmap, which reads the pixels from the view's
 * surface and writes them. ExportGeoTiffFrame starts from a bitmap already on disk, converts it,
 * and places it on the map from two opposite corners of the window.
 */
#include "view/PictureExport.h"

#include <new>

#include "export/BmpToTiff.h"
#include "export/ViewBitmap.h"
#include "export/WorldFile.h"
#include "formats/BitmapFile.h"
#include "model/GlobalSettings.h"
#include "model/MapTransform.h"
#include "platform/Platform.h"
#include "platform/ProgressBar.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ViewContext.h"

namespace {

void ShowSaveError(const char* text) { ShowError(text, CPictureExport::kSaveErrorCaption); }

}  // namespace

CPictureExport::CPictureExport(CViewContext& context) : m_context(context) {}

void CPictureExport::Register(CCommandRouter& router) {
  router.Register(kFileExportAsBitmap, [this] { OnFileExportAsBitmap(); });
}

void CPictureExport::OnFileExportAsBitmap() {
  FileDialogRequest request;
  request.title = "Export Image As BMP File";
  request.filter = "DIB Files (*.BMP)|*.BMP||";
  request.defaultName = "*.BMP";
  request.defaultExtension = "BMP";
  const std::optional<std::string> chosen = AskSaveFileName(request);
  if (!chosen) return;
  CWaitCursor wait;
  // The result can be dropped because SaveViewAsBitmap has already shown its message when it
  // fails.
  SaveViewAsBitmap(*chosen);
}

bool CPictureExport::SaveViewAsBitmap(const std::string& path) {
  BitmapImage picture;
  bool read = false;
  if (IViewSurface* surface = m_context.surface) {
    try {
      read = surface->ReadPicture(picture);
    } catch (const std::bad_alloc&) {
      read = false;
    }
  }
  // A missing surface, a failed read and an allocation failure all end here with the same message.
  if (!read) {
    ShowSaveError("memory cannot be gained");
    return false;
  }
  if (!WriteViewBitmap(path, picture)) {
    ShowSaveError("Cannot open file to save bitmap!");
    return false;
  }
  return true;
}

bool CPictureExport::ExportGeoTiffFrame(const std::string& bmpPath, const std::string& tifPath,
                                        const std::string& tfwPath) {
  CBmpToTiff conversion;
  // The conversion runs before the surface and settings are checked, so a TIFF may be written even
  // when the method returns false.
  conversion.Convert(bmpPath, tifPath);
  IViewSurface* surface = m_context.surface;
  const CGlobalSettings* settings = m_context.settings;
  if (!surface || !settings) return false;
  WorldFileCorners corners;
  corners.width = surface->ClientWidth();
  corners.height = surface->ClientHeight();
  const MapTransform transform = MapTransform::Of(settings);
  // The surface gives model coordinates less the coordinate origin.
  const auto toMap = [&](int x, int y, double& mapX, double& mapY) {
    double worldX = 0.0, worldY = 0.0;
    surface->ScreenToWorld(x, y, worldX, worldY);
    transform.ToMap(worldX + settings->originX, worldY + settings->originY, mapX, mapY);
  };
  toMap(0, 0, corners.upperLeftX, corners.upperLeftY);
  toMap(corners.width, corners.height, corners.lowerRightX, corners.lowerRightY);
  // The world file comes first in the condition, so it is attempted even when the conversion did
  // not succeed.
  return WriteWorldFile(tfwPath, corners) && conversion.Written();
}
