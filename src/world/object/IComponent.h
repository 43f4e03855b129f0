#pragma once

#include <string>

#include "engine/core/RefPtr.h"
#include "world/object/CHash.h"
#include "world/object/PropertyDictionary.h"

class CMessage;

/// A typed, named part of a game object. Scripts make components and give them their behaviour.
class IComponent : public virtual engine::Trackable {
public:
    static constexpr uint32_t kNoType = 0xFFFFFFFF;
    static constexpr int kMessageIgnored = 2;

    virtual bool Init(CHash /*owner*/) { return true; }
    virtual void Deinit() {}
    virtual int HandleMessage(const CMessage&) { return kMessageIgnored; }

    /// Before it is attached.
    void RegisterComponent(uint32_t componentType, uint32_t interfaceType) {
        componentType_ = componentType;
        interfaceType_ = interfaceType;
    }
    virtual uint32_t GetInterfaceTypeId() const { return interfaceType_; }
    virtual uint32_t GetComponentTypeId() const { return componentType_; }

    /// Invalid until it is attached.
    CHash GetObjectId() const { return owner_; }
    void SetObjectId(CHash owner) { owner_ = owner; }

    const std::string& GetName() const { return name_; }
    void SetName(const std::string& name) { name_ = name; }

    PropertyDictionary* getPropDict() const { return properties_; }

private:
    CHash owner_;
    uint32_t interfaceType_ = kNoType;
    uint32_t componentType_ = kNoType;
    std::string name_;
    engine::RefPtr<PropertyDictionary> properties_ = engine::makeRef<PropertyDictionary>();
};
