#pragma once

#include <functional>

#include "engine/render/Texture.h"

namespace engine {

/// A texture that can be drawn into, with `Renderer::pushTarget`.
class RenderTarget : public Object, public GpuResource {
public:
    /// Transparent at first. Null when the GPU cannot draw into a texture of that size.
    static RenderTarget* create(int width, int height, PixelFormat format);
    ~RenderTarget() override;

    Texture* getTexture() const { return texture_; }

    void bind() const;
    /// Gives the bound target a stencil buffer, the first time something is clipped in it.
    void ensureStencil();

    /// Called after a lost context, when the texture is back but blank.
    void setRedrawHandler(std::function<void()> handler) { redraw_ = std::move(handler); }
    bool hasRedrawHandler() const { return static_cast<bool>(redraw_); }

private:
    bool attach();
    void forgetContext() override { framebuffer_ = stencilBuffer_ = 0; }
    void rebuild() override { attach(); }
    void redraw() override;

    RefPtr<Texture> texture_;
    std::function<void()> redraw_;
    unsigned framebuffer_ = 0;
    unsigned stencilBuffer_ = 0;
};

}  // namespace engine
