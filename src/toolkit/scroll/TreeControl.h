#pragma once

#include <vector>

#include "toolkit/scroll/CullThrottle.h"
#include "toolkit/scroll/ScrollView.h"
#include "toolkit/scroll/TreeControlNode.h"

namespace CCGUI {

/// Shows a tree of nodes as a column of rows, each open node's children below it. It keeps the list of those rows, and
/// sets their visibility so that only those in view are drawn.
class TreeControl : public ScrollView {
public:
    static TreeControl* create(const char* name) { return engine::create<TreeControl>(name); }
    bool init(const char* name);

    /// The root is never shown; its children are the top-level rows once it is expanded. A second one is refused.
    void setRootNode(TreeControlNode* node);
    TreeControlNode* getRoot() const { return root_; }

    /// Puts a node on the canvas, without listing it.
    void addTreeNode(TreeControlNode* node) { putOnCanvas(node); }
    /// Takes a node and its descendants off the canvas and out of the list.
    void removeTreeNode(TreeControlNode* node);

    /// False when `after` is not listed. A node that is listed already moves.
    bool insertPositionNode(TreeControlNode* after, TreeControlNode* node) { return listRows(after, {node}); }
    bool insertPositionNode(TreeControlNode* after, const std::vector<TreeControlNode*>& nodes) {
        return listRows(after, {nodes.begin(), nodes.end()});
    }
    /// False when it is not listed.
    bool removePositionNode(TreeControlNode* node) { return removePositionNode(std::vector{node}); }
    /// Unlists as many rows as there are nodes, from the first of them on.
    bool removePositionNode(const std::vector<TreeControlNode*>& nodes);

    /// Stacks the rows from the top. What is in view stays where it is.
    void updateTreeNodes();
    void updateVisibleItems(bool throttled = true);

    /// Only kept: every row is as high as its own size says.
    void setRowHeight(float height) { rowHeight_ = height; }
    float getRowHeight() const { return rowHeight_; }

    void setContentSize(engine::Size size) override;

protected:
    void render() override { updateTreeNodes(); }
    void onCanvasChildLeft(Widget* child) override;

private:
    friend class TreeControlNode;
    using Rows = std::vector<engine::RefPtr<TreeControlNode>>;

    Rows::iterator findRow(const TreeControlNode* node);
    bool listRows(const TreeControlNode* after, Rows nodes);
    /// Hides those of them that were listed; false when none was.
    bool unlistRows(const Rows& nodes);

    engine::RefPtr<TreeControlNode> root_;
    Rows rows_;
    float rowHeight_ = 75;
    CullThrottle throttle_;
};

/// Culls a tree.
class CCGUITabScrollDelegate : public OwnedScrollDelegate<TreeControl> {
public:
    using OwnedScrollDelegate::OwnedScrollDelegate;

    void scrollViewDidScroll(CCGUIScrollView*, bool) override {
        if (const engine::RefPtr tree = owner()) tree->updateVisibleItems();
    }
};

}  // namespace CCGUI
