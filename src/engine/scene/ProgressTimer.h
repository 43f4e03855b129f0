#pragma once

#include "engine/scene/Sprite.h"

namespace engine {

enum ProgressTimerType : int32_t { kProgressTimerRadial, kProgressTimerBar };

/// Shows a share of a sprite's picture, in that sprite's colour and program: a sector swept from twelve o'clock, or a
/// bar.
class ProgressTimer : public Node, public ColorProtocol {
public:
    /// Null without a sprite.
    static ProgressTimer* create(Sprite* sprite);

    explicit ProgressTimer(Sprite* sprite);

    Sprite* getSprite() const { return sprite_; }

    void setType(ProgressTimerType type) { type_ = type; }
    ProgressTimerType getType() const { return type_; }

    /// Clamped to 0 to 100.
    void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }

    /// Makes the sector grow counter-clockwise.
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    /// The centre of the sector, or where the bar grows from, as a fraction of the picture.
    void setMidpoint(Point midpoint);
    /// For each axis, 1 when the bar grows along it and 0 when it always fills it.
    void setBarChangeRate(Point rate) { barChangeRate_ = rate; }

    void setColor(Color3B color) override { sprite_->setColor(color); }
    Color3B getColor() const override { return sprite_->getColor(); }
    void setOpacity(uint8_t opacity) override { sprite_->setOpacity(opacity); }
    uint8_t getOpacity() const override { return sprite_->getOpacity(); }
    void setGray(float level) override;
    void setLight(float level) override;

    void draw() override;

private:
    void drawSector() const;
    void drawBar() const;
    Vertex vertexAt(Point fraction) const;

    RefPtr<Sprite> sprite_;
    ProgressTimerType type_ = kProgressTimerRadial;
    float percentage_ = 0;
    Point midpoint_{0.5f, 0.5f};
    Point barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
