/*
 * Builds a file name from name, action and direction, and looks for it in the shared cache before
 * asking for the file. A record found at once goes straight to setDirData; a delayed one comes
 * back through loadCompelte, which loads again and now finds it cached. Applying a record swaps
 * the animation first, then sets what the file prescribes, and tells the group and the callbacks
 * last. The key asked for last decides which late answer still counts.
 */
#include "framework/lw/animation/LWDirPlayer.h"

#include <cmath>

#include "framework/lw/animation/data/LWAnimationCache.h"

using namespace engine;

namespace {

/// As a share of the touch rectangle's height.
constexpr double kHeartHeight = 0.6;

}  // namespace

bool LWDirPlayer::load() {
    if (isDisposed() || !isInView() || isLoaded() || !getAction() || getName().empty()) return false;
    const std::string animationName = getName() + '_' + getAction() + '_' + DIR_DEFINE.at(getDir());
    setFlipX(getDir() == kLeft);
    // The flip changes the sign of the foot's x, so x is placed anew even if the new file is still
    // on its way.
    if (data_) setPositionX(placeByFoot().x);

    if (animationName == animationName_) {
        // The wanted file is already shown. Forgetting the pending key drops a late answer, as
        // when a figure turns left and back right before the left file arrives.
        pendingKey_.clear();
        setLoaderState(State::kLoaded);
        play();
        return true;
    }
    if (!takesData()) return false;

    pendingKey_ = getResourcesFolder() + animationName;
    const LWAnimationCache* cache = LWAnimationCache::sharedAnimationCache();
    LWDirData* record = cache->getConfigByName(pendingKey_.c_str());
    if (!record || !cache->getAnimationByName(pendingKey_.c_str())) {
        // The file has been asked for, so repeated calls, such as those from play(), do not ask
        // again. reload() resets the state and does get past this.
        if (getLoaderState() == State::kLoading) return false;
        record = request(animationName);
    }
    if (record) {
        animationName_ = animationName;
        setDirData(record);
    } else if (!getDelayLoad()) {
        // Without delay, null means the file could not be read. With delay it may just be on its
        // way, so loadCompelte makes this decision.
        fallBackToDefaultArt();
    }
    return record != nullptr;
}

LWDirData* LWDirPlayer::request(const std::string& animationName) {
    setLoaderState(State::kLoading);
    LWAnimationCache* cache = LWAnimationCache::sharedAnimationCache();
    if (!getDelayLoad()) return cache->addAnimationsWithFile(getResourcesFolder(), animationName.c_str());
    const auto answer = [this, key = pendingKey_](LWDirData* record) {
        // An answer for a file that has since been replaced by another request is ignored.
        if (key == pendingKey_) loadCompelte(record);
    };
    return cache->addAnimationAsync(getResourcesFolder(), animationName.c_str(), this, answer);
}

void LWDirPlayer::loadCompelte(LWDirData* record) {
    if (!takesData()) return;
    if (record && record->key == pendingKey_) reload();
    if (!record && getDelayLoad()) fallBackToDefaultArt();
}

void LWDirPlayer::setDirData(LWDirData* record) {
    if (!record || !takesData()) return;
    // The callbacks below may run scripts that drop the last other reference to this player.
    const RefPtr self(this);
    const bool wasAdditive = isAdditive();
    data_ = record;
    record->bound = getIsBindData();
    setLoaderState(State::kLoaded);
    setAnimationData(LWAnimationCache::sharedAnimationCache()->crateAnimationWithConfig(record));
    if (wasAdditive != isAdditive()) updateBlendFunc();

    const AnimationFile& file = record->file;
    const Rect& touch = file.touchRect;
    setTouchRect(truncate(touch.x), truncate(touch.y), truncate(touch.width), truncate(touch.height));
    setKeyFrame(file.keyFrame);
    setDepth(file.depth);
    setLoopFrame(file.loopStart, file.loopEnd);
    // The new file may have another foot point, so the same logical position gives another sprite
    // position.
    setPosition(placeByFoot());
    setDataChange(true);

    if (dataCall_) dataCall_->execute();
    if (getPart() == kLeadingPart) actionUpdateHandler()(this);
}

void LWDirPlayer::setDir(int direction) {
    LWBasePlayer::setDir(direction);
    reload();
}

void LWDirPlayer::setIsBindData(bool bind) {
    LWBasePlayer::setIsBindData(bind);
    if (data_) data_->bound = bind;
}

void LWDirPlayer::play() {
    // Loading and new animations also start through here, so an unready player takes a file
    // without running it.
    if (readyToPlay_) LWBasePlayer::play();
}

void LWDirPlayer::updatePos(float x, float y) {
    if (isDisposed()) return;
    logicalPosition_ = {x, y};
    setPosition(placeByFoot());
}

Point LWDirPlayer::getHeartPos() const {
    if (!data_) return {};
    const Rect& body = data_->file.touchRect;
    // Whole numbers, cut towards zero: a body 45 wide and 101 high gives 22 and 60.
    return {std::trunc(body.width / 2), static_cast<float>(std::trunc(body.height * kHeartHeight))};
}

void LWDirPlayer::dispose() {
    dataCall_ = nullptr;
    LWBasePlayer::dispose();
    data_ = nullptr;
}

void LWDirPlayer::onEnter() {
    // Cleared before the base enters, because a load on the way in is refused while it is set.
    exited_ = false;
    LWBasePlayer::onEnter();
}

void LWDirPlayer::onExit() {
    LWBasePlayer::onExit();
    exited_ = true;
}

void LWDirPlayer::updateBlendFunc() {
    if (isAdditive() && getTexture()) {
        setBlendFunc({BlendFunc::normal(getTexture()->hasPremultipliedAlpha()).src, BlendFunc::kOne});
    } else {
        LWBasePlayer::updateBlendFunc();
    }
}

void LWDirPlayer::reload() {
    setLoaderState(State::kUnloaded);
    load();
}

void LWDirPlayer::fallBackToDefaultArt() {
    if (getDefalutFolder().empty() || getDefaultName().empty()) return;
    if (!getAction() || !isRequiredAction(getAction())) return;
    // Ends the search when the default art is itself missing; otherwise reload() would lead back
    // here without end.
    if (getResourcesFolder() == getDefalutFolder() && getName() == getDefaultName()) return;
    setResourcesFolder(getDefalutFolder());
    // Called on the base so that the setName of LWActionPlayer does not set the action again; the
    // reload below does the loading.
    IPlayer::setName(getDefaultName().c_str());
    reload();
}

Point LWDirPlayer::placeByFoot() const {
    const Point foot = getFootPos();
    // With the position at (100, 50) and a foot of (10, 4), the sprite stands at (110, 54), or at
    // (90, 54) when flipped.
    return logicalPosition_ + Point(isFlipX() ? -foot.x : foot.x, foot.y);
}
