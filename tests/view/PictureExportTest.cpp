// The view's pictures as files: Export As > Bitmap with its dialog, the failures it tells, and a
// frame's TIFF with a world file placed by a rotated map transform and a far coordinate origin,
// so that every term of the placement shows.

#include "view/PictureExport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "MessageExpectations.h"
#include "PictureSurface.h"
#include "TempFolder.h"
#include "TestPlatform.h"
#include "export/ViewBitmap.h"
#include "model/GlobalSettings.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ViewContext.h"

namespace {

class PictureExportTest : public testing::Test {
 protected:
  PictureExportTest() {
    surface.width = 7;
    surface.height = 5;
    context.settings = &settings;
    context.surface = &surface;
    pictures.Register(router);
  }

  // The expected bytes come from running the same surface through EncodeViewBitmap, so a
  // comparison with them checks that the command saves the encoder's output unchanged, not that
  // the encoding itself is right.
  std::string Expected() {
    BitmapImage picture;
    surface.ReadPicture(picture);
    const std::vector<std::uint8_t> bytes = EncodeViewBitmap(picture);
    return std::string(bytes.begin(), bytes.end());
  }

  CTempFolder folder;
  CTestPlatform platform;
  CGlobalSettings settings;
  CPictureSurface surface;
  // Members are initialised in the order they are declared, so the context has to stay above the
  // pictures object that is built from it.
  CViewContext context;
  CPictureExport pictures{context};
  CCommandRouter router;
};

TEST_F(PictureExportTest, ExportAsBitmapAsksForTheFileAndSavesThePictureWithoutDrawing) {
  const std::string path = folder.File("view.BMP");
  platform.QueueFileName(path);
  ASSERT_TRUE(router.Execute(kFileExportAsBitmap));
  ASSERT_EQ(platform.FileDialogs().size(), 1u);
  const FileDialogRecord& dialog = platform.FileDialogs()[0];
  EXPECT_TRUE(dialog.save);
  EXPECT_EQ(dialog.request.title, "Export Image As BMP File");
  EXPECT_EQ(dialog.request.filter, "DIB Files (*.BMP)|*.BMP||");
  EXPECT_EQ(dialog.request.defaultName, "*.BMP");
  EXPECT_EQ(dialog.request.defaultExtension, "BMP");
  EXPECT_EQ(surface.redraws, 0);
  EXPECT_EQ(CTempFolder::Read(path), Expected());
  EXPECT_EQ(platform.WaitCursorDepth(), 0);
}

TEST_F(PictureExportTest, CancellingTheDialogWritesNothing) {
  platform.QueueFileName(std::nullopt);
  router.Execute(kFileExportAsBitmap);
  // No picture read means the command gives up as soon as the dialog returns no name, before it
  // touches the surface.
  EXPECT_EQ(surface.pictureReads, 0);
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST_F(PictureExportTest, APictureWithoutMemoryOrAFileThatCannotBeWrittenIsToldAndWritesNothing) {
  // The older file stands at the very path of the first save, so a failure that had already opened
  // or cut the target would show in its contents.
  const std::string path = folder.Write("view.BMP", "older picture");
  surface.outOfMemory = true;
  platform.ExpectNotice();
  EXPECT_FALSE(pictures.SaveViewAsBitmap(path));
  ExpectMessage(platform, 0, "memory cannot be gained", "QOVA_GUI-File Save Error");

  // Memory is given back so that the second failure can come only from the folder that does not
  // exist.
  surface.outOfMemory = false;
  platform.ExpectNotice();
  EXPECT_FALSE(pictures.SaveViewAsBitmap(folder.File("missing/view.BMP")));
  ExpectMessage(platform, 1, "Cannot open file to save bitmap!", "QOVA_GUI-File Save Error");
  EXPECT_EQ(CTempFolder::Read(path), "older picture");
  // One entry means that neither a partial file nor the missing folder was created.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST_F(PictureExportTest, AFramesWorldFilePlacesThePictureByTheMapTransformAndTheOrigin) {
  surface.width = 640;
  surface.height = 480;  // window (0, 0) is world (-5, 230), (640, 480) world (315, -10)
  settings.originX = 1000.0;
  settings.originY = 2000.0;
  // 0.96 and 0.28 make an exact rotation, as their squares add up to 1. The first corner with the
  // origin added is (995, 2230), so x = 0.96 * 995 - 0.28 * 2230 + 500 = 830.8 and y = 0.28 * 995
  // + 0.96 * 2230 - 300 = 2119.4.
  settings.geoCos = 0.96;
  settings.geoSin = 0.28;
  settings.geoX0 = 500.0;
  settings.geoY0 = -300.0;
  const std::string bmp = folder.File("frame.BMP");
  // The bitmap must be on disk first, since the frame export makes the TIFF from it.
  ASSERT_TRUE(pictures.SaveViewAsBitmap(bmp));
  // The world file's last two numbers are the centre of the first pixel, half a pixel in from the
  // corner: 830.8 + 0.2925 = 831.0925 and 2119.4 - 0.14667 = 2119.25333.
  EXPECT_TRUE(pictures.ExportGeoTiffFrame(bmp, folder.File("movie-0012.tif"),
                                          folder.File("movie-0012.tfw")));
  // Map corners (830.8, 2119.4) and (1205.2, 1978.6): pixels 0.585 wide, 0.29333 high.
  EXPECT_EQ(CTempFolder::Read(folder.File("movie-0012.tfw")),
            "\t0.58500000\r\n\t0.00000000\r\n\t0.00000000\r\n\t-0.29333333\r\n"
            "\t831.09250000\r\n\t2119.25333333\r\n");
  EXPECT_TRUE(std::filesystem::file_size(folder.File("movie-0012.tif")) > 0);
}

TEST_F(PictureExportTest, AFrameThatIsNoBitmapStillGetsItsWorldFileButNoTiff) {
  const std::string bmp = folder.Write("frame.BMP", "no bitmap");
  // A false result does not mean that nothing was written: the placement needs only the view and
  // the settings, so the world file is there even when the bitmap cannot be read.
  EXPECT_FALSE(pictures.ExportGeoTiffFrame(bmp, folder.File("f.tif"), folder.File("f.tfw")));
  EXPECT_FALSE(std::filesystem::exists(folder.File("f.tif")));
  EXPECT_TRUE(std::filesystem::exists(folder.File("f.tfw")));
}

}  // namespace
