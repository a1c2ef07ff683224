/*
 * Decodes a built-in bitmap, tells the user when that fails, and copies a good image into a GL
 * texture object. The upload puts the caller's pixel-store settings back but leaves the texture
 * bound.
 */
#include "render/SceneTextures.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include "formats/BitmapFile.h"
#include "platform/Platform.h"
#include "render/BedTexture.h"

namespace {

// The program's own title heads its notices.
void Notify(const std::string& text) { ShowError(text, "QOVA_GUI"); }

}  // namespace

int LoadPatternTexture(int pattern, unsigned int textureName) {
  BitmapRead bitmap;
  // Other patterns decode nothing, so their outcome rests on the status a fresh BitmapRead starts
  // with.
  if (pattern == 0) bitmap = DecodeBitmap(BedTextureBitmap());
  if (bitmap.status == BitmapStatus::Unreadable) {
    Notify("Error: unable to load bitmap file ");
    return 0;
  }
  if (bitmap.status == BitmapStatus::NotTwentyFourBit) {
    Notify("Error: bitmap must be 24 bit");
    return 0;
  }
  UploadBitmapTexture(textureName, bitmap.image, false);
  return 1;
}

void UploadBitmapTexture(unsigned int textureName, const BitmapImage& image, bool mipmaps) {
  glBindTexture(GL_TEXTURE_2D, textureName);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  // GL's default minifying filter expects mipmaps, and a texture without them would count as
  // incomplete, so the filter has to match the upload below.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mipmaps ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
  // Bitmap rows are padded to four bytes, as GL unpacks them by default.
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  // A row length or skip left by other drawing code would make GL read the pixels from the wrong
  // places.
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  if (mipmaps)
    gluBuild2DMipmaps(GL_TEXTURE_2D, 3, image.width, image.height, GL_BGR, GL_UNSIGNED_BYTE,
                      image.pixels.data());
  else
    glTexImage2D(GL_TEXTURE_2D, 0, 3, image.width, image.height, 0, GL_BGR, GL_UNSIGNED_BYTE,
                 image.pixels.data());
  glPopClientAttrib();
}
