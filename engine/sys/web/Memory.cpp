// Freed memory in the page: the wasm memory never shrinks, and its allocator reuses what is freed.
#include "engine/sys/Sys.h"

namespace dh::sys {

void releaseFreedMemory() {}

void shareHeaps() {}

}  // namespace dh::sys
