#pragma once

#include <vector>

#include "engine/action/InstantActions.h"
#include "engine/scene/Sprite.h"
#include "toolkit/core/CCGUIRGBWidget.h"
#include "toolkit/core/Widget.h"

namespace CCGUI {

struct ImageGIFFrame {
    engine::RefPtr<engine::Texture> texture;
    float delaySeconds = 0;
};

/// Plays an animated GIF for ever, at its natural size. All frames are decoded when it is created.
class ImageGIF : public Widget, public CCGUIRGBWidget {
public:
    /// Null, with a log line, when the file is missing, damaged or too large.
    static ImageGIF* create(const char* name, const char* path);
    bool init(const char* name, const char* path);

    /// The length of one loop.
    float getPlaySecs() const;
    /// Runs at the end of every loop.
    void setPlayOverCall(engine::CallFunc* call) { playOverCall_ = call; }

    void setContentSize(engine::Size size) override;

    // A GIF is shown as it is.
    void setAlpha(uint8_t) {}
    void setFlipX(bool) {}
    void setFlipY(bool) {}
    void setGeometricScaling(bool) {}
    bool isFlipX() const { return false; }
    bool isFlipY() const { return false; }
    bool isGeometricScaling() const { return false; }

private:
    void play(float seconds);

    std::vector<ImageGIFFrame> frames_;
    engine::RefPtr<engine::Sprite> sprite_;
    engine::RefPtr<engine::CallFunc> playOverCall_;
    size_t current_ = 0;
    float elapsed_ = 0;
};

}  // namespace CCGUI
