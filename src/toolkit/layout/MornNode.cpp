/*
 * Builds and takes apart the tree of layout nodes, in which each parent owns its children and a
 * child points back without owning.
 */
#include "toolkit/layout/MornNode.h"

#include "engine/core/Log.h"

namespace CCGUI {

std::unique_ptr<MornTree> tree_new() {
    auto tree = std::make_unique<MornTree>(MornTree{std::make_unique<MornNode>()});
    tree->root->property.name = "root";
    return tree;
}

MornNode* node_new(const std::string& name, MornNode& parent, int32_t depth) {
    MornNode* node = parent.children.emplace_back(std::make_unique<MornNode>()).get();
    node->property.name = name;
    node->depth = depth;
    node->parent = &parent;
    return node;
}

void node_release(MornNode* node) {
    // Erasing the owning pointer frees the node and all below it. Null and a root are left alone.
    if (node && node->parent)
        std::erase_if(node->parent->children, [node](const auto& child) { return child.get() == node; });
}

size_t sizeMornNode(const MornNode& node) {
    // A flat figure per node, strings not counted: three nodes give 768.
    size_t bytes = 256;
    for (const auto& child : node.children) bytes += sizeMornNode(*child);
    return bytes;
}

void dumpMornTree(const MornNode& node) {
    engine::log("xxxxxxxxxxxxxxxxx %s size %.2fkb\n", node.property.name.c_str(),
                static_cast<double>(sizeMornNode(node)) / 1024);
}

}  // namespace CCGUI
