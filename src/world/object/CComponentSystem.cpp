/*
 * Stores components in lists by interface type, while a separate map owns them. Adding by object
 * checks with the object manager first, then sets the owner and lists the component. Queries walk
 * one interface's list, and destruction clears the lists as well as the owning map.
 */
#include "world/object/CComponentSystem.h"

#include <algorithm>

#include "engine/core/Immortal.h"
#include "world/object/CObjectManager.h"

CComponentSystem* CComponentSystem::GetInstance() {
    return &engine::immortal<CComponentSystem>();
}

void CComponentSystem::Init(CObjectManager* objects) {
    // A repeated call deletes the components that were still owned.
    database_ = SObjectManagerDB();
    objects_ = objects;
}

bool CComponentSystem::AddComponentToGameObject(int64_t id, IComponent* component) {
    return objects_ && objects_->GetGameObject(id) && attach(static_cast<uint32_t>(id), component);
}

bool CComponentSystem::AddComponentToGameObject(const GameObject* object, IComponent* component) {
    return object && objects_ && objects_->ObjectExists(object->hash()) && attach(object->hash(), component);
}

bool CComponentSystem::AddComponentToDb(CHash /*owner*/, IComponent* component) {
    if (!component || !database_) return false;
    std::vector<IComponent*>& listed = database_->byInterface[component->GetInterfaceTypeId()];
    if (std::ranges::find(listed, component) != listed.end()) return false;
    listed.push_back(component);
    // If the component is already owned under another interface type, no second owner is made,
    // which would delete it twice.
    database_->owned.try_emplace(component, component);
    return true;
}

IComponent* CComponentSystem::QueryInterface(CHash owner, uint32_t interfaceType, uint32_t componentType,
                                             const std::string& name) const {
    if (!database_ || !database_->byInterface.contains(interfaceType)) return nullptr;
    // The list keeps the order of adding, so the first hit is the earliest.
    for (IComponent* component : database_->byInterface.at(interfaceType)) {
        const bool hasName = name.empty() || component->GetName() == name;
        if (component->GetObjectId() == owner && component->GetComponentTypeId() == componentType && hasName)
            return component;
    }
    return nullptr;
}

void CComponentSystem::DestroyGameObjectComponents(const GameObject& object) {
    if (!database_) return;
    const auto belongs = [&object](const IComponent* component) { return object.answersTo(component->GetObjectId()); };
    // The lists go first, because the test reads each component and erasing from owned deletes it.
    for (auto& [interfaceType, listed] : database_->byInterface) std::erase_if(listed, belongs);
    std::erase_if(database_->owned, [&](const auto& entry) { return belongs(entry.first); });
}

void CComponentSystem::DestroyAllComponents() {
    // The check keeps a system without a database from accepting components again.
    if (database_) database_ = SObjectManagerDB();
}

bool CComponentSystem::attach(CHash owner, IComponent* component) {
    // A null component passes on to AddComponentToDb(), which refuses it.
    if (component) component->SetObjectId(owner);
    return AddComponentToDb(owner, component);
}
