#pragma once
// The geometry file (.geo) of a case: the structured mesh with the initial state of every node.
// Line 1 holds NI and NJ, and for a mesh with vertical levels a third number, the level count
// less one. Then one line per node, I fastest (node j x NI + i): x, y, initial water surface,
// bed elevation, node code (an integer) and roughness. Written with TABs, every real in fixed
// notation with 8 decimals.
//
// The file is read in one of two ways. The geometry check reads it line by line and names the
// line of every fault; the mesh loader, once the check has passed, reads it as a stream of
// numbers, which is what a mesh of millions of nodes needs. Either way the nodes go to a sink
// as they are read rather than into a copy of the whole mesh.

#include <optional>
#include <string>

#include "formats/FileOutcome.h"
#include "io/FileFingerprint.h"
#include "model/LargeArrays.h"

struct GeometryNode {
  double x = 0.0, y = 0.0;
  double waterSurface = 0.0;
  double bedElevation = 0.0;
  int code = 0;
  double roughness = 0.0;
};

// Line 1 as it stands.
struct GeometryHeader {
  int entries = 0;  // how many numbers the line holds; 0 when there is none
  int ni = 0, nj = 0;
  int layers = 0;  // the third number, the level count less one; 0 without one

  bool HasLevels() const { return entries == 3; }
  // NI x NJ; 0 when either is below 1, which describes no mesh.
  long long NodeCount() const { return ni < 1 || nj < 1 ? 0 : static_cast<long long>(ni) * nj; }
};

struct GeometryFileContent {
  GeometryHeader header;
  LargeVector<GeometryNode> nodes;  // node j x NI + i
};

enum class GeometryLines {
  // As the geometry check reads: at most 150 characters a line (a longer one ends the file),
  // six entries on every line that holds any, empty lines numbered but skipped, and every line
  // up to the end counted, so that more node lines than NI x NJ are refused too.
  Checked,
  // As the mesh loader reads: NI x NJ times six numbers apart by any white space; what follows
  // them is not looked at.
  Numbers,
};

struct GeometryFileLimits {
  GeometryLines lines = GeometryLines::Checked;
  // Line 1 must carry the level count: three entries, the third at least 1. Otherwise a
  // Numbers reading passes a third number over.
  bool levelsExpected = false;
};

// Takes the nodes as the reader finds them.
class IGeometryNodeSink {
 public:
  virtual ~IGeometryNodeSink() = default;
  // Line 1 passed; false stops the reading (the outcome is then Cancelled).
  virtual bool Begin(const GeometryHeader& /*header*/) { return true; }
  // Node n in file order, never more than NI x NJ of them.
  virtual void TakeNode(int n, const GeometryNode& node) = 0;
  // After the last node of row j.
  virtual void EndRow(int /*j*/) {}
};

// Gives the nodes to the writer, one at a time in file order.
class IGeometryNodeSource {
 public:
  virtual ~IGeometryNodeSource() = default;
  virtual GeometryNode NodeAt(int n) = 0;
  virtual void EndRow(int /*j*/) {}
};

extern const char* const kGeometryOpenErrorCaption;     // "QOVA_GUI-Geometry File Open Error"
extern const char* const kGeometryReadingErrorCaption;  // "QOVA_GUI-Geometry File Reading Error"

// "Geometry file is not present.": what a geometry file that cannot be opened gives, also for
// a caller that has nowhere to load it.
FileOutcome GeometryFileNotPresent();

// Line 1 of the file, read as the reader below reads it. Missing ("Geometry file is not
// present.") when the file cannot be opened. Refused with "Line No. 1 should contain two or
// three entries." unless the line holds two or three numbers, and with "This is an unstructured
// mesh which cannot be read! " when the third is below 1. The record holds what the line holds
// whatever the outcome (nothing when the file is missing).
FileRead<GeometryHeader> ReadGeometryHeader(const std::string& path);

// Line 1 and the node lines, the nodes handed to the sink. The refusals and their messages:
// Checked: those of ReadGeometryHeader (the first of them also for a line 1 of two entries
// when levels are expected), then "Line No. <n> should contain six entries." for
// the first line of another count, then "The number of lines in file do not match the Imax and
// Jmax given." when the node lines are not NI x NJ (or NI or NJ is below 1).
// Numbers: "Line No. 1 should contain two or three entries." for a line 1 without NI and NJ of
// at least 1 (and the level count when expected), the line-count message for a header that
// claims more nodes than the file can hold or for a file that ends before the last node.
// The record is line 1 as read.
FileRead<GeometryHeader> ReadGeometryFile(const std::string& path, GeometryFileLimits limits,
                                          IGeometryNodeSink& sink);
// The same, also taking the fingerprint of the file for a reading that passed: the digest of
// every byte (what the reading did not look at is read raw after it) and the identity of the
// file opened. `fingerprint` stays empty after a refusal, and when the file changed while it
// was read.
FileRead<GeometryHeader> ReadGeometryFile(const std::string& path, GeometryFileLimits limits,
                                          IGeometryNodeSink& sink,
                                          std::optional<FileFingerprint>& fingerprint);
// The same, keeping the nodes.
FileRead<GeometryFileContent> ReadGeometryFile(const std::string& path, GeometryFileLimits limits);

// Replaces the file: line 1 with NI, NJ and, when the header has three entries, its layers;
// then the NI x NJ nodes of the source. Missing when the file cannot be created, refused when
// a write fails; both carry "The \".geo\" file may be write protected or used by other
// application." with "QOVA_GUI-File Save Error", for the callers that report it.
FileOutcome WriteGeometryFile(const std::string& path, const GeometryHeader& header,
                              IGeometryNodeSource& nodes);
FileOutcome WriteGeometryFile(const std::string& path, const GeometryFileContent& content);
