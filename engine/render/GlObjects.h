/*
 * Wraps each glGen and glDelete pair in one template, so that a name is created with its owner and
 * deleted with it. Zero marks an owner whose name has moved away; with copying ruled out, no two
 * owners delete the same name.
 */
#pragma once
// Move-only owners of OpenGL object names: each frees its object when it goes.
#include <utility>

#include "engine/render/GlHeaders.h"

namespace dh::gl {

template <void (*Create)(GLuint&), void (*Destroy)(GLuint)>
class Name {
 public:
  // Default construction already calls GL, so a class with such a member needs a current context
  // before it is built.
  Name() { Create(id_); }
  ~Name() {
    // A moved-from owner makes no GL call, so it may go after the context has.
    if (id_ != 0) Destroy(id_);
  }
  Name(Name&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
  Name& operator=(Name&& other) noexcept {
    // Without this check, moving an owner onto itself would delete its name and then keep the dead
    // number.
    if (this != &other) {
      if (id_ != 0) Destroy(id_);
      id_ = std::exchange(other.id_, 0);
    }
    return *this;
  }
  Name(const Name&) = delete;
  Name& operator=(const Name&) = delete;
  GLuint id() const { return id_; }

 private:
  GLuint id_ = 0;
};

// These adapt GL's count-and-array calls to the single-name signatures Name takes; each pair makes
// a distinct type, so a Buffer cannot be assigned to a Texture.
inline void createBuffer(GLuint& id) { glGenBuffers(1, &id); }
inline void destroyBuffer(GLuint id) { glDeleteBuffers(1, &id); }
inline void createVertexArray(GLuint& id) { glGenVertexArrays(1, &id); }
inline void destroyVertexArray(GLuint id) { glDeleteVertexArrays(1, &id); }
inline void createTexture(GLuint& id) { glGenTextures(1, &id); }
inline void destroyTexture(GLuint id) { glDeleteTextures(1, &id); }
inline void createFramebuffer(GLuint& id) { glGenFramebuffers(1, &id); }
inline void destroyFramebuffer(GLuint id) { glDeleteFramebuffers(1, &id); }
inline void createRenderbuffer(GLuint& id) { glGenRenderbuffers(1, &id); }
inline void destroyRenderbuffer(GLuint id) { glDeleteRenderbuffers(1, &id); }
inline void createQuery(GLuint& id) { glGenQueries(1, &id); }
inline void destroyQuery(GLuint id) { glDeleteQueries(1, &id); }

using Buffer = Name<createBuffer, destroyBuffer>;
using VertexArray = Name<createVertexArray, destroyVertexArray>;
using Texture = Name<createTexture, destroyTexture>;
using Framebuffer = Name<createFramebuffer, destroyFramebuffer>;
using Renderbuffer = Name<createRenderbuffer, destroyRenderbuffer>;
using Query = Name<createQuery, destroyQuery>;

}  // namespace dh::gl
