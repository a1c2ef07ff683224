#include "view/CommandUpdates.h"

#include "model/GlobalSettings.h"
#include "view/CommandIds.h"
#include "view/CommandRouter.h"
#include "view/ToolState.h"

namespace {

constexpr int kNeedsDataCommands[] = {
    kVisualizationFlowHistoryFile,      // Visualization > Flow History File
    kVisualizationSedimentHistoryFile,  // Visualization > Sediment History File
    kAddText,                           // Add Text
    kFileExportAsBitmap,                // File > Export As > Bitmap (*.bmp)
    kSimulationWizard,                  // Simulation > Wizard...
    kRunSimulation,                     // Simulation > Run Simulation...
    kSetFlowIC,                         // Simulation > Set Initial Conditions > Set Flow I.C.
    kSetFlowParameters,                 // Simulation > Set Flow Parameters...
    kSetSedimentIC,                     // Simulation > Set Initial Conditions > Set Sediment I.C.
    kSetSedimentParameters,             // Simulation > Set Sediment Parameters...
    kFileImportBitmapImage,             // File > Import > Bitmap Image (*.bmp)
    kFileImportScatterPoints,           // File > Import > Scatter Points (*.mesh_xyz)
    kViewOptions,                       // View > Options...
    kSaveMonitorPoints,                 // Simulation > Edit Monitor Points > Save Monitor Points
    kRunProperties,                     // Simulation > Run Properties...
    kFileSaveAsGeometryFile,            // File > Save as Geometry File
    kFileImportShapeFile,               // File > Import > Shape File (*.shp)
    kShowHideSandBags,                  // Show/Hide Sand Bags
    kCreateSandbagInventory,            // Create/Check out Sandbag Inventory
    kFileImportMeasuredCrossSections,   // File > Import > Measured Cross Sections (*.mesh_mcs)
    kFileSaveProjectFile,               // File > Save Project File
    // Sent by nothing the user can reach
    kUnnamedCommand33012,
    kUnnamedCommand33013,
    kSetWaterQualityParameters,
    kWaterQualityIntermediateFile,
    kWaterQualityHistoryFile,
    kWaterQualityHistoryFileEditor,
    kChemicalIntermediateFile,
    kChemicalHistoryFileEditor,
    kChemicalHistoryFile,
    kImportChemicalProperties,
    kVisualization3DConcentrationHistoryFile,
};

}  // namespace

void OnUpdateNeedsData(const CGlobalSettings& settings, CCmdUI& ui) {
  ui.Enable(settings.dataLoaded != 0);
}

void OnUpdateToolCommand(const CGlobalSettings* settings, const CToolState& tools, int mode,
                         CCmdUI& ui) {
  ui.Enable(settings && settings->dataLoaded != 0);
  ui.SetCheck(tools.m_nToolMode == mode);
}

std::span<const int> NeedsDataCommands() { return kNeedsDataCommands; }

void RegisterNeedsDataUpdates(CCommandRouter& router, const CGlobalSettings& settings) {
  for (const int id : kNeedsDataCommands)
    router.RegisterUpdate(id, [&settings](CCmdUI& ui) { OnUpdateNeedsData(settings, ui); });
}
