#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <variant>

#include "engine/core/Object.h"

namespace CCGUI {

/// Values that a script hands to a delayed call, read back in the order they were put. A getter of the wrong kind
/// uses the value up; it gives 0, false or nothing, as does a read past the end.
class CCValue : public engine::Object {
public:
    /// The queue keeps itself alive until the end of the frame in which its last value is taken.
    static CCValue* make();
    /// Lets go of the queues that were never read to their end.
    static void releaseUnread();

    void putInt(int32_t value) { values_.emplace_back(value); }
    void putBool(bool value) { values_.emplace_back(value); }
    void putNumber(double value) { values_.emplace_back(value); }
    void putString(const std::string& text) { values_.emplace_back(text); }

    int32_t getInt();
    bool getBool();
    double getNumber();
    std::optional<std::string> getString();

private:
    template <class Kind>
    std::optional<Kind> take();

    std::deque<std::variant<int32_t, bool, double, std::string>> values_;
};

}  // namespace CCGUI
