#include "engine/render/BoxOcclusion.h"

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace dh {

std::vector<const StaticBatches::Batch*> BoxOcclusion::shown(std::span<const StaticBatches::Batch* const> doubtful,
                                                             glm::vec3 eye, float margin, GLint model) {
  if (queries_.size() < doubtful.size()) queries_.resize(doubtful.size());
  const GpuMesh& box = *box_.get(MeshShape::Box, glm::vec3(1.0f)).mesh;
  std::vector<bool> asked(doubtful.size(), false);
  glDepthMask(GL_FALSE);
  for (std::size_t i = 0; i < doubtful.size(); ++i) {
    const StaticBatches::Batch& b = *doubtful[i];
    if (glm::all(glm::greaterThan(eye, b.boundsMin - margin)) && glm::all(glm::lessThan(eye, b.boundsMax + margin)))
      continue;
    const glm::mat4 world = glm::scale(glm::translate(glm::mat4(1.0f), (b.boundsMin + b.boundsMax) * 0.5f),
                                       glm::max(b.boundsMax - b.boundsMin, glm::vec3(1e-3f)));
    glUniformMatrix4fv(model, 1, GL_FALSE, glm::value_ptr(world));
    glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, queries_[i].id());
    box.draw();
    glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
    asked[i] = true;
  }
  glDepthMask(GL_TRUE);
  std::vector<const StaticBatches::Batch*> result;
  for (std::size_t i = 0; i < doubtful.size(); ++i) {
    GLuint passed = 1;
    if (asked[i]) glGetQueryObjectuiv(queries_[i].id(), GL_QUERY_RESULT, &passed);
    if (passed != 0) result.push_back(doubtful[i]);
  }
  return result;
}

}  // namespace dh
