// The page's browser opener: the address in a new tab, with no way back to the game's page from it.
// Fails when the browser refused the new tab (a pop-up blocker).
#include <emscripten.h>

#include "engine/sys/Sys.h"

namespace dh::sys {

Outcome openUrl(const std::string& address) {
  // clang-format off
  const int opened = MAIN_THREAD_EM_ASM_INT({
    const tab = window.open(UTF8ToString($0), '_blank');
    if (!tab) return 0;
    tab.opener = null;
    return 1;
  }, address.c_str());
  // clang-format on
  if (!opened) return {"the browser did not open a new tab"};
  return {};
}

}  // namespace dh::sys
