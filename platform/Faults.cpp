// The faults a script step can raise: a missing scene reference and an index past a list's end.
#include <string>

#include "platform/Ref.h"

namespace dh {

void raiseMissingReference(const char* what) { throw Fault(what); }

void raiseIndexFault(std::size_t index, std::size_t length) {
  throw Fault("index " + std::to_string(index) + " beyond a list of length " + std::to_string(length));
}

}  // namespace dh
