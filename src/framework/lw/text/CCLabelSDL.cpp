/*
 * Draws a text as a sprite and renders it lazily: setters record the change, measure at once and
 * set lazyDirty_, and the next updateNodes, visit or draw makes the texture. Text without an
 * outline can keep a switchable picture, remembered in plainFont_ and plainLine_, which draw shows
 * premultiplied or straight as the label's look demands. Other text gets one fixed texture. An
 * outline is a separate child behind the text, made from shifted copies of it.
 */
#include "framework/lw/text/CCLabelSDL.h"

#include "engine/core/Assert.h"
#include "engine/core/Log.h"
#include "engine/scene/RenderTexture.h"
#include "framework/lw/text/FontCache.h"

using namespace engine;

namespace {

constexpr float kNarrowestOutline = 32;
constexpr float kOutlineAngles[] = {60, 120, 180};

// Shared by all labels and read when a text is rendered, so a change does not touch pictures
// already made.
bool premultipliesPlainText = true;

/// Where every pixel is white, premultiplying keeps what filtering and blending make of a white, opaque draw exact.
bool isWhite(const Image& image) {
    // Alpha is not looked at, so soft glyph edges still count as white.
    for (size_t i = 0; i < image.pixels.size(); i += Image::kBytesPerPixel) {
        if (image.pixels[i] != 255 || image.pixels[i + 1] != 255 || image.pixels[i + 2] != 255) return false;
    }
    return true;
}

/// The line in white, which comes back after a lost context; null when it cannot be rendered or, premultiplied, when
/// it is not white.
Texture* textTexture(const Font* font, const std::string& line, bool premultiplied) {
    std::optional<Image> image = font->render(line);
    if (!image || (premultiplied && !isWhite(*image))) return nullptr;
    // The closure copies the line but holds only a pointer to the font, so the font must outlive
    // the texture.
    if (!premultiplied) return Texture::create(std::move(*image), [font, line] { return font->render(line); });
    image->premultiply();
    return Texture::create(std::move(*image), [font, line] {
        // Premultiplied again, so that the restored picture has the same form as the lost one.
        std::optional<Image> again = font->render(line);
        if (again) again->premultiply();
        return again;
    });
}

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
    // Comes last because it measures with the font set above. An empty text equals the initial
    // one, so it returns early with nothing measured or marked.
    setString(text);
    return true;
}

void CCLabelSDL::setString(const char* text) {
    if (!ENGINE_ASSERT_MSG(text, "Invalid string") || text_ == text) return;
    text_ = text;
    lazyDirty_ = true;
    // Measured now, not at rendering, so that layout sees the new size before the label is drawn.
    measure();
}

void CCLabelSDL::setFontName(const char* name) {
    if (!name || fontName_ == name) return;
    fontName_ = name;
    styleChanged();
}

void CCLabelSDL::setFontSize(float size) {
    // Stores the new size and compares the old one in a single step, so an unchanged size costs no
    // rendering.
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

// Takes the outline away at once but does not render again: the text keeps its fixed texture until
// something else marks it dirty.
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
    // Names that font_create does not know go to the general text renderer.
    if (!font) return TextRenderer::shared().createTexture(line, {name, size});
    // An empty line still gives a texture, a blank one of the label's dimensions.
    if (line.empty()) return Texture::create(Image::blank(truncate(dimensions_.width), truncate(dimensions_.height)));
    if (font->measure(line).width <= 0) return Texture::create({});

    return textTexture(font, line, false);
}

bool CCLabelSDL::updateTexture() {
    // Outlined text skips the switchable form, because the outline is drawn from the straight
    // texture.
    if (!outlined_ && renderSwitchableText()) return true;
    Texture* texture = createFontTexture(text_.c_str(), fontName_.c_str(), truncate(fontSize_));
    if (!texture) return false;
    // Forgotten first, so that showPremultiplied cannot replace the new texture with the old line.
    // On failure above, the old picture and its font both stay.
    plainFont_ = nullptr;
    setWholeTexture(texture);
    return true;
}

// Callers get the straight form, and switching ends so that the texture they hold remains the one
// shown. Code here that must not end it asks Sprite::getTexture instead.
Texture* CCLabelSDL::getTexture() const {
    const_cast<CCLabelSDL*>(this)->takePicture();
    return Sprite::getTexture();
}

void CCLabelSDL::setTexture(Texture* texture) {
    // A texture from outside ends the switching, or a later draw could replace it. The flag marks
    // the label's own changes, which must not do so.
    if (!settingPicture_) takePicture();
    Sprite::setTexture(texture);
}

void CCLabelSDL::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
    if (!settingPicture_) takePicture();
    Sprite::setTextureRect(rect, rotated, untrimmedSize);
}

void CCLabelSDL::setPremultipliesPlainText(bool premultiplies) {
    premultipliesPlainText = premultiplies;
}

void CCLabelSDL::updateBlendFunc() {
    // Swapping between the two forms must not count as a new blend choice, since drawsPlain asks
    // whether one is set.
    if (!settingPicture_) Sprite::updateBlendFunc();
}

void CCLabelSDL::setOpacity(uint8_t opacity) {
    Sprite::setOpacity(opacity);
    // The outline is a node with its own sprite, so opacity and grey have to be passed on by hand.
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
    // Chosen at each draw because colour, opacity or program may have changed since the text was
    // rendered.
    showPremultiplied(drawsPlain());
    Sprite::draw();
}

void CCLabelSDL::visitWithoutDirty() {
    // Refreshes the text alone. The flag is cleared here, so the outline is not rebuilt in this
    // pass.
    if (std::exchange(lazyDirty_, false)) updateTexture();
    Sprite::visit();
}

/// A line of a game's font, in the form that the label's look asks for now.
bool CCLabelSDL::renderSwitchableText() {
    const Font* font = premultipliesPlainText && !text_.empty() ? font_create(fontName_, fontSize_) : nullptr;
    Texture* texture = font && font->measure(text_).width > 0 ? textTexture(font, text_, drawsPlain()) : nullptr;
    if (!texture) return false;
    plainFont_ = font;
    // Kept apart from text_, which may already hold a newer string while this one is still shown.
    plainLine_ = text_;
    setPictureQuietly(texture);
    // Without the flag, setTextureRect would call takePicture and drop the plainFont_ just set.
    settingPicture_ = true;
    setTextureRect(Rect({}, texture->getContentSize()));
    settingPicture_ = false;
    // As a new texture of its own does.
    resetBlendFunc();
    return true;
}

/// Only so is the premultiplied text certain to give the pixels of the straight one.
bool CCLabelSDL::drawsPlain() const {
    const Material look = material();
    return getColor() == kWhite && getOpacity() == kOpaque && look.gray <= 0 && look.light <= 0 && !look.program &&
           !hasBlendFunc() && !getSecondTexture();
}

void CCLabelSDL::showPremultiplied(bool premultiplied) {
    const Texture* shown = Sprite::getTexture();
    if (!plainFont_ || !shown || shown->hasPremultipliedAlpha() == premultiplied) return;
    // Rendered from the remembered font and line. If that fails, the present picture stays.
    if (Texture* texture = textTexture(plainFont_, plainLine_, premultiplied)) setPictureQuietly(texture);
}

void CCLabelSDL::takePicture() {
    // Must come before the font is forgotten, since going back to the straight form needs it.
    showPremultiplied(false);
    plainFont_ = nullptr;
}

void CCLabelSDL::setPictureQuietly(Texture* texture) {
    settingPicture_ = true;
    Sprite::setTexture(texture);
    settingPicture_ = false;
}

void CCLabelSDL::styleChanged() {
    // With no text there is nothing to render; the new style is used once a text is set.
    if (text_.empty()) return;
    lazyDirty_ = true;
    measure();
}

void CCLabelSDL::measure() {
    setContentSize(measureText(fontName_, fontSize_, text_));
}

void CCLabelSDL::renderIfDirty() {
    // Cleared before the work, so a failed rendering is not repeated on each frame and a request
    // made meanwhile is kept for the next pass.
    if (!std::exchange(lazyDirty_, false)) return;
    updateTexture();
    removeChild(outline_);
    if (outlined_ && getRegion().isDrawable()) addOutline();
}

// The canvas is the text's box plus the outline's width on each side. A text 10 wide with outline
// 2 gets a box of 32 and a canvas of 36.
void CCLabelSDL::addOutline() {
    const Size text = getTexture()->getContentSize();
    const Size box(std::max(text.width, kNarrowestOutline), text.height);
    RenderTexture* outline = RenderTexture::create(truncate(2 * outlineWidth_ + box.width),
                                                   truncate(2 * outlineWidth_ + box.height), PixelFormat::kRgba4444);
    if (!outline) return;
    // Holds the label weakly, as the handler may run after it is gone. Marking it dirty rebuilds
    // the outline in the next pass.
    outline->setRedrawHandler([label = WeakPtr(this)] {
        if (label) label->setLazyDirty(true);
    });
    outline->begin();
    drawOutlineCopies(box, truncate(box.width - text.width));
    outline->end();

    // The canvas's extra margin is equal on both sides, so centring it on the box lines the copies
    // up with the text.
    outline->setPosition(box.center());
    // Later changes are passed on by the setters, but a new outline has to start with the present
    // values.
    outline->setGray(getGray());
    outline->getSprite()->setOpacity(getOpacity());
    addChild(outline, -1, kOutlineTag);
    outline_ = outline;
}

// Draws the text three times in the outline's colour, shifted by the outline's width at the given
// angles. The pad undoes the centring of a narrow text in its box: for text 10 wide, outline 2 and
// 60 degrees, x is trunc(18 + 1.73) - 11 = 8, so the copy starts at 3, which is 1 to the right of
// the text once the margin of 2 is taken off.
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
