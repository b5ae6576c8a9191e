// Monotonic millisecond tick counter, the engine's notion of "now".
#pragma once

#include <cstdint>

namespace common {

int64_t TickCount();

} // namespace common
