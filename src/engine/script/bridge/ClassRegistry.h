#pragma once

#include <deque>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/script/bridge/Metamethods.h"
#include "engine/script/bridge/Package.h"

namespace engine::script {

class State;

struct BoundClass {
    const char* name = nullptr;
    NativeType type;
    std::vector<const std::type_info*> bases = {};
    /// The length of its longest line of bases.
    int depth = 0;
    /// The registry slots of the table that scripts see, and of the metatables of its instances, which they cannot
    /// reach: one for boxes without fields of their own, one for boxes with them.
    int table = 0;
    int metatable = 0;
    int fieldsMetatable = 0;
};

/// The classes that one Lua state knows. Packages may be opened in any order, and several may add to one class.
class ClassRegistry {
public:
    explicit ClassRegistry(State& state);

    void open(const Package& package);

    /// Null when it is not bound.
    const BoundClass* find(const std::type_info& type) const;
    const BoundClass* find(std::string_view name) const;

    /// The most derived bound class. What is not bound at all gets a class without members.
    const BoundClass& ofObject(const Trackable& object);
    const BoundClass& ofValue(const std::type_info& type);

private:
    BoundClass makeClass(const char* name, const NativeType& type);
    BoundClass& classFor(const Scope& scope);
    void pushModule(const char* name);
    void pushClassTable();
    void openScope(const Scope& scope);
    void link(BoundClass& boundClass);
    void copyMissingMembers(int table, const BoundClass& base);
    int depthOf(const BoundClass& boundClass) const;

    State& state_;
    BoundClass unbound_;
    std::deque<BoundClass> classes_;
    std::deque<BoundMember> members_;
    std::unordered_map<std::type_index, BoundClass*> byType_;
    /// Answers already given, by address: hashing a `type_index` reads its whole name.
    std::unordered_map<const std::type_info*, const BoundClass*> resolved_;
};

}  // namespace engine::script
