#pragma once
// The program's built-in bitmaps as textures. Pattern 0 is the bed texture (bitmap resource
// 333); the program has no other.

// Loads the bitmap the pattern names into the texture object (a context must be current).
// 1 when loaded; 0 after the message "Error: unable to load bitmap file " for a pattern without
// a bitmap or a bitmap that cannot be read, or "Error: bitmap must be 24 bit".
int LoadPatternTexture(int pattern, unsigned int textureName);

struct BitmapImage;

// Uploads a decoded 24-bit bitmap (bottom-up BGR rows padded to four bytes) into the texture
// object with linear filtering, with mipmaps when asked. A context must be current.
void UploadBitmapTexture(unsigned int textureName, const BitmapImage& image, bool mipmaps);
