#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/core/RefPtr.h"

namespace engine {

/// Named texts, as the payload of a notification.
class Dictionary : public Object {
public:
    /// Autoreleased.
    Dictionary* copy() const {
        auto* twin = makeAutoreleased<Dictionary>();
        twin->values_ = values_;
        return twin;
    }

    void set(const std::string& key, const std::string& value) { values_[key] = value; }

    /// Empty when the key is absent.
    std::string get(std::string_view key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? std::string() : found->second;
    }

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace engine
