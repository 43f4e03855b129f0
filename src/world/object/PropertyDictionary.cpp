/*
 * Handles references to game objects, which are stored as weak pointers beside the plain values
 * and so keep no object alive.
 */
#include "world/object/PropertyDictionary.h"

#include "world/object/GameObject.h"

void PropertyDictionary::addGameObject(const std::string& name, GameObject& object) {
    if (GameObject* referred = referredObject(name)) {
        referred->standFor(object);
    } else {
        store(name, engine::WeakPtr(&object));
    }
}

bool PropertyDictionary::getGameObject(const std::string& name, GameObject& object) const {
    const GameObject* referred = referredObject(name);
    if (referred) object.standFor(*referred);
    return referred != nullptr;
}

GameObject* PropertyDictionary::referredObject(const std::string& name) const {
    // Stays null when the name is absent or holds another type, so callers need one check.
    engine::WeakPtr<GameObject> referred;
    getValue(name, referred);
    return referred;
}
