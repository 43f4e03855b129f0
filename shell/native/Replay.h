#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Event.h"

namespace shell {

/// Events read from a file, each for a given frame. Blank lines and lines that start with `#` are skipped.
class Replay {
public:
    /// Throws `UsageError`, naming the line at fault.
    static Replay load(const std::string& path);

    /// Removes the events up to and including this frame's; those of one frame keep the file's order.
    std::vector<Event> takeDue(int64_t frame);

private:
    std::multimap<int64_t, Event> events_;
};

}  // namespace shell
