/*
 * Parses layout XML into a tree of MornNode. readMornTree lets rapidxml build its document, then
 * readElement copies it element by element: common attributes first, then those of the element's
 * kind, found in kElementKinds, then the children. Depth is limited twice, by StackWatch while
 * rapidxml recurses and by kDeepestElement while readElement does. Either way the caller gets null
 * and a problem text, never part of a tree.
 */
#include "toolkit/layout/MornReader.h"

#include <algorithm>
#include <cstdlib>
#include <rapidxml/rapidxml.hpp>

#include "engine/core/Numbers.h"

namespace CCGUI {
namespace {

using XmlNode = rapidxml::xml_node<>;

// The root counts as the first level, so the deepest node has depth 63.
constexpr int kDeepestElement = 64;
constexpr char kTooDeep[] = "its elements are nested too deeply";

// Typed access to the attributes of one element. It keeps a reference, so the element must outlive
// it. A missing attribute reads as an empty string, which makes missing and empty the same
// everywhere but in flag.
class Attributes {
public:
    explicit Attributes(const XmlNode& element) : element_(element) {}

    std::string text(const char* name) const { return valueOf(name); }
    std::string image(const char* name) const {
        // _skinChange edits its argument and returns a reference to it, so it needs a named
        // string; the return by value then copies it out.
        std::string skin = text(name);
        return _skinChange(skin);
    }

    float number(const char* name, float fallback = 0) const {
        const char* value = valueOf(name);
        char* end = nullptr;
        const float read = std::strtof(value, &end);
        // Text after the number is ignored, so "12px" is 12. The fallback covers text that does
        // not start with a number, and also "inf", "nan" and values too large for a float, which
        // would otherwise spread through the layout's arithmetic.
        return end != value && std::isfinite(read) ? read : fallback;
    }

    int32_t integer(const char* name, int32_t fallback = 0) const {
        const char* value = valueOf(name);
        char* end = nullptr;
        // Reading stops at the first character that is no digit, so "3.7" gives 3.
        const long long read = std::strtoll(value, &end, 10);
        return end != value ? engine::truncate(static_cast<double>(read)) : fallback;
    }

    bool flag(const char* name, bool fallback = false) const {
        // Only the exact word "true" counts. The fallback is for a missing attribute, so
        // visible="1" reads as false although visible defaults to true.
        return element_.first_attribute(name) ? text(name) == "true" : fallback;
    }

private:
    const char* valueOf(const char* name) const {
        const auto* attribute = element_.first_attribute(name);
        return attribute ? attribute->value() : "";
    }

    const XmlNode& element_;
};

void readCommon(const Attributes& from, MornNodeProperty& to) {
    to.name = from.text("name");
    // The element name is already set by readElement, so an unnamed Button is called "Button".
    if (to.name.empty()) to.name = to.elementName;
    to.x = from.number("x");
    to.y = from.number("y");
    to.width = from.number("width");
    to.height = from.number("height");
    to.touchScale = from.number("touchScale", 1);
    to.renderable = from.flag("renderable");
    to.alpha = from.number("alpha", 1);
    to.backend = from.flag("isBackend");
    to.var = from.text("var");
    to.sizeGrid = from.text("sizeGrid");
    to.onClick = from.text("onClick");
    to.visible = from.flag("visible", true);
    to.debug = from.flag("debug");
    to.skin = from.image("skin");
}

void readScene(const Attributes& from, MornNodeProperty& to) {
    // Replaces the width and height that readCommon has just stored. Without the scene attributes
    // both become 0.
    to.width = from.number("sceneWidth");
    to.height = from.number("sceneHeight");
    to.color = from.text("sceneColor");
}

void readFlips(const Attributes& from, MornNodeProperty& to) {
    to.flipX = from.flag("flipX");
    to.flipY = from.flag("flipY");
}

void readImage(const Attributes& from, MornNodeProperty& to) {
    to.url = from.image("url");
    readFlips(from, to);
}

void readText(const Attributes& from, MornNodeProperty& to) {
    to.text = from.text("text");
    // A missing size stores 0 over the field's default of 20, so whoever uses it has to cope with
    // 0.
    to.size = from.number("size");
    to.align = from.text("align");
    to.color = from.text("color");
    to.ignoreTextWhenCreate = from.flag("ignoreTextWhenCreate");
}

void readLabel(const Attributes& from, MornNodeProperty& to) {
    readText(from, to);
    // Changes the kind after the table has set it. This holds only because readElement assigns the
    // type before it calls the reader.
    if (from.flag("isHtml")) to.type = CCGUI_TYPE_RICHTEXTBOX;
    to.valign = from.text("valign");
    to.stroke = from.text("stroke");
    to.lineHeight = engine::truncate(from.number("lineHeight"));
}

void readBitmapLabel(const Attributes& from, MornNodeProperty& to) {
    readText(from, to);
    to.fnt = from.text("fnt");
    to.alpha = static_cast<float>(from.integer("alpha", 1));
}

void readCaption(const Attributes& from, MornNodeProperty& to) {
    to.text = from.text("label");
    to.size = from.number("labelSize");
    to.labelColors = from.text("labelColors");
}

void readButton(const Attributes& from, MornNodeProperty& to) {
    readCaption(from, to);
    readFlips(from, to);
}

void readCheckBox(const Attributes& from, MornNodeProperty& to) {
    readCaption(from, to);
    to.align = from.text("labelAlign");
    // The widget builder takes a check box's text colour from color, not from labelColors.
    to.color = to.labelColors;
}

void readRadioGroup(const Attributes& from, MornNodeProperty& to) {
    to.labels = from.text("labels");
}

void readRadioButton(const Attributes& from, MornNodeProperty& to) {
    readCaption(from, to);
    to.fnt = from.text("fnt");
}

void readTab(const Attributes& from, MornNodeProperty& to) {
    to.dockType = from.integer("dockType");
    to.offset = from.integer("offset");
    to.interval = from.integer("interval");
    to.labels = from.text("labels");
    to.content = from.text("contents");
    to.buttonSize = from.text("buttonSize");
    to.labelColors = from.text("labelColors");
}

void readTextInput(const Attributes& from, MornNodeProperty& to) {
    to.text = from.text("text");
    to.content = from.text("content");
    to.size = from.number("size");
    to.asPassword = from.flag("asPassword");
    // The attribute is positive and the field negative: an input without it stays editable.
    to.notEditable = !from.flag("editable", true);
}

void readNestedLayout(const Attributes& from, MornNodeProperty& to) {
    // The path is kept as written; MornFile later joins it to the folder of the holding file.
    to.text = from.text("source");
}

void readGrid(const Attributes& from, MornNodeProperty& to) {
    to.rowCount = from.integer("rowCount");
    to.columnCount = from.integer("columnCount");
}

void readPanelGrid(const Attributes& from, MornNodeProperty& to) {
    readGrid(from, to);
    to.interval = from.integer("intervalX");
    to.intervalY = from.integer("intervalY");
    to.startX = from.integer("startX");
    to.startY = from.integer("startY");
}

void readItemBox(const Attributes& from, MornNodeProperty& to) {
    // Shares the stroke field with labels, which is where createItemBox looks for the direction.
    to.stroke = from.text("direction");
    to.segment = from.flag("segment");
}

// One row of the table that maps an element name to its kind. A null readOwn means that the common
// attributes are all the kind has.
struct ElementKind {
    std::string_view element;
    MornNodeType type = CCGUI_TYPE_WIDGET;
    void (*readOwn)(const Attributes&, MornNodeProperty&) = nullptr;
};

/// Any other element is a plain widget.
constexpr ElementKind kElementKinds[] = {{"View", CCGUI_TYPE_WIDGET, readScene},
                                         {"Dialog", CCGUI_TYPE_WINDOW, readScene},
                                         {"UIView", CCGUI_TYPE_MORN_WIDGET, readNestedLayout},
                                         {"Image", CCGUI_TYPE_IMAGE, readImage},
                                         {"Label", CCGUI_TYPE_TEXTBOX, readLabel},
                                         {"BMLabel", CCGUI_TYPE_TEXTBMBOX, readBitmapLabel},
                                         {"Button", CCGUI_TYPE_BUTTON, readButton},
                                         {"CheckBox", CCGUI_TYPE_CHECKBOX, readCheckBox},
                                         {"RadioGroup", CCGUI_TYPE_RADIO_GROUP, readRadioGroup},
                                         {"RadioButton", CCGUI_TYPE_RADIO_BUTTON, readRadioButton},
                                         {"Tab", CCGUI_TYPE_TAB_CONTROL, readTab},
                                         {"TextInput", CCGUI_TYPE_EDITBOX, readTextInput},
                                         {"TextArea", CCGUI_TYPE_TEXTAREA, readText},
                                         {"ProgressBar", CCGUI_TYPE_PROGRESS_BAR},
                                         {"ComboBox", CCGUI_TYPE_COMBOBOX},
                                         {"ScrollView", CCGUI_TYPE_SCROLLVIEW},
                                         {"List", CCGUI_TYPE_SCROLLVIEW},
                                         {"ListBox", CCGUI_TYPE_LISTBOX},
                                         {"ItemBox", CCGUI_TYPE_ITEMBOX, readItemBox},
                                         {"GridBox", CCGUI_TYPE_GRIDBOX, readGrid},
                                         {"PanelGrid", CCGUI_TYPE_GRIDBOX, readPanelGrid}};

// Gives the node itself or the next sibling that is an element, skipping the text between tags;
// null at the end of the list.
const XmlNode* elementFrom(const XmlNode* node) {
    while (node && node->type() != rapidxml::node_element) node = node->next_sibling();
    return node;
}

/// False when the elements nest too deeply.
bool readElement(const XmlNode& element, MornNode& node) {
    MornNodeProperty& property = node.property;
    property.elementName = element.name();
    const Attributes attributes(element);
    // Must come before the kind's own reader, which may overwrite common values, as readScene does
    // with the size.
    readCommon(attributes, property);
    const auto* kind = std::ranges::find(kElementKinds, property.elementName, &ElementKind::element);
    if (kind != std::end(kElementKinds)) {
        property.type = kind->type;
        if (kind->readOwn) kind->readOwn(attributes, property);
    }
    for (const XmlNode* child = elementFrom(element.first_node()); child; child = elementFrom(child->next_sibling())) {
        // The depth test comes first, so no node is added beyond the limit. The new node's empty
        // name is filled in by its own readElement call. A false travels up through each level,
        // and readMornTree drops the unfinished tree.
        if (node.depth + 1 >= kDeepestElement || !readElement(*child, *node_new("", node, node.depth + 1)))
            return false;
    }
    return true;
}

/// rapidxml recurses once for each level and has no limit of its own, but it asks for memory every few hundred
/// elements. That is where a parse that has gone too deep is stopped, long before the stack ends.
class StackWatch {
public:
    explicit StackWatch(rapidxml::xml_document<>& document) {
        start_ = position();
        // rapidxml accepts a new allocator only while its pool is untouched, so this has to happen
        // before the parse. Memory from allocate is given back by operator delete when the
        // document is destroyed.
        document.set_allocator(allocate, operator delete);
    }

private:
    static constexpr intptr_t kMostStackBytes = 128 * 1024;

    static intptr_t position() { return reinterpret_cast<intptr_t>(__builtin_frame_address(0)); }
    static void* allocate(size_t size) {
        // The distance is taken without its sign, so it does not matter which way the stack grows.
        // Throwing the parser's own error type brings this to the same catch as a syntax error.
        if (std::abs(position() - start_) > kMostStackBytes) throw rapidxml::parse_error(kTooDeep, nullptr);
        return operator new(size);
    }

    // The allocator is a plain function and cannot carry a pointer to this object, so the start
    // has to be static. One per thread keeps parses on different threads apart.
    static inline thread_local intptr_t start_ = 0;
};

}  // namespace

std::unique_ptr<MornTree> readMornTree(std::string xml, std::string& problem) {
    // On the heap: a document carries its first 64 KiB with it.
    const auto document = std::make_unique<rapidxml::xml_document<>>();
    try {
        const StackWatch watch(*document);
        // The parser works in place: it writes into the string, and the document's names and
        // values point into it. That is why xml is taken by value and must live until the tree has
        // been copied out.
        document->parse<0>(xml.data());
    } catch (const rapidxml::parse_error& error) {
        problem = error.what();
        return nullptr;
    }
    // Siblings after the first element are ignored.
    const XmlNode* root = elementFrom(document->first_node());
    std::unique_ptr<MornTree> tree = tree_new();
    // The name "root" from tree_new does not last: readCommon replaces it with the element's name
    // attribute or its element name.
    if (root && readElement(*root, *tree->root)) return tree;
    problem = root ? kTooDeep : "it has no element";
    return nullptr;
}

// The part before the first dot is the extension, the rest a path with dots for slashes:
// "png.comp.button" is split into "png" and "comp.button" and becomes "comp/button.png". The
// argument itself is changed and returned. An empty name stays empty, which findImage relies on to
// recognise a missing skin.
std::string& _skinChange(std::string& name) {
    if (name.empty()) return name;
    const size_t dot = name.find('.');
    const std::string extension = name.substr(0, dot);
    if (dot != std::string::npos) name.erase(0, dot + 1);
    std::ranges::replace(name, '.', '/');
    return name += '.' + extension;
}

}  // namespace CCGUI
