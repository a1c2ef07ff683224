#pragma once
// What the Cohesive Bed Samples page shows and stores: per sample the first layer number, the
// critical shear stress for deposition, the initial suspended concentration and the suspended
// fraction of every cohesive class; per bed layer of one chosen sample the dry density, shear
// strength, age, thickness and the fraction of every class. The values are series of the
// record's cohesive curves, one value per sample; the two grids are their texts.
//
// The curves change before the store in two ways the user sees at once: Add Sample lengthens
// every series (a Cancel of the sheet keeps them lengthened, the record's sample count does not
// grow), and choosing another sample writes the layer grid back into the sample it showed.

#include <string>
#include <vector>

#include "dialogs/pages/CellGrid.h"

class CDataSet;
class CModelParameterSet;

constexpr const char* kCohesiveSampleErrorCaption = "QOVA_GUI-Error";
constexpr const char* kNoCohesiveClassesMessage = "Please define size classes first !";
constexpr const char* kNoCohesiveLayersMessage = "Please set number of bed layers !";

// The series of the cohesive curves the page works on.
constexpr const char* kFirstLayerSeries = "NSUR";
constexpr const char* kDepositionStressSeries = "CRITIC_DEP";
constexpr const char* kSuspendedConcentrationSeries = "SUS_CON";
constexpr const char* kClassSizeSeries = "CS_SGP";  // written by the size-class page, only shown
constexpr const char* kSuspendedFractionField = "SUS_FRACTION";
constexpr const char* kDryDensityField = "DRY_DENSITY";
constexpr const char* kShearStrengthField = "SHEAR_STRENGTH";
constexpr const char* kLayerAgeField = "LAY_AGE";
constexpr const char* kLayerThicknessField = "LAY_THICKNESS";
constexpr const char* kBedFractionField = "BED_FRACTION";

// The sample grid offers at least this many sample rows, and one row for every sample.
constexpr int kCohesiveSampleRows = 98;

class CCohesiveSampleValues {
 public:
  // Entry and refresh: the counts and the curves from the record, existing fields reshaped to
  // the record's class and layer counts, both grids filled. Gives the messages to show (caption
  // kCohesiveSampleErrorCaption), in their order. The current sample stays unless it is past the
  // samples.
  std::vector<std::string> Load(CModelParameterSet& record);
  bool IsLoaded() const { return m_loaded; }

  int ClassCount() const { return m_classes; }
  int LayerCount() const { return m_layers; }
  int SampleCount() const { return m_samples; }
  int CurrentSample() const { return m_current; }
  bool CanAddSample() const { return m_curves && m_classes > 0 && m_layers > 0; }
  // "Sample-1" ... one per sample.
  std::vector<std::string> SampleNames() const;

  const CCellGrid& SampleGrid() const { return m_sampleGrid; }
  const CCellGrid& LayerGrid() const { return m_layerGrid; }
  // The grids' texts as the user left them; a grid of another shape than the one filled is not
  // taken.
  void TakeGrids(const CCellGrid& samples, const CCellGrid& layers);

  // Appends a sample: every series gets one value more (made when missing), the new sample the
  // defaults (zeros, equal fractions). Texts typed into the grids stay.
  void AddSample();
  // The layer grid into the current sample, then the chosen sample's layers shown; the sample
  // grid keeps its texts. An index that is no sample changes nothing.
  void SelectSample(int index);
  // The sample count into the record, the sample grid into every sample and the layer grid into
  // the current sample. Cells that are no number store 0; missing series are skipped. The fields
  // are first brought to the record's class and layer counts, which the size-class page may have
  // changed since the grids were filled.
  void Store(CModelParameterSet& record);

 private:
  void FillGrids();
  void FillSampleGrid();
  void FillLayerGrid();
  // The layer grid into the current sample of fields laid out by `classes` and `layers`.
  void ReadLayerGrid(int classes, int layers);

  bool m_loaded = false;
  CDataSet* m_curves = nullptr;
  int m_classes = 0, m_layers = 0, m_samples = 0, m_current = 0;
  CCellGrid m_sampleGrid, m_layerGrid;
};

// The fields of the curves brought to `classes` classes and `layers` layers: a component keeps
// its values when its layer and class are still there, a new one takes the values of a new
// sample (0 for the layer values, 1 / classes for the fractions). Every field keeps its own
// number of values; with no classes or no layers the fields stay as they are.
void ReshapeCohesiveFields(CDataSet& curves, int classes, int layers);
