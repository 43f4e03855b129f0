/*
 * Stores values in one map of variants, where the setters go through set and the getters through
 * find. The kind stored last under a name decides which getter sees it, and nothing is converted
 * between kinds.
 */
#include "framework/lw/base/util/UIData.h"

#include "engine/core/Bytes.h"

namespace CCGUI {

template <class Kind>
const Kind* UIData::find(const char* name) const {
    const auto found = values_.find(engine::textOrEmpty(name));
    return found == values_.end() ? nullptr : std::get_if<Kind>(&found->second);
}

// Replaces the kind along with the value: after setInt("a", 1) and setString("a", "x"),
// getInt("a") gives 0.
void UIData::set(const char* name, Value value) {
    values_.insert_or_assign(std::string(engine::textOrEmpty(name)), std::move(value));
}

void UIData::setInt(const char* name, int32_t value) {
    set(name, value);
}

void UIData::setDouble(const char* name, double value) {
    set(name, value);
}

void UIData::setString(const char* name, const char* text) {
    set(name, std::string(engine::textOrEmpty(text)));
}

void UIData::setData(const char* name, void* pointer) {
    set(name, pointer);
}

// Wrapped explicitly, since a bare Trackable* would become the void* kind and getObject would not
// find it.
void UIData::setObject(const char* name, engine::Trackable* object) {
    set(name, engine::WeakPtr(object));
}

int32_t UIData::getInt(const char* name) const {
    const auto* value = find<int32_t>(name);
    return value ? *value : 0;
}

double UIData::getDouble(const char* name) const {
    const auto* value = find<double>(name);
    return value ? *value : 0;
}

// Points into the stored string, so it must not be kept across a new set of that name.
const char* UIData::getString(const char* name) const {
    const auto* value = find<std::string>(name);
    return value ? value->c_str() : nullptr;
}

void* UIData::getData(const char* name) const {
    const auto* value = find<void*>(name);
    return value ? *value : nullptr;
}

engine::Trackable* UIData::getObject(const char* name) const {
    const auto* value = find<engine::WeakPtr<engine::Trackable>>(name);
    return value ? value->get() : nullptr;
}

}  // namespace CCGUI
