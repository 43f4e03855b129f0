/*
 * Looks up game objects by linear search in one list that owns them, so a pointer from here is
 * valid until its object is destroyed.
 */
#include "world/object/CObjectManager.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "world/object/CComponentSystem.h"

CObjectManager* CObjectManager::GetInstance() {
    return &engine::immortal<CObjectManager>();
}

GameObject* CObjectManager::CreateGameObject() {
    GameObject* object = objects_.emplace_back(std::make_unique<GameObject>()).get();
    object->setId(++lastId_);
    return object;
}

GameObject* CObjectManager::GetGameObject(int64_t id) const {
    const auto found = std::ranges::find(objects_, id, &GameObject::getId);
    return found == objects_.end() ? nullptr : found->get();
}

// The hash widens without a sign, so an object whose id is beyond 32 bits is not found.
bool CObjectManager::ObjectExists(CHash hash) const {
    return GetGameObject(static_cast<uint32_t>(hash)) != nullptr;
}

bool CObjectManager::DestoryGameObject(const GameObject* object) {
    const auto found = std::ranges::find(objects_, object, &std::unique_ptr<GameObject>::get);
    if (found == objects_.end()) return false;
    // Comes before the erase, which frees the object that this call is given.
    if (components_) components_->DestroyGameObjectComponents(*object);
    objects_.erase(found);
    return true;
}
