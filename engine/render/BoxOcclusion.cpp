/*
 * Draws the box of each doubtful batch under an occlusion query, then collects the answers that
 * have arrived and returns the batches to draw. The queries live in asked_ across frames, at most
 * one in flight per batch, keyed by the batch's address.
 */
#include "engine/render/BoxOcclusion.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace dh {

std::vector<const StaticBatches::Batch*> BoxOcclusion::shown(std::span<const StaticBatches::Batch* const> doubtful,
                                                             glm::vec3 eye, float margin, GLint model) {
  ++frame_;
  const GpuMesh& box = *box_.get(Shape::Box, glm::vec3(1.0f)).mesh;
  std::vector<Asked*> asked(doubtful.size(), nullptr);
  glDepthMask(GL_FALSE);
  for (std::size_t i = 0; i < doubtful.size(); ++i) {
    const StaticBatches::Batch& b = *doubtful[i];
    // From inside, the box's front faces are behind the eye or clipped, so a query could wrongly
    // say hidden. The batch gets no query, and an entry from earlier frames is dropped at the end.
    if (glm::all(glm::greaterThan(eye, b.boundsMin - margin)) && glm::all(glm::lessThan(eye, b.boundsMax + margin)))
      continue;
    // References into an unordered_map survive later insertions, so the pointers kept in `asked`
    // hold until the erase below.
    Asked& a = asked_[&b];
    a.frame = frame_;
    asked[i] = &a;
    if (a.pending) continue;  // still waiting for the answer of an earlier frame
    // The minimum keeps a flat batch's box from collapsing: bounds with y from 3 to 3 give one
    // 0.001 high.
    const glm::mat4 world = glm::scale(glm::translate(glm::mat4(1.0f), (b.boundsMin + b.boundsMax) * 0.5f),
                                       glm::max(b.boundsMax - b.boundsMin, glm::vec3(1e-3f)));
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(world));
    glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, a.query.id());
    box.draw();
    glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
    a.pending = true;
  }
  glDepthMask(GL_TRUE);
  std::vector<const StaticBatches::Batch*> result;
  for (std::size_t i = 0; i < doubtful.size(); ++i) {
    Asked* a = asked[i];
    if (a && a->pending) {
      GLuint answered = GL_FALSE;
      glGetQueryObjectuiv(a->query.id(), GL_QUERY_RESULT_AVAILABLE, &answered);
      if (answered) {
        GLuint passed = 1;
        glGetQueryObjectuiv(a->query.id(), GL_QUERY_RESULT, &passed);
        a->shows = passed != 0;
        a->pending = false;
      }
    }
    if (!a || a->shows) result.push_back(doubtful[i]);
  }
  // Batches no longer doubtful (another floor, another scene) let their queries go.
  std::erase_if(asked_, [this](const auto& entry) { return entry.second.frame != frame_; });
  return result;
}

}  // namespace dh
