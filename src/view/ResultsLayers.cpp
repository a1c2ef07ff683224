/*
 * Attaches 2D results to plot layers that the scene draws. Flow variables are looked up by name in
 * a data set and handed to one layer. Bank erosion gets its own layer group, rebuilt from the
 * case's mesh blocks, in which the negated frame number is both the block id and the layer number.
 * The colour of each outline comes from the frame's place in the sequence.
 */
#include "view/ResultsLayers.h"

#include <array>
#include <string>

#include "model/CaseData.h"
#include "model/DataSet.h"
#include "render/Scene.h"

namespace {

constexpr int kBankGroupNumber = 3;
constexpr const char* kBankGroupName = "BANK_HIS";
constexpr float kBankLineWidth = 10.0f;
constexpr int kBlue = 0xff0000;  // packed with red in the lowest byte

}  // namespace

void BindFlowResults(CDataSet& data, CPlotLayer& layer, bool history) {
  if (const CVariable* surface = data.PeekVariable("Water Surface"))
    layer.SetElevationValues(surface);
  layer.SetVectorField(data.PeekVariable("U Velocity (x)"), data.PeekVariable("V Velocity (y)"),
                       nullptr);
  if (history) {
    if (const CVariable* magnitude = data.PeekVariable("Velocity Magnitude")) {
      // The scaling is read first and written back whole, so its other two entries survive; a
      // range of 0 to 3 puts 1.5 in the third.
      std::array<double, 3> scaling = layer.GetVectorScaling();
      scaling[2] = (magnitude->GetInitialMin() + magnitude->GetInitialMax()) / 2.0;
      layer.SetVectorScaling(scaling);
    }
  }
  if (const CVariable* depth = data.PeekVariable("Water Depth")) layer.SetWaterDepthValues(depth);
}

// Integer steps: with n = 5, frames 1, 3 and 5 give 255, 127 and 0. The test on n keeps a lone
// frame from dividing by zero.
int BankFrameRed(int k, int n) { return n > 1 ? 255 * (n - k) / (n - 1) : 0; }

void BuildBankErosionLayers(CScene& scene, CCaseData& caseData, int frames,
                            CVariable* waterSurface) {
  CPlotLayerGroup* shown = scene.GetFirstLayerGroup();
  const bool bankShown = shown && shown->GetNumber() == kBankGroupNumber;
  // Kept as a number, since the bank group itself is removed next; 0 stands for no group or for
  // the bank group.
  const int shownNumber = shown && !bankShown ? shown->GetNumber() : 0;
  scene.RemoveLayerGroup(kBankGroupNumber);
  scene.AddLayerGroup(kBankGroupName, kBankGroupNumber);
  CPlotLayerGroup* group = scene.GetLayerGroupByNumber(kBankGroupNumber);
  scene.SetBankErosionLayers(1);
  for (int k = 1; group && k <= frames; ++k) {
    CMeshBlock* mesh = caseData.PeekMeshBlockById(-k);
    if (!mesh) continue;
    const std::string name = "BankMesh_" + std::to_string(k);
    group->AddLayer(name, -k);
    CPlotLayer* layer = group->GetLayerByNumber(-k);
    if (!layer) continue;
    layer->Initialize(name, 0, -k);
    layer->SetGrid(mesh->Nodes().data(), mesh->ni, mesh->nj, 1);
    layer->SetCells(&mesh->cells, mesh->cellCount);
    PlotLayerStyle& style = layer->Style();
    style.meshLines = 0;
    style.boundary = 1;
    style.shading = 0;
    style.contour = 0;
    style.vectors = 0;
    style.boundaryLineWidth = kBankLineWidth;
    style.boundaryLineColour = kBlue | BankFrameRed(k, frames);
    layer->SetVariableValues(waterSurface);
  }
  // The outlines are drawn beside the picture the view shows, which stays the current one.
  scene.FindLayerGroupByNumber(shownNumber);
}
