/*
 * Gathers the scene revision, frame settings and image window into one value that can be compared
 * with that of the last picture; without a scene the revision is 0.
 */
#include "view/KeptPicture.h"

#include "model/GlobalSettings.h"
#include "render/Scene.h"
#include "view/ImagePlacement.h"
#include "view/ViewFrame.h"
#include "view/ViewState.h"

PictureSource ViewPictureSource(const CScene* scene, const CGlobalSettings& settings,
                                const CViewState& state, const CImagePlacement& image) {
  PictureSource source;
  source.showsData = scene && settings.dataLoaded != 0;
  source.sceneRevision = scene ? scene->GetRevision() : 0;
  source.frame = MakeViewFrame(settings, state);
  source.imageWindow = image.m_dImageRect;
  return source;
}
