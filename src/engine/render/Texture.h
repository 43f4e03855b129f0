#pragma once

#include <functional>
#include <optional>

#include "engine/core/Geometry.h"
#include "engine/core/RefPtr.h"
#include "engine/render/GpuResource.h"
#include "engine/render/Image.h"

namespace engine {

enum class PixelFormat { kRgba8888, kRgba4444 };

/// A picture on the GPU.
class Texture : public Object, public GpuResource {
public:
    /// Produces the picture again after a lost context.
    using Source = std::function<std::optional<Image>()>;

    /// Without a source the texture keeps the image itself. An empty image gives an empty texture, which draws
    /// nothing; one larger than the GPU takes gives null.
    static Texture* create(Image image, Source source = {});
    /// Transparent and premultiplied, to be drawn into.
    static Texture* createBlank(int width, int height, PixelFormat format = PixelFormat::kRgba8888);

    static int longestSide();
    /// How many textures exist; what leak checks compare.
    static size_t liveCount();

    Texture();
    ~Texture() override;

    int getPixelsWide() const { return width_; }
    int getPixelsHigh() const { return height_; }
    Size getContentSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    bool hasPremultipliedAlpha() const { return premultiplied_; }
    int bitsPerPixel() const { return format_ == PixelFormat::kRgba4444 ? 16 : 32; }
    int byteSize() const { return width_ * height_ * (bitsPerPixel() / 8); }

    /// Linear filtering (the default) or nearest neighbour.
    void setSmooth(bool smooth);
    bool isSmooth() const { return smooth_; }

    void setSource(Source source) { source_ = std::move(source); }
    unsigned glName() const { return name_; }

private:
    bool allocate(const Image* image);
    void applyFilter() const;
    void forgetContext() override { name_ = 0; }
    void rebuild() override;

    Source source_;
    unsigned name_ = 0;
    int width_ = 0;
    int height_ = 0;
    PixelFormat format_ = PixelFormat::kRgba8888;
    bool premultiplied_ = true;
    bool smooth_ = true;
};

}  // namespace engine
