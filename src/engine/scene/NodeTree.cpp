// The part of Node that keeps the tree. Entering, leaving and destroying a node may all call scripts, which may
// change the tree again, so each step checks that the child is still where it was.

#include <algorithm>
#include <span>

#include "engine/core/Assert.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

/// Every pass over the tree recurses, and has to stay within a thread's stack.
constexpr int kDeepestLevel = 512;

uint64_t arrivals = 0;

/// How many children a pass over them asks the processor for ahead of the one it visits.
constexpr size_t kChildrenWalkedAhead = 4;

/// Below this many children, a sort reads their order where it lies.
constexpr size_t kSortedInPlace = 64;

struct SortedChild {
    int zOrder = 0;
    uint64_t arrival = 0;
    RefPtr<Node> node;
};

int levelOf(const Node* node) {
    int level = 0;
    while ((node = node->getParent())) ++level;
    return level;
}

/// Children leave from either end: a list is emptied first to last, or last to first. So both ends are searched.
std::vector<RefPtr<Node>>::iterator placeOf(std::vector<RefPtr<Node>>::iterator front,
                                            std::vector<RefPtr<Node>>::iterator end, const Node* child) {
    auto back = end;
    while (front != back) {
        if (*front == child) return front;
        if (*--back == child) return back;
        ++front;
    }
    return end;
}

int heightOf(const Node* node) {
    int height = 0;
    for (const RefPtr<Node>& child : node->getChildren()) height = std::max(height, heightOf(child));
    return height + 1;
}

}  // namespace

/// A pass over the children walks the list in place, and is given a copy of it only when something changes the list
/// meanwhile: then it goes on through the list as it stood, skipping the children that have left since.
struct Node::ChildWalk {
    ChildWalk* outer = nullptr;  // an earlier pass over the same list, still under way
    std::vector<RefPtr<Node>> kept;
    bool listChanged = false;
};

template <class Visitor>
void Node::forEachChild(Visitor visit) {
    const RefPtr self(this);
    sortChildren();
    ChildWalk walk;
    walk.outer = std::exchange(walk_, &walk);
    for (size_t next = 0; next < kChildrenWalkedAhead && next < children_.size(); ++next)
        children_[next]->prefetchForWalk();
    for (size_t next = 0;; ++next) {
        if (!walk.listChanged) {
            if (next >= children_.size()) break;
            if (next + kChildrenWalkedAhead < children_.size())
                children_[next + kChildrenWalkedAhead]->prefetchForWalk();
            // Each child of an unchanged list is still this node's, and the list holds it.
            visit(*children_[next]);
        } else {
            if (next >= walk.kept.size()) break;
            if (Node& child = *walk.kept[next]; child.parent_ == this) visit(child);
        }
    }
    walk_ = walk.outer;
}

void Node::keepListForWalks() const {
    // A pass that was given its copy started before this one, and so were those around it: they have theirs too.
    for (ChildWalk* walk = walk_; walk && !walk->listChanged; walk = walk->outer) {
        walk->kept = children_;
        walk->listChanged = true;
    }
}

void Node::addChild(Node* child) {
    addChild(child, child ? child->zOrder_ : 0);
}

void Node::addChild(Node* child, int zOrder) {
    addChild(child, zOrder, child ? child->tag_ : kNoTag);
}

void Node::addChild(Node* child, int zOrder, int tag) {
    if (!ENGINE_ASSERT_MSG(child && !child->isBeingDestroyed(), "addChild: there is no child") ||
        !ENGINE_ASSERT_MSG(!child->parent_ && !child->running_, "addChild: the child already has a parent") ||
        !ENGINE_ASSERT_MSG(!child->isAncestorOrSelfOf(this), "addChild: a node cannot hold its own ancestor") ||
        !ENGINE_ASSERT_MSG(levelOf(this) + heightOf(child) <= kDeepestLevel, "addChild: the tree is too deep")) {
        return;
    }
    const RefPtr keepAlive(child);
    if (!children_.empty() && zOrder < children_.back()->zOrder_) childrenAreUnsorted_ = true;
    keepListForWalks();
    children_.push_back(child);
    child->parent_ = this;
    child->tag_ = tag;
    child->place(zOrder);
    child->onAttached();
    if (running_ && !exiting_) child->onEnter();
}

void Node::removeChild(Node* child, bool cleanup) {
    if (child && child->parent_ == this) detach(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    const RefPtr self(this);
    // Last first: each is then found at once, and none has to move up.
    for (std::vector<RefPtr<Node>> children = getChildren(); !children.empty(); children.pop_back()) {
        if (children.back()->parent_ == this) detach(children.back(), cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

const std::vector<RefPtr<Node>>& Node::getChildren() const {
    sortChildren();
    return children_;
}

Node* Node::getChildByTag(int tag) const {
    if (tag == kNoTag) return nullptr;
    const auto live = std::span(children_).subspan(emptiedFront_);
    const auto found = std::ranges::find_if(live, [tag](const Node* child) { return child->tag_ == tag; });
    return found == live.end() ? nullptr : found->get();
}

bool Node::isAncestorOrSelfOf(const Node* node) const {
    while (node && node != this) node = node->parent_;
    return node != nullptr;
}

void Node::setZOrder(int zOrder) {
    if (parent_) {
        parent_->reorderChild(this, zOrder);
    } else {
        zOrder_ = zOrder;
    }
}

void Node::reorderChild(Node* child, int zOrder) {
    if (!ENGINE_ASSERT_MSG(child && child->parent_ == this, "reorderChild: not a child of this node")) return;
    child->place(zOrder);
    childrenAreUnsorted_ = true;
}

void Node::onEnter() {
    const RefPtr self(this);
    running_ = true;
    setPaused(false);
    forEachChild([this](Node& child) {
        if (running_ && !child.running_) child.onEnter();
    });
}

void Node::onExit() {
    const RefPtr self(this);
    running_ = false;
    setPaused(true);
    forEachChild([this](Node& child) {
        if (!running_ && child.running_ && !std::exchange(child.exiting_, true)) {
            child.onExit();
            child.exiting_ = false;
        }
    });
}

void Node::cleanup() {
    const RefPtr self(this);
    stopAllActions();
    unscheduleAll();
    forEachChild([](Node& child) { child.cleanup(); });
}

void Node::place(int zOrder) {
    zOrder_ = zOrder;
    arrival_ = ++arrivals;
}

void Node::detach(Node* child, bool cleanup) {
    const RefPtr self(this);
    const RefPtr keepAlive(child);
    if (child->running_ && !std::exchange(child->exiting_, true)) {
        child->onExit();
        child->exiting_ = false;
    }
    if (cleanup && child->parent_ == this) child->cleanup();
    if (child->parent_ != this) return;
    child->parent_ = nullptr;
    keepListForWalks();
    const auto front = children_.begin() + static_cast<ptrdiff_t>(emptiedFront_);
    const auto place = placeOf(front, children_.end(), child);
    if (place == front && isBeingDestroyed()) {
        *place = nullptr;
        if (++emptiedFront_ == children_.size()) closeEmptiedFront();
    } else {
        // Rotated out rather than erased: a swap moves each of the later children for a fraction of what moving it,
        // count and all, costs.
        std::rotate(place, place + 1, children_.end());
        children_.pop_back();
    }
    child->onDetached();
}

void Node::closeEmptiedFront() const {
    children_.erase(children_.begin(), children_.begin() + static_cast<ptrdiff_t>(std::exchange(emptiedFront_, 0)));
}

void Node::sortChildren() const {
    if (emptiedFront_ > 0) {
        keepListForWalks();
        closeEmptiedFront();
    }
    if (!std::exchange(childrenAreUnsorted_, false)) return;
    keepListForWalks();
    if (children_.size() < kSortedInPlace) {
        std::ranges::sort(children_, {},
                          [](const RefPtr<Node>& child) { return std::pair(child->zOrder_, child->arrival_); });
        return;
    }
    // A child's order lies in two of its cache lines, which a sort in place would read at every comparison: with
    // thousands of children, each is read once, in turn, into one row of memory that is sorted instead. The row is kept
    // for the next sort, so that a steady frame allocates nothing; the GL thread alone sorts.
    static std::vector<SortedChild> row;
    row.clear();
    row.reserve(children_.size());
    for (RefPtr<Node>& child : children_) {
        const int zOrder = child->zOrder_;
        const uint64_t arrival = child->arrival_;
        row.push_back({zOrder, arrival, std::move(child)});
    }
    std::ranges::sort(row, {}, [](const SortedChild& child) { return std::pair(child.zOrder, child.arrival); });
    for (size_t i = 0; i < row.size(); ++i) children_[i] = std::move(row[i].node);
    row.clear();
}

}  // namespace engine
