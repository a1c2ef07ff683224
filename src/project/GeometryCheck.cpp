#include "project/GeometryCheck.h"

#include <algorithm>
#include <filesystem>

#include "formats/GeometryFile.h"
#include "io/Paths.h"
#include "platform/Platform.h"
#include "project/GeometryArrays.h"
#include "project/GeometryReads.h"
#include "project/ProjectFileSupport.h"

namespace {

constexpr int kTwoDHeader = 2;
constexpr int kLevelsHeader = 3;
constexpr int kUnstructuredHeader = 4;

std::string GeometryFileOf(const std::string& base) {
  const std::string geo = base + ".geo";
  return FileExists(geo) ? geo : base + ".ge_";
}

// The three nodes that span the grid: the first, the next along I and the first of the second
// row. The rest of the file is only checked, not kept.
class COrientationNodes : public IGeometryNodeSink {
 public:
  bool Begin(const GeometryHeader& header) override {
    m_header = header;
    return true;
  }
  void TakeNode(int n, const GeometryNode& node) override {
    if (n == 0) m_origin = node;
    if (n == 1) m_alongI = node;
    if (n == m_header.ni) m_alongJ = node;
  }

  bool Misoriented() const { return TurnsClockwise(m_header, m_origin, m_alongI, m_alongJ); }

 private:
  GeometryHeader m_header;
  GeometryNode m_origin, m_alongI, m_alongJ;
};

// A check for an activation keeps every node, for the load that follows. The check shows no
// progress bar; the load shows "Loading Mesh..." as it takes the nodes. A mesh too large to
// keep is still checked to its end, for the check's message.
class CStagingNodes : public CGeometryArraysReader {
 public:
  CStagingNodes(GeometryArrays& arrays, std::uintmax_t fileSize)
      : CGeometryArraysReader(arrays, fileSize, false), m_arrays(arrays) {}

  bool Begin(const GeometryHeader& header) override {
    m_orientation.Begin(header);
    m_keeping = CGeometryArraysReader::Begin(header);
    return true;
  }
  void TakeNode(int n, const GeometryNode& node) override {
    m_orientation.TakeNode(n, node);
    if (m_keeping) CGeometryArraysReader::TakeNode(n, node);
  }
  // All NI x NJ nodes were kept: a file that passed.
  bool Complete() const {
    return m_keeping && m_arrays.header.NodeCount() > 0 &&
           m_arrays.nodes.size() == static_cast<std::size_t>(m_arrays.header.NodeCount());
  }
  bool Misoriented() const { return m_orientation.Misoriented(); }

 private:
  GeometryArrays& m_arrays;
  COrientationNodes m_orientation;
  bool m_keeping = false;
};

// Line 1 as the loader is told of it: 2 (2D), 3 (with levels) or 4 (no structured mesh).
bool HeaderPasses(const GeometryHeader& header) {
  return (header.entries == 2 || header.entries == 3) && !(header.HasLevels() && header.layers < 1);
}

int HeaderCountOf(const GeometryHeader& header) {
  return !header.HasLevels()    ? kTwoDHeader
         : HeaderPasses(header) ? kLevelsHeader
                                : kUnstructuredHeader;
}

// Every row reversed reverses the I direction, which makes the turn positive.
void ReverseRows(GeometryFileContent& content) {
  const int ni = content.header.ni;
  for (int j = 0; j < content.header.nj; ++j) {
    auto row = content.nodes.begin() + static_cast<std::ptrdiff_t>(j) * ni;
    std::reverse(row, row + ni);
  }
}

// For a file read, found sound and misoriented: 1 when it was rewritten after OK.
int ReorientIfAsked(const std::string& path, int hasLevels) {
  if (ShowMessage("The geometry file is ill formatted.\nPress OK to format it.",
                  kGeometryReadingErrorCaption, MessageButtons::OkCancel,
                  MessageIcon::Exclamation) != MessageAnswer::Ok)
    return 0;
  FileRead<GeometryFileContent> read =
      ReadGeometryFile(path, {GeometryLines::Checked, hasLevels == 1});
  if (!ReportFileOutcome(read.outcome)) return 0;
  GeometryFileContent& content = read.record;
  ReverseRows(content);
  content.header.entries = hasLevels == 1 ? 3 : 2;
  const std::string target = std::filesystem::path(path).replace_extension(".geo").string();
  return ReportFileOutcome(WriteGeometryFile(target, content)) ? 1 : 0;
}

}  // namespace

int CGeometryCheck::CheckGeometryFile(const std::string& base, int& headerCount) {
  if (base.empty()) {
    ShowError("First open a file using File->Open.", kGeometryOpenErrorCaption);
    return 0;
  }
  const std::string path = GeometryFileOf(base);
  if (const GeometryFileRecord* passed =
          m_reads ? m_reads->FindPassed(path, m_forActivation) : nullptr) {
    headerCount = HeaderCountOf(passed->header);
    return 1;
  }
  return ReadAndCheck(path, headerCount);
}

int CGeometryCheck::ReadAndCheck(const std::string& path, int& headerCount) {
  GeometryArrays arrays;
  COrientationNodes orientation;
  CStagingNodes staging(arrays, FileSize(path));
  const bool staged = m_reads && m_forActivation;
  IGeometryNodeSink& sink = staged ? static_cast<IGeometryNodeSink&>(staging) : orientation;
  std::optional<FileFingerprint> fingerprint;
  const FileRead<GeometryHeader> read =
      m_reads ? ReadGeometryFile(path, {GeometryLines::Checked}, sink, fingerprint)
              : ReadGeometryFile(path, {GeometryLines::Checked}, sink);
  staging.EndProgress();
  const GeometryHeader& header = read.record;
  // A line 1 that could be judged tells the loader what it holds, whatever the rest.
  if (HeaderPasses(header) || header.HasLevels()) headerCount = HeaderCountOf(header);
  if (!ReportFileOutcome(read.outcome)) return 0;
  const int hasLevels = header.HasLevels() ? 1 : 0;
  const bool misoriented = staged ? staging.Misoriented() : orientation.Misoriented();
  // A file rewritten in the right orientation is read again by its load.
  if (misoriented) return ReorientIfAsked(path, hasLevels);
  if (fingerprint) {
    m_reads->Remember(path, *fingerprint, header, true);
    if (staged && staging.Complete()) m_reads->Stage(std::move(arrays), fingerprint->digest);
  }
  return 1;
}

int CGeometryCheck::ReformatGeometryFile(const std::string& path, int hasLevels) {
  COrientationNodes nodes;
  // A rewrite with levels needs the level count that it copies from the header.
  if (!ReportFileOutcome(
          ReadGeometryFile(path, {GeometryLines::Checked, hasLevels == 1}, nodes).outcome))
    return 0;
  return nodes.Misoriented() ? ReorientIfAsked(path, hasLevels) : 1;
}
