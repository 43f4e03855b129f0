#pragma once

#include "engine/scene/ProgressTimer.h"
#include "toolkit/image/ImageBox.h"
#include "toolkit/scroll/ItemBox.h"

namespace CCGUI {

/// Shows a share of a picture, from the left. A picture with a size grid stretches to the bar's size; any other keeps
/// its own.
class ProgressBar : public Widget {
public:
    /// Null without a picture.
    static ProgressBar* create(const char* name, ImageTexture* image) {
        return engine::create<ProgressBar>(name, image);
    }
    bool init(const char* name, ImageTexture* image);

    /// At most 1.
    void setProgress(float progress);
    float getProgress() const { return progress_; }

    void setStepSize(float size) { stepSize_ = size; }
    float getStep() const { return stepSize_; }
    void step() { setProgress(progress_ + stepSize_); }
    /// True when the bar has become full. It then shows so, but counts from 0 again.
    bool adjustStep(float delta);

    /// Null unless the picture has a size grid.
    virtual ImageBox* getProgressImageBox() const { return image_; }

    void setContentSize(engine::Size size) override;
    engine::Node* getNodeEffectOn() const override;

private:
    void fitClip();

    // Either the timer, or the image inside its clip.
    engine::RefPtr<engine::ProgressTimer> timer_;
    engine::RefPtr<ImageBox> image_;
    engine::RefPtr<ItemBox> clip_;
    float clipShare_ = 1;
    float progress_ = 0;
    float stepSize_ = 0;
};

}  // namespace CCGUI
