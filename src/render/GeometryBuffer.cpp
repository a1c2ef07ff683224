/*
 * Moves a batch into a GL buffer object and draws it from there. Upload keeps the layout, the
 * vertex count and the group ends on this side; Draw and DrawGroups turn them into runs of
 * vertices, which DrawRuns issues with the client arrays saved around it.
 */
#include "render/GeometryBuffer.h"

#define GL_GLEXT_PROTOTYPES
#include <GL/gl.h>
#include <GL/glext.h>

#include "render/GeometrySubmit.h"

void CGeometryBuffer::Upload(CGeometryBatch& batch) {
  m_layout = CGeometryBatch(batch.GetPrimitive(), batch.GetAttributes());
  // Count and group ends are taken before Free() below, which empties the batch.
  m_count = batch.VertexCount();
  m_groupEnds = batch.GroupEnds();
  m_buffer.Upload(batch.Data(), m_count * batch.Stride() * sizeof(float));
  CGlBufferObject::Unbind(CGlBufferObject::kVertices);
  batch.Free();
}

void CGeometryBuffer::Draw() const {
  if (m_count > 0) DrawRuns({0}, {static_cast<int>(m_count)});
}

void CGeometryBuffer::DrawGroups(const std::vector<std::uint8_t>& shown) const {
  if (m_count == 0) return;
  if (m_groupEnds.empty()) return Draw();
  // Neighbouring groups that are both shown make one run.
  std::vector<int> firsts, counts;
  // Ends 6, 6, 12, 18 with flags 1, 1, 1, 0: the empty second group is skipped and the first and
  // third merge into one run, first 0, count 12.
  std::size_t from = 0;
  for (std::size_t g = 0; g < m_groupEnds.size(); ++g) {
    const std::size_t to = m_groupEnds[g];
    if (to > from && g < shown.size() && shown[g]) {
      if (!firsts.empty() && std::size_t(firsts.back() + counts.back()) == from)
        counts.back() += static_cast<int>(to - from);
      else
        firsts.push_back(static_cast<int>(from)), counts.push_back(static_cast<int>(to - from));
    }
    from = to;
  }
  if (!firsts.empty()) DrawRuns(firsts, counts);
}

void CGeometryBuffer::DrawRuns(const std::vector<int>& firsts,
                               const std::vector<int>& counts) const {
  glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
  // Bound before the arrays are set, because each pointer call takes the buffer bound at that
  // moment.
  m_buffer.Bind();
  SetBatchArrays(m_layout, nullptr);
  const GLenum mode = PrimitiveMode(m_layout.GetPrimitive());
  if (firsts.size() == 1)
    glDrawArrays(mode, firsts[0], counts[0]);
  else
    glMultiDrawArrays(mode, firsts.data(), counts.data(), static_cast<GLsizei>(firsts.size()));
  CGlBufferObject::Unbind(CGlBufferObject::kVertices);
  glPopClientAttrib();
}

void CGeometryBuffer::Release() {
  m_buffer.Release();
  m_count = 0;
  m_groupEnds.clear();
}
