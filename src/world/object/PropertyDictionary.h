#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "world/object/Properties.h"

class GameObject;

/// Named values: ints, floats, texts, lists of ints and references to game objects. Storing under a name replaces
/// whatever it held; reading it as another type than was stored finds nothing.
class PropertyDictionary : public engine::Object {
public:
    /// The properties are shared with the dictionary, not copied.
    using Map = std::map<std::string, std::shared_ptr<SimulatorPropertyBase>>;

    void addProperty(const std::string& name, int value) { store(name, value); }
    void addProperty(const std::string& name, float value) { store(name, value); }
    void addProperty(const std::string& name, const std::string& value) { store(name, value); }
    void addProperty(const std::string& name, const std::vector<int>& value) { store(name, value); }

    /// False, with `value` untouched, when the name holds no such value.
    template <class T>
    bool getValue(const std::string& name, T& value) const {
        const auto found = properties_.find(name);
        const auto* property =
            found == properties_.end() ? nullptr : dynamic_cast<ValueProperty<T>*>(found->second.get());
        if (property) value = property->value;
        return property != nullptr;
    }

    /// Refers to the object without owning it. When the name already refers to one that lives, that one takes this
    /// one's id and dictionary instead.
    void addGameObject(const std::string& name, GameObject& object);
    /// Gives `object` the id and dictionary of the one referred to; false when there is none, or it is gone.
    bool getGameObject(const std::string& name, GameObject& object) const;

    void removeProperty(const std::string& name) { properties_.erase(name); }
    void clearProperty() { properties_.clear(); }
    Map getDictionary() const { return properties_; }

private:
    template <class T>
    void store(const std::string& name, const T& value) {
        properties_[name] = std::make_shared<ValueProperty<T>>(name, value);
    }
    GameObject* referredObject(const std::string& name) const;

    Map properties_;
};
