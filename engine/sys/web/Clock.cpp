// The page's frame clock: the browser's monotonic clock (performance.now), in seconds.
#include <emscripten.h>

#include "engine/sys/Sys.h"

namespace dh::sys {

double clockSeconds() { return emscripten_get_now() / 1000.0; }

}  // namespace dh::sys
