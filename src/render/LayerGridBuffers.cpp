/*
 * Keeps a layer's node positions, node colours and per-step index lists in GL buffers and draws
 * the visible tiles from them. The uploads fill the buffers; a draw call then points GL at the
 * positions and colours and leaves the index work to DrawSteps, which goes through the steps in
 * use and gathers each step's visible tiles into runs. Positions and the needed steps must be
 * uploaded before drawing: without positions nothing is drawn, and a step not uploaded is passed
 * over.
 */
#include "render/LayerGridBuffers.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <cstdint>

namespace {

// Runs of neighbouring groups, as byte offsets and index counts for glMultiDrawElements.
class CIndexRuns {
 public:
  void Add(std::size_t from, std::size_t to) {
    if (to <= from) return;
    // Groups that touch become one run: 0 to 6 and 6 to 12 give a single run of 12 indices, while
    // 18 to 24 starts another at byte 72. The check for an empty list matters because the first
    // group also starts at 0, the initial end.
    if (!m_counts.empty() && m_end == from) {
      m_counts.back() += GLsizei(to - from);
    } else {
      m_offsets.push_back(reinterpret_cast<const void*>(from * sizeof(std::uint32_t)));
      m_counts.push_back(GLsizei(to - from));
    }
    m_end = to;
  }
  void Draw(GLenum mode) const {
    if (m_counts.empty()) return;
    // The offsets count from the start of the bound index buffer, so the step's buffer must be
    // bound before this call.
    glMultiDrawElements(mode, m_counts.data(), GL_UNSIGNED_INT, m_offsets.data(),
                        GLsizei(m_counts.size()));
  }

 private:
  std::vector<const void*> m_offsets;
  std::vector<GLsizei> m_counts;
  std::size_t m_end = 0;
};

}  // namespace

std::vector<GridStep> StepsInUse(const std::vector<GridStep>& tileSteps,
                                 const std::vector<std::uint8_t>& visible) {
  std::vector<GridStep> steps;
  for (std::size_t t = 0; t < tileSteps.size(); ++t)
    if (visible[t] && std::find(steps.begin(), steps.end(), tileSteps[t]) == steps.end())
      steps.push_back(tileSteps[t]);
  // Keeps one step in the list when no tile is visible, so that DrawSteps still reaches the loose
  // group.
  if (steps.empty()) steps.push_back(GridStep{});
  std::sort(steps.begin(), steps.end());
  return steps;
}

void CLayerGridBuffers::UploadPositions(Heights heights, const std::vector<float>& positions) {
  m_positions[heights].Upload(positions.data(), positions.size() * sizeof(float));
  CGlBufferObject::Unbind(CGlBufferObject::kVertices);
}

void CLayerGridBuffers::UploadColours(Colours colours, const std::vector<Rgba>& nodeColours) {
  static_assert(sizeof(Rgba) == 4);
  m_colours[colours].Upload(nodeColours.data(), nodeColours.size() * sizeof(Rgba));
  CGlBufferObject::Unbind(CGlBufferObject::kVertices);
}

void CLayerGridBuffers::UploadShadingStep(GridStep step, const TileIndices& indices) {
  StepIndices& target = m_shading[step];
  // The map entry is made even for empty indices, so HasShadingStep then holds and the step counts
  // as built.
  target.buffer.Upload(indices.indices.data(), indices.indices.size() * sizeof(std::uint32_t));
  CGlBufferObject::Unbind(CGlBufferObject::kIndices);
  target.groupEnds = indices.groupEnds;
}

void CLayerGridBuffers::UploadMeshLineStep(GridStep step, const TileIndices& indices) {
  StepIndices& target = m_meshLines[step];
  target.buffer.Upload(indices.indices.data(), indices.indices.size() * sizeof(std::uint32_t));
  CGlBufferObject::Unbind(CGlBufferObject::kIndices);
  target.groupEnds = indices.groupEnds;
}

void CLayerGridBuffers::DrawSteps(unsigned int mode, const std::map<GridStep, StepIndices>& steps,
                                  const std::vector<GridStep>& tileSteps,
                                  const std::vector<std::uint8_t>& visible) const {
  // Each step's list ends with the same loose cells, so they are drawn from the first usable step
  // only; otherwise they would be drawn once per step.
  bool looseDrawn = false;
  for (const GridStep& step : StepsInUse(tileSteps, visible)) {
    const auto found = steps.find(step);
    if (found == steps.end() || found->second.buffer.IsEmpty()) continue;
    const std::vector<std::size_t>& ends = found->second.groupEnds;
    CIndexRuns runs;
    std::size_t from = 0;
    for (std::size_t g = 0; g < ends.size(); ++g) {
      // The last group belongs to no tile and has no entry in visible or tileSteps, so it must be
      // told apart before those are indexed.
      const bool loose = g + 1 == ends.size();
      const bool shown = loose ? !looseDrawn : (visible[g] && tileSteps[g] == step);
      if (shown) runs.Add(from, ends[g]);
      // Moves on past hidden groups too, since each end is also the start of the next group.
      from = ends[g];
    }
    looseDrawn = true;
    found->second.buffer.Bind();
    runs.Draw(mode);
  }
  CGlBufferObject::Unbind(CGlBufferObject::kIndices);
}

void CLayerGridBuffers::DrawShading(Heights heights, Colours colours,
                                    const TileDetail& detail) const {
  if (m_positions[heights].IsEmpty()) return;
  // Saves the array switches and pointers, so the pop gives the caller's back.
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  m_positions[heights].Bind();
  glVertexPointer(3, GL_FLOAT, 0, nullptr);
  glEnableClientState(GL_COLOR_ARRAY);
  m_colours[colours].Bind();
  glColorPointer(4, GL_UNSIGNED_BYTE, 0, nullptr);
  // The pointers have already taken note of their buffers, so unbinding here does not disturb the
  // draw.
  CGlBufferObject::Unbind(CGlBufferObject::kVertices);
  DrawSteps(GL_TRIANGLES, m_shading, detail.shading, detail.visible);
  glPopClientAttrib();
}

void CLayerGridBuffers::DrawMeshLines(Heights heights, const Colours* colours, Rgba colour,
                                      const TileDetail& detail) const {
  if (m_positions[heights].IsEmpty()) return;
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  glEnableClientState(GL_VERTEX_ARRAY);
  m_positions[heights].Bind();
  glVertexPointer(3, GL_FLOAT, 0, nullptr);
  if (colours) {
    glEnableClientState(GL_COLOR_ARRAY);
    m_colours[*colours].Bind();
    glColorPointer(4, GL_UNSIGNED_BYTE, 0, nullptr);
  } else {
    // The current colour is not client state: the pop below does not restore it.
    glColor4ub(colour.r, colour.g, colour.b, colour.a);
  }
  CGlBufferObject::Unbind(CGlBufferObject::kVertices);
  DrawSteps(GL_LINES, m_meshLines, detail.meshLines, detail.visible);
  glPopClientAttrib();
}

void CLayerGridBuffers::Release() {
  for (CGlBufferObject& buffer : m_positions) buffer.Release();
  for (CGlBufferObject& buffer : m_colours) buffer.Release();
  // Dropping the entries also makes the Has...Step checks false, so the steps count as not built.
  m_shading.clear();
  m_meshLines.clear();
}
