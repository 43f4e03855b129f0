/*
 * Holds the parent and child links of a tree and its open and closed states, and passes their
 * effects on to the TreeControl. A parent owns its children, while the links to the parent and to
 * the tree are weak. Expanding lists, behind this row, the descendants that no collapsed node
 * hides; collapsing unlists them all. Rows below a closed node stay on the canvas, hidden.
 */
#include "toolkit/scroll/TreeControlNode.h"

#include <algorithm>

#include "engine/core/Assert.h"
#include "toolkit/scroll/TreeControl.h"

using namespace engine;

namespace CCGUI {
namespace {

/// A node lets go of its children recursively, which has to stay within a thread's stack.
constexpr int kDeepestTreeLevel = 256;

int levelsBelow(const TreeControlNode& node) {
    int levels = 0;
    for (int index = 0; index < node.getChildNodesCount(); ++index) {
        levels = std::max(levels, levelsBelow(*node.getNode(index)) + 1);
    }
    return levels;
}

}  // namespace

void TreeNodeTouchDelegate::onClick(TouchNode*) {
    node_.select();
}

bool TreeControlNode::init(const char* name, TreeControl* tree) {
    if (!ENGINE_ASSERT_MSG(tree, "a tree node needs its tree")) return false;
    tree_ = tree;
    setTouchDelegate(&clickDelegate_);
    text_->setText(name);
    addWidget(text_);
    return Widget::init(name);
}

void TreeControlNode::addNode(TreeControlNode* child) {
    const RefPtr<TreeControl> tree = tree_.get();
    if (!tree || !child || child->parentNode_ || child->getTree() != tree || child == tree->getRoot()) return;
    // The loop climbs from this node to the topmost one, looking for a cycle and adding up levels.
    // A child with one level below it, put under a node two below the top, counts 1 + 3 = 4, which
    // has to stay under 256.
    int level = levelsBelow(*child);
    for (const TreeControlNode* above = this; above; above = above->parentNode_) {
        if (above == child || !ENGINE_ASSERT_MSG(++level < kDeepestTreeLevel, "the tree is too deep")) return;
    }
    const RefPtr self(this);
    TreeControl::Rows arriving = child->descendants(Reach::kAll);
    arriving.insert(arriving.begin(), child);
    for (TreeControlNode* node : arriving) {
        node->setVisible(false);
        tree->addTreeNode(node);
    }
    if (child->parentNode_) return;
    child->parentNode_ = this;
    nodes_.emplace_back(child);
    // Lists the whole open branch again, which moves rows that are listed already. Nothing happens
    // while this node itself is unlisted; its rows then come with an ancestor's expand.
    if (!collapsed_) tree->listRows(this, descendants(Reach::kExpanded));
}

void TreeControlNode::removeNode(TreeControlNode* child) {
    if (!child || child->parentNode_ != this) return;
    // leaveParentNode drops the parent's reference, which may be the last.
    const RefPtr keepAlive(child);
    child->leaveParentNode();
    if (tree_) tree_->removeTreeNode(child);
}

void TreeControlNode::expand() {
    if (!collapsed_) return;
    if (parentNode_ && parentNode_->singleExpand_) {
        const auto& siblings = parentNode_->nodes_;
        // This node is still marked collapsed here, so the search cannot find it.
        const auto open = std::ranges::find_if(siblings, [](const TreeControlNode* node) { return !node->collapsed_; });
        if (open != siblings.end()) (*open)->collapse();
    }
    collapsed_ = false;
    if (tree_) tree_->listRows(this, descendants(Reach::kExpanded));
}

void TreeControlNode::collapse() {
    if (std::exchange(collapsed_, true)) return;
    const TreeControl::Rows below = descendants(Reach::kAll);
    // Marked directly instead of through collapse, so that all the rows go in one layout.
    for (TreeControlNode* node : below) node->collapsed_ = true;
    if (tree_ && tree_->unlistRows(below)) tree_->updateTreeNodes();
}

TreeControlNode* TreeControlNode::getNode(int index) const {
    return index >= 0 && index < getChildNodesCount() ? nodes_[static_cast<size_t>(index)].get() : nullptr;
}

void TreeControlNode::setContentSize(Size size) {
    Widget::setContentSize(size);
    text_->setPosition(size.center());
}

std::vector<RefPtr<TreeControlNode>> TreeControlNode::descendants(Reach reach) const {
    TreeControl::Rows found;
    // An explicit stack, filled in reverse so that the first child is on top: A with its child A1,
    // then B, comes out as A, A1, B.
    TreeControl::Rows waiting(nodes_.rbegin(), nodes_.rend());
    while (!waiting.empty()) {
        const TreeControlNode* node = found.emplace_back(std::move(waiting.back()));
        waiting.pop_back();
        if (reach == Reach::kAll || !node->collapsed_) {
            waiting.insert(waiting.end(), node->nodes_.rbegin(), node->nodes_.rend());
        }
    }
    return found;
}

void TreeControlNode::leaveParentNode() {
    if (TreeControlNode* parent = std::exchange(parentNode_, nullptr)) {
        std::erase_if(parent->nodes_, [this](const TreeControlNode* node) { return node == this; });
    }
}

}  // namespace CCGUI
