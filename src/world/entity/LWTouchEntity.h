#pragma once

#include "engine/input/Touch.h"
#include "world/entity/LWBaseEntity.h"

/// An entity that can be clicked, in a rectangle that follows its player's. Of two that overlap, the lower on the
/// map is asked first.
class LWTouchEntity : public LWBaseEntity, public engine::TargetedTouchDelegate {
public:
    static LWTouchEntity* create() { return engine::create<LWTouchEntity>(); }

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// Lasts until the next change of position.
    void setTouchPriority(int priority);

    /// In map pixels. With a player that has a touch rectangle, both last until the next change of position or file.
    void setClickBoundSize(int width, int height) { clickRect_ = {clickRect_.origin(), engine::Size(width, height)}; }
    void setClickBoundPos(int x, int y) { clickRect_ = {engine::Point(x, y), clickRect_.size()}; }
    /// Takes the rectangle from the player.
    void setClickRect();
    bool isInBound(engine::Point point) const { return clickRect_.containsPoint(point); }

    /// Receives the entity, and the click's x and y in map pixels.
    void registerClickHandler(engine::ScriptHandler handler) { clickHandler_ = std::move(handler); }
    /// False without a handler.
    bool excuteClickHandler(engine::Point point);

    void setPlayer(IPlayer* player) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void onEnter() override;
    void onExit() override;

protected:
    void afterUpdatePosHanlder() override;
    /// In whole pixels of the parent, which must be there.
    engine::Point locationOnMap(const engine::Touch& touch) const;

private:
    void updateRegistration();

    engine::Rect clickRect_;
    engine::ScriptHandler clickHandler_;
    int touchPriority_ = 0;
    bool touchEnabled_ = false;
};
