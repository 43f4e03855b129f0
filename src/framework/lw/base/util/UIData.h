#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "engine/core/Trackable.h"

namespace CCGUI {

/// Named values of several kinds. A name holds one value; asking for another kind, or for a name that is absent, gives
/// 0 or null. A null name or text reads as the empty one.
class UIData : public virtual engine::Trackable {
public:
    void setInt(const char* name, int32_t value);
    void setDouble(const char* name, double value);
    void setString(const char* name, const char* text);
    /// The pointer is only remembered.
    void setData(const char* name, void* pointer);
    /// A pointer that reads as null once its object is gone.
    void setObject(const char* name, engine::Trackable* object);

    int32_t getInt(const char* name) const;
    double getDouble(const char* name) const;
    /// Valid until the name is set again.
    const char* getString(const char* name) const;
    void* getData(const char* name) const;
    engine::Trackable* getObject(const char* name) const;

private:
    using Value = std::variant<int32_t, double, std::string, void*, engine::WeakPtr<engine::Trackable>>;

    void set(const char* name, Value value);
    template <class Kind>
    const Kind* find(const char* name) const;

    std::map<std::string, Value, std::less<>> values_;
};

}  // namespace CCGUI
