/*
 * Turns a UI draw list into one array of triangles and draws it in runs, switching program where
 * the kind of quad changes. A draw first builds the vertices on the CPU, leaving out what is fully
 * transparent, then sets the GL state, binds the atlas, uploads the vertices and issues the runs
 * in list order. Programs are compiled when first needed, or one per call ahead of time by warmUp,
 * which goes through the same state and buffer as a real draw.
 */
#include "engine/render/UiPass.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>

#include "engine/render/ShaderSources.h"

namespace dh {

namespace {

enum UiAttribute : GLuint { kPosition = 0, kLocal = 1, kSize = 2, kColor = 3, kKind = 4 };

// Clamped first, since a value outside 0..1 would wrap in the byte; 0.5 gives 128.
std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Corners in the order bottom-left, top-left, top-right, bottom-right, as the draw list gives them.
constexpr std::array<int, 6> kQuadCorners{0, 1, 2, 0, 2, 3};

// The part [from, to] of the shape's rectangle, its local coordinates those of the whole rectangle.
void appendPart(const ui::ShapeQuad& q, glm::vec2 from, glm::vec2 to, std::vector<UiVertex>& out) {
  // Local coordinates and size come from the whole rectangle, so a shader sees the same values
  // whether the shape is drawn whole or in parts. The bottom 5 pixels of a 100 pixel high frame
  // get local y from 0 to 0.05.
  const glm::vec2 lo = q.rect.min, size = q.rect.max - q.rect.min;
  const std::array<glm::vec2, 4> corners{from, {from.x, to.y}, to, {to.x, from.y}};
  for (int c : kQuadCorners) {
    out.push_back({corners[c],
                   (corners[c] - lo) / size,
                   size,
                   {toByte(q.color.r), toByte(q.color.g), toByte(q.color.b), toByte(q.color.a)},
                   static_cast<float>(q.shape)});
  }
}

// A frame is drawn as the four bands along its edges that its outline (and the pixel that smooths it)
// can touch: its inside would be shaded for nothing.
void appendShape(const ui::ShapeQuad& q, std::vector<UiVertex>& out) {
  const glm::vec2 lo = q.rect.min, hi = q.rect.max;
  const glm::vec2 size = hi - lo;
  // A 200 by 100 frame gets max(2, 4) + 1 = 5 pixels. In a 6 by 6 one the band is 3, opposite
  // bands would meet, and the frame is drawn whole.
  const float band = std::max(2.0f, std::min(size.x, size.y) * 0.04f) + 1.0f;  // the shader's stroke, and a pixel
  if (q.shape != ui::Shape::Frame || 2.0f * band >= std::min(size.x, size.y)) {
    appendPart(q, lo, hi, out);
    return;
  }
  // The first two bands take the full width and the other two only the height between them:
  // overlapping corners would be blended twice.
  appendPart(q, lo, {hi.x, lo.y + band}, out);
  appendPart(q, {lo.x, hi.y - band}, hi, out);
  appendPart(q, {lo.x, lo.y + band}, {lo.x + band, hi.y - band}, out);
  appendPart(q, {hi.x - band, lo.y + band}, {hi.x, hi.y - band}, out);
}

void appendGlyph(const ui::GlyphQuad& g, std::vector<UiVertex>& out) {
  for (int c : kQuadCorners) {
    const auto& rgba = g.colors[c];
    // For glyphs the local slot carries the atlas uv, and the size is unused, so zero. Each corner
    // has its own colour, already in bytes.
    out.push_back({g.corners[c], g.uv[c], {0, 0}, {rgba[0], rgba[1], rgba[2], rgba[3]}, kGlyphKind});
  }
}

// Invisible quads (a clear touch field over half the screen, a faded-out black screen) would still
// cost a blended pass over every pixel they cover.
bool invisible(const ui::ShapeQuad& q) { return q.color.a <= 0.0f; }
bool invisible(const ui::GlyphQuad& g) {
  // One corner with some alpha is enough to keep the glyph, as colour is interpolated between
  // corners.
  for (const auto& c : g.colors)
    if (c[3] != 0) return false;
  return true;
}

// Which program draws a quad of this kind.
enum ProgramOf : std::size_t { kGlyphs, kRects, kFrames, kSymbols };
// In the order of ProgramOf, whose values index both this table and programs_.
constexpr std::array<const char*, 4> kVariants{"GLYPHS", "RECTS", "FRAMES", "SYMBOLS"};

ProgramOf programOf(float kind) {
  // Kinds are small whole numbers, which a float holds exactly, so equality is reliable. Any shape
  // other than a rectangle or frame falls to the symbols program.
  if (kind == kGlyphKind) return kGlyphs;
  if (kind == static_cast<float>(ui::Shape::Rect)) return kRects;
  return kind == static_cast<float>(ui::Shape::Frame) ? kFrames : kSymbols;
}

}  // namespace

void appendUiVertices(const ui::DrawList& list, std::vector<UiVertex>& out) {
  for (const ui::DrawBatch& b : list.batches) {
    // A batch is a range of indices into either the shapes or the glyphs, depending on its kind;
    // at() throws if the range runs past the list.
    for (std::size_t i = b.first; i < b.first + b.count; ++i) {
      if (b.kind == ui::DrawBatch::Kind::Shapes) {
        if (!invisible(list.shapes.at(i))) appendShape(list.shapes.at(i), out);
      } else if (!invisible(list.glyphs.at(i))) {
        appendGlyph(list.glyphs.at(i), out);
      }
    }
  }
}

UiPass::Program::Program(const char* variant)
    : program(glslSource(shaders::kUiVertex), glslSource(shaders::kUiFragment, {variant}), "ui"),
      screen(program.uniform("u_screen")),
      atlas(program.uniform("u_atlas")) {}

UiPass::UiPass() {
  glBindVertexArray(vertexArray_.id());
  // Each glVertexAttribPointer call stores the buffer bound at that moment in the vertex array, so
  // the buffer must be bound before them.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
  const auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  auto at = [](std::size_t offset) { return reinterpret_cast<const void*>(offset); };
  glEnableVertexAttribArray(kPosition);
  glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(kLocal);
  glVertexAttribPointer(kLocal, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, local)));
  glEnableVertexAttribArray(kSize);
  glVertexAttribPointer(kSize, 2, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, size)));
  glEnableVertexAttribArray(kColor);
  // Normalized: bytes 0..255 reach the shader as 0..1.
  glVertexAttribPointer(kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, at(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(kKind);
  glVertexAttribPointer(kKind, 1, GL_FLOAT, GL_FALSE, stride, at(offsetof(UiVertex, kind)));
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void UiPass::uploadAtlas(const ui::AtlasBitmap& atlas) {
  // Bound even when the version is unchanged, because the draw that follows samples it. An unset
  // version equals no number, so the first atlas is uploaded whatever its version.
  glBindTexture(GL_TEXTURE_2D, atlas_.id());
  if (atlasVersion_ == atlas.version) return;
  // Rows are tightly packed bytes; the default alignment of 4 would misread widths that are not a
  // multiple of 4.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, atlas.width, atlas.height, 0, GL_RED, GL_UNSIGNED_BYTE, atlas.pixels.data());
  setAtlasSampling();
  atlasVersion_ = atlas.version;
}

void UiPass::setAtlasSampling() {
  // The texture has a single level, and the default minifying filter expects mipmaps, without
  // which it would be incomplete.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void UiPass::begin(int width, int height) {
  glViewport(0, 0, width, height);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Colour uses straight alpha, while the target's alpha gathers coverage: 0.5 over 0.5 gives 0.5
  // + 0.5 * 0.5 = 0.75. Scaling the source alpha by itself would give only 0.5.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(vertexArray_.id());
  // The vertex array does not record this binding, and glBufferData needs it.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_.id());
}

void UiPass::end() {
  glBindVertexArray(0);
  glBindBuffer(GL_ARRAY_BUFFER, 0);
  // Depth test and face culling stay off; a later pass that wants them must enable them.
  glDisable(GL_BLEND);
}

UiPass::Program& UiPass::program(std::size_t which) {
  std::unique_ptr<Program>& p = programs_.at(which);
  if (!p) p = std::make_unique<Program>(kVariants.at(which));
  return *p;
}

void UiPass::draw(const ui::DrawList& list, int width, int height) {
  scratch_.clear();
  appendUiVertices(list, scratch_);
  if (scratch_.empty()) return;
  // The list may be laid out for another size than the framebuffer's; without a usable size of its
  // own, its pixels are taken as the framebuffer's.
  const glm::vec2 screen = list.screen.x > 0 && list.screen.y > 0 ? glm::vec2(list.screen) : glm::vec2(width, height);
  begin(width, height);
  if (list.atlas && !list.atlas->pixels.empty()) uploadAtlas(*list.atlas);
  else glBindTexture(GL_TEXTURE_2D, atlas_.id());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(UiVertex)), scratch_.data(),
               GL_STREAM_DRAW);
  constexpr std::size_t kQuad = kQuadCorners.size();
  for (std::size_t first = 0; first < scratch_.size();) {
    // Quads are not sorted by program, since blending depends on their order: glyph, glyph,
    // rectangle, glyph makes three draw calls. All six vertices of a quad share a kind, so its
    // first one decides.
    const ProgramOf which = programOf(scratch_[first].kind);
    std::size_t end = first + kQuad;
    while (end < scratch_.size() && programOf(scratch_[end].kind) == which) end += kQuad;
    const Program& p = program(which);
    p.program.use();
    glUniform2f(p.screen, screen.x, screen.y);
    glUniform1i(p.atlas, 0);
    glDrawArrays(GL_TRIANGLES, static_cast<GLint>(first), static_cast<GLsizei>(end - first));
    first = end;
  }
  end();
}

bool UiPass::warmUp() {
  if (warmNext_ >= programs_.size()) return false;
  // The atlas's shape as the driver keys sampling code on it (one byte a texel, sides a power of two,
  // one level), until the font's own atlas replaces it.
  if (!atlasVersion_) {
    // The version stays unset, so the first real atlas still replaces this texel.
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, atlas_.id());
    const std::uint8_t texel = 0;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &texel);
    setAtlasSampling();
  }
  GLint viewport[4];
  // begin sets the viewport, so the current size is read and passed back to it.
  glGetIntegerv(GL_VIEWPORT, viewport);
  begin(viewport[2], viewport[3]);
  glBindTexture(GL_TEXTURE_2D, atlas_.id());
  // One corner three times: a triangle with no area, which draws nothing.
  const std::array<UiVertex, 3> none{};
  glBufferData(GL_ARRAY_BUFFER, sizeof none, none.data(), GL_STREAM_DRAW);
  // One program per call spreads the compiling out: four calls return true, the fifth false.
  const Program& p = program(warmNext_++);
  p.program.use();
  glUniform2f(p.screen, 1, 1);
  glUniform1i(p.atlas, 0);
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(none.size()));
  end();
  return true;
}

}  // namespace dh
