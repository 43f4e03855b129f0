/*
 * Keeps rows_, the flat list of a tree's open rows from top to bottom, and turns it into positions
 * and visibility. Being on the canvas and being listed are separate: listRows and unlistRows
 * change the list, updateTreeNodes stacks it and sizes the canvas, and updateVisibleItems hides
 * what lies outside the view. A node that leaves the canvas is unlisted in onCanvasChildLeft,
 * which puts the layout off until later.
 */
#include "toolkit/scroll/TreeControl.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"

using namespace engine;

namespace CCGUI {

bool TreeControl::init(const char* name) {
    if (!initWithCanvas(name, "canvas for GridBox", kScrollVertical)) return false;
    setScrollDelegate(makeRef<CCGUITabScrollDelegate>(this));
    return true;
}

void TreeControl::setRootNode(TreeControlNode* node) {
    if (!node) return;
    if (root_) return log("root node exist %s!\n", getName());
    if (!putOnCanvas(node)) return;
    root_ = node;
    unlistRows({root_});
    // The root is listed although it takes no room, because listRows can only place its children
    // after a listed row.
    rows_.insert(rows_.begin(), root_);
    node->show(false);
    node->setVisible(false);
}

void TreeControl::removeTreeNode(TreeControlNode* node) {
    if (!node) return;
    const RefPtr self(this);
    const RefPtr keepAlive(node);
    const Rows below = node->descendants(TreeControlNode::Reach::kAll);
    // The node goes before its descendants, and they go from the top down. Each of them then finds
    // its parent already off the canvas and stays its child, so the branch remains whole.
    getCanvas()->removeWidget(node);
    for (TreeControlNode* descendant : below) getCanvas()->removeWidget(descendant);
    updateTreeNodes();
}

bool TreeControl::removePositionNode(const std::vector<TreeControlNode*>& nodes) {
    const auto first = nodes.empty() ? rows_.end() : findRow(nodes.front());
    if (first == rows_.end()) return false;
    unlistRows({first, first + std::min(std::ssize(nodes), rows_.end() - first)});
    updateTreeNodes();
    return true;
}

void TreeControl::updateTreeNodes() {
    const Size before = getCanvas()->getContentSize();
    const Point offset = getContentOffset();
    float total = 0;
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
        TreeControlNode& node = **row;
        if (node.isShow()) {
            node.setPosition(Point(before.width / 2, total + node.getContentSize().height / 2));
            total += node.getContentSize().height;
        } else {
            node.setVisible(false);
        }
    }
    resizeCanvas({before.width, total});
    // Keeps the distance from the canvas's top to the view: with height 300, offset -100 and a new
    // total of 375 this gives -175, and 300 - 100 equals 375 - 175. From 0 up the canvas no longer
    // reaches below the view's bottom edge, so the minimum offset is used.
    const float keepingTop = before.height + offset.y - total;
    setContentOffset(keepingTop < 0 ? Point(offset.x, keepingTop) : minContainerOffset());
    updateVisibleItems(false);
}

void TreeControl::updateVisibleItems(bool throttled) {
    const float offset = getContentOffset().y;
    if (!throttle_.admits(offset, throttled)) return;
    float bottom = 0;
    for (auto row = rows_.rbegin(); row != rows_.rend(); ++row) {
        TreeControlNode& node = **row;
        if (!node.isShow()) continue;
        const float height = node.getContentSize().height;
        // The row's lower edge in the view's coordinates is bottom + offset. A row that only
        // touches an edge counts as in view.
        node.setVisible(bottom + offset >= -height && bottom + offset <= getContentSize().height);
        bottom += height;
    }
}

void TreeControl::setContentSize(Size size) {
    if (root_) root_->setContentSize({size.width, root_->getContentSize().height});
    if (Widget* canvas = getCanvas()) canvas->setContentSize({size.width, canvas->getContentSize().height});
    ScrollView::setContentSize(size);
}

void TreeControl::onCanvasChildLeft(Widget* child) {
    const RefPtr node(dynamic_cast<TreeControlNode*>(child));
    if (!node) return;
    Rows leaving = node->descendants(TreeControlNode::Reach::kAll);
    leaving.push_back(node);
    if (unlistRows(leaving)) renderLater();
    // A node that follows its parent off the canvas stays its child, for a script that adds that branch again.
    const TreeControlNode* parent = node->getParentNode();
    if (parent && parent->getParentWidget() == getCanvas()) node->leaveParentNode();
    if (node == root_) root_ = nullptr;
}

TreeControl::Rows::iterator TreeControl::findRow(const TreeControlNode* node) {
    return std::ranges::find(rows_, node, &RefPtr<TreeControlNode>::get);
}

bool TreeControl::listRows(const TreeControlNode* after, Rows nodes) {
    if (findRow(after) == rows_.end()) return false;
    // If `after` stayed among the nodes, it would be unlisted below and leave no place to insert
    // at.
    std::erase_if(nodes, [after](const TreeControlNode* node) { return !node || node == after; });
    unlistRows(nodes);
    // Looked up again, since unlisting shifts the rows: moving A behind C in A B C D gives B C A
    // D.
    rows_.insert(findRow(after) + 1, nodes.begin(), nodes.end());
    updateTreeNodes();
    return true;
}

bool TreeControl::unlistRows(const Rows& nodes) {
    const std::unordered_set<const TreeControlNode*> leaving(nodes.begin(), nodes.end());
    const auto leaves = [&leaving](const TreeControlNode* row) { return leaving.contains(row); };
    for (TreeControlNode* row : rows_) {
        // An unlisted row can still be on the canvas, where updateVisibleItems no longer reaches
        // it, so it is hidden here.
        if (leaves(row)) row->setVisible(false);
    }
    return std::erase_if(rows_, leaves) > 0;
}

}  // namespace CCGUI
