#pragma once

#include <vector>

#include "toolkit/text/TextBox.h"

namespace CCGUI {

class TreeControl;
class TreeControlNode;

/// Lets a click open or close a row.
class TreeNodeTouchDelegate : public TouchDelegate {
public:
    explicit TreeNodeTouchDelegate(TreeControlNode& node) : node_(node) {}
    void onClick(TouchNode*) override;

private:
    TreeControlNode& node_;
};

/// One row of a tree, labelled with its name. All rows are child widgets of the tree's canvas, whatever their depth.
class TreeControlNode : public Widget {
public:
    static TreeControlNode* create(const char* name, TreeControl* tree) {
        return engine::create<TreeControlNode>(name, tree);
    }

    TreeControlNode() { setTouchable(true); }
    /// Fails without a tree.
    virtual bool init(const char* name, TreeControl* tree);

    /// Null, a node that has a parent, an ancestor and a node of another tree are ignored.
    void addNode(TreeControlNode* child);
    /// Takes the child and its descendants out of the tree.
    void removeNode(TreeControlNode* child);

    void expand();
    /// Also collapses the descendants.
    void collapse();
    void select() { collapsed_ ? expand() : collapse(); }
    bool isCollapsed() const { return collapsed_; }
    /// While on, opening one child closes the one that was open.
    void setSingleExpand(bool single) { singleExpand_ = single; }
    bool getSingleExpand() const { return singleExpand_; }

    /// A row that is not shown takes no room, from the tree's next layout on.
    void show(bool shown) { shown_ = shown; }
    bool isShow() const { return shown_; }

    TreeControl* getTree() const { return tree_; }
    TreeControlNode* getParentNode() const { return parentNode_; }
    TreeControlNode* getNode(int index) const;
    int getChildNodesCount() const { return static_cast<int>(nodes_.size()); }
    void updateBehind(TreeControlNode*) {}

    void setContentSize(engine::Size size) override;

private:
    friend class TreeControl;
    enum class Reach { kAll, kExpanded };

    /// The descendants from the top down: all of them, or those that no collapsed node hides.
    std::vector<engine::RefPtr<TreeControlNode>> descendants(Reach reach) const;
    void leaveParentNode();

    std::vector<engine::RefPtr<TreeControlNode>> nodes_;
    engine::WeakPtr<TreeControlNode> parentNode_;
    engine::WeakPtr<TreeControl> tree_;
    const engine::RefPtr<TextBox> text_ = TextBox::create("text", "", true);
    TreeNodeTouchDelegate clickDelegate_{*this};
    bool collapsed_ = true;
    bool singleExpand_ = false;
    bool shown_ = true;
};

}  // namespace CCGUI
