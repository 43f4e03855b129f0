#pragma once

#include <optional>

#include "engine/core/Geometry.h"
#include "engine/input/Touch.h"

namespace engine {

/// Which side of the design size is kept. The other follows the surface's shape, so nothing is stretched or cut.
enum ResolutionPolicy : int32_t { kResolutionFixedWidth, kResolutionFixedHeight };

/// The surface that the shell provides, in pixels, and the size in points that the game sees of it.
class GLView {
public:
    static GLView& shared();

    /// May come again when the surface changes; the design size then follows its policy.
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return frameSize_; }

    /// Without one, a point is a pixel.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    Size getDesignResolutionSize() const { return designSize_; }

    /// Pixels a point.
    float getScaleX() const { return designSize_.width > 0 ? frameSize_.width / designSize_.width : 1; }
    float getScaleY() const { return designSize_.height > 0 ? frameSize_.height / designSize_.height : 1; }

    void setDpi(float dpi);
    float getDpi() const { return dpi_; }

    /// Reports one finger, in pixels from the surface's top left.
    void handleTouch(TouchPhase phase, int id, float x, float y) const;

    void reset() { *this = GLView(); }

private:
    static constexpr float kDefaultDpi = 160;

    void fitDesignSize();

    Size frameSize_;
    Size designSize_;
    Size wantedSize_;
    std::optional<ResolutionPolicy> policy_;
    float dpi_ = kDefaultDpi;
};

}  // namespace engine
