/*
 * Keeps a 3D texture of baked openness, filled with an open grid until a bake arrives. Baking runs
 * on another thread and makes no GL calls; update() collects the result and uploads it on the
 * caller's thread. One bake runs at a time, with at most one more request waiting behind it.
 */
#include "engine/render/OcclusionVolume.h"

#include "engine/sys/Sys.h"

namespace dh {

namespace {

// Open everywhere, three cells a side.
OcclusionGrid openGrid() {
  OcclusionGrid grid;
  grid.dims = glm::ivec3(3);
  grid.openness.assign(27, 255);
  return grid;
}

}  // namespace

OcclusionVolume::OcclusionVolume() {
  glActiveTexture(GL_TEXTURE0 + kUnit);
  glBindTexture(GL_TEXTURE_3D, texture_.id());
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_3D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T, GL_TEXTURE_WRAP_R})
    glTexParameteri(GL_TEXTURE_3D, wrap, GL_CLAMP_TO_EDGE);
  glActiveTexture(GL_TEXTURE0);
  upload(openGrid());
}

OcclusionVolume::~OcclusionVolume() {
  if (baking_.valid()) baking_.wait();
}

void OcclusionVolume::start(StaticMeshes statics) {
  baking_ = std::async(std::launch::async, [statics = std::move(statics)] {
    OcclusionGrid grid = statics ? bakeOcclusion(*statics) : openGrid();
    // A bake that finds nothing solid returns the default one-cell grid, which is swapped for the
    // three-cell open one.
    return grid.openness.size() > 1 ? grid : openGrid();
  });
}

void OcclusionVolume::rebuild(StaticMeshes statics) {
  // A newer request overwrites the waiting one: if B and then C arrive while A bakes, B is never
  // baked.
  if (baking_.valid()) waiting_ = std::move(statics);
  else start(std::move(statics));
}

bool OcclusionVolume::update() {
  if (!baking_.valid()) return true;
  if (baking_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
  // get() leaves the future invalid, which marks the baker as idle again.
  upload(baking_.get());
  sys::releaseFreedMemory();  // what the bake worked in
  if (waiting_) {
    start(std::move(*waiting_));
    waiting_.reset();
    return false;
  }
  return true;
}

void OcclusionVolume::finish() {
  // Loops because update() may start the waiting bake.
  while (baking_.valid()) {
    baking_.wait();
    update();
  }
}

void OcclusionVolume::upload(const OcclusionGrid& grid) {
  glActiveTexture(GL_TEXTURE0 + kUnit);
  glBindTexture(GL_TEXTURE_3D, texture_.id());
  // Rows are one byte a cell, so a side of 3 would be misread under the default 4-byte alignment.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage3D(GL_TEXTURE_3D, 0, GL_R8, grid.dims.x, grid.dims.y, grid.dims.z, 0, GL_RED, GL_UNSIGNED_BYTE,
               grid.openness.data());
  glActiveTexture(GL_TEXTURE0);
  const glm::vec3 extent = glm::vec3(grid.dims) * OcclusionGrid::kCell;
  // Texture coordinate = p * scale_ + offset_: with three cells (extent 0.75), a point 0.375 past
  // the origin maps to 0.5.
  scale_ = 1.0f / extent;
  offset_ = -grid.origin / extent;
}

void OcclusionVolume::bind() const {
  glActiveTexture(GL_TEXTURE0 + kUnit);
  glBindTexture(GL_TEXTURE_3D, texture_.id());
  glActiveTexture(GL_TEXTURE0);
}

}  // namespace dh
