#pragma once
// What the view's last picture was drawn from, and whether a paint may show that picture again
// instead of drawing the scene. The source holds what is cheap to compare (the frame settings,
// the scene's revision, the image window); whatever else the program changes under the scene,
// a layer's data or style reached through its pointer, comes with a request to draw again,
// which forgets the kept picture.

#include <array>
#include <cstdint>
#include <optional>

#include "render/FrameSettings.h"

class CGlobalSettings;
class CScene;
struct CImagePlacement;
struct CViewState;

struct PictureSource {
  bool showsData = false;
  std::uint64_t sceneRevision = 0;
  FrameSettings frame;
  std::array<double, 4> imageWindow{};
  bool operator==(const PictureSource&) const = default;
};

// The source of the picture the view would draw now; `scene` may be null.
PictureSource ViewPictureSource(const CScene* scene, const CGlobalSettings& settings,
                                const CViewState& state, const CImagePlacement& image);

class CKeptPicture {
 public:
  // Something changed that the source does not show (or the picture itself was lost): the next
  // paint draws the scene.
  void Forget() { m_source.reset(); }
  // The picture kept was drawn from `source`, and nothing has asked for another since.
  bool Shows(const PictureSource& source) const { return m_source && *m_source == source; }
  void Keep(const PictureSource& source) { m_source = source; }

 private:
  std::optional<PictureSource> m_source;
};
