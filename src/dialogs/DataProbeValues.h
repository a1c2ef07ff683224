#pragma once
// What the data probe shows and does: the node it reads (G, its I and J), the world point typed
// for "Probe", the data source with the rows of its two lists, the steps along the grid lines,
// the line and polyline extractions, and the polyline points it shares with the view.
//
// G alone decides the node shown: element G - 1 of the main mesh's nodes and of every value
// array. The main mesh and data set are looked up anew at each use, by the project base path
// of the settings. A value the data set lacks (a missing variable, field or component, or an
// array shorter than the mesh) shows as 0, and a node outside the mesh shows no rows.
//
// The dialog reads its edits into these values before an operation (ReadEdits) and shows
// EditTexts afterwards where the operation writes its fields back.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "analysis/ExtractionColumns.h"
#include "dialogs/DataExchange.h"
#include "dialogs/EditTable.h"

class CCaseData;
class CDataSet;
class CMeshBlock;
class CNodeList;

// The edits, in the order the data exchange reads them.
enum ProbeEdit : int {
  kProbeGEdit,
  kProbeIEdit,
  kProbeJEdit,
  kProbeXEdit,
  kProbeYEdit,
};
inline constexpr int kProbeEditCount = 5;
using ProbeEditTexts = std::array<std::string, kProbeEditCount>;

using ProbeEditRefusal = EditRefusal<ProbeEdit>;

// The controls of the probe; the id of a button is also the word parameter of the message it
// sends to the view.
enum ProbeControl : int {
  kProbeExitButton = 2,
  kProbePreviousIButton = 4,
  kProbeNextIButton = 7,
  kProbePreviousJButton = 8,
  kProbeNextJButton = 9,
  kProbeAlongIButton = 12,
  kProbeAlongJButton = 13,
  kProbePolylineButton = 15,
  kProbeSavePolylineButton = 16,
  kProbeFromFileButton = 17,
  kProbeButton = 18,
  kProbeValueList = 1177,
  kProbeIField = 1179,
  kProbeJField = 1180,
  kProbeGField = 1182,
  kProbeSecondList = 1183,
  kProbeSourceCombo = 1353,
  kProbeXField = 1487,
  kProbeYField = 1488,
};
// Enter, wherever it is pressed, goes to node G and tells the view as "I >>" does.
inline constexpr int kProbeEnterSender = kProbeNextIButton;

inline constexpr const char* kProbeCaption = "Data Probe";
inline constexpr const char* kProbeErrorCaption = "QOVA_GUI-Probe Error";
inline constexpr const char* kProbeSaveErrorCaption = "QOVA_GUI-File Save Error";
// The name of a polyline point: this and its number.
inline constexpr const char* kPolylinePointPrefix = "Poly_";
// The points between a point read from a file and the one before it.
inline constexpr int kFilePointsBetween = 5;

struct ProbeSourceEntry {
  const char* name;     // the combo's entry
  const char* refusal;  // shown while the source's results are not loaded; null: always offered
};
const std::array<ProbeSourceEntry, kProbeSourceCount>& ProbeSources();

struct ProbeListColumn {
  std::string title;
  int width;  // pixels
};
// The value list's four columns: label, value, label, value.
const std::array<ProbeListColumn, 4>& ProbeValueColumns();

// One row of the value list: label, value, label, value (empty where the row has no pair).
using ProbeValueRow = std::array<std::string, 4>;

class CDataProbeValues {
 public:
  // Nothing is owned; either pointer may be null.
  CDataProbeValues(CCaseData* caseData, CNodeList* polyline, int i, int j, int g);

  // The node, counted from 1: G = (J - 1) NI + I.
  int g = 1;
  int i = 1;
  int j = 1;
  // The world point typed for "Probe".
  float x = 0.0f;
  float y = 0.0f;

  CCaseData* CaseData() const { return m_caseData; }
  CNodeList* Polyline() const { return m_polyline; }
  int Source() const { return m_source; }

  // X and Y show 9 significant digits, so that a value reads back as the same float.
  ProbeEditTexts EditTexts() const;
  // Reads the edits in order and stops at the first it refuses; the earlier ones are taken,
  // the refused one and those after it keep their values.
  std::optional<ProbeEditRefusal> ReadEdits(const ProbeEditTexts& texts);

  // The rows of node G and the current source; the second list's rows for the sediment and
  // chemical sources. Without case data nothing changes.
  void ShowNodeValues();
  const std::vector<ProbeValueRow>& ValueRows() const { return m_valueRows; }
  const std::vector<ProbeListColumn>& SecondListColumns() const { return m_secondColumns; }
  const std::vector<std::vector<std::string>>& SecondListRows() const { return m_secondRows; }

  // Whether the node operations have a mesh to work on.
  bool CanSelectNodes() const;
  // The steps along the grid lines: at an edge the node stays. False (and nothing changes)
  // without a mesh.
  bool OnNextI();
  bool OnNextJ();
  bool OnPreviousI();
  bool OnPreviousJ();
  // Enter: I and J of node G, G held to the mesh first.
  bool OnEnter();
  // The node nearest to the world point X, Y; a point that cannot be placed keeps the node.
  bool OnProbe();

  // False, with the refusal shown and the source unchanged, while the entry's results are not
  // loaded. Otherwise the source is taken and the second list takes its columns; the dialog
  // then reads its fields and shows the node.
  bool OnSelchangeDataSource(int index);
  // "Extract From File...": the points of a polyline file, added after the file was checked.
  void OnExtractFromFile();
  // "Extract along I" / "Extract along J": the grid line through the typed I (J) into a file.
  void OnExtractAlongI();
  void OnExtractAlongJ();
  // "Save polyline data...": true when the probe is to close, its points discarded (also
  // after Cancel); false after a write that failed, with the points kept.
  bool OnSavePolylineData();
  // Adds or updates the named point of the polyline list; nothing without a list.
  void AddPolylinePoint(const std::string& name, int number, int id, double pointX, double pointY,
                        double pointZ);

 private:
  CMeshBlock* Mesh() const;
  CDataSet* DataSet() const;
  // The node of G, or -1 when G lies outside the mesh.
  int ShownNode(const CMeshBlock& mesh) const;
  void FillValueRows(const CMeshBlock& mesh, const CDataSet* dataSet, int node);
  void FillSecondRows(const CDataSet* dataSet, int node);
  void ExtractAlong(GridLine line);

  CCaseData* m_caseData;
  CNodeList* m_polyline;
  int m_source = kInitialConditionsSource;
  std::vector<ProbeValueRow> m_valueRows;
  std::vector<ProbeListColumn> m_secondColumns;
  std::vector<std::vector<std::string>> m_secondRows;
};
