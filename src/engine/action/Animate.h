#pragma once

#include "engine/action/Action.h"
#include "engine/action/Animation.h"

namespace engine {

class Sprite;

/// Plays an animation on a sprite, and leaves any other node alone.
class Animate : public ActionInterval {
public:
    /// Null, with a failed assertion, without an animation.
    static Animate* create(Animation* animation);

    bool initWithAnimation(Animation* animation);
    Animation* getAnimation() const { return animation_; }

    Action* copyWithZone() const override { return create(animation_); }
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float progress) override;

protected:
    /// Has the target show that frame, if there are both.
    void showFrame(size_t index) const;

private:
    Sprite* targetSprite() const;

    RefPtr<Animation> animation_;
    RefPtr<SpriteFrame> originalFrame_;
};

}  // namespace engine
