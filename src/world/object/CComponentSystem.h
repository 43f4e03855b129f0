#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "world/object/GameObject.h"
#include "world/object/IComponent.h"

class CObjectManager;

/// Attaches components to the object manager's objects and finds them again. It takes a component over, made with
/// `new`, when one of the adding operations answers true. GL thread only.
class CComponentSystem : public virtual engine::Trackable {
public:
    static CComponentSystem* GetInstance();

    /// Starts with no components. Nothing can be added before this, or after `DeInit`.
    void Init(CObjectManager* objects);
    void DeInit() { database_.reset(); }

    /// False when there is no such object, or the component is already there.
    bool AddComponentToGameObject(int64_t id, IComponent* component);
    bool AddComponentToGameObject(const GameObject* object, IComponent* component);
    /// Leaves the component's owner as it is.
    bool AddComponentToDb(CHash owner, IComponent* component);
    bool Owns(const IComponent* component) const { return database_ && database_->owned.contains(component); }

    /// The earliest match; an empty name matches every name.
    IComponent* QueryInterface(CHash owner, uint32_t interfaceType, uint32_t componentType,
                               const std::string& name) const;

    void DestroyGameObjectComponents(const GameObject& object);
    void DestroyAllComponents();

    /// Types need no registering.
    void RegisterInterfaceWithComponent(uint32_t /*interfaceType*/, uint32_t /*componentType*/) {}

private:
    struct SObjectManagerDB {
        std::map<const IComponent*, std::unique_ptr<IComponent>> owned;
        /// A component that changes its interface type may be listed under both.
        std::map<uint32_t, std::vector<IComponent*>> byInterface;
    };

    bool attach(CHash owner, IComponent* component);

    std::optional<SObjectManagerDB> database_;
    CObjectManager* objects_ = nullptr;  // lives as long as the process
};
