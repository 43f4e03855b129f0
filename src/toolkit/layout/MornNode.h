#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace CCGUI {

/// The kinds of component in a layout file.
enum MornNodeType : int32_t {
    CCGUI_TYPE_WIDGET,
    CCGUI_TYPE_IMAGE,
    CCGUI_TYPE_PROGRESS_BAR,
    CCGUI_TYPE_SCROLLVIEW,
    CCGUI_TYPE_BUTTON,
    CCGUI_TYPE_WINDOW,
    CCGUI_TYPE_COMBOBOX,
    CCGUI_TYPE_TEXTBOX,
    CCGUI_TYPE_TEXTBMBOX,
    CCGUI_TYPE_RICHTEXTBOX,
    CCGUI_TYPE_CHECKBOX,
    CCGUI_TYPE_RADIO_GROUP,
    CCGUI_TYPE_RADIO_BUTTON,
    CCGUI_TYPE_TAB_CONTROL,
    CCGUI_TYPE_EDITBOX,
    CCGUI_TYPE_MORN_WIDGET,
    CCGUI_TYPE_GRIDBOX,
    CCGUI_TYPE_ITEMBOX,
    CCGUI_TYPE_LISTBOX,
    CCGUI_TYPE_TEXTAREA
};

/// The attributes of one element. docs/layouts.md says which kind reads which.
struct MornNodeProperty {
    bool hasSize() const { return width > 0 && height > 0; }

    MornNodeType type = CCGUI_TYPE_WIDGET;
    std::string elementName;
    std::string name;
    std::string var;

    /// From the parent's top left, y downward.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    float scaleX = 1;
    float scaleY = 1;
    float touchScale = 1;
    float alpha = 1;
    bool visible = true;
    bool backend = false;
    bool renderable = false;
    bool debug = false;
    std::string onClick;

    std::string skin;
    std::string url;
    std::string sizeGrid;
    bool flipX = false;
    bool flipY = false;

    /// Also a button's label, an input's placeholder and a nested layout's path.
    std::string text;
    std::string content;
    std::string color;
    std::string labelColors;
    std::string align;
    std::string valign;
    /// Also an item box's direction.
    std::string stroke;
    std::string fnt;
    float size = 20;
    int32_t lineHeight = 0;
    bool ignoreTextWhenCreate = false;
    bool asPassword = false;
    bool notEditable = false;

    std::string labels;
    std::string buttonSize;
    int32_t dockType = 0;
    int32_t offset = 0;
    int32_t interval = 0;
    int32_t intervalY = 0;
    int32_t rowCount = 0;
    int32_t columnCount = 0;
    int32_t startX = 0;
    int32_t startY = 0;
    float value = 0;
    bool segment = false;
};

struct MornNode {
    MornNodeProperty property;
    int32_t depth = 0;
    uint32_t tag = 0;
    std::vector<std::unique_ptr<MornNode>> children;
    MornNode* parent = nullptr;
};

struct MornTree {
    std::unique_ptr<MornNode> root;
};

/// A tree of one node, named "root".
std::unique_ptr<MornTree> tree_new();
/// Appends a node to the parent, which owns it.
MornNode* node_new(const std::string& name, MornNode& parent, int32_t depth);
/// Frees a subtree, and takes it from its parent. A root goes with its tree.
void node_release(MornNode* node);
inline void tree_release(std::unique_ptr<MornTree>& tree) {
    tree.reset();
}

/// A rough figure for a subtree's memory, in bytes, and a log line with it.
size_t sizeMornNode(const MornNode& node);
void dumpMornTree(const MornNode& node);

}  // namespace CCGUI
