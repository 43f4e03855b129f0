#pragma once

#include <set>
#include <vector>

#include "Wire.h"

namespace sample {

struct Cell {
    int x = 0;
    int y = 0;
};

/// The game's rules for one connected player; README.md lists the messages. Players do not see each other.
class Player {
public:
    std::vector<Message> greet();
    /// Heartbeats and unknown messages get no answer.
    std::vector<Message> answer(const Message& request);

private:
    static constexpr Cell kStart = {10, 10};

    bool move(Reader request);
    void reportSights(std::vector<Message>& messages);

    Cell cell_ = kStart;
    std::set<uint32_t> inSight_;
};

}  // namespace sample
