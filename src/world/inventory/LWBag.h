#pragma once

#include <map>
#include <string>

#include "world/inventory/LWGrid.h"

/// Cells by id, between which items are moved.
class LWBag : public GameObject, public engine::Object {
public:
    static LWBag* create(const std::string& name) { return engine::makeAutoreleased<LWBag>(name); }
    explicit LWBag(std::string name) : name_(std::move(name)) {}

    const std::string& getName() const { return name_; }

    /// Under its bag id; an id that is taken keeps its cell.
    void addGrid(LWGrid* cell);
    LWGrid* getGrid(int id) const;

    /// Into an empty cell the item moves; onto the same item id, unless that is 0, the counts merge; otherwise the two
    /// swap.
    void moveItem(int fromId, int toId);

private:
    std::string name_;
    std::map<int, engine::RefPtr<LWGrid>> cells_;
};
