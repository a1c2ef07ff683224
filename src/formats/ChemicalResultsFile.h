#pragma once
// The chemical results file (.ch_mdw), CR LF lines, TABs between the values of a line:
//   T TAB K                       the results time and the chemical layer count of the run
//   per active node, in mesh order (J outer, I inner):
//     k                           the node's index (not interpreted)
//     W1 TAB W2 TAB W3 TAB W4     mg/l, dissolved and particulate fractions, mg/l/s (water)
//     Ln                          how many layer lines follow
//     Ln lines B1 .. B5           mg/l, dissolved and particulate fractions, mg/kg, mg/l/s
// Read as whitespace-separated numbers. The system writes general notation with six
// significant digits; a history frame written as such a file is scientific with 8 decimals.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/FileOutcome.h"

class CTextWriter;
class IReadProgress;

struct ChemicalResultsContent {
  double time = 0.0;
  int layerCount = 0;  // K of the header
  // Per active node, node after node.
  std::vector<std::int64_t> index;
  std::vector<double> water;         // four a node
  std::vector<std::int32_t> layers;  // Ln a node
  std::vector<double> bed;           // five a layer line, the nodes' lines one after another
};

// "Fail to load chemical results file !" under "QOVA_GUI-File Error".
FileOutcome ChemicalResultsNotLoaded();

// Whole, before anything in memory changes. Missing (no message) when it cannot be opened;
// Skipped (no message) when the header's time exceeds 1e40 in magnitude or K is negative;
// refused with the message above when the body cannot be taken: counts beyond the file's
// size, a node's Ln outside 0 .. maxLayers, a malformed number or an early end. progress,
// when given, steps once per mesh row (ni nodes) the active nodes reach.
FileRead<ChemicalResultsContent> ReadChemicalResultsFile(
    const std::string& path, const std::vector<std::uint32_t>& activeNodes, int ni, int maxLayers,
    IReadProgress* progress = nullptr);

enum class ChemicalNumbers { General, Scientific8 };

// The content in the file's layout, appended to writer.
void WriteChemicalResults(CTextWriter& writer, const ChemicalResultsContent& content,
                          ChemicalNumbers numbers);
// The file, written beside path and renamed over it: Missing when it cannot be made, refused
// when a write fails (the old file kept either way).
FileOutcome WriteChemicalResultsFile(const std::string& path, const ChemicalResultsContent& content,
                                     ChemicalNumbers numbers);
