/*
 * Holds the name, action, direction and visibility of an animated sprite and draws it with an
 * optional mask. A child that follows is placed anew whenever the texture rectangle changes. Once
 * disposed, the player ignores a new name, action or direction.
 */
#include "framework/lw/animation/IPlayer.h"

#include <algorithm>

using namespace engine;

void IPlayer::setName(const char* name) {
    if (name && !disposed_) name_ = name;
}

void IPlayer::setAction(const char* action, int data) {
    if (disposed_) return;
    // Null means no action, which differs from an action with an empty name.
    action_ = action ? std::optional<std::string>(action) : std::nullopt;
    actionData_ = data;
}

void IPlayer::setDir(int direction) {
    // A value outside the range leaves the old direction.
    if (direction >= kUp && direction <= kLeft && !disposed_) direction_ = direction;
}

void IPlayer::addRequiredAction(const std::string& action) {
    if (!isRequiredAction(action)) requiredActions_.push_back(action);
}

bool IPlayer::isRequiredAction(const std::string& action) const {
    return std::ranges::find(requiredActions_, action) != requiredActions_.end();
}

void IPlayer::setInView(bool inView) {
    inView_ = inView;
    if (inView) {
        play();
    } else {
        stop();
    }
}

void IPlayer::setDataChange(bool changed) {
    if (parentPlayer_) parentPlayer_->setDataChange(changed);
}

void IPlayer::setFollowingChild(Node* child) {
    // Null ends the following; a node that is not a direct child changes nothing.
    if (child == followingChild_ || (child && child->getParent() != this)) return;
    followingChild_ = child;
    placeFollowingChild();
}

void IPlayer::setTextureRect(const Rect& rect, bool rotated, Size untrimmedSize) {
    Sprite::setTextureRect(rect, rotated, untrimmedSize);
    placeFollowingChild();
}

void IPlayer::placeFollowingChild() {
    // The child may have been moved to another parent since, and its position is then no longer
    // this player's to set.
    if (followingChild_ && followingChild_->getParent() != this) followingChild_ = nullptr;
    if (followingChild_) followingChild_->setPosition(getOffsetPosition() + getTextureRect().size().center());
}

void IPlayer::draw() {
    beforeDraw();
    Sprite::draw();
    afterDraw();
}

void IPlayer::beforeDraw() {
    if (mask_) setSecondTexture(mask_);
}

void IPlayer::afterDraw() {
    // Taken off again, so that the mask is set only while this sprite draws.
    if (mask_) setSecondTexture(nullptr);
}
