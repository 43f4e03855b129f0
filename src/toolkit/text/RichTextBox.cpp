#include "toolkit/text/RichTextBox.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "toolkit/core/CCGUIUtil.h"
#include "toolkit/image/ImageBox.h"
#include "toolkit/image/ImageGIF.h"

using namespace engine;

namespace CCGUI {
namespace {
constexpr char kLineKey[] = "line";
}

RichTextBox* RichTextBox::create(const char* name, Size size, float lineHeight) {
    auto* box = engine::create<RichTextBox>(size, lineHeight);
    box->setName(name);
    return box;
}

bool RichTextBox::init(Size size, float lineHeight) {
    lineHeight_ = lineHeight;
    creationSize_ = size;
    return Widget::init("", size);
}

void RichTextBox::appendText(const char* text, const char* fontName, float fontSize, Color3B color) {
    appendLink(text, fontName, fontSize, color, nullptr, 0);
}

void RichTextBox::appendLink(const char* text, const char* fontName, float fontSize, Color3B color,
                             ScriptHandler handler, int linkId) {
    appendTextWithHandle(text, {std::string(textOrEmpty(fontName)), fontSize, color, std::move(handler), linkId});
}

void RichTextBox::appendImage(ImageBox* image) {
    if (image) image->setBackend(isBackend());
    appendPicture(image);
}

void RichTextBox::appendImageGIF(ImageGIF* image) {
    appendPicture(image);
}

void RichTextBox::lineBreak() {
    cursorX_ = 0;
    ++lineCount_;
}

void RichTextBox::setText(const char* text) {
    setText(text, std::string(fontName_).c_str(), fontSize_, color_);
}

void RichTextBox::setText(const char* text, const char* fontName, float fontSize, Color3B color) {
    const RefPtr self(this);
    // The argument may be this widget's own text.
    std::string wanted(textOrEmpty(text));
    clearContents();
    appendText(wanted.c_str(), fontName, fontSize, color);
    text_ = std::move(wanted);
    setFontName(fontName);
    setFontSize(fontSize);
    color_ = color;
}

void RichTextBox::clearContents() {
    const RefPtr self(this);
    text_.clear();
    cursorX_ = widestX_ = 0;
    lineCount_ = 1;
    std::vector<RefPtr<Widget>> pieces(runs_.begin(), runs_.end());
    pieces.insert(pieces.end(), pictures_.begin(), pictures_.end());
    for (Widget* piece : pieces) removeWidget(piece);
    renderDirty();
    renderCool();
}

void RichTextBox::setTextColor(Color3B color) {
    if (std::exchange(color_, color) != color && !runs_.empty()) runs_.front()->setTextColor(color);
}

Size RichTextBox::getRealSize() const {
    return {getContentSize().width, static_cast<float>(lineCount_) * lineHeight_};
}

void RichTextBox::setContentSize(Size size) {
    Widget::setContentSize(size);
    layoutSize_ = {std::max(size.width, 0.0f), std::max(size.height, 0.0f)};
    for (TextBox* run : runs_) run->setPositionY(lineBottom(run->getUIData()->getInt(kLineKey)));
    for (Widget* picture : pictures_) {
        const float height = picture->getContentSize().height * picture->getScaleY();
        picture->setPositionY(lineBottom(picture->getUIData()->getInt(kLineKey)) + height / 2);
    }
    renderDirty();
}

void RichTextBox::setBackend(bool backend) {
    Widget::setBackend(backend);
    for (Widget* piece : getWidgets()) piece->setBackend(backend);
}

void RichTextBox::commitChange() {
    for (TextBox* run : runs_) run->commitChange();
    renderDirty();
    renderCool();
}

void RichTextBox::onWidgetUnlisted(Widget* child) {
    std::erase(runs_, child);
    std::erase(pictures_, child);
}

void RichTextBox::appendTextWithHandle(const char* text, const RunStyle& style) {
    std::vector<std::string> lines;
    CCGUIStringHelper::split(text, "\n", lines);
    if (textOrEmpty(text).ends_with('\n')) lines.emplace_back();
    for (const std::string& line : lines) {
        if (&line != &lines.front()) lineBreak();
        appendTextNoLine(line, style);
    }
}

void RichTextBox::appendTextNoLine(const std::string& text, const RunStyle& style) {
    StringEntity entity;
    CCGUIStringHelper::generateEntity(text.c_str(), style.fontName, style.fontSize, entity);
    const float room = layoutSize_.width - cursorX_;
    if (entity.width <= room) {
        addLabelTTF(text, style);
        return advanceCursor(entity.width);
    }

    size_t placed = 0;
    size_t placedBytes = 0;
    const auto placeUpTo = [&](size_t end) {
        const size_t start = placedBytes;
        for (; placed < end; ++placed) placedBytes += static_cast<size_t>(entity.charLengths[placed]);
        return addLabelTTF(text.substr(start, placedBytes - start), style);
    };

    // What ends the current line has to stay short of its edge; the lines after it may reach it.
    size_t fitting = 0;
    for (float sum = 0; fitting < entity.charWidths.size() && (sum += entity.charWidths[fitting]) < room;) ++fitting;
    const float firstWidth = placeUpTo(fitting);
    advanceCursor(firstWidth);
    lineBreak();

    for (float remaining = entity.width - firstWidth;
         remaining > layoutSize_.width && placed < entity.charWidths.size();) {
        float width = 0;
        placeUpTo(fillLine(entity, placed, width));
        lineBreak();
        remaining -= width;
    }
    advanceCursor(addLabelTTF(text.substr(placedBytes), style));
}

/// Where a full line that starts at `first` ends. It takes at least one character, for which the lines may widen.
size_t RichTextBox::fillLine(const StringEntity& entity, size_t first, float& width) {
    size_t end = first;
    for (; end < entity.charWidths.size() && (end == first || width < layoutSize_.width); ++end) {
        const float next = entity.charWidths[end];
        if (next > layoutSize_.width) {
            CCGUIUtil::print(format("Error!!:RichTextBox entity.charWidths[%d](%.2f) > m_dimension.width(%.2f)",
                                    static_cast<int>(end), next, layoutSize_.width),
                             CCGUIUtil::kWarningColor);
            layoutSize_.width = next;
        }
        if (width + next > layoutSize_.width) break;
        width += next;
    }
    return end;
}

float RichTextBox::addLabelTTF(const std::string& text, const RunStyle& style) {
    TextBox* run = TextBox::createWithSDL("ttf", text.c_str(), style.fontName.c_str(), style.fontSize);
    run->setAnchorPoint({});
    run->setPosition(cursorX_, lineBottom(lineCount_));
    run->setTextColor(style.color);
    run->setBackend(isBackend());
    run->setGray(getGray());
    run->getUIData()->setInt(kLineKey, lineCount_);
    if (style.handler) {
        run->touchClick(style.handler);
        run->getUIData()->setInt("linkId", style.linkId);
    }
    addWidget(run);
    if (run->getParent() == this) runs_.push_back(run);
    return run->getContentSize().width;
}

void RichTextBox::appendPicture(Widget* picture) {
    if (!picture) return;
    const RefPtr self(this);
    const RefPtr keepAlive(picture);
    addWidget(picture);
    if (picture->getParent() != this) return;
    std::erase(pictures_, picture);
    pictures_.push_back(picture);
    picture->setGray(getGray());

    Size size = picture->getContentSize();
    if (lineHeight_ < size.height) {
        picture->setScale(lineHeight_ / size.height);
        size = {size.width * picture->getScale(), lineHeight_};
    }
    if (size.width > layoutSize_.width - cursorX_) lineBreak();
    picture->setPosition(Point(cursorX_, lineBottom(lineCount_)) + size.center());
    picture->getUIData()->setInt(kLineKey, lineCount_);
    advanceCursor(size.width);
}

void RichTextBox::advanceCursor(float width) {
    cursorX_ += width;
    widestX_ = std::max(widestX_, cursorX_);
}

}  // namespace CCGUI
