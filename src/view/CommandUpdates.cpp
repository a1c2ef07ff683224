#include "view/CommandUpdates.h"

#include "model/GlobalSettings.h"
#include "view/CommandRouter.h"

namespace {

constexpr int kNeedsDataCommands[] = {
    32777,  // Visualization > Flow History File
    32781,  // Visualization > Sediment History File
    32842,  // Add Text
    32851,  // File > Export As > Bitmap (*.bmp)
    32900,  // Simulation > Wizard...
    32901,  // Simulation > Run Simulation...
    32902,  // Simulation > Set Initial Conditions > Set Flow I.C.
    32903,  // Simulation > Set Flow Parameters...
    32909,  // Simulation > Set Initial Conditions > Set Sediment I.C.
    32910,  // Simulation > Set Sediment Parameters...
    32927,  // File > Import > Bitmap Image (*.bmp)
    32930,  // File > Import > Scatter Points (*.mesh_xyz)
    32960,  // View > Options...
    32964,  // Simulation > Edit Monitor Points > Save Monitor Points
    32967,  // Simulation > Run Properties...
    33010,  // File > Save as Geometry File
    33022,  // File > Import > Shape File (*.shp)
    33104,  // Show/Hide Sand Bags
    33106,  // Create/Check out Sandbag Inventory
    33107,  // File > Import > Measured Cross Sections (*.mesh_mcs)
    57603,  // File > Save Project File
    // Sent by nothing the user can reach
    33012,
    33013,
    33017,
    33019,
    33020,
    33021,
    33029,
    33030,
    33031,
    33066,
    33118,
};

}  // namespace

void OnUpdateNeedsData(const CGlobalSettings& settings, CCmdUI& ui) {
  ui.Enable(settings.dataLoaded != 0);
}

std::span<const int> NeedsDataCommands() { return kNeedsDataCommands; }

void RegisterNeedsDataUpdates(CCommandRouter& router, const CGlobalSettings& settings) {
  for (const int id : kNeedsDataCommands)
    router.RegisterUpdate(id, [&settings](CCmdUI& ui) { OnUpdateNeedsData(settings, ui); });
}
