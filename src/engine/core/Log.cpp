/*
 * Formats printf-style patterns into strings and delivers finished lines to an installed sink or
 * to standard error. The formatting is shared by `format` and `log`, and `log` passes its result
 * on to `logLine`. The sink and its mutex are never destroyed, so lines can still be logged while
 * the process exits.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/core/Immortal.h"

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    LogSink sink;
};

}  // namespace

std::string formatList(const char* pattern, va_list arguments) {
    va_list measured;
    // The measuring pass uses up the list it reads, so it gets a copy and `arguments` stays fresh
    // for the second pass.
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, measured);
    va_end(measured);
    // Negative means the formatting failed; that and an empty result both give an empty string.
    if (length <= 0) return {};
    std::string text(static_cast<size_t>(length), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

std::string format(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    std::string text = formatList(pattern, arguments);
    va_end(arguments);
    return text;
}

void log(const char* pattern, ...) {
    va_list arguments;
    va_start(arguments, pattern);
    const std::string line = formatList(pattern, arguments);
    va_end(arguments);
    logLine(line);
}

void logLine(std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    LogState& state = immortal<LogState>();
    // Held during the sink call too, which is why a sink that logs would deadlock.
    const std::lock_guard lock(state.mutex);
    if (state.sink) {
        state.sink(line);
        return;
    }
    // One write, so that the line stays whole beside the shell's own output.
    const std::string whole = std::string(line) + '\n';
    std::fwrite(whole.data(), 1, whole.size(), stderr);
}

LogSink setLogSink(LogSink sink) {
    LogState& state = immortal<LogState>();
    const std::lock_guard lock(state.mutex);
    return std::exchange(state.sink, std::move(sink));
}

}  // namespace engine
