#pragma once

#include <cstdarg>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// printf into a string of whatever length it takes.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string formatList(const char* pattern, va_list arguments);

/// Writes one line to the log, from any thread. A trailing line feed is optional.
[[gnu::format(printf, 1, 2)]] void log(const char* pattern, ...);
void logLine(std::string_view line);

/// Receives each line without its line feed, one call at a time. It must not log.
using LogSink = std::function<void(std::string_view line)>;

/// Redirects the log and returns the previous sink. With no sink, lines go to standard error.
LogSink setLogSink(LogSink sink);

}  // namespace engine
