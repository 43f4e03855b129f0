/*
 * Pairs a texture with a framebuffer so that drawing can go into it, and adds a stencil buffer on
 * demand. The calls that fill in the GL names finish before they return. After a lost context the
 * names are zeroed, attach() makes the framebuffer again and redraw() lets the handler repaint.
 */
#include "engine/render/RenderTarget.h"

#include <GLES2/gl2.h>

#include "engine/render/RenderThread.h"

namespace engine {

RenderTarget* RenderTarget::create(int width, int height, PixelFormat format) {
    // The texture comes first, so that it is also rebuilt first.
    const RefPtr<Texture> texture = Texture::createBlank(width, height, format);
    if (!texture) return nullptr;
    const RefPtr<RenderTarget> target = makeRef<RenderTarget>();
    target->texture_ = texture;
    // If the framebuffer is not complete, the last reference ends here and the destructor deletes
    // it.
    return target->attach() ? target.autoreleased() : nullptr;
}

RenderTarget::~RenderTarget() {
    RenderThread::post([framebuffer = framebuffer_, stencilBuffer = stencilBuffer_] {
        if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
        if (stencilBuffer) glDeleteRenderbuffers(1, &stencilBuffer);
    });
}

void RenderTarget::bind() const {
    RenderThread::post([framebuffer = framebuffer_] { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); });
}

void RenderTarget::ensureStencil() {
    if (stencilBuffer_) return;
    RenderThread::run([this] {
        glGenRenderbuffers(1, &stencilBuffer_);
        glBindRenderbuffer(GL_RENDERBUFFER, stencilBuffer_);
        // ES 2.0 wants attachments of equal size, hence the texture's pixels.
        glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture_->getPixelsWide(), texture_->getPixelsHigh());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencilBuffer_);
    });
}

bool RenderTarget::attach() {
    bool complete = false;
    RenderThread::run([this, &complete] {
        GLint previous = 0;
        // The binding is put back below, so that a target can be made while another is being drawn
        // into.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
        glGenFramebuffers(1, &framebuffer_);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture_->glName(), 0);
        complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
        glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    });
    return complete;
}

void RenderTarget::redraw() {
    // The handler may drop this target or set another handler, so both are held during the call.
    const RefPtr self(this);
    if (const auto handler = redraw_) handler();
}

}  // namespace engine
