#pragma once

#include <cstdint>

#include "engine/core/RefPtr.h"
#include "world/object/CHash.h"
#include "world/object/PropertyDictionary.h"

/// An id and a dictionary of properties. The id is 0 until the object manager or a script gives it one.
class GameObject : public virtual engine::Trackable {
public:
    int64_t getId() const { return id_; }
    void setId(int64_t id) { id_ = id; }

    PropertyDictionary* getPropertyDictionary() const { return properties_; }
    void removeProperty(const std::string& name) { properties_->removeProperty(name); }

    /// Takes the other's id and shares its dictionary, which lives as long as either does.
    void standFor(const GameObject& other) {
        id_ = other.id_;
        properties_ = other.properties_;
    }

    /// How components name their owner: by the id's low 32 bits. An id beyond those answers to no hash.
    CHash hash() const { return static_cast<uint32_t>(id_); }
    bool answersTo(CHash owner) const { return id_ == static_cast<uint32_t>(owner); }

private:
    int64_t id_ = 0;
    engine::RefPtr<PropertyDictionary> properties_ = engine::makeRef<PropertyDictionary>();
};
