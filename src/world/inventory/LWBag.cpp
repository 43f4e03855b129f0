/*
 * Finds a bag's cells by id and moves an item between two of them: into an empty cell, onto a
 * stack of the same item, or in exchange for the other item. An unknown cell, an empty source or a
 * move onto itself changes nothing.
 */
#include "world/inventory/LWBag.h"

using engine::RefPtr;

void LWBag::addGrid(LWGrid* cell) {
    if (cell) cells_.emplace(cell->getBagId(), cell);
}

LWGrid* LWBag::getGrid(int id) const {
    const auto found = cells_.find(id);
    return found == cells_.end() ? nullptr : found->second.get();
}

void LWBag::moveItem(int fromId, int toId) {
    const RefPtr<LWGrid> from = getGrid(fromId);
    const RefPtr<LWGrid> to = getGrid(toId);
    if (!from || !to || from == to || !from->getItem()) return;
    const RefPtr<LWGridItem> moved = from->getItem();
    const RefPtr<LWGridItem> resident = to->getItem();

    if (!resident) {
        to->addItem(moved);
        from->removeItem();
        moved->getImage()->setLiving(true);
    } else if (resident->getItemId() == moved->getItemId() && moved->getItemId() != 0) {
        // Summed in 64 bits, as the total may exceed an int. Counts of 5 and 7 leave 12 here and
        // empty the source cell.
        const int64_t sum = int64_t{moved->getItemCount()} + resident->getItemCount();
        const int merged = engine::truncate(static_cast<double>(sum));
        resident->setItemCount(merged);
        // What the full stack has no room for stays where it was.
        if (sum > merged) return moved->setItemCount(sum - merged);
        from->removeItem();
    } else {
        // Both cells are emptied before either is filled; `moved` and `resident` hold the items
        // meanwhile. Items with id 0 also end up here, as they never stack.
        from->removeItem();
        to->removeItem();
        from->addItem(resident);
        to->addItem(moved);
        resident->getImage()->setLiving(true);
        moved->getImage()->setLiving(true);
    }
}
