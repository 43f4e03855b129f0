#pragma once

#include <memory>
#include <vector>

#include "world/object/GameObject.h"

class CComponentSystem;

/// Makes game objects, with ids that count up from 1 for the life of the process, and owns them. GL thread only.
class CObjectManager : public virtual engine::Trackable {
public:
    static CObjectManager* GetInstance();

    void Init() { RegisterAllComponentTypes(); }
    void DeInit() { DestoryAllGameObjects(); }
    void SetComponentSystem(CComponentSystem* system) { components_ = system; }

    GameObject* CreateGameObject();
    GameObject* GetGameObject(int64_t id) const;
    bool ObjectExists(CHash hash) const;

    /// With its components. False for an object that the manager does not own.
    bool DestoryGameObject(const GameObject* object);
    /// Leaves their components to the component system.
    void DestoryAllGameObjects() { objects_.clear(); }

private:
    /// All component types are the scripts'.
    void RegisterAllComponentTypes() {}

    std::vector<std::unique_ptr<GameObject>> objects_;
    CComponentSystem* components_ = nullptr;  // lives as long as the process
    int64_t lastId_ = 0;
};
