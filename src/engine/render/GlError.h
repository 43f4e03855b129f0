#pragma once

#include <source_location>

namespace engine {

/// Logs the error that GL holds, if any, with the place that asks, and clears it. Drawing goes on either way.
void logPendingGlError(std::source_location where = std::source_location::current());

}  // namespace engine
