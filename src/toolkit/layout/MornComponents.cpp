/*
 * Turns one parsed layout node into a widget. createComponent hands the node to createOfKind,
 * which picks a builder by the node's type; the builder sets what is particular to that kind, and
 * applyCommonAttributes then adds size, position, visibility, click script and scale. A builder
 * that returns null ends that path, and nothing is placed. What a node needs from its surroundings
 * comes in from outside: the parent's height, the file for nested paths, and the radio group and
 * depth in MornPlace.
 */
#include "toolkit/layout/MornComponents.h"

#include <algorithm>
#include <iterator>
#include <string_view>

#include "engine/core/Log.h"
#include "toolkit/control/CheckBox.h"
#include "toolkit/control/ComboBox.h"
#include "toolkit/control/ProgressBar.h"
#include "toolkit/control/RadioButton.h"
#include "toolkit/control/TabControl.h"
#include "toolkit/control/Window.h"
#include "toolkit/image/ImageBox.h"
#include "toolkit/layout/MornValues.h"
#include "toolkit/layout/MornWidget.h"
#include "toolkit/scroll/GridBox.h"
#include "toolkit/text/EditBoxWrap.h"
#include "toolkit/text/TextAreaBox.h"

using namespace engine;

namespace CCGUI {
namespace {

using Property = MornNodeProperty;

// Used when a node's lineHeight is 0, which is also what the reader stores when the attribute is
// absent.
constexpr int kDefaultLineHeight = 24;

/// Null, with a line that names the kind, when it is missing.
ImageTexture* findImage(const std::string& name, const Property& node, const char* kind) {
    // An empty name is no skin at all, which the look-up would report as a script error.
    ImageTexture* image =
        name.empty() ? nullptr : ImageTexture::createWithFrameName(name.c_str(), node.sizeGrid.c_str());
    // An empty name also ends here, so a node without a skin prints this line with nothing after
    // "named". Callers get null and decide for themselves: a button gives up, a check box goes on
    // without a picture.
    if (!image) CCGUIUtil::print(format("%s image NULL named %s\n", kind, name.c_str()), CCGUIUtil::kWarningColor);
    return image;
}

Widget* createImage(const Property& node) {
    // Without a url no box is made, and createComponent logs the null. A url whose texture is not
    // found is different: the box is still made, with a null texture.
    if (node.url.empty()) return nullptr;
    ImageBox* box = ImageBox::create(node.name.c_str());
    box->setImageTexture(findImage(node.url, node, "CCGUI_TYPE_IMAGE"));
    box->setOpacity(morn::opacity(node.alpha));
    box->setFlipX(node.flipX);
    box->setFlipY(node.flipY);
    return box;
}

Widget* createLabel(const Property& node) {
    TextBox* box = TextBox::create(node.name.c_str(), "", !node.hasSize());
    box->setTextAlign(morn::alignment(node.align));
    box->setTextVAlign(morn::verticalAlignment(node.valign));
    box->setOpacity(morn::opacity(node.alpha));
    if (!node.color.empty()) box->setTextColor(morn::color(node.color));
    box->setFontSize(morn::fontSize(node.size));
    // Here the text is measured but not set. The box takes the size the text would fill, so
    // applyCommonAttributes can place the label by that size while it is still empty.
    if (node.ignoreTextWhenCreate) {
        StringEntity text;
        CCGUIStringHelper::generateEntity(node.text.c_str(), kDefaultFontName, morn::fontSize(node.size), text);
        box->setContentSize({text.width, text.height});
    } else {
        box->setText(node.text.c_str());
    }
    if (!node.stroke.empty()) box->setStroke(morn::color(node.stroke), 1, 1);
    if (node.hasSize()) box->setDimension({node.width, node.height});
    return box;
}

Widget* createBitmapLabel(const Property& node) {
    TextBMBox* box = TextBMBox::create(node.name.c_str(), "", node.fnt.c_str());
    box->setTextAlign(morn::alignment(node.align));
    box->setOpacity(morn::opacity(node.alpha));
    if (!node.color.empty()) box->setTextColor(morn::color(node.color));
    if (!node.ignoreTextWhenCreate) box->setText(node.text.c_str());
    return box;
}

Widget* createRichText(const Property& node) {
    const auto lineHeight = static_cast<float>(node.lineHeight == 0 ? kDefaultLineHeight : node.lineHeight);
    RichTextBox* box = RichTextBox::create(node.name.c_str(), {node.width, node.height}, lineHeight);
    if (!node.ignoreTextWhenCreate) {
        box->setText(node.text.c_str(), kDefaultFontName, morn::fontSize(node.size), morn::color(node.color));
    }
    return box;
}

Widget* createButton(const Property& node) {
    // Looked up before the button is created, so a missing skin leaves no half-built button
    // behind. The skin also gives the content size, which applyCommonAttributes replaces when the
    // node has a size of its own.
    ImageTexture* skin = findImage(node.skin, node, "CCGUI_TYPE_BUTTON");
    if (!skin) return nullptr;
    Button* button = Button::create(node.name.c_str());
    button->getTitleTextBox()->setFontSize(morn::fontSize(node.size));
    const morn::TitleColors colors = morn::titleColors(node.labelColors);
    button->setTitleColor(colors.normal, colors.down);
    button->setSkinBox(skin);
    button->setContentSize(skin->getContentSize());
    button->setTitle(node.text.c_str());
    button->getSkinBox()->setFlipX(node.flipX);
    button->getSkinBox()->setFlipY(node.flipY);
    return button;
}

Widget* createCheckBox(const Property& node) {
    CheckBox* box = CheckBox::create(node.name.c_str());
    ImageTexture* skin = findImage(node.skin, node, "CCGUI_TYPE_CHECKBOX");
    box->setBackgroundImage(skin);
    // The outer test guarantees that the skin is only dereferenced when it exists. A node of 80 by
    // 30 gets that size whatever the skin; one without a size takes the skin's; with neither, the
    // box keeps the size it was created with.
    if (node.hasSize() || skin)
        box->setContentSize(node.hasSize() ? Size(node.width, node.height) : skin->getContentSize());
    box->getTextBox()->setTextColor(morn::color(node.color));
    box->getTextBox()->setFontSize(morn::fontSize(node.size));
    box->setText(node.text.c_str());
    return box;
}

Widget* createRadioButton(const Property& node, int group) {
    const std::vector<std::string> fonts = morn::list(node.fnt);
    // The first font is for one state and the second for the other. A single entry serves both,
    // since the index falls back to 0; entries after the second are ignored.
    RadioButton* radio = fonts.empty() ? RadioButton::create(node.name.c_str(), group, node.text.c_str())
                                       : RadioButton::create(node.name.c_str(), group, node.text.c_str(),
                                                             fonts[0].c_str(), fonts[fonts.size() > 1 ? 1 : 0].c_str());
    const morn::TitleColors colors = morn::titleColors(node.labelColors);
    radio->setTextColorNormal(colors.normal);
    radio->setTextColorSelected(colors.down);
    radio->setFontSize(morn::fontSize(node.size));
    if (ImageTexture* skin = findImage(node.skin, node, "CCGUI_TYPE_RADIO_BUTTON")) {
        radio->setBackgroundImage(skin);
        radio->setContentSize(skin->getContentSize());
    }
    return radio;
}

Widget* createProgressBar(const Property& node) {
    ProgressBar* bar = ProgressBar::create(node.name.c_str(), findImage(node.skin, node, "CCGUI_TYPE_PROGRESS_BAR"));
    // A null bar is passed on, and createComponent logs the failure.
    if (bar) bar->setProgress(1);
    return bar;
}

Widget* createTabControl(const Property& node) {
    TabControl* tabs = TabControl::create(node.name.c_str(), node.dockType);
    tabs->setButtonInterval(static_cast<float>(node.interval));
    tabs->setButtonOffset(static_cast<float>(node.offset));
    const morn::TitleColors colors = morn::titleColors(node.labelColors);
    // Without labelColors the tab buttons keep the colours they were created with.
    const bool hasColors = !morn::list(node.labelColors).empty();
    for (const std::string& label : morn::list(node.labels)) {
        tabs->addTab(label.c_str());
        // The tab just added is the last one, so its index is the new count less one: 0 after the
        // first label, 1 after the second.
        TabButton* button = tabs->getTabButton(tabs->getTabCount() - 1);
        if (button && hasColors) button->setTitleColor(colors.normal, colors.down);
    }
    if (ImageTexture* skin = findImage(node.skin, node, "CCGUI_TYPE_TAB_CONTROL")) {
        // The skin stacks two states, so one button is half its height: a skin of 120 by 80 gives
        // 120 by 40.
        const Size oneState(skin->getContentSize().width, skin->getContentSize().height / 2);
        // The click script goes in here because connectClick leaves tab controls alone.
        tabs->setSkinBox(skin, morn::size(node.buttonSize, oneState), node.sizeGrid.c_str(), node.onClick.c_str());
    }
    tabs->setSelectedTab(0);
    return tabs;
}

Widget* createTextInput(const Property& node) {
    EditBoxWrap* wrap = EditBoxWrap::create(node.name.c_str());
    EditBox* edit = wrap->getEditBox();
    edit->setFontSize(morn::fontSize(node.size));
    if (node.asPassword) edit->setInputMode(kEditBoxInputModePassword);
    if (node.notEditable) edit->setEditable(false);
    edit->setBackImage(findImage(node.skin, node, "CCGUI_TYPE_EDITBOX"));
    // The two strings are easy to swap: text is the placeholder, content is what the field holds
    // at the start.
    edit->setTextHolder(node.text.c_str());
    edit->setText(node.content.c_str());
    return wrap;
}

Widget* createItemBox(const Property& node) {
    // The position in this list is the number handed to setDirection, so "left" becomes 2.
    // Reordering the names changes what existing layouts mean.
    constexpr std::string_view kDirections[] = {"top", "down", "left", "right"};
    ItemBox* box = ItemBox::create(node.name.c_str());
    box->setSegment(node.segment);
    const auto* direction = std::ranges::find(kDirections, node.stroke);
    // An empty or unlisted direction leaves the box with the one it was created with.
    if (direction != std::end(kDirections)) box->setDirection(static_cast<int>(direction - kDirections));
    return box;
}

Widget* createNestedLayout(const Property& node, const MornFile& file, int depth) {
    // The path is empty when the holding file's own path has no folder; the result is then null
    // and createComponent logs it. Otherwise the nested layout is built one level further down, so
    // depth 0 passes on 1.
    const std::string path = file.nestedPath(node.text);
    return path.empty() ? nullptr : MornWidget::createNested(node.name.c_str(), path.c_str(), depth + 1);
}

Widget* createOfKind(const Property& node, const MornFile& file, MornPlace place) {
    const char* name = node.name.c_str();
    switch (node.type) {
        case CCGUI_TYPE_WIDGET:
        // A radio group is a bare container. Its buttons do not learn their group from this widget
        // but from the number in place.
        case CCGUI_TYPE_RADIO_GROUP: return Widget::create(name);
        case CCGUI_TYPE_IMAGE: return createImage(node);
        case CCGUI_TYPE_TEXTBOX: return createLabel(node);
        case CCGUI_TYPE_TEXTBMBOX: return createBitmapLabel(node);
        case CCGUI_TYPE_RICHTEXTBOX: return createRichText(node);
        case CCGUI_TYPE_BUTTON: return createButton(node);
        case CCGUI_TYPE_CHECKBOX: return createCheckBox(node);
        case CCGUI_TYPE_RADIO_BUTTON: return createRadioButton(node, place.radioGroup);
        case CCGUI_TYPE_MORN_WIDGET: return createNestedLayout(node, file, place.depth);
        case CCGUI_TYPE_PROGRESS_BAR: return createProgressBar(node);
        case CCGUI_TYPE_TAB_CONTROL: return createTabControl(node);
        case CCGUI_TYPE_EDITBOX: return createTextInput(node);
        case CCGUI_TYPE_TEXTAREA: return TextAreaBox::create(name);
        case CCGUI_TYPE_WINDOW: return Window::create(name);
        case CCGUI_TYPE_COMBOBOX: return ComboBox::create(name);
        case CCGUI_TYPE_SCROLLVIEW: return ScrollView::create(name);
        case CCGUI_TYPE_ITEMBOX: return createItemBox(node);
        case CCGUI_TYPE_LISTBOX: return ListBox::create(name);
        case CCGUI_TYPE_GRIDBOX: return GridBox::create(name, eGBD_RIGHT, node.rowCount, node.columnCount);
    }
    // Each enumerator has a case above, so only a value outside the enum arrives here. An element
    // name the reader does not know is no such case: it stays CCGUI_TYPE_WIDGET.
    log("warnig:unknow node type %s\n", node.elementName.c_str());
    return Widget::create(name);
}

void connectClick(Widget& widget, const Property& node) {
    if (node.type == CCGUI_TYPE_TAB_CONTROL) return;  // its buttons have the script
    // The cast relies on createTextInput, which returns an EditBoxWrap for this type. The click
    // belongs to the edit box inside the wrap, not to the wrap. Both places must change together.
    Widget& target = node.type == CCGUI_TYPE_EDITBOX ? *static_cast<EditBoxWrap&>(widget).getEditBox() : widget;
    // An empty script never turns touch off; it only leaves the setting as it was.
    if (!node.onClick.empty()) target.setTouchable(true);
    target.setClickScript(node.onClick.c_str());
}

void applyCommonAttributes(Widget& widget, const Property& node, float parentHeight) {
    // Must come before the position, which is worked out from the content size. Without a size in
    // the node, the size the builder gave counts.
    if (node.hasSize()) widget.setContentSize({node.width, node.height});
    const Point half = widget.getContentSize().center();
    widget.setBackend(node.backend);
    // Layouts measure y downward from the parent's top, widgets upward from its bottom, and the
    // position is the widget's centre. In a parent 600 high, a node at 10, 20 with size 100 by 40
    // has half 50, 20 and lands at 60, 560.
    widget.setPosition(node.x + half.x, parentHeight - node.y - half.y);
    widget.setVisible(node.visible);
    widget.setTouchScale(node.touchScale);
    connectClick(widget, node);
    if (node.debug) widget.showDebugLayer(true, true);
    widget.setScaleX(node.scaleX);
    widget.setScaleY(node.scaleY);
    if (node.renderable) widget.setRenderActive(true);
}

}  // namespace

Widget* createComponent(const MornNode& node, const MornFile& file, MornPlace place) {
    const Property& property = node.property;
    Widget* widget = createOfKind(property, file, place);
    if (widget) {
        // The node must have a parent, so a layout's root cannot be built this way. The height is
        // the one written in the layout, 0 when absent, and not that of the parent's widget.
        applyCommonAttributes(*widget, property, node.parent->property.height);
    } else if (property.type != CCGUI_TYPE_BUTTON) {  // whose missing skin has been reported
        log("Warnig:create MornNode type:%s name:%s failed!\n", property.elementName.c_str(), property.name.c_str());
    }
    return widget;
}

}  // namespace CCGUI
