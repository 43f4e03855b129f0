#pragma once

#include <cstddef>

namespace bench {

/// How often the calling thread has used `operator new` from this program's own code. Drivers and other shared
/// libraries are not counted.
size_t allocationCount();

}  // namespace bench
