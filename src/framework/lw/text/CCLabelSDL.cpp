#include "framework/lw/text/CCLabelSDL.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/scene/RenderTexture.h"
#include "framework/lw/text/FontCache.h"

using namespace engine;

namespace {

constexpr float kNarrowestOutline = 32;
constexpr float kOutlineAngles[] = {60, 120, 180};

}  // namespace

CCLabelSDL* CCLabelSDL::create(const char* text, const char* fontName, float fontSize, Size dimensions,
                               TextAlignment horizontal, VerticalTextAlignment vertical) {
    const auto label = makeRef<CCLabelSDL>();
    return label->initWithString(text, fontName, fontSize, dimensions, horizontal, vertical) ? label.autoreleased()
                                                                                             : nullptr;
}

bool CCLabelSDL::initWithString(const char* text, const char* fontName, float fontSize, Size dimensions,
                                TextAlignment horizontal, VerticalTextAlignment vertical) {
    fontName_ = textOrEmpty(fontName);
    fontSize_ = fontSize;
    dimensions_ = dimensions;
    horizontal_ = horizontal;
    vertical_ = vertical;
    setString(text);
    return true;
}

void CCLabelSDL::setString(const char* text) {
    if (!ENGINE_ASSERT_MSG(text, "Invalid string") || text_ == text) return;
    text_ = text;
    lazyDirty_ = true;
    measure();
}

void CCLabelSDL::setFontName(const char* name) {
    if (!name || fontName_ == name) return;
    fontName_ = name;
    styleChanged();
}

void CCLabelSDL::setFontSize(float size) {
    if (std::exchange(fontSize_, size) != size) styleChanged();
}

void CCLabelSDL::setDimensions(Size dimensions) {
    if (std::exchange(dimensions_, dimensions) != dimensions) styleChanged();
}

void CCLabelSDL::setHorizontalAlignment(TextAlignment alignment) {
    if (std::exchange(horizontal_, alignment) != alignment && !text_.empty()) measure();
}

void CCLabelSDL::setVerticalAlignment(VerticalTextAlignment alignment) {
    if (std::exchange(vertical_, alignment) != alignment) styleChanged();
}

void CCLabelSDL::enableStroke(Color3B color, float /*unused*/, float width, bool /*updateNow*/) {
    outlined_ = lazyDirty_ = true;
    outlineColor_ = color;
    outlineWidth_ = width;
}

void CCLabelSDL::disableStroke(bool /*updateNow*/) {
    outlined_ = false;
    removeChild(outline_);
}

std::string CCLabelSDL::description() const {
    return format("<CCLabelSDL | FontName = %s, FontSize = %.1f>", fontName_.c_str(), fontSize_);
}

Texture* CCLabelSDL::createFontTexture(const char* text, const char* fontName, int size) const {
    const std::string line(textOrEmpty(text));
    const std::string name(textOrEmpty(fontName));
    const Font* font = font_create(name, static_cast<float>(size));
    if (!font) return TextRenderer::shared().createTexture(line, {name, size});
    if (line.empty()) return Texture::create(Image::blank(truncate(dimensions_.width), truncate(dimensions_.height)));
    if (font->measure(line).width <= 0) return Texture::create({});

    std::optional<Image> image = font->render(line);
    return image ? Texture::create(std::move(*image), [font, line] { return font->render(line); }) : nullptr;
}

bool CCLabelSDL::updateTexture() {
    Texture* texture = createFontTexture(text_.c_str(), fontName_.c_str(), truncate(fontSize_));
    if (texture) setWholeTexture(texture);
    return texture != nullptr;
}

void CCLabelSDL::setOpacity(uint8_t opacity) {
    Sprite::setOpacity(opacity);
    if (outline_) outline_->getSprite()->setOpacity(opacity);
}

void CCLabelSDL::setGray(float level) {
    Sprite::setGray(level);
    if (outline_) outline_->setGray(level);
}

void CCLabelSDL::updateNodes() {
    renderIfDirty();
    Sprite::updateNodes();
}

void CCLabelSDL::visit() {
    // Before the transform is taken: rendering settles the size, and adds the outline, which is drawn first.
    if (isVisible()) renderIfDirty();
    Sprite::visit();
}

void CCLabelSDL::draw() {
    renderIfDirty();
    Sprite::draw();
}

void CCLabelSDL::visitWithoutDirty() {
    if (std::exchange(lazyDirty_, false)) updateTexture();
    Sprite::visit();
}

void CCLabelSDL::styleChanged() {
    if (text_.empty()) return;
    lazyDirty_ = true;
    measure();
}

void CCLabelSDL::measure() {
    setContentSize(measureText(fontName_, fontSize_, text_));
}

void CCLabelSDL::renderIfDirty() {
    if (!std::exchange(lazyDirty_, false)) return;
    updateTexture();
    removeChild(outline_);
    if (outlined_ && getRegion().isDrawable()) addOutline();
}

void CCLabelSDL::addOutline() {
    const Size text = getTexture()->getContentSize();
    const Size box(std::max(text.width, kNarrowestOutline), text.height);
    RenderTexture* outline = RenderTexture::create(truncate(2 * outlineWidth_ + box.width),
                                                   truncate(2 * outlineWidth_ + box.height), PixelFormat::kRgba4444);
    if (!outline) return;
    outline->setRedrawHandler([label = WeakPtr(this)] {
        if (label) label->setLazyDirty(true);
    });
    outline->begin();
    drawOutlineCopies(box, truncate(box.width - text.width));
    outline->end();

    outline->setPosition(box.center());
    outline->setGray(getGray());
    outline->getSprite()->setOpacity(getOpacity());
    addChild(outline, -1, kOutlineTag);
    outline_ = outline;
}

void CCLabelSDL::drawOutlineCopies(Size box, int pad) {
    const Point half = getTexture()->getContentSize().center();
    const Point base = box.center() + Point(outlineWidth_, outlineWidth_);
    for (const float degrees : kOutlineAngles) {
        const Point center(
            std::trunc(base.x + std::sin(toRadians(degrees)) * outlineWidth_) - static_cast<float>(pad / 2),
            std::trunc(base.y + std::cos(toRadians(degrees)) * outlineWidth_));
        Renderer::shared().drawQuad(
            {.texture = getTexture(), .blend = BlendFunc::normal(false)},
            getRegion().quad(Rect(center - half, getTextureRect().size()), {outlineColor_, kOpaque}));
    }
}
