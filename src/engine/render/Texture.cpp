#include "engine/render/Texture.h"

#include <GLES2/gl2.h>

#include "engine/core/Log.h"
#include "engine/render/RenderThread.h"
#include "engine/render/Renderer.h"

namespace engine {
namespace {

size_t liveTextures = 0;

Bytes packRgba4444(const Bytes& pixels) {
    Bytes packed(pixels.size() / 2);
    for (size_t i = 0; i < pixels.size(); i += Image::kBytesPerPixel) {
        packed[i / 2] = static_cast<uint8_t>((pixels[i + 2] & 0xF0) | pixels[i + 3] >> 4);
        packed[i / 2 + 1] = static_cast<uint8_t>((pixels[i] & 0xF0) | pixels[i + 1] >> 4);
    }
    return packed;
}

/// What a texture up to this size costs to copy is less than the wait for the frame being drawn.
constexpr size_t kMostBytesUploadedInPassing = size_t{256} << 10;

/// Into the texture bound to the active unit.
void upload(int width, int height, bool isPacked, const void* pixels) {
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA,
                 isPacked ? GL_UNSIGNED_SHORT_4_4_4_4 : GL_UNSIGNED_BYTE, pixels);
}

}  // namespace

Texture* Texture::create(Image image, Source source) {
    const RefPtr<Texture> texture = makeRef<Texture>();
    texture->premultiplied_ = image.premultiplied;
    if (image.empty()) return texture.autoreleased();
    texture->width_ = image.width;
    texture->height_ = image.height;
    if (!texture->allocate(&image)) return nullptr;
    texture->source_ = source ? std::move(source) : [kept = std::move(image)] { return kept; };
    return texture.autoreleased();
}

Texture* Texture::createBlank(int width, int height, PixelFormat format) {
    if (!Image::isSaneSize(width, height)) return nullptr;
    const RefPtr<Texture> texture = makeRef<Texture>();
    texture->width_ = width;
    texture->height_ = height;
    texture->format_ = format;
    return texture->allocate(nullptr) ? texture.autoreleased() : nullptr;
}

int Texture::longestSide() {
    // The driver's limit, asked for once: each picture that is loaded checks it.
    static GLint side = 0;
    if (side == 0) RenderThread::run([] { glGetIntegerv(GL_MAX_TEXTURE_SIZE, &side); });
    return side;
}

size_t Texture::liveCount() {
    return liveTextures;
}

Texture::Texture() {
    ++liveTextures;
}

Texture::~Texture() {
    --liveTextures;
    if (name_) RenderThread::post([name = name_] { glDeleteTextures(1, &name); });
}

void Texture::setSmooth(bool smooth) {
    if (smooth == smooth_) return;
    Renderer::shared().flush();
    smooth_ = smooth;
    if (name_) applyFilter();
}

bool Texture::allocate(const Image* image) {
    const int side = longestSide();
    if (std::max(width_, height_) > side) {
        log("Cannot make a texture of %d x %d: the GPU takes %d a side", width_, height_, side);
        return false;
    }
    const size_t bytes = static_cast<size_t>(width_) * height_ * Image::kBytesPerPixel;
    if (image && image->pixels.size() != bytes) return false;
    const bool isPacked = format_ == PixelFormat::kRgba4444;
    // A small picture, as a label's text is, goes up without waiting for the frame that the render thread draws; a
    // large one is not copied for it.
    if (image && RenderThread::isThreaded() && bytes <= kMostBytesUploadedInPassing) {
        const Bytes packed = isPacked ? packRgba4444(image->pixels) : Bytes();
        const Bytes& pixels = isPacked ? packed : image->pixels;
        // The name first: making more names may wait, which hands over what was kept before it.
        name_ = RenderThread::newTextureName();
        const void* kept = RenderThread::keep(pixels.data(), pixels.size());
        applyFilter();
        RenderThread::post(
            [width = width_, height = height_, isPacked, kept] { upload(width, height, isPacked, kept); });
        return true;
    }
    RenderThread::run([&] {
        const Image blank = image ? Image() : Image::blank(width_, height_);
        const Bytes& given = image ? image->pixels : blank.pixels;
        const Bytes packed = isPacked ? packRgba4444(given) : Bytes();
        glGenTextures(1, &name_);
        applyFilter();
        upload(width_, height_, isPacked, (isPacked ? packed : given).data());
    });
    return true;
}

void Texture::applyFilter() const {
    RenderThread::post([name = name_, smooth = smooth_] {
        glBindTexture(GL_TEXTURE_2D, name);
        for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
            glTexParameteri(GL_TEXTURE_2D, filter, smooth ? GL_LINEAR : GL_NEAREST);
        }
    });
}

void Texture::rebuild() {
    if (width_ == 0) return;
    const std::optional<Image> image = source_ ? source_() : std::nullopt;
    // A file may have been replaced meanwhile; the frames cut from this texture still assume its old size.
    const bool fits = image && image->width == width_ && image->height == height_;
    allocate(fits ? &*image : nullptr);
}

}  // namespace engine
