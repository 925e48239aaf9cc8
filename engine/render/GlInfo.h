#pragma once
// What the current GL context says of itself.
#include <string>

namespace dh {

// The GL_RENDERER string, e.g. "llvmpipe (LLVM 15.0.6, 256 bits)"; empty with no context.
std::string glRenderer();
// Whether the context offers the extension of that name.
bool glHasExtension(const char* name);

}  // namespace dh
