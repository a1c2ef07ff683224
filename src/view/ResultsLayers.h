#pragma once
// What the 2D results kinds of the activation add to the scene: the flow results bound to the
// current plot layer as its surface, its arrows and its dry cells, and the outline of every
// bank-erosion frame in a layer group of its own.

class CCaseData;
class CDataSet;
class CPlotLayer;
class CScene;
class CVariable;

// The water surface as the surface height, the velocity field, and the water depth that hides
// the dry cells. For a history the arrows keep one scale through every frame: the mean
// magnitude becomes the middle of the history's range of "Velocity Magnitude". A variable the
// data set lacks leaves that binding as it was.
void BindFlowResults(CDataSet& data, CPlotLayer& layer, bool history);

// The group "BANK_HIS" (number 3), rebuilt with one layer per frame k = 1 .. frames: the mesh
// block with id -k drawn as its boundary only, 10 wide, shading from magenta (the first frame)
// to blue (the last), over the values of waterSurface. The scene's bank-erosion switch goes on;
// the group the view shows stays the current one. A frame without its mesh block gets no layer.
void BuildBankErosionLayers(CScene& scene, CCaseData& caseData, int frames,
                            CVariable* waterSurface);

// The red of frame k of n: 255 for the first, 0 for the last (and for a lone frame).
int BankFrameRed(int k, int n);
