#pragma once

#include <map>

#include "engine/core/RefPtr.h"

/// An ordered map that keeps its values alive.
template <class Key, class Value>
class LWDictionary : public engine::Object {
public:
    /// False, and nothing changes, when the key is taken.
    bool setObject(Value* value, const Key& key) { return values_.try_emplace(key, value).second; }
    Value* objectForKey(const Key& key) const {
        const auto found = values_.find(key);
        return found == values_.end() ? nullptr : found->second.get();
    }

    // Values are released only once they are out of the map: their destructors may use it.
    void removeObjectForKey(const Key& key) { values_.extract(key); }
    void removeAllObjects() { std::exchange(values_, {}); }

private:
    std::map<Key, engine::RefPtr<Value>> values_;
};
