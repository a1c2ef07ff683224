#pragma once
// ActivateDataSet: the one way data of any kind becomes what the main view shows. The kind and
// stage pick a row of the activation table, which says which dialogs close, which check guards
// the reader, when the results state is set, the default variable and where the file is kept;
// then the reader runs on the current project and the scene, titles and settings follow it.
// The mesh (kind 1) has steps of its own (CMeshActivation); the results kinds share the results
// steps here. A kind or stage without a row loads nothing and only runs the closing steps.

#include <functional>
#include <string>
#include <vector>

#include "view/DataSetActivator.h"

class CBoundaryReload;
class CCaseSave;
class CDataSet;
class CGlobalSettings;
class CPlaneCommands;
class CPlaneLayers;
class CPlotLayer;
class CProject;
class IActivationHost;
struct CToolState;
class ISectionBedSampling;
struct CViewContext;
struct CViewState;

enum class ActivationDialogs { Both, ProbeOnly };
enum class ActivationCheck { None, Mesh, Edits };
enum class ResultsStateTiming { BeforeReader, AfterReader };
// Planes: the 3D results, bound to the working planes by CPlaneResultsBinding.
enum class ActivationSteps { Mesh, Results, Planes };

// The reader of a row, run on the current project with the file and the project base path; 0
// when it failed and the row's steps stop.
using ActivationReader =
    std::function<int(CProject& project, const std::string& file, const std::string& basePath)>;

struct ActivationRow {
  int kind = 0;
  std::vector<int> stages;  // empty: any stage
  ActivationDialogs dialogs = ActivationDialogs::Both;
  ActivationCheck check = ActivationCheck::None;
  ActivationReader reader;
  ResultsStateTiming stateTiming = ResultsStateTiming::AfterReader;
  std::function<void(CGlobalSettings& settings, int stage)> setResultsState;
  std::string defaultVariable;
  bool defaultAlways = false;  // the default variable is shown whatever was chosen
  std::string CViewState::*fileMember = nullptr;
  ActivationSteps steps = ActivationSteps::Results;
  // What the kind does after the variable is chosen (with the main data set, the current plot
  // layer and the terrain commands' sampling of the measured sections); none for most kinds.
  std::function<void(CDataSet& data, CPlotLayer& layer, ISectionBedSampling& sections)> kindSteps;
  // What the kind does to the scene beyond the current plot layer (the bank-erosion frames'
  // outlines), with the current project; none for most kinds.
  std::function<void(CViewContext& context, CProject& project, CDataSet& data)> sceneSteps;
  // Whether the reader's result decides if the steps go on.
  bool readerResultCounts = false;
  // A history whose opener refused it: the results state goes back to what it was and the
  // activation answers 0, so that no player opens over it.
  bool refusalFails = false;
  // A results file whose reader refused it quietly: the results state becomes 0 and the
  // activation answers 1 at once, the case pane as it was.
  bool refusalClearsState = false;

  bool Matches(int k, int stage) const;
};

// The rows the program has readers for, in the order they are looked at.
std::vector<ActivationRow> DefaultActivationRows();

// The text of the mesh check's refusal for kinds 2 to 6; empty for the others.
std::string MeshCheckMessage(int kind);

class CDataActivation : public IDataSetActivator {
 public:
  static constexpr const char* kFileErrorCaption = "QOVA_GUI-File Error";
  // What the results steps give for a return of 1 without the closing steps.
  static constexpr int kAnsweredWithoutClosing = -2;

  // The mesh kind builds the planes and reloads the boundary data; 3D results over unsaved mesh
  // edits ask to save them; sediment results have the measured sections sampled on the new bed.
  CDataActivation(CViewContext& context, CViewState& state, CToolState& toolState,
                  CPlaneLayers& planeLayers, CPlaneCommands& planeCommands,
                  CBoundaryReload& boundaryReload, CCaseSave& caseSave,
                  ISectionBedSampling& sectionBeds, IActivationHost& host);

  // 1, or 0 when the results do not fit the loaded mesh, when 3D results meet unsaved mesh
  // edits, or when a mesh could not be loaded (the case shown before stays).
  int ActivateDataSet(const int& kind, const std::string& file, const int& stage) override;

  // The table is data: a reader for a new kind is one more row.
  std::vector<ActivationRow>& Rows() { return m_rows; }

 private:
  const ActivationRow* FindRow(int kind, int stage) const;
  void CloseDialogs(const ActivationRow& row);
  // 1 when the loaded mesh has the size of the results' case mesh and carries no unsaved size
  // edit; otherwise the refusal is shown and the variable chosen before is put back.
  bool PassesMeshCheck(const ActivationRow& row, const std::string& file);
  int RunResultsSteps(const ActivationRow& row, const std::string& file, int stage);
  void ChooseVariable(const ActivationRow& row, CDataSet& data);
  void WriteTitles(CDataSet& data);
  void RunClosingSteps();

  CViewContext& m_context;
  CViewState& m_state;
  CToolState& m_toolState;
  CPlaneLayers& m_planeLayers;
  CPlaneCommands& m_planeCommands;
  CBoundaryReload& m_boundaryReload;
  CCaseSave& m_caseSave;
  ISectionBedSampling& m_sectionBeds;
  IActivationHost& m_host;
  std::vector<ActivationRow> m_rows;
};
