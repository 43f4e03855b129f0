#pragma once

#include <functional>
#include <string>

#include "engine/render/RenderTarget.h"
#include "engine/scene/Sprite.h"

namespace engine {

/// A picture to draw nodes into: `begin`, `visit` them, `end`. Its own child sprite shows it, centred on the position.
///
/// To outlast a lost context the picture is copied to memory at every `end`, which makes the GPU wait. An owner that
/// can draw it again sets a redraw handler and is spared that.
class RenderTexture : public Node {
public:
    /// Transparent at first; null when no texture of that size can be made. It gets a stencil buffer when it needs one.
    static RenderTexture* create(int width, int height, PixelFormat format = PixelFormat::kRgba8888);

    bool init(int width, int height, PixelFormat format);

    /// Nodes are drawn as if the picture's lower left corner were their parent's origin.
    void begin();
    void beginWithClear(float red, float green, float blue, float alpha);
    void end();

    /// Called after a lost context, for as long as this node lives.
    void setRedrawHandler(std::function<void()> redraw) { target_->setRedrawHandler(std::move(redraw)); }

    Sprite* getSprite() const { return sprite_; }
    Texture* getTexture() const { return target_->getTexture(); }

    Image toImage() const;
    /// As PNG. False, with a log line, when it cannot be written.
    bool saveToFile(const std::string& path) const { return toImage().savePng(path); }

    void setGray(float level) override;

private:
    RefPtr<RenderTarget> target_;
    RefPtr<Sprite> sprite_;
};

}  // namespace engine
