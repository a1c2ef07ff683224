#include "project/GeometryCheck.h"

#include <algorithm>
#include <filesystem>

#include "formats/GeometryFile.h"
#include "io/Paths.h"
#include "platform/Platform.h"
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

  // The mesh runs the wrong way when its I direction turns clockwise onto its J direction. A
  // mesh of a single row or column has no such turn.
  bool Misoriented() const {
    if (m_header.ni < 2 || m_header.nj < 2) return false;
    const double turn = (m_alongI.x - m_origin.x) * (m_alongJ.y - m_origin.y) -
                        (m_alongJ.x - m_origin.x) * (m_alongI.y - m_origin.y);
    return turn < 0.0;
  }

 private:
  GeometryHeader m_header;
  GeometryNode m_origin, m_alongI, m_alongJ;
};

// Every row reversed reverses the I direction, which makes the turn positive.
void ReverseRows(GeometryFileContent& content) {
  const int ni = content.header.ni;
  for (int j = 0; j < content.header.nj; ++j) {
    auto row = content.nodes.begin() + static_cast<std::ptrdiff_t>(j) * ni;
    std::reverse(row, row + ni);
  }
}

// For a file read and found sound: 1 when it is in order or was rewritten after OK.
int ReorientIfAsked(const std::string& path, int hasLevels, const COrientationNodes& nodes) {
  if (!nodes.Misoriented()) return 1;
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
  const FileRead<GeometryHeader> header = ReadGeometryHeader(path);
  const bool judged = header.Ok() || header.record.HasLevels();
  if (judged) {
    headerCount = !header.record.HasLevels() ? kTwoDHeader
                  : header.Ok()              ? kLevelsHeader
                                             : kUnstructuredHeader;
  }
  if (!ReportFileOutcome(header.outcome)) return 0;
  const int hasLevels = header.record.HasLevels() ? 1 : 0;
  COrientationNodes nodes;
  if (!ReportFileOutcome(ReadGeometryFile(path, {GeometryLines::Checked}, nodes).outcome)) return 0;
  return ReorientIfAsked(path, hasLevels, nodes);
}

int CGeometryCheck::ReformatGeometryFile(const std::string& path, int hasLevels) {
  COrientationNodes nodes;
  // A rewrite with levels needs the level count that it copies from the header.
  if (!ReportFileOutcome(
          ReadGeometryFile(path, {GeometryLines::Checked, hasLevels == 1}, nodes).outcome))
    return 0;
  return ReorientIfAsked(path, hasLevels, nodes);
}
